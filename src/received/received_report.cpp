/*
 * Writes checked rows for use elsewhere: as one CSV table for all, or as a JSON object for each.
 * Both take verdict and reasons from the row's own methods, so the two forms agree; only the JSON
 * carries the single steps.
 */
#include "received_report.h"

#include "csv/csv_codec.h"

namespace vexo {

namespace {

std::string utf8(const QString &text)
{
    return text.toStdString();
}

// File names, names and recipients come from whatever was received.
std::string cell(const QString &text)
{
    return CsvCodec::spreadsheetText(text.toStdString());
}

// Tells a missing value from a text: a row without a recipient gets null, not "".
Json orNull(const QString &text)
{
    return text.isEmpty() ? Json() : Json(utf8(text));
}

} // namespace

QByteArray receivedReportCsv(const QList<ReceivedCertificate> &rows)
{
    // The eight headings and the eight cells below must stay in the same order, as nothing else
    // ties them together.
    std::vector<CsvRow> table { { "file", "found_as", "attachment", "name", "recipient", "certificate_hash",
        "verdict", "reasons" } };
    for (const ReceivedCertificate &row : rows)
        table.push_back({ cell(row.file), cell(sourceKey(row.source)), cell(row.attachment), cell(row.name),
            cell(row.recipient), cell(row.contentHash), cell(row.verdictKey()),
            cell(row.reasons().join(QStringLiteral("; "))) });
    // The byte-order mark has to be the very first bytes. The line end closes the last row.
    return "\xEF\xBB\xBF" + QByteArray::fromStdString(CsvCodec::write(table)) + "\r\n";
}

Json receivedCertificateJson(const ReceivedCertificate &row)
{
    Json reasons = Json::array();
    for (const QString &reason : row.reasons())
        reasons.push_back(utf8(reason));
    return Json { { "file", utf8(row.file) }, { "foundAs", utf8(sourceKey(row.source)) },
        { "attachment", orNull(row.attachment) }, { "name", orNull(row.name) },
        { "recipient", orNull(row.recipient) }, { "contentHash", orNull(row.contentHash) },
        { "data", orNull(row.data) }, { "verdict", utf8(row.verdictKey()) },
        { "verdictText", utf8(row.verdictTitle()) }, { "reasons", std::move(reasons) },
        { "steps", checkStepsJson(row.steps) } };
}

} // namespace vexo
