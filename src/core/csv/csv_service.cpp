#include "csv/csv_service.h"

#include "csv/csv_codec.h"
#include "models/content_tags.h"
#include "store/atomic_file.h"
#include "utils/logging.h"
#include "utils/text.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <string_view>

namespace vexo {

namespace {

constexpr std::array<std::string_view, 5> requiredFields { "type", "recipient", "issuer", "description",
    "date" };
constexpr std::array<std::string_view, 5> optionalFields { "tags", "duration", "event", "location",
    "certificate_id" };
// Written by the export after the certificate fields; a re-imported export reads them as
// nothing, without naming them as unknown.
constexpr std::array<std::string_view, 7> exportOnlyColumns { "name", "certificate_hash", "created", "owner",
    "creator", "reputation_points", "registered" };

// The template's data row, a certificate no one means to create.
const std::vector<std::string> sampleRow { "degree", "John Doe", "University of ABC",
    "Bachelor of Science in Computer Science", "2025-06-30", "academic,computer science,2025", "4 years",
    "Graduation Ceremony", "Main Campus", "CS-2025-001" };
const std::vector<std::string> templateHeaders { "type", "recipient", "issuer", "description", "date", "tags",
    "duration", "event", "location", "certificate_id" };

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

template <std::size_t N> bool isOneOf(const std::array<std::string_view, N> &names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// " Certificate ID", "TYPE" and "certificate-id" name the columns certificate_id and type.
std::string headerKey(const std::string &header)
{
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
    if (value.size() >= 2 && value.front() == '\'' && formulaStarts.find(value[1]) != std::string_view::npos)
        value.erase(value.begin());
    return value;
}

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

bool isSampleRow(const CsvRow &values, const std::vector<std::string> &headers)
{
    for (std::size_t column = 0; column < headers.size(); ++column) {
        const auto known = std::find(templateHeaders.begin(), templateHeaders.end(), headers[column]);
        if (known != templateHeaders.end()
            && trimWhitespace(values[column]) != sampleRow[std::size_t(known - templateHeaders.begin())])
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

struct Decoded {
    std::string utf8;
    CsvEncoding encoding = CsvEncoding::Utf8;
    bool byteOrderMark = false;
};

bool isUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    [[maybe_unused]] const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

Decoded decode(const QByteArray &bytes, std::optional<CsvEncoding> wanted)
{
    Decoded decoded;
    QByteArrayView view(bytes);
    decoded.byteOrderMark = view.startsWith("\xEF\xBB\xBF");
    const CsvEncoding encoding = wanted         ? *wanted
        : decoded.byteOrderMark || isUtf8(view) ? CsvEncoding::Utf8
                                                : CSVService::detectEncoding(bytes);
    decoded.encoding = encoding;
    if (encoding == CsvEncoding::Utf8) {
        if (decoded.byteOrderMark)
            view = view.sliced(3);
        if (!isUtf8(view))
            throw CsvFileError(CsvFileError::Kind::NotText,
                QStringLiteral("CSV file is not valid UTF-8 text"), csvEncodingName(encoding));
        decoded.utf8.assign(view.data(), std::size_t(view.size()));
        return decoded;
    }
    decoded.byteOrderMark = false;
    QStringDecoder decoder(csvEncodingName(encoding).toLatin1().constData());
    const QString text = decoder.decode(view);
    if (!decoder.isValid() || decoder.hasError())
        throw CsvFileError(CsvFileError::Kind::NotText,
            QStringLiteral("CSV file is not valid %1 text").arg(csvEncodingName(encoding)),
            csvEncodingName(encoding));
    decoded.utf8 = text.toStdString();
    return decoded;
}

std::vector<CsvRow> splitRows(std::string_view text, char separator)
{
    try {
        return CsvCodec::parse(text, separator);
    } catch (const VexoError &error) {
        static const QRegularExpression line(QStringLiteral("(\\d+)$"));
        throw CsvFileError(
            CsvFileError::Kind::UnclosedQuote, error.message(), line.match(error.message()).captured(1));
    }
}

void logSkipped(const CsvRowProblem &problem)
{
    qCDebug(lcCsv).noquote()
        << QStringLiteral("Warning: Row %1: %2 Skipping.").arg(problem.row).arg(problem.text());
}

} // namespace

QString csvEncodingName(CsvEncoding encoding)
{
    switch (encoding) {
    case CsvEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case CsvEncoding::Windows1254:
        return QStringLiteral("Windows-1254");
    case CsvEncoding::Windows1256:
        return QStringLiteral("Windows-1256");
    case CsvEncoding::Iso8859_9:
        return QStringLiteral("ISO-8859-9");
    }
    return {};
}

std::optional<CsvEncoding> csvEncodingFromName(const QString &name)
{
    for (const CsvEncoding encoding :
        { CsvEncoding::Utf8, CsvEncoding::Windows1254, CsvEncoding::Windows1256, CsvEncoding::Iso8859_9 }) {
        if (csvEncodingName(encoding).compare(name, Qt::CaseInsensitive) == 0)
            return encoding;
    }
    return std::nullopt;
}

QString CsvRowProblem::text() const
{
    switch (kind) {
    case Kind::ValueCount: {
        const QStringList counts = value.split(QLatin1Char('/'));
        return QStringLiteral("It has %1 values but the header has %2.")
            .arg(counts.value(0), counts.value(1));
    }
    case Kind::MissingValue:
        return QStringLiteral("Missing required field: %1.").arg(column);
    case Kind::ShortYear:
        return QStringLiteral("The %1 \"%2\" has a two-digit year; write the year with four digits.")
            .arg(column, value);
    case Kind::NotADate:
        return QStringLiteral("The %1 \"%2\" is not a date.").arg(column, value);
    case Kind::NotInCalendar:
        return TypedDateReader::needsOrder(value)
            ? QStringLiteral("The %1 \"%2\" is not a day of the calendar in the column's day/month order.")
                  .arg(column, value)
            : QStringLiteral("The %1 \"%2\" is not a day of the calendar.").arg(column, value);
    case Kind::SampleRow:
        return QStringLiteral("This is the template's sample row.");
    }
    return {};
}

CsvEncoding CSVService::detectEncoding(const QByteArray &bytes)
{
    // Arabic words are runs of high bytes; Turkish ones are Latin letters with a few of them.
    qsizetype highNextToHigh = 0;
    qsizetype highNextToAscii = 0;
    bool undefinedIn1254 = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80)
            continue;
        if (byte == 0x81 || byte == 0x8D || byte == 0x8E || byte == 0x8F || byte == 0x90 || byte == 0x9D
            || byte == 0x9E)
            undefinedIn1254 = true;
        if (i + 1 < bytes.size()) {
            const auto next = static_cast<unsigned char>(bytes[i + 1]);
            if (next >= 0x80)
                ++highNextToHigh;
            else if (std::isalpha(next))
                ++highNextToAscii;
        }
    }
    if (highNextToHigh > highNextToAscii)
        return CsvEncoding::Windows1256;
    return undefinedIn1254 ? CsvEncoding::Iso8859_9 : CsvEncoding::Windows1254;
}

QString CSVService::templateFileName()
{
    return QStringLiteral("certificate_template.csv");
}

QString CSVService::createCertificateTemplate() const
{
    // Unique and 0700; kept after this call, since the user opens the file from there.
    QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("vexocert-template-XXXXXX")));
    if (!folder.isValid())
        throw VexoError(QStringLiteral("Cannot create a temporary folder: %1").arg(folder.errorString()));
    folder.setAutoRemove(false);
    return createCertificateTemplate(folder.filePath(templateFileName()));
}

