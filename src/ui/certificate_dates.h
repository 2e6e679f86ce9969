#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vexo {

// Certificate date checks for the forms, the same rules the certificate standard applies.
class CertificateDates : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The date as yyyy-MM-dd, or an empty text when it is not a date.
    Q_INVOKABLE QString standardize(const QString &text) const;
    // True for a date the calendar does not have ("2024-02-30", "31.04.2024").
    Q_INVOKABLE bool isImpossible(const QString &text) const;
};

} // namespace vexo
