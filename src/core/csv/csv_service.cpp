#include "csv/csv_service.h"

#include "models/content_tags.h"
#include "store/atomic_file.h"
#include "csv/csv_codec.h"
#include "utils/date_utils.h"
#include "utils/errors.h"
#include "utils/logging.h"
#include "utils/text.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace vexo {

namespace {

constexpr std::array<std::string_view, 5> requiredFields{"type", "recipient", "issuer", "description", "date"};

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

bool hasValue(const Json &map, std::string_view field)
{
    const auto it = map.find(field);
    return it != map.end() && !it->is_null() && !(it->is_string() && it->get_ref<const std::string &>().empty());
}

// Builds the certificate data map of one data row. Returns the reason the row is left out,
// or an empty text when it is accepted; every reason is also logged. A date read as another
// one than written is told in dateWarning.
QString readRow(const CsvRow &values, const std::vector<std::string> &headers, qsizetype row, Json &map,
                std::optional<CsvDateWarning> &dateWarning)
{
    if (values.size() != headers.size()) {
        qCDebug(lcCsv).noquote() << QStringLiteral("Warning: Row %1 has %2 values but %3 headers. Skipping.")
                                          .arg(row)
                                          .arg(values.size())
                                          .arg(headers.size());
        return QStringLiteral("%1 values but %2 headers").arg(values.size()).arg(headers.size());
    }
    QString reason;
    for (std::size_t column = 0; column < headers.size(); ++column) {
        std::string value = trimWhitespace(values[column]);
        if (value.empty())
            continue;
        const std::string &key = headers[column];
        if (key == "date") {
            if (auto date = CertificateDateUtils::parseAndStandardizeDate(value)) {
                if (CertificateDateUtils::isImpossibleDate(value))
                    dateWarning = CsvDateWarning{row, fromUtf8(value), fromUtf8(*date)};
                map[key] = std::move(*date);
            } else {
                const QString cell = fromUtf8(values[column]);
                qCDebug(lcCsv).noquote()
                    << QStringLiteral("Warning: Row %1 has invalid date format: \"%2\". Skipping.").arg(row).arg(cell);
                reason = QStringLiteral("Invalid date format: \"%1\"").arg(cell);
                map[key] = nullptr;
            }
        } else if (key == "tags") {
            Json tags = normalisedTagList(value);
            if (!tags.empty())
                map[key] = std::move(tags);
        } else {
            map[key] = std::move(value);
        }
    }
    for (const std::string_view field : requiredFields) {
        if (hasValue(map, field))
            continue;
        const QString name = fromUtf8(field);
        qCDebug(lcCsv).noquote()
            << QStringLiteral("Warning: Row %1 is missing required field: %2. Skipping.").arg(row).arg(name);
        return reason.isEmpty() ? QStringLiteral("Missing required field: %1").arg(name) : reason;
    }
    return {};
}

} // namespace

QString CsvDateWarning::text() const
{
    return QStringLiteral("The date \"%1\" does not exist in the calendar; stored as %2").arg(written, stored);
}

QString CSVService::templateFileName() { return QStringLiteral("certificate_template.csv"); }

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
    const std::vector<CsvRow> rows{
        {"type", "recipient", "issuer", "description", "date", "tags", "duration", "event", "location", "certificate_id"},
        {"degree", "John Doe", "University of ABC", "Bachelor of Science in Computer Science", "2025-06-30",
         "academic,computer science,2025", "4 years", "Graduation Ceremony", "Main Campus", "CS-2025-001"},
    };
    const std::string text = CsvCodec::write(rows);
    writeFileAtomically(path, QByteArrayView(text.data(), qsizetype(text.size())));
    return path;
}

CertificateCsvContent CSVService::parseCertificateCSV(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw VexoError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    return parseCertificateText(file.readAll());
}

CertificateCsvContent CSVService::parseCertificateText(const QByteArray &utf8) const
{
    // Decoding only checks the encoding; the cells are cut from the UTF-8 bytes themselves.
    QStringDecoder decoder(QStringDecoder::Utf8);
    [[maybe_unused]] const QString decoded = decoder.decode(utf8);
    if (decoder.hasError())
        throw VexoError(QStringLiteral("CSV file is not valid UTF-8 text"));

    std::string_view text(utf8.constData(), std::size_t(utf8.size()));
    // A byte-order mark before a quoted first header would otherwise keep the quote from opening.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);

    const std::vector<CsvRow> rows = CsvCodec::parse(text);
    if (rows.empty())
        throw VexoError(QStringLiteral("CSV file is empty"));

    std::vector<std::string> headers;
    headers.reserve(rows.front().size());
    for (const std::string &header : rows.front())
        headers.push_back(trimWhitespace(header));
    for (const std::string_view field : requiredFields) {
        if (std::find(headers.begin(), headers.end(), field) == headers.end())
            throw VexoError(QStringLiteral("CSV is missing required field: %1").arg(fromUtf8(field)));
    }

    CertificateCsvContent content;
    for (std::size_t index = 1; index < rows.size(); ++index) {
        const auto row = qsizetype(index);
        Json map = Json::object();
        std::optional<CsvDateWarning> dateWarning;
        const QString reason = readRow(rows[index], headers, row, map, dateWarning);
        if (!reason.isEmpty()) {
            content.skippedRows.append({row, reason});
            continue;
        }
        if (dateWarning)
            content.dateWarnings.append(*dateWarning);
        content.certificates.append(std::move(map));
        content.rowNumbers.append(row);
    }
    return content;
}

} // namespace vexo
