#include "utils/date_utils.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using vexo::CertificateDateUtils;

namespace {

struct DateCase {
    std::string input;
    std::optional<std::string> expected;
};

void PrintTo(const DateCase &c, std::ostream *out)
{
    *out << '"' << c.input << '"';
}

class StandardiseDate : public testing::TestWithParam<DateCase> { };

TEST_P(StandardiseDate, GivesTheStoredFormOrNone)
{
    EXPECT_EQ(CertificateDateUtils::parseAndStandardizeDate(GetParam().input), GetParam().expected);
}

const std::optional<std::string> none;

INSTANTIATE_TEST_SUITE_P(Patterns, StandardiseDate,
    testing::Values(DateCase { "2024-06-15", "2024-06-15" }, DateCase { " 2024-06-15 ", "2024-06-15" },
        DateCase { "2024-6-5", "2024-06-05" },
        // The first pattern that accepts wins; a month above 12 passes to the next one.
        DateCase { "06/15/2024", "2024-06-15" }, DateCase { "15/06/2024", "2024-06-15" },
        DateCase { "05/06/2024", "2024-05-06" }, DateCase { "15-06-2024", "2024-06-15" },
        DateCase { "06-15-2024", "2024-06-15" }, DateCase { "05-06-2024", "2024-06-05" },
        DateCase { "2024/06/15", "2024-06-15" }, DateCase { "15.06.2024", "2024-06-15" },
        DateCase { "June 15, 2024", "2024-06-15" }, DateCase { "15 June 2024", "2024-06-15" },
        DateCase { "May 5, 2024", "2024-05-05" }, DateCase { "September 30, 2024", "2024-09-30" },
        DateCase { "june 15, 2024", none }, DateCase { "Jun 15, 2024", none },
        DateCase { "June 15,2024", none }, DateCase { "June  15, 2024", none },
        // Text after the date is ignored, whatever it is.
        DateCase { "2024-06-15 14:30:00", "2024-06-15" }, DateCase { "2024-06-15T14:30:00", "2024-06-15" },
        DateCase { "2024-06-15abc", "2024-06-15" }, DateCase { "06/15/2024 99:99:99", "2024-06-15" },
        // A numeric field takes the whole digit run, whatever the pattern's letter count.
        DateCase { "15-06-24", "0015-06-24" }, DateCase { "0006/0015/2024", "2024-06-15" },
        DateCase { "06/15/12345", "12345-06-15" },
        // Calendar checks, Gregorian leap years.
        DateCase { "29/02/2024", "2024-02-29" }, DateCase { "29/02/2023", none },
        DateCase { "29.02.2000", "2000-02-29" }, DateCase { "29.02.1900", none },
        DateCase { "31/02/2024", none }, DateCase { "31/04/2024", none }, DateCase { "00/01/2024", none },
        DateCase { "13/13/2024", none }, DateCase { "", none }, DateCase { "   ", none },
        DateCase { "someday", none }));

INSTANTIATE_TEST_SUITE_P(Iso8601Fallback, StandardiseDate,
    testing::Values(DateCase { "20240615", "2024-06-15" }, DateCase { "20240615T143000", "2024-06-15" },
        // The patterns never accept February 30; the ISO reading carries it over.
        DateCase { "2024-02-30", "2024-03-01" }, DateCase { "2023-02-29", "2023-03-01" },
        // With an offset the date is the one in UTC.
        DateCase { "20240615T23:30:00-05:00", "2024-06-16" },
        DateCase { "20240615T00:30:00+01:00", "2024-06-14" }, DateCase { "20240615T12:00:00Z", "2024-06-15" },
        // Six-digit years stop where microseconds since 1970 would overflow.
        DateCase { "2757600913", "275760-09-13" }, DateCase { "9999990101", none },
        DateCase { "-9999990101", none },
        // Year 0 is the year before 1 (and a leap year); years before it are none.
        DateCase { "00000615", "0000-06-15" }, DateCase { "00000229T12:00:00Z", "0000-02-29" },
        DateCase { "00010101T00:30:00+01:00", "0000-12-31" }, DateCase { "-00010615", none },
        // A fraction of any length.
        DateCase { "20240615T14:03:22." + std::string(200, '9'), "2024-06-15" }));

INSTANTIATE_TEST_SUITE_P(OddInput, StandardiseDate,
    testing::Values(
        // The full white-space set is trimmed; a zero-width space is not white space.
        DateCase { "\t\n\v\f\r \u0085\u00a0\u16802024-06-15\u2000\u200a\u2028\u2029\u202f\u205f\u3000\ufeff",
            "2024-06-15" },
        DateCase { "\u200b2024-06-15", none },
        // Digit runs far beyond any integer type are out of range, not wrapped round.
        DateCase { std::string(5000, '9') + "-01-01", none },
        DateCase { "2024-" + std::string(40, '9') + "-01", none },
        DateCase { "2024-18446744073709551622-01", none }, DateCase { "4294967302/15/2024", none },
        DateCase { std::string(300, '0') + "6/15/2024", "2024-06-15" },
        DateCase { std::string(100000, '1'), none },
        // Digits of other scripts are not ASCII digits.
        DateCase { "\u0662\u0660\u0662\u0664-\u0660\u0666-\u0661\u0665", none },
        // Bytes that are not UTF-8 are matched as they are, never decoded into a date.
        DateCase { "\xff\xfe"
                   "2024-06-15",
            none },
        DateCase { "2024-06-15\xff", "2024-06-15" },
        DateCase { "\xe0\x80\xa0"
                   "2024-06-15",
            none }));

} // namespace
