#pragma once

#include <QString>

class QQmlApplicationEngine;

namespace vexo {

class AppState;

// Documentation pictures: once the first load of the certificates has finished (and `dialog`, if
// named, is open), saves the window to `fileName` and quits.
void takeScreenshotWhenLoaded(
    QQmlApplicationEngine &engine, AppState &state, const QString &fileName, const QString &dialog);

} // namespace vexo
