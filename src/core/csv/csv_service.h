#pragma once

#include "utils/errors.h"
#include "utils/json.h"
#include "utils/typed_date.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vexo {

class CertificateCsvReader;

// The encodings spreadsheets save "CSV" in: UTF-8 (with or without a byte-order mark), and
// without UTF-8 the code page of the system's language.
enum class CsvEncoding { Utf8, Windows1254, Windows1256, Iso8859_9 };
QString csvEncodingName(CsvEncoding encoding); // "UTF-8", "Windows-1254", ...
std::optional<CsvEncoding> csvEncodingFromName(const QString &name);

// A file the reader cannot use at all. kind lets a window word it in its own language;
// message() is the English text.
class CsvFileError : public VexoError {
public:
    enum class Kind { Unreadable, Empty, MissingColumn, UnclosedQuote, NotText };
    CsvFileError(Kind kind, const QString &message, QString detail = {})
        : VexoError(message)
        , m_kind(kind)
        , m_detail(std::move(detail))
    {
    }
    Kind kind() const { return m_kind; }
    // The missing column's name, the line of the quote, the encoding tried.
    const QString &detail() const { return m_detail; }

private:
    Kind m_kind;
    QString m_detail;
};

// A data row the reader left out, with the spreadsheet's own row number (the header is row 1).
struct CsvRowProblem {
    enum class Kind {
        ValueCount, // value: "{count}/{headers}"
        MissingValue, // a required column's cell is blank
        ShortYear, // the date has a year of fewer than four digits
        NotADate,
        NotInCalendar,
        SampleRow, // the template's own example, left in the file
    };
    qsizetype row = 0;
    Kind kind = Kind::MissingValue;
    QString column; // the certificate field ("issuer", "date"); empty for the whole row
    QString value; // the cell as written

    QString text() const; // one English sentence
};

// How to read a file; what is not given is decided from the file.
struct CsvReadOptions {
    std::optional<CsvEncoding> encoding;
    std::optional<DayMonthOrder> dateOrder;
    // The order dates are read in when neither the rows nor the file tell it; none: the
    // column asks (ColumnDateOrder::Source::Unsettled).
    std::optional<DayMonthOrder> languageOrder;
};

// How a certificate CSV file is read, settled before its first row is handed out.
struct CsvReading {
    CsvEncoding encoding = CsvEncoding::Utf8;
    bool byteOrderMark = false;
    char separator = ',';
    ColumnDateOrder dateOrder;
    QStringList ignoredColumns; // headers that are no certificate field, as written
    qsizetype certificateCount = 0; // the data rows that read as certificates
};

// What a certificate CSV file holds: how it was read, and one certificate data map per
// accepted data row.
struct CertificateCsvContent : CsvReading {
    QList<Json> certificates;
    QList<qsizetype> rowNumbers; // the spreadsheet row of each certificate, in step with certificates
    QStringList writtenDates; // each certificate's date cell as the sheet said it, in step
    QList<CsvRowProblem> skippedRows;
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

    // Reads a file as spreadsheets save it: separator ",", ";" or tab (from the header row),
    // UTF-8 or a code page (detected unless given), headers in any letter case, line breaks in
    // cells as LF, blank rows ignored, dates read in one order for the whole column. Throws
    // CsvFileError for a file it cannot use; rows that break the rules are skipped, logged and
    // listed in skippedRows.
    CertificateCsvContent parseCertificateCSV(const QString &file, const CsvReadOptions &options = {}) const;
    CertificateCsvContent parseCertificateText(
        const QByteArray &bytes, const CsvReadOptions &options = {}) const;

    // The encoding of bytes when it is not UTF-8: Windows-1256 for mostly Arabic letters,
    // ISO-8859-9 when it holds bytes Windows-1254 does not define, else Windows-1254.
    static CsvEncoding detectEncoding(const QByteArray &bytes);

private:
    // Every row of reader, gathered.
    static CertificateCsvContent contentOf(CertificateCsvReader &reader);
};

} // namespace vexo
