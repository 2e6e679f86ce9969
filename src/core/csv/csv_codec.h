#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

using CsvRow = std::vector<std::string>;

// The row splitting of CsvCodec::parse, fed a text in pieces of any size: a file is read a
// block at a time and its rows come out as soon as they end, so memory holds one row.
class CsvRowSplitter {
public:
    explicit CsvRowSplitter(char separator = ',')
        : m_separator(separator)
    {
    }

    // Splits text, which continues what was fed before, and appends the rows it ends to rows.
    void feed(std::string_view text, std::vector<CsvRow> &rows);
    // The end of the text: appends the last row, if one is pending. Throws VexoError when a
    // quoted value is never closed.
    void finish(std::vector<CsvRow> &rows);

private:
    enum class State { Plain, Quoted, QuoteInQuoted, CarriageReturn };
    void plain(char c, std::vector<CsvRow> &rows);
    void endRow(std::vector<CsvRow> &rows);

    char m_separator;
    State m_state = State::Plain;
    bool m_atValueStart = true;
    CsvRow m_row;
    std::string m_value;
    std::size_t m_lineBreaks = 0; // LFs fed so far, for the line of an unclosed quote
    std::size_t m_quoteLine = 0;
};

// Comma-separated values after RFC 4180, on UTF-8 text (the delimiters are ASCII, so the
// bytes of other characters pass through untouched).
class CsvCodec {
public:
    // Splits text into rows of values. A row ends at CR LF or at a bare LF outside quotes,
    // since most tools on Linux and macOS end lines with LF alone; a lone CR is text. An
    // empty line is a row with one empty value; a line end at the very end adds no row.
    // Values keep their text exactly (no trimming, no number conversion). A quote opens a
    // quoted value only as the first character of a value; "" inside stands for one quote.
    // Throws VexoError when a quoted value is never closed, rather than swallowing every
    // row after it. separator is ",", or ";" or a tab as spreadsheets of many languages save.
    static std::vector<CsvRow> parse(std::string_view text, char separator = ',');

    // The separator of a file: of ",", ";" and tab, the one its first row (outside quotes)
    // holds most often; "," when it holds none of them.
    static char detectSeparator(std::string_view text);
    // Whether text holds the whole first row that detectSeparator looks at (a line end outside
    // quotes), so that no more of a file needs reading to decide it.
    static bool holdsFirstLine(std::string_view text);

    // Joins rows with CR LF (none after the last row) and values with ",". A value is
    // quoted only when it holds a comma, a quote, a CR or an LF; quotes inside are doubled.
    static std::string write(const std::vector<CsvRow> &rows);

    // A value for a cell that a spreadsheet will open: values may come from any archive or file,
    // and a spreadsheet runs a cell that starts like a formula, so such a cell gets a leading
    // "'", which spreadsheets read as "this is text".
    static std::string spreadsheetText(std::string value);
};

} // namespace vexo
