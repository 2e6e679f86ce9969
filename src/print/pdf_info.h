#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace vexo {

// What a file manager shows of a PDF: its document information.
struct PdfInfo {
    QString title;
    QString author;
    QString subject;
    QString creator; // the program that made it
    QDateTime created = QDateTime::currentDateTimeUtc();
};

// The same information as XMP metadata, for readers that look there instead, with the
// identification of a PDF/A-3b document (the form whose attached files archives keep).
QByteArray xmpMetadata(const PdfInfo &info);

// The date as a PDF date string ("D:20240615123000Z") and as XMP writes it.
QByteArray pdfDate(const QDateTime &utc);
QString xmpDate(const QDateTime &utc);

} // namespace vexo
