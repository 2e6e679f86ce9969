/*
 * Reads a date written in one of several common ways and gives it back as yyyy-MM-dd. The patterns
 * are compiled once into tokens and run against the trimmed text in a fixed order. A pattern wins
 * only when its tokens match and the values make a real calendar day, so a failed range check
 * passes the text on to the next pattern. What no pattern accepts goes to DateTime::fromIso8601,
 * which is more lenient about ranges.
 */
#include "utils/date_utils.h"

#include "utils/date_time.h"
#include "utils/text.h"

#include <array>
#include <cstdio>
#include <vector>

namespace vexo {

namespace {

enum class Field { Year, Month, MonthName, Day, Hour, Minute, Second, Literal };

struct Token {
    Field field;
    std::string literal; // only for Field::Literal
};

using DatePattern = std::vector<Token>;

// Any number at or above this is out of range for every field; reading saturates here, so
// a digit run of any length neither overflows nor is mistaken for a small value.
constexpr long outOfRange = 1'000'000'000;

constexpr std::array<std::string_view, 12> monthNames { "January", "February", "March", "April", "May",
    "June", "July", "August", "September", "October", "November", "December" };

// Splits a pattern into runs of one letter; the run's length matters only for M, where four or
// more mean the month's name. Neighbouring literal runs are joined, so "MMMM d, yyyy" gives
// MonthName, " ", Day, ", ", Year.
DatePattern compilePattern(std::string_view pattern)
{
    DatePattern tokens;
    for (std::size_t pos = 0; pos < pattern.size();) {
        const char letter = pattern[pos];
        std::size_t run = 1;
        while (pos + run < pattern.size() && pattern[pos + run] == letter)
            ++run;
        Field field = Field::Literal;
        switch (letter) {
        case 'y':
            field = Field::Year;
            break;
        case 'M':
            field = run >= 4 ? Field::MonthName : Field::Month;
            break;
        case 'd':
            field = Field::Day;
            break;
        case 'H':
            field = Field::Hour;
            break;
        case 'm':
            field = Field::Minute;
            break;
        case 's':
            field = Field::Second;
            break;
        default:
            break;
        }
        if (field != Field::Literal)
            tokens.push_back({ field, {} });
        else if (!tokens.empty() && tokens.back().field == Field::Literal)
            tokens.back().literal.append(pattern.substr(pos, run));
        else
            tokens.push_back({ Field::Literal, std::string(pattern.substr(pos, run)) });
        pos += run;
    }
    return tokens;
}

// Tried in this order; the first that accepts wins.
const std::vector<DatePattern> &dateFormats()
{
    // The order settles ambiguous dates: "03/04/2024" is read month first, as 2024-03-04, while
    // "25/12/2024" fails there on month 25 and becomes 2024-12-25 by dd/MM/yyyy.
    static const std::vector<DatePattern> formats = [] {
        std::vector<DatePattern> compiled;
        for (const std::string_view pattern : { "yyyy-MM-dd", "MM/dd/yyyy", "dd/MM/yyyy", "dd-MM-yyyy",
                 "MM-dd-yyyy", "yyyy/MM/dd", "dd.MM.yyyy", "MMMM d, yyyy", "d MMMM yyyy",
                 "yyyy-MM-dd HH:mm:ss", "MM/dd/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm:ss" })
            compiled.push_back(compilePattern(pattern));
        return compiled;
    }();
    return formats;
}

bool isLeapYear(long year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// month must be 1..12, as it indexes the table; isValid() checks it before this call.
int daysInMonth(long year, long month)
{
    static constexpr std::array<int, 12> days { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    return month == 2 && isLeapYear(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

std::string formatDate(long year, long month, long day)
{
    // The longest year isValid() lets through has nine digits, which makes 15 characters, so
    // length stays within the buffer.
    std::array<char, 40> buffer {};
    const int length = std::snprintf(buffer.data(), buffer.size(), "%04ld-%02ld-%02ld", year, month, day);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

// The date fields start at -1, so one that a pattern does not fill fails isValid(); the time
// starts at midnight, which lets date-only patterns pass.
struct Reading {
    long year = -1, month = -1, day = -1, hour = 0, minute = 0, second = 0;

    bool isValid() const
    {
        return year >= 0 && year < outOfRange && month >= 1 && month <= 12 && day >= 1
            && day <= daysInMonth(year, month) && hour <= 23 && minute <= 59 && second <= 59;
    }
};

// The longest run of ASCII digits at pos, at least one; saturates at outOfRange.
std::optional<long> readNumber(std::string_view text, std::size_t &pos)
{
    const std::size_t start = pos;
    long value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        // At the limit the value stops growing, but pos still moves over the remaining digits, so
        // the next literal is compared after the whole number.
        if (value < outOfRange)
            value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    if (pos == start)
        return std::nullopt;
    return value < outOfRange ? value : outOfRange;
}

// The longest month name that the text continues with, compared with case.
std::optional<long> readMonthName(std::string_view text, std::size_t &pos)
{
    std::optional<long> month;
    std::size_t longest = 0;
    for (std::size_t i = 0; i < monthNames.size(); ++i) {
        const std::string_view name = monthNames[i];
        if (name.size() > longest && text.substr(pos).starts_with(name)) {
            month = static_cast<long>(i) + 1;
            longest = name.size();
        }
    }
    pos += longest;
    return month;
}

// The values the pattern reads from the text, unchecked; none when a field or literal does not match.
std::optional<Reading> readPattern(const DatePattern &pattern, std::string_view text)
{
    Reading reading;
    std::size_t pos = 0;
    for (const Token &token : pattern) {
        if (token.field == Field::Literal) {
            // pos moves only over matched characters, so it never passes the end of text, where
            // substr() would throw.
            if (!text.substr(pos).starts_with(token.literal))
                return std::nullopt;
            pos += token.literal.size();
            continue;
        }
        // The width written in the pattern is not enforced: "2024-6-5" is read by yyyy-MM-dd too.
        const std::optional<long> value
            = token.field == Field::MonthName ? readMonthName(text, pos) : readNumber(text, pos);
        if (!value)
            return std::nullopt;
        switch (token.field) {
        case Field::Year:
            reading.year = *value;
            break;
        case Field::Month:
        case Field::MonthName:
            reading.month = *value;
            break;
        case Field::Day:
            reading.day = *value;
            break;
        case Field::Hour:
            reading.hour = *value;
            break;
        case Field::Minute:
            reading.minute = *value;
            break;
        case Field::Second:
            reading.second = *value;
            break;
        case Field::Literal:
            break;
        }
    }
    // Text after the last token is not looked at: yyyy-MM-dd also accepts "2024-06-15T09:30" and
    // drops the time.
    return reading;
}

std::optional<std::string> matchPattern(const DatePattern &pattern, std::string_view text)
{
    const std::optional<Reading> reading = readPattern(pattern, text);
    if (!reading || !reading->isValid())
        return std::nullopt;
    return formatDate(reading->year, reading->month, reading->day);
}

} // namespace

std::optional<std::string> CertificateDateUtils::parseAndStandardizeDate(std::string_view text)
{
    const std::string trimmed = trimWhitespace(text);
    for (const DatePattern &pattern : dateFormats()) {
        if (std::optional<std::string> date = matchPattern(pattern, trimmed))
            return date;
    }
    // This takes the compact "20240615", which the first pattern reads as one long year and then
    // misses its "-". It also carries over days that isValid() refuses: "2024-02-30" comes out as
    // 2024-03-01.
    const std::optional<DateTime> moment = DateTime::fromIso8601(trimmed);
    if (!moment)
        return std::nullopt;
    const QDate date = moment->date();
    // QDate's year -1 becomes 0 here, so year 0 is kept as 0000 and earlier years are refused.
    const long year = astronomicalYear(date);
    if (!date.isValid() || year < 0)
        return std::nullopt;
    return formatDate(year, date.month(), date.day());
}

} // namespace vexo
