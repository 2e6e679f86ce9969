#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace vexo {

// How the batch screen's file was read, as the screen shows it and offers to change it. An
// empty encoding is a file not read yet.
struct BatchReading {
    Q_GADGET
    QML_VALUE_TYPE(batchReading)
    Q_PROPERTY(QString encoding MEMBER encoding CONSTANT)
    Q_PROPERTY(bool byteOrderMark MEMBER byteOrderMark CONSTANT)
    // "comma", "semicolon" or "tab"; empty when the file's text could not be read.
    Q_PROPERTY(QString separator MEMBER separator CONSTANT)
    // "day-first" or "month-first".
    Q_PROPERTY(QString dateOrder MEMBER dateOrder CONSTANT)
    // What settled the date order: "none", "unsettled", "chosen", or what the reader found.
    Q_PROPERTY(QString dateOrderSource MEMBER dateOrderSource CONSTANT)
    Q_PROPERTY(QStringList ignoredColumns MEMBER ignoredColumns CONSTANT)

public:
    QString encoding;
    bool byteOrderMark = false;
    QString separator;
    QString dateOrder;
    QString dateOrderSource = QStringLiteral("none");
    QStringList ignoredColumns;
};

} // namespace vexo

Q_DECLARE_METATYPE(vexo::BatchReading)
