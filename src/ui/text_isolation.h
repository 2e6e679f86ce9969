#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vexo {

// The core's one rule for putting outside text among the window's own (see bidi_isolation.h),
// for the QML that shows names and values.
class TextIsolation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // FSI ... PDI, hardened against the controls the text holds.
    Q_INVOKABLE QString isolated(const QString &text) const;
    // LRI ... PDI, hardened the same way.
    Q_INVOKABLE QString leftToRight(const QString &text) const;
};

} // namespace vexo
