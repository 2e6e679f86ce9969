#pragma once

#include <QElapsedTimer>

class QQmlApplicationEngine;

namespace vexo {

class AppState;

// Traces on the "vexo.startup" category (off unless enabled through QT_LOGGING_RULES) how long
// after `sinceStart` the window showed its first frame and the certificates finished loading.
// bench/bench_window_startup.sh reads these lines.
void traceStartup(QQmlApplicationEngine &engine, AppState &state, QElapsedTimer sinceStart);

} // namespace vexo
