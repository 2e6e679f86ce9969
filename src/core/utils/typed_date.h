#pragma once

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

namespace vexo {

// Which number comes first in a date written with the year last: 06/07/2025 is 6 July
// day-first and 7 June month-first.
enum class DayMonthOrder { DayFirst, MonthFirst };

// A date as a person or a spreadsheet typed it, read into the one form the certificate
// standard stores, without guessing: the year must have four digits, and a date written with
// the year last is read in one declared order.
struct TypedDate {
    enum class Problem {
        None,
        Empty,
        ShortYear, // "06/15/24", "15.06.024", "0024-06-15": the four-digit year is wanted
        NotADate, // no form of date
        NotInCalendar, // "31/02/2024", or a day-first date such as 06/15/2024 read in that order
    };
    Problem problem = Problem::NotADate;
    QDate date;

    bool ok() const { return problem == Problem::None; }
    // yyyy-MM-dd, empty unless ok().
    QString iso() const;
};

class TypedDateReader {
public:
    // Reads yyyy-MM-dd (also with "/" or "."), yyyyMMdd, the numeric forms with the year last
    // ("/" or "-" between, read in order; "." always day-first, as no one writes month.day.year), and a month
    // written as a name, in English, Turkish, Arabic or locale's language ("7 June 2025", "June 7, 2025", "7
    // Haziran 2025"). A time of day after the date is ignored. Arabic-Indic digits count as digits.
    static TypedDate read(const QString &text, DayMonthOrder order, const QLocale &locale = QLocale::c());

    // The one order that reads text as a date, when text is a numeric date with the year last
    // and only one order gives a calendar date (15/06/2024 is day-first, 06/15/2024 month-first);
    // a date written with dots is day-first, as no spreadsheet writes month.day.year.
    static std::optional<DayMonthOrder> orderSettledBy(const QString &text);

    // Whether text is a numeric date with a four-digit year last, which needs an order to be read.
    static bool needsOrder(const QString &text);

    // The order a language writes dates in: month-first for English (as US spreadsheets save
    // them), day-first for Turkish, Arabic and the others.
    static DayMonthOrder orderOfLanguage(const QString &languageCode);
};

// What the cells of a date column say about its order, gathered one cell at a time so that a
// file need not be held to decide it.
struct DateColumnTally {
    bool needed = false; // a cell needs an order
    bool dayFirst = false; // a cell reads only day-first
    bool monthFirst = false; // a cell reads only month-first

    void add(const QString &cell);
};

// How one column of dates is read: in one order for all its rows.
struct ColumnDateOrder {
    enum class Source {
        NotNeeded, // no cell needs an order
        Rows, // at least one row settles it and none contradicts it
        File, // no row settles it; the file's encoding or separator tells its language
        Language, // no row settles it; the window's (or caller's) language tells it
        Unsettled, // rows settle it both ways, or nothing tells it: the user must say which order
        Chosen, // the user said so
    };
    DayMonthOrder order = DayMonthOrder::DayFirst;
    Source source = Source::NotNeeded;

    // Decides the order of cells: chosen when given; otherwise from the rows, then fileHint,
    // then fallback (the language's order). Unsettled still gives an order to read with.
    static ColumnDateOrder decide(const DateColumnTally &cells, std::optional<DayMonthOrder> chosen,
        std::optional<DayMonthOrder> fileHint, std::optional<DayMonthOrder> fallback);

    bool isSettled() const { return source != Source::Unsettled; }
};

} // namespace vexo
