/*
 * Splits CSV text into rows with a small state machine and joins rows back into text. feed sends
 * each character to the branch of the current state; plain handles text outside quotes, and endRow
 * moves a finished row to the caller's list. The state, the unfinished value and the unfinished
 * row stay in the splitter between calls, so a piece may end anywhere, even between a CR and its
 * LF. finish must follow the last feed, or a last row without a line end is lost.
 */
#include "csv/csv_codec.h"

#include "utils/errors.h"

#include <QString>

#include <algorithm>

namespace vexo {

void CsvRowSplitter::endRow(std::vector<CsvRow> &rows)
{
    // A moved-from string or vector has no specified content, so both are cleared before the next
    // row fills them.
    m_row.push_back(std::move(m_value));
    m_value.clear();
    rows.push_back(std::move(m_row));
    m_row.clear();
    m_atValueStart = true;
}

void CsvRowSplitter::plain(char c, std::vector<CsvRow> &rows)
{
    if (m_atValueStart && c == '"') {
        m_state = State::Quoted;
        // Kept from the opening quote, since finish may report it much later; breaks count from 0,
        // lines from 1.
        m_quoteLine = m_lineBreaks + 1;
        m_atValueStart = false;
        return;
    }
    m_atValueStart = false;
    if (c == m_separator) {
        m_row.push_back(std::move(m_value));
        m_value.clear();
        m_atValueStart = true;
    } else if (c == '\n') {
        endRow(rows);
    } else if (c == '\r') {
        m_state = State::CarriageReturn; // a line end only when an LF follows
    } else {
        m_value += c;
    }
}

void CsvRowSplitter::feed(std::string_view text, std::vector<CsvRow> &rows)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n')
            ++m_lineBreaks;
        switch (m_state) {
        case State::Quoted: {
            // Takes all text up to the next quote at once; with none in this piece the state stays
            // Quoted and the next piece continues the value.
            const std::size_t quote = text.find('"', i);
            const std::size_t end = quote == std::string_view::npos ? text.size() : quote;
            const std::string_view run = text.substr(i, end - i);
            m_value.append(run);
            // The LF counted above belongs to the run, as do those after it.
            m_lineBreaks += std::size_t(std::count(run.begin(), run.end(), '\n')) - (c == '\n' ? 1 : 0);
            if (quote != std::string_view::npos)
                m_state = State::QuoteInQuoted;
            i = end;
            break;
        }
        case State::QuoteInQuoted:
            // A second quote makes the pair one literal quote; any other character shows that the
            // first one closed the value.
            if (c == '"') {
                m_value += '"';
                m_state = State::Quoted;
            } else {
                m_state = State::Plain;
                plain(c, rows);
            }
            break;
        case State::CarriageReturn:
            m_state = State::Plain;
            if (c == '\n') {
                endRow(rows);
            } else {
                // The CR held back was text, and c may itself be a separator or another CR: a CR
                // CR LF gives "a" plus one CR, then ends the row.
                m_value += '\r';
                plain(c, rows);
            }
            break;
        case State::Plain:
            plain(c, rows);
            break;
        }
    }
}

// After "a," the row already holds "a", so the pending empty value is added as its second; after
// "a" and an LF nothing is added.
void CsvRowSplitter::finish(std::vector<CsvRow> &rows)
{
    if (m_state == State::Quoted)
        throw VexoError(
            QStringLiteral("CSV has an unclosed quoted value starting on line %1").arg(m_quoteLine));
    if (m_state == State::CarriageReturn)
        m_value += '\r';
    m_state = State::Plain;
    // Text ending in a line end (or no text at all) leaves nothing pending.
    if (!(m_atValueStart && m_row.empty()))
        endRow(rows);
}

std::vector<CsvRow> CsvCodec::parse(std::string_view text, char separator)
{
    std::vector<CsvRow> rows;
    CsvRowSplitter splitter(separator);
    splitter.feed(text, rows);
    splitter.finish(rows);
    return rows;
}

bool CsvCodec::holdsFirstLine(std::string_view text)
{
    bool quoted = false;
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            return true;
    }
    return false;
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
    // A comma wins its ties and a semicolon wins over a tab: one ";" and one "," give ",", one ";"
    // and one tab give ";".
    if (semicolons > commas && semicolons >= tabs)
        return ';';
    if (tabs > commas && tabs > semicolons)
        return '\t';
    return ',';
}

namespace {

void appendValue(std::string &out, std::string_view value)
{
    // Semicolons and tabs need no quotes because write joins with commas.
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
    // The first character alone decides, so "-5" becomes "'-5" too.
    if (!value.empty() && formulaStarts.find(value.front()) != std::string_view::npos)
        value.insert(value.begin(), '\'');
    return value;
}

} // namespace vexo
