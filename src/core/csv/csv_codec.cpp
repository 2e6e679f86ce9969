#include "csv/csv_codec.h"

#include "utils/errors.h"

#include <QString>

#include <algorithm>

namespace vexo {

std::vector<CsvRow> CsvCodec::parse(std::string_view text, char separator)
{
    std::vector<CsvRow> rows;
    CsvRow row;
    std::string value;
    bool atValueStart = true;
    std::size_t i = 0;
    const std::size_t size = text.size();

    while (i < size) {
        const char c = text[i];
        if (atValueStart && c == '"') {
            const std::size_t opening = i++;
            for (;;) {
                const std::size_t quote = text.find('"', i);
                if (quote == std::string_view::npos) {
                    const auto line = std::count(text.begin(), text.begin() + opening, '\n') + 1;
                    throw VexoError(
                        QStringLiteral("CSV has an unclosed quoted value starting on line %1").arg(line));
                }
                value.append(text.substr(i, quote - i));
                i = quote + 1;
                if (i < size && text[i] == '"') {
                    value += '"';
                    ++i;
                } else {
                    break;
                }
            }
            atValueStart = false;
            continue;
        }
        atValueStart = false;
        if (c == separator) {
            row.push_back(std::move(value));
            value.clear();
            atValueStart = true;
            ++i;
        } else if (c == '\n' || (c == '\r' && i + 1 < size && text[i + 1] == '\n')) {
            row.push_back(std::move(value));
            value.clear();
            rows.push_back(std::move(row));
            row.clear();
            atValueStart = true;
            i += c == '\r' ? 2 : 1;
        } else {
            value += c;
            ++i;
        }
    }
    // Text ending in a line end (or no text at all) leaves nothing pending.
    if (!(atValueStart && row.empty())) {
        row.push_back(std::move(value));
        rows.push_back(std::move(row));
    }
    return rows;
}

char CsvCodec::detectSeparator(std::string_view text)
{
    std::size_t commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == '\n' || c == '\r')
            break;
        else if (c == ',')
            ++commas;
        else if (c == ';')
            ++semicolons;
        else if (c == '\t')
            ++tabs;
    }
    if (semicolons > commas && semicolons >= tabs)
        return ';';
    if (tabs > commas && tabs > semicolons)
        return '\t';
    return ',';
}

namespace {

void appendValue(std::string &out, std::string_view value)
{
    if (value.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += value;
        return;
    }
    out += '"';
    for (const char c : value) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace

std::string CsvCodec::write(const std::vector<CsvRow> &rows)
{
    std::string out;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r > 0)
            out += "\r\n";
        for (std::size_t v = 0; v < rows[r].size(); ++v) {
            if (v > 0)
                out += ',';
            appendValue(out, rows[r][v]);
        }
    }
    return out;
}

std::string CsvCodec::spreadsheetText(std::string value)
{
    static constexpr std::string_view formulaStarts = "=+-@\t\r";
    if (!value.empty() && formulaStarts.find(value.front()) != std::string_view::npos)
        value.insert(value.begin(), '\'');
    return value;
}

} // namespace vexo
