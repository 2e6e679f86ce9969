/*
 * Reads a CSV file as certificate records, going through its text twice. The constructor takes the
 * header, runs over all rows to settle one day-month order and count the certificates, then
 * rewinds; next() hands the rows out under that order. In both passes text pieces go through the
 * splitter into m_rows, from which nextRow takes single rows, and recordOf turns a row into a
 * certificate or a problem, so the count and the records follow the same rules. Faults of the file
 * are thrown, while faults of a row travel in its record.
 */
#include "csv/certificate_csv_reader.h"

#include "csv/certificate_csv_fields.h"
#include "models/content_tags.h"
#include "utils/logging.h"
#include "utils/text.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace vexo {

namespace fields = certificateCsvFields;

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// " Certificate ID", "TYPE" and "certificate-id" name the columns certificate_id and type.
std::string headerKey(const std::string &header)
{
    // Trimming comes first, so outer blanks vanish instead of turning into underscores. Inside the
    // name a whole run becomes one underscore: "Certificate - ID" gives certificate_id.
    QString key = fromUtf8(trimmedView(header)).toLower();
    static const QRegularExpression blanks(QStringLiteral("[\\s-]+"));
    key.replace(blanks, QStringLiteral("_"));
    return key.toStdString();
}

// One line end in every cell: a sheet saved with CR LF and with LF must hash the same.
std::string withLfLineBreaks(std::string value)
{
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A CR LF pair is consumed together and written as one LF, and a lone CR becomes LF as
        // well: "a\r\nb\rc" gives "a\nb\nc".
        if (value[i] == '\r') {
            out += '\n';
            if (i + 1 < value.size() && value[i + 1] == '\n')
                ++i;
        } else {
            out += value[i];
        }
    }
    return out;
}

// The export guards a cell that starts like a formula with a "'", which a spreadsheet shows as
// "this is text" and never saves; read back, the guard goes, so the hash comes back too.
std::string withoutFormulaGuard(std::string value)
{
    static constexpr std::string_view formulaStarts = "=+-@\t\r";
    // "'=1+1" becomes "=1+1", while "'abc" and a lone "'" keep their apostrophe, as it is part of
    // the text there.
    if (value.size() >= 2 && value.front() == '\'' && formulaStarts.find(value[1]) != std::string_view::npos)
        value.erase(value.begin());
    return value;
}

// A row without any cells counts as blank too. Callers test this before recordOf, which would
// otherwise report an empty line as having the wrong number of values.
bool isBlankRow(const CsvRow &values)
{
    return std::all_of(
        values.begin(), values.end(), [](const std::string &v) { return trimmedView(v).empty(); });
}

bool hasValue(const Json &map, std::string_view field)
{
    const auto it = map.find(field);
    return it != map.end() && !it->is_null()
        && !(it->is_string() && it->get_ref<const std::string &>().empty());
}

// Expects at least as many values as headers; recordOf checks the count first. Columns outside the
// template are ignored and their order is free, so the sample is still recognised in a file with
// rearranged or added columns.
bool isSampleRow(const CsvRow &values, const std::vector<std::string> &headers)
{
    for (std::size_t column = 0; column < headers.size(); ++column) {
        const auto known
            = std::find(fields::templateHeaders.begin(), fields::templateHeaders.end(), headers[column]);
        // templateHeaders and sampleRow are parallel lists: "date" is at index 4 in one, and its
        // sample "2025-06-30" at index 4 in the other.
        if (known != fields::templateHeaders.end()
            && trimWhitespace(values[column])
                != fields::sampleRow[std::size_t(known - fields::templateHeaders.begin())])
            return false;
    }
    return true;
}

CsvRowProblem::Kind problemOf(TypedDate::Problem problem)
{
    switch (problem) {
    case TypedDate::Problem::ShortYear:
        return CsvRowProblem::Kind::ShortYear;
    case TypedDate::Problem::NotInCalendar:
        return CsvRowProblem::Kind::NotInCalendar;
    case TypedDate::Problem::Empty:
        return CsvRowProblem::Kind::MissingValue;
    default:
        return CsvRowProblem::Kind::NotADate;
    }
}

void logSkipped(const CsvRowProblem &problem)
{
    qCDebug(lcCsv).noquote()
        << QStringLiteral("Warning: Row %1: %2 Skipping.").arg(problem.row).arg(problem.text());
}

} // namespace

std::unique_ptr<CertificateCsvReader> CertificateCsvReader::open(
    const QString &path, const CsvReadOptions &options)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        throw CsvFileError(CsvFileError::Kind::Unreadable,
            QStringLiteral("Cannot read %1: %2").arg(path, file->errorString()), file->errorString());
    return std::make_unique<CertificateCsvReader>(std::move(file), options);
}

