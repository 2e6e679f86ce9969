#pragma once

#include "csv/csv_codec.h"
#include "csv/csv_service.h"
#include "csv/csv_text_stream.h"

#include <QIODevice>

#include <memory>
#include <optional>
#include <vector>

namespace vexo {

// One data row that is not blank, in file order: a certificate, or the reason it is left out.
struct CsvRecord {
    qsizetype row = 0; // the spreadsheet's row number (the header is row 1)
    Json certificate; // the certificate data, when problem is empty
    QString writtenDate; // the date cell as the sheet said it
    std::optional<CsvRowProblem> problem;
};

// Reads a certificate CSV file a block at a time, with the rules of CSVService::parseCertificateText:
// memory holds a row, not the file. The constructor reads the file through (twice when the
// encoding is not given) to settle the encoding, the separator, the headers and the date order
// of the column, which the rows of the whole file decide, and throws CsvFileError for a file it
// cannot use; next() then reads it once more, handing out the rows.
class CertificateCsvReader {
public:
    CertificateCsvReader(std::unique_ptr<QIODevice> device, const CsvReadOptions &options);
    // Opens the file at path; throws CsvFileError when it cannot.
    static std::unique_ptr<CertificateCsvReader> open(const QString &path, const CsvReadOptions &options);

    const CsvReading &reading() const { return m_reading; }
    // The next data row that is not blank; false after the last. Rows left out are logged.
    bool next(CsvRecord &record);

private:
    // The next row the splitter gives, the header included; false at the end of the file.
    bool nextRow(CsvRow &row);
    void startReading();
    // Takes the header row; gives the name of a required column it lacks.
    std::optional<QString> readHeaders(const CsvRow &header);
    // Feeds text to the splitter, which ends the rows when atEnd.
    void feed(std::string_view text, bool atEnd);
    // The row read in order (the row number set), or the problem that leaves it out.
    CsvRecord recordOf(const CsvRow &values, qsizetype row, DayMonthOrder order) const;
    // Reads the rest of the file, settling the date order and counting the certificate rows
    // when the header is readable.
    void settle(const CsvReadOptions &options, bool readable);

    std::unique_ptr<QIODevice> m_device;
    CsvTextStream m_text;
    CsvRowSplitter m_splitter;
    std::vector<CsvRow> m_rows; // split and not yet handed out
    std::size_t m_nextRow = 0;
    bool m_atEnd = false;
    qsizetype m_rowIndex = 0; // rows handed out by nextRow, the header included
    std::vector<std::string> m_headers; // as keys ("certificate_id")
    std::size_t m_dateColumn = 0;
    CsvReading m_reading;
};

} // namespace vexo
