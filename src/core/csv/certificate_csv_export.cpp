/*
 * Turns the selected certificates into the bytes of a CSV file. The contents are picked from the
 * collection by id, each is laid out as one row under a fixed header, and the rows go through
 * CsvCodec::write behind a byte-order mark. Nothing is kept between calls.
 */
#include "csv/certificate_csv_export.h"

#include "csv/csv_codec.h"
#include "utils/errors.h"
#include "utils/text.h"

#include <QSet>

namespace vexo {

namespace {

// A missing or null value exports as an empty cell.
std::string cell(const Json &data, const char *key)
{
    const auto it = data.find(key);
    return it == data.end() || it->is_null() ? std::string() : textForm(*it);
}

// The cells are matched to the header by position alone, so a column added, moved or dropped here
// needs the same change in the header row of exportSelectedCertificatesToCSV. The content's own
// description stands in only when the data's is missing or null; an empty text in the data does
// not bring it in.
CsvRow exportRow(const PortableContent &content)
{
    const Json &data = content.standardData();
    const auto description = data.find("description");
    CsvRow row {
        cell(data, "type"),
        cell(data, "recipient"),
        cell(data, "issuer"),
        description == data.end() || description->is_null() ? content.description().toStdString()
                                                            : textForm(*description),
        cell(data, "date"),
        CertificateCsvExport::formatTagsForCSV(data.value("tags", Json())),
        cell(data, "duration"),
        cell(data, "event"),
        cell(data, "location"),
        cell(data, "certificate_id"),
        content.name().toStdString(),
        content.contentHash().toStdString(),
        content.createdAt().toIso8601(),
        content.owner().toStdString(),
        content.creator().toStdString(),
        std::to_string(content.rps()),
        content.rps() > 0 ? "yes" : "no",
    };
    // Runs last over the finished row, so a column added above is covered too.
    for (std::string &value : row)
        value = CsvCodec::spreadsheetText(std::move(value));
    return row;
}

} // namespace

QByteArray CertificateCsvExport::exportSelectedCertificatesToCSV(
    const QList<PortableContent> &collection, const QStringList &selectedIds)
{
    if (selectedIds.isEmpty())
        throw VexoError(QStringLiteral("No certificates selected for export"));
    // An id listed twice still gives one row per matching content, and the order of the ids has no
    // effect.
    const QSet<QString> selected(selectedIds.begin(), selectedIds.end());

    // The template's columns in its order, so an export is a filled-in template, then what the
    // store adds; the reader reads those as nothing.
    std::vector<CsvRow> rows {
        { "type", "recipient", "issuer", "description", "date", "tags", "duration", "event", "location",
            "certificate_id", "name", "certificate_hash", "created", "owner", "creator", "reputation_points",
            "registered" },
    };
    for (const PortableContent &content : collection) {
        if (selected.contains(content.id()))
            rows.push_back(exportRow(content));
    }
    // Only the header is there, so no id matched. If some ids match and others do not, the
    // unmatched ones are passed over without an error.
    if (rows.size() == 1)
        throw VexoError(QStringLiteral("No certificates found for export"));

    return QByteArray("\xEF\xBB\xBF") + QByteArray::fromStdString(CsvCodec::write(rows));
}

std::string CertificateCsvExport::formatTagsForCSV(const Json &tags)
{
    if (tags.is_string())
        return tags.get<std::string>();
    if (!tags.is_array())
        return {};
    std::string joined;
    // A list of "a" and "b" gives "a,b"; an empty list gives an empty cell.
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (i > 0)
            joined += ',';
        joined += textForm(tags[i]);
    }
    return joined;
}

QString CertificateCsvExport::exportFileName(const DateTime &moment)
{
    QString timestamp = QString::fromStdString(moment.toIso8601());
    // Windows allows no ":" in file names. A moment written 2025-06-30T10:15:00.000Z becomes
    // 2025-06-30T10-15-00-000Z.
    timestamp.replace(QLatin1Char(':'), QLatin1Char('-')).replace(QLatin1Char('.'), QLatin1Char('-'));
    return QStringLiteral("certificates_export_%1.csv").arg(timestamp);
}

} // namespace vexo
