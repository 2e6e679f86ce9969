#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexo {

using CsvRow = std::vector<std::string>;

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

    // Joins rows with CR LF (none after the last row) and values with ",". A value is
    // quoted only when it holds a comma, a quote, a CR or an LF; quotes inside are doubled.
    static std::string write(const std::vector<CsvRow> &rows);

    // A value for a cell that a spreadsheet will open: values may come from any archive or file,
    // and a spreadsheet runs a cell that starts like a formula, so such a cell gets a leading
    // "'", which spreadsheets read as "this is text".
    static std::string spreadsheetText(std::string value);
};

} // namespace vexo