// m_text is built on *m_device, so the class has to declare m_device before m_text, whatever the
// order written here.
CertificateCsvReader::CertificateCsvReader(std::unique_ptr<QIODevice> device, const CsvReadOptions &options)
    : m_device(std::move(device))
    , m_text(*m_device, options.encoding)
{
    m_reading.encoding = m_text.encoding();
    m_reading.byteOrderMark = m_text.byteOrderMark();
    startReading();
    CsvRow header;
    const bool empty = !nextRow(header) || isBlankRow(header);
    const std::optional<QString> missing = empty ? std::nullopt : readHeaders(header);
    // The whole file is read before a fault of its header is told, as a file that is no text or
    // has an unclosed quote is told so first, wherever that lies.
    settle(options, !empty && !missing);
    if (empty)
        throw CsvFileError(CsvFileError::Kind::Empty, QStringLiteral("CSV file is empty"));
    if (missing)
        throw CsvFileError(CsvFileError::Kind::MissingColumn,
            QStringLiteral("CSV is missing required field: %1").arg(*missing), *missing);
    // The rows are handed out from the start again, now that their reading is settled.
    m_text.rewind();
    startReading();
    // Drops the header, which is already known, and brings m_rowIndex to 1, so the first row after
    // it is numbered 2 as in the first pass.
    nextRow(header);
}

// Begins a pass and resets all row state; m_text must stand at its start when this is called.
void CertificateCsvReader::startReading()
{
    // The separator is that of the first line, which may take more than one piece of text.
    std::string head;
    std::string piece;
    bool more = true;
    // A file without a line break runs to its end here, which leaves more false and lets the feed
    // below finish the splitter at once.
    while (!CsvCodec::holdsFirstLine(head) && (more = m_text.next(piece)))
        head += piece;
    m_reading.separator = CsvCodec::detectSeparator(head);
    m_splitter = CsvRowSplitter(m_reading.separator);
    m_rows.clear();
    m_nextRow = 0;
    m_rowIndex = 0;
    m_atEnd = false;
    // The pieces in head are already taken from m_text, so they must be fed here or their rows
    // would be lost.
    feed(head, !more);
}

void CertificateCsvReader::feed(std::string_view text, bool atEnd)
{
    try {
        m_splitter.feed(text, m_rows);
        if (atEnd) {
            m_splitter.finish(m_rows);
            m_atEnd = true;
        }
    } catch (const CsvFileError &) {
        throw;
    } catch (const VexoError &error) {
        static const QRegularExpression line(QStringLiteral("(\\d+)$"));
        // The detail is the number that ends the splitter's message. It is empty if the message
        // does not end in digits, so this depends on that wording.
        throw CsvFileError(
            CsvFileError::Kind::UnclosedQuote, error.message(), line.match(error.message()).captured(1));
    }
}

// One piece of text may complete no row or many, hence the loop. Finishing the splitter can still
// yield a last row, so m_atEnd is looked at only once m_rows is used up. Blank rows and the header
// are counted in m_rowIndex like the others.
bool CertificateCsvReader::nextRow(CsvRow &row)
{
    std::string piece;
    while (m_nextRow == m_rows.size()) {
        m_rows.clear();
        m_nextRow = 0;
        if (m_atEnd)
            return false;
        const bool more = m_text.next(piece);
        feed(more ? std::string_view(piece) : std::string_view(), !more);
    }
    row = std::move(m_rows[m_nextRow++]);
    ++m_rowIndex;
    return true;
}

std::optional<QString> CertificateCsvReader::readHeaders(const CsvRow &header)
{
    m_headers.reserve(header.size());
    for (const std::string &name : header) {
        m_headers.push_back(headerKey(name));
        const std::string &key = m_headers.back();
        if (!key.empty() && !fields::isOneOf(fields::required, key) && !fields::isOneOf(fields::optional, key)
            && !fields::isOneOf(fields::exportOnly, key))
            m_reading.ignoredColumns.append(fromUtf8(trimmedView(name)));
    }
    // The first absent field, in the order of the required list, is the one reported; m_dateColumn
    // is then left unset.
    for (const std::string_view field : fields::required) {
        if (std::find(m_headers.begin(), m_headers.end(), field) == m_headers.end())
            return fromUtf8(field);
    }
    // Finds the last "date" column, as recordOf lets a later filled column overwrite an earlier
    // one of the same name. For type, date, event, date the reverse search's base() lies at 4, and
    // one less gives index 3.
    m_dateColumn
        = std::size_t(std::find(m_headers.rbegin(), m_headers.rend(), "date").base() - m_headers.begin() - 1);
    return std::nullopt;
}

