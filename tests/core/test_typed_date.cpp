/*
 * Checks how typed dates are read, first one text at a time and then a whole column.
 * TypedDateReader takes the day and month order as given and reports a problem instead of trying
 * the other order. For a column, each cell is added to a DateColumnTally, and
 * ColumnDateOrder::decide then settles one order from the tally, the user's choice, the file and
 * the language, together with where it came from.
 */
#include "utils/typed_date.h"

#include <gtest/gtest.h>

using namespace vexo;

namespace {

using P = TypedDate::Problem;
constexpr auto dayFirst = DayMonthOrder::DayFirst;
constexpr auto monthFirst = DayMonthOrder::MonthFirst;

TEST(TypedDate, ReadsWhatPeopleAndSpreadsheetsWriteInTheDeclaredOrderOnly)
{
    struct Case {
        const char *text;
        DayMonthOrder order;
        const char *iso;
        P problem;
    };
    // The same text gives different dates by order: 06/07/2025 is 6 July day-first and 7 June
    // month-first. Dots mean day-first whatever order is passed, so 01.07.2024 is 1 July even with
    // monthFirst. 15/06/2024 read month-first has no month 15 and is refused, not swapped. A time
    // after the date is dropped.
    const Case cases[] = {
        // The year first needs no order.
        { "2025-06-07", monthFirst, "2025-06-07", P::None },
        { " 2025/6/7 ", dayFirst, "2025-06-07", P::None },
        { "2025.06.07", dayFirst, "2025-06-07", P::None },
        { "20250607", dayFirst, "2025-06-07", P::None },
        { "2025-06-07T14:30:00Z", dayFirst, "2025-06-07", P::None },
        // The year last: one order, never a guess per value.
        { "06/07/2025", dayFirst, "2025-07-06", P::None },
        { "06/07/2025", monthFirst, "2025-06-07", P::None },
        { "15.06.2024", dayFirst, "2024-06-15", P::None },
        { "01.07.2024", monthFirst, "2024-07-01", P::None },
        { "15/06/2024", monthFirst, "", P::NotInCalendar },
        { "06/15/2024 00:00:00", monthFirst, "2024-06-15", P::None },
        { "6/15/2024 12:00 AM", monthFirst, "2024-06-15", P::None },
        { "01-07-2024", dayFirst, "2024-07-01", P::None },
        { "\u0667/\u0666/\u0662\u0660\u0662\u0665", dayFirst, "2025-06-07", P::None },
        // Two-digit (and other short) years are never year 00xx.
        { "06/15/24", monthFirst, "", P::ShortYear },
        { "15.06.24", dayFirst, "", P::ShortYear },
        { "0024-06-15", dayFirst, "", P::ShortYear },
        { "15-06-24", dayFirst, "", P::ShortYear },
        { "June 15, 24", dayFirst, "", P::ShortYear },
        // Months as names, in English and in the application's languages.
        { "June 15, 2024", dayFirst, "2024-06-15", P::None },
        { "15 June 2024", monthFirst, "2024-06-15", P::None },
        { "7 Haziran 2025", monthFirst, "2025-06-07", P::None },
        { "7 haziran 2025", dayFirst, "2025-06-07", P::None },
        { "15 Jun 2024", dayFirst, "2024-06-15", P::None },
        { "7 يونيو 2025", dayFirst, "2025-06-07", P::None },
        // The calendar's own days only.
        { "2024-02-30", dayFirst, "", P::NotInCalendar },
        { "29.02.2023", dayFirst, "", P::NotInCalendar },
        { "29.02.2024", dayFirst, "2024-02-29", P::None },
        { "2024-13-01", dayFirst, "", P::NotInCalendar },
        { "", dayFirst, "", P::Empty },
        { "someday", dayFirst, "", P::NotADate },
        { "15 Juno 2024", dayFirst, "", P::NotADate },
        { "123/06/2024", dayFirst, "", P::NotADate },
    };
    for (const Case &c : cases) {
        const TypedDate date = TypedDateReader::read(QString::fromUtf8(c.text), c.order);
        EXPECT_EQ(date.problem, c.problem) << c.text;
        // iso() has to be empty whenever there is a problem, so a refused text never yields a
        // partial date.
        EXPECT_EQ(date.iso(), QString::fromLatin1(c.iso)) << c.text;
    }
}

TEST(TypedDate, AColumnIsReadInOneOrderSettledByItsRowsOrElseByTheFileOrLanguage)
{
    using S = ColumnDateOrder::Source;
    struct Case {
        const char *name;
        QList<QString> cells;
        // An empty optional means that this source has nothing to say; {} in the table leaves it
        // so.
        std::optional<DayMonthOrder> chosen, fileHint, language;
        DayMonthOrder order;
        S source;
    };
    // A user's choice wins even over rows that contradict each other; then come the rows, the file
    // hint and the language. 01/07/2024 settles nothing since 1 and 7 can both be months, but
    // 15/06/2024 can only be day-first. 06/15/24 does not count because of its short year, so the
    // language decides there. With nothing to go on, the order is day-first and the source
    // Unsettled.
    const Case cases[] = {
        { "one row settles day-first", { "01/07/2024", "15/06/2024", "05/01/2024" }, {}, {}, monthFirst,
            dayFirst, S::Rows },
        { "one row settles month-first", { "01/07/2024", "06/15/2024" }, {}, dayFirst, dayFirst, monthFirst,
            S::Rows },
        { "dots are day-first", { "01.07.2024" }, {}, {}, monthFirst, dayFirst, S::Rows },
        { "nothing settles: the file", { "01/07/2024" }, {}, dayFirst, monthFirst, dayFirst, S::File },
        { "nothing settles: the language", { "01/07/2024" }, {}, {}, monthFirst, monthFirst, S::Language },
        { "nothing tells it", { "01/07/2024" }, {}, {}, {}, dayFirst, S::Unsettled },
        { "rows contradict each other", { "15/06/2024", "06/15/2024" }, {}, {}, dayFirst, dayFirst,
            S::Unsettled },
        { "the user's choice", { "15/06/2024", "06/15/2024" }, monthFirst, {}, dayFirst, monthFirst,
            S::Chosen },
        { "short years settle nothing", { "06/15/24", "01/07/2024" }, {}, {}, dayFirst, dayFirst,
            S::Language },
        { "no cell needs an order", { "2024-06-15", "June 1, 2024", "" }, {}, {}, monthFirst, monthFirst,
            S::NotNeeded },
    };
    for (const Case &c : cases) {
        // A new tally per case keeps the cells of one column from weighing on the next.
        DateColumnTally cells;
        for (const QString &cell : c.cells)
            cells.add(cell);
        const ColumnDateOrder decided = ColumnDateOrder::decide(cells, c.chosen, c.fileHint, c.language);
        EXPECT_EQ(decided.order, c.order) << c.name;
        EXPECT_EQ(decided.source, c.source) << c.name;
    }
}

} // namespace