QString CSVService::createCertificateTemplate(const QString &path) const
{
    const std::vector<CsvRow> rows { templateHeaders, sampleRow };
    const std::string text = CsvCodec::write(rows);
    writeFileAtomically(path, QByteArrayView(text.data(), qsizetype(text.size())));
    return path;
}

CertificateCsvContent CSVService::parseCertificateCSV(
    const QString &path, const CsvReadOptions &options) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CsvFileError(CsvFileError::Kind::Unreadable,
            QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()), file.errorString());
    return parseCertificateText(file.readAll(), options);
}

CertificateCsvContent CSVService::parseCertificateText(
    const QByteArray &bytes, const CsvReadOptions &options) const
{
    CertificateCsvContent content;
    const Decoded decoded = decode(bytes, options.encoding);
    content.encoding = decoded.encoding;
    content.byteOrderMark = decoded.byteOrderMark;
    content.separator = CsvCodec::detectSeparator(decoded.utf8);

    const std::vector<CsvRow> rows = splitRows(decoded.utf8, content.separator);
    if (rows.empty() || isBlankRow(rows.front()))
        throw CsvFileError(CsvFileError::Kind::Empty, QStringLiteral("CSV file is empty"));

    std::vector<std::string> headers;
    headers.reserve(rows.front().size());
    for (const std::string &header : rows.front()) {
        headers.push_back(headerKey(header));
        const std::string &key = headers.back();
        if (!key.empty() && !isOneOf(requiredFields, key) && !isOneOf(optionalFields, key)
            && !isOneOf(exportOnlyColumns, key))
            content.ignoredColumns.append(fromUtf8(trimmedView(header)));
    }
    for (const std::string_view field : requiredFields) {
        if (std::find(headers.begin(), headers.end(), field) == headers.end())
            throw CsvFileError(CsvFileError::Kind::MissingColumn,
                QStringLiteral("CSV is missing required field: %1").arg(fromUtf8(field)), fromUtf8(field));
    }

    // One order for the whole date column, decided before any row is read.
    const auto dateColumn
        = std::size_t(std::find(headers.rbegin(), headers.rend(), "date").base() - headers.begin() - 1);
    QList<QString> dateCells;
    for (std::size_t index = 1; index < rows.size(); ++index) {
        if (rows[index].size() == headers.size())
            dateCells.append(fromUtf8(rows[index][dateColumn]));
    }
    std::optional<DayMonthOrder> fileHint;
    if (content.encoding != CsvEncoding::Utf8 || content.separator == ';')
        fileHint = DayMonthOrder::DayFirst; // no US spreadsheet saves so
    content.dateOrder
        = ColumnDateOrder::decide(dateCells, options.dateOrder, fileHint, options.languageOrder);

    for (std::size_t index = 1; index < rows.size(); ++index) {
        const CsvRow &values = rows[index];
        const auto row = qsizetype(index) + 1;
        if (isBlankRow(values))
            continue;
        const auto skip = [&](CsvRowProblem problem) {
            problem.row = row;
            logSkipped(problem);
            content.skippedRows.append(std::move(problem));
        };
        if (values.size() != headers.size()) {
            skip({ row, CsvRowProblem::Kind::ValueCount, {},
                QStringLiteral("%1/%2").arg(values.size()).arg(headers.size()) });
            continue;
        }
        if (isSampleRow(values, headers)) {
            skip({ row, CsvRowProblem::Kind::SampleRow, {}, {} });
            continue;
        }
        Json map = Json::object();
        std::optional<CsvRowProblem> problem;
        QString writtenDate;
        for (std::size_t column = 0; column < headers.size(); ++column) {
            const std::string &key = headers[column];
            if (!isOneOf(requiredFields, key) && !isOneOf(optionalFields, key))
                continue;
            std::string value = withLfLineBreaks(withoutFormulaGuard(trimWhitespace(values[column])));
            if (value.empty())
                continue;
            if (key == "date") {
                writtenDate = fromUtf8(value);
                const TypedDate date = TypedDateReader::read(writtenDate, content.dateOrder.order);
                if (date.ok())
                    map[key] = date.iso().toStdString();
                else if (!problem)
                    problem
                        = CsvRowProblem { row, problemOf(date.problem), QStringLiteral("date"), writtenDate };
            } else if (key == "tags") {
                Json tags = normalisedTagList(value);
                if (!tags.empty())
                    map[key] = std::move(tags);
            } else {
                map[key] = std::move(value);
            }
        }
        for (const std::string_view field : requiredFields) {
            if (!problem && !hasValue(map, field))
                problem = CsvRowProblem { row, CsvRowProblem::Kind::MissingValue, fromUtf8(field), {} };
        }
        if (problem) {
            skip(*problem);
            continue;
        }
        content.certificates.append(std::move(map));
        content.rowNumbers.append(row);
        content.writtenDates.append(writtenDate);
    }
    return content;
}

} // namespace vexo