void CertificateCsvReader::settle(const CsvReadOptions &options, bool readable)
{
    // One order for the whole date column, decided before any row is handed out; how many rows
    // read as certificates depends on it, so they are counted in both orders.
    DateColumnTally cells;
    qsizetype dayFirstCount = 0;
    qsizetype monthFirstCount = 0;
    CsvRow values;
    while (nextRow(values)) {
        // With a faulty header the rows are still drawn to the end, so that an unclosed quote
        // further down gets thrown, but they are not interpreted.
        if (!readable)
            continue;
        // A row of another length may have no cell at m_dateColumn, or an unrelated one.
        if (values.size() == m_headers.size())
            cells.add(fromUtf8(values[m_dateColumn]));
        if (isBlankRow(values))
            continue;
        const CsvRecord dayFirst = recordOf(values, m_rowIndex, DayMonthOrder::DayFirst);
        dayFirstCount += dayFirst.problem ? 0 : 1;
        // A second reading is made only where the written date depends on the order; otherwise the
        // day-first result counts for both.
        if (TypedDateReader::needsOrder(dayFirst.writtenDate))
            monthFirstCount += recordOf(values, m_rowIndex, DayMonthOrder::MonthFirst).problem ? 0 : 1;
        else
            monthFirstCount += dayFirst.problem ? 0 : 1;
    }
    std::optional<DayMonthOrder> fileHint;
    if (m_reading.encoding != CsvEncoding::Utf8 || m_reading.separator == ';')
        fileHint = DayMonthOrder::DayFirst; // no US spreadsheet saves so
    m_reading.dateOrder = ColumnDateOrder::decide(cells, options.dateOrder, fileHint, options.languageOrder);
    m_reading.certificateCount
        = m_reading.dateOrder.order == DayMonthOrder::DayFirst ? dayFirstCount : monthFirstCount;
}

// Skips blank rows only. A row with a problem is logged and still returned with true, so the
// caller must look at record.problem before using record.certificate.
bool CertificateCsvReader::next(CsvRecord &record)
{
    CsvRow values;
    while (nextRow(values)) {
        if (isBlankRow(values))
            continue;
        record = recordOf(values, m_rowIndex, m_reading.dateOrder.order);
        if (record.problem)
            logSkipped(*record.problem);
        return true;
    }
    return false;
}

// Changes no member and takes the order as an argument, which lets settle try the same row both
// ways. The first problem found is the one kept.
CsvRecord CertificateCsvReader::recordOf(const CsvRow &values, qsizetype row, DayMonthOrder order) const
{
    CsvRecord record;
    record.row = row;
    // The code below indexes values by header column, so the lengths must match first. Seven
    // values under ten headers give the detail "7/10".
    if (values.size() != m_headers.size()) {
        record.problem = CsvRowProblem { row, CsvRowProblem::Kind::ValueCount, {},
            QStringLiteral("%1/%2").arg(values.size()).arg(m_headers.size()) };
        return record;
    }
    if (isSampleRow(values, m_headers)) {
        record.problem = CsvRowProblem { row, CsvRowProblem::Kind::SampleRow, {}, {} };
        return record;
    }
    Json map = Json::object();
    for (std::size_t column = 0; column < m_headers.size(); ++column) {
        const std::string &key = m_headers[column];
        if (!fields::isOneOf(fields::required, key) && !fields::isOneOf(fields::optional, key))
            continue;
        // The order matters: the guard is recognised only at the very front, so trimming precedes
        // it, and a guarded CR must be seen before line breaks are unified, as LF is not among the
        // formula starts.
        std::string value = withLfLineBreaks(withoutFormulaGuard(trimWhitespace(values[column])));
        // An empty cell leaves its key out of the map, so an empty optional field is the same as
        // an absent column.
        if (value.empty())
            continue;
        if (key == "date") {
            // Kept even if the date cannot be read: settle needs the written form, and the problem
            // quotes it.
            record.writtenDate = fromUtf8(value);
            const TypedDate date = TypedDateReader::read(record.writtenDate, order);
            if (date.ok())
                map[key] = date.iso().toStdString();
            else if (!record.problem)
                record.problem = CsvRowProblem { row, problemOf(date.problem), QStringLiteral("date"),
                    record.writtenDate };
        } else if (key == "tags") {
            Json tags = normalisedTagList(value);
            if (!tags.empty())
                map[key] = std::move(tags);
        } else {
            map[key] = std::move(value);
        }
    }
    for (const std::string_view field : fields::required) {
        // An unreadable date is absent from the map as well; testing record.problem first keeps it
        // from being reported as a missing value.
        if (!record.problem && !hasValue(map, field))
            record.problem = CsvRowProblem { row, CsvRowProblem::Kind::MissingValue, fromUtf8(field), {} };
    }
    if (!record.problem)
        record.certificate = std::move(map);
    return record;
}

} // namespace vexo
