#pragma once

#include "utils/json.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace vexo {

// A data row the reader left out, numbered as in the file (the header is row 0).
struct CsvRowWarning {
    qsizetype row = 0;
    QString reason; // e.g. "Missing required field: issuer"
};

// A row kept although the calendar does not have its date ("2024-02-30"): the reader gives
// another date than the one written, and that one is stored.
struct CsvDateWarning {
    qsizetype row = 0;
    QString written;
    QString stored;

    QString text() const; // one English sentence
};

// What a certificate CSV file holds: one certificate data map per accepted data row.
struct CertificateCsvContent {
    QList<Json> certificates;
    QList<qsizetype> rowNumbers; // the file row of each certificate, in step with certificates
    QList<CsvRowWarning> skippedRows;
    QList<CsvDateWarning> dateWarnings;
};

// The certificate CSV layouts: the template to fill in and the reader of a filled-in file.
// Stateless.
class CSVService {
public:
    // The template's file name where no other is chosen.
    static QString templateFileName();

    // Writes the two-row template (no byte-order mark), replacing the file (a symbolic link there
    // is replaced, never written through); returns its path.
    QString createCertificateTemplate(const QString &path) const;
    // Writes the template into a new private folder of the temporary directory and returns its
    // path: a fixed name in that shared folder could be a link planted by another user.
    QString createCertificateTemplate() const;

    // Reads a file as UTF-8. Throws VexoError for an unreadable or non-UTF-8 file, an empty
    // one or a missing required header; rows that break the rules are skipped, logged and
    // listed in skippedRows.
    CertificateCsvContent parseCertificateCSV(const QString &file) const;
    CertificateCsvContent parseCertificateText(const QByteArray &utf8) const;
};

} // namespace vexo
