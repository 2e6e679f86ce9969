#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace vexo {

// Certificate dates for the forms: what a person typed, read in the window's language's
// day/month order, and the date written out before it is stored.
class CertificateDates : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // {iso: "yyyy-MM-dd" or "", problem: "" or "empty", "shortYear", "notADate",
    // "notInCalendar", writtenOut: the date in words in that language ("7 June 2025")}.
    Q_INVOKABLE QVariantMap read(const QString &text, const QString &languageCode) const;
    // An ISO date in words in the language: "7 June 2025", "7 Haziran 2025"; "" for none.
    Q_INVOKABLE QString writtenOut(const QString &isoDate, const QString &languageCode) const;
    // How the language writes a numeric date: "MM/DD/YYYY" or "DD/MM/YYYY".
    Q_INVOKABLE QString numericForm(const QString &languageCode) const;
};

} // namespace vexo
