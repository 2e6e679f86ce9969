/*
 * Turns a typed or spreadsheet date into a calendar date and settles which of day and month a
 * column writes first. Text is first cleaned of outer blanks, Arabic digits and a time of day,
 * then tried as numbers with separators, as eight bare digits, and as a day and year with a
 * month's name. Whichever form matches, the numbers pass one shared check of year length and
 * calendar. For a column, a tally gathers what the cells reveal, and decide turns that tally and
 * the hints into one order, which read takes as its argument.
 */
#include "utils/typed_date.h"

#include <QRegularExpression>

namespace vexo {

namespace {

// Arabic-Indic and extended Arabic-Indic digits as ASCII ones, so "٧/٦/٢٠٢٥" reads.
QString withAsciiDigits(QString text)
{
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x0660 && u <= 0x0669)
            c = QChar(u'0' + (u - 0x0660));
        else if (u >= 0x06F0 && u <= 0x06F9)
            c = QChar(u'0' + (u - 0x06F0));
    }
    return text;
}

// The text without the time of day a spreadsheet may write after a date cell's date.
QString dateOnly(const QString &text)
{
    // The leading T or blank and the end anchor limit the cut to a trailing time:
    // "2024-06-15T10:30:00Z" and "2024-06-15 9:05 PM" both leave "2024-06-15".
    static const QRegularExpression time(QStringLiteral(
        "(?:[T ]\\d{1,2}:\\d{2}(?::\\d{2}(?:[.,]\\d+)?)?(?: ?[AaPp][Mm])?(?:Z|[+-]\\d{2}:?\\d{2})?)$"));
    QString date = text;
    date.remove(time);
    return date.trimmed();
}

struct NumericParts {
    QString first, second, third;
    QChar separator;
};

std::optional<NumericParts> numericParts(const QString &text)
{
    // The back-reference wants the same separator twice, so "15/06-2024" does not match. Any
    // number of digits passes here; the callers judge the lengths.
    static const QRegularExpression form(QStringLiteral("^(\\d+)([./-])(\\d+)\\2(\\d+)$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return NumericParts { match.captured(1), match.captured(3), match.captured(4), match.captured(2).at(0) };
}

bool isYearFirst(const NumericParts &parts)
{
    // "0024-06-15" counts as year-first too, and is then refused by dated for its value.
    return parts.first.size() == 4;
}

// A date with the year last that an order reads; one with a short year is refused in any order.
bool isYearLast(const std::optional<NumericParts> &parts)
{
    return parts && !isYearFirst(*parts) && parts->third.size() == 4;
}

TypedDate dated(int year, int month, int day, qsizetype yearDigits)
{
    TypedDate result;
    // The digit count is passed separately because toInt drops leading zeros: "024" arrives as 24
    // with three digits. "0024" has four digits, so the value test catches it. A short year is
    // reported before the calendar is looked at.
    if (yearDigits != 4 || year < 1000) {
        result.problem = TypedDate::Problem::ShortYear;
        return result;
    }
    const QDate date(year, month, day);
    result.problem = date.isValid() ? TypedDate::Problem::None : TypedDate::Problem::NotInCalendar;
    if (date.isValid())
        result.date = date;
    return result;
}

// The month a name stands for, in English or in the locale's language, 0 for none. Letter case
// and a final "." of an abbreviation do not matter.
int monthOfName(QString name, const QLocale &locale)
{
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    // The application's own languages always, so a sheet reads the same in every window.
    for (const QLocale &language :
        { QLocale(QLocale::English), QLocale(QLocale::Turkish), QLocale(QLocale::Arabic), locale }) {
        // An English "May" is found in the first language tried; the caller's locale comes last
        // and matters only for names the three fixed languages lack.
        for (int month = 1; month <= 12; ++month) {
            for (const QString &candidate : { language.monthName(month, QLocale::LongFormat),
                     language.monthName(month, QLocale::ShortFormat),
                     language.standaloneMonthName(month, QLocale::LongFormat),
                     language.standaloneMonthName(month, QLocale::ShortFormat) }) {
                QString bare = candidate;
                if (bare.endsWith(QLatin1Char('.')))
                    bare.chop(1);
                // Both sides have lost their final dot by now, so "Jun." equals "Jun". An empty
                // name from the locale data is skipped, as it stands for no month.
                if (!bare.isEmpty() && bare.toCaseFolded() == name.toCaseFolded())
                    return month;
            }
        }
    }
    return 0;
}

std::optional<TypedDate> readNamedMonth(const QString &text, const QLocale &locale)
{
    static const QRegularExpression dayFirst(
        QStringLiteral("^(\\d{1,2})\\.?\\s+([^\\d\\s,]+)\\s*,?\\s*(\\d+)$"));
    static const QRegularExpression monthFirst(
        QStringLiteral("^([^\\d\\s,]+)\\s+(\\d{1,2})\\s*,?\\s*(\\d+)$"));
    // "7 June 2025" fits the first pattern and "June 7, 2025" the second. Day and month swap
    // groups between them, while the year is group 3 in both.
    QRegularExpressionMatch match = dayFirst.match(text);
    int dayGroup = 1, monthGroup = 2;
    if (!match.hasMatch()) {
        match = monthFirst.match(text);
        dayGroup = 2;
        monthGroup = 1;
    }
    if (!match.hasMatch())
        return std::nullopt;
    // An unknown name gives no result, which read reports as NotADate; "31 June 2025" has a known
    // month and ends as NotInCalendar.
    const int month = monthOfName(match.captured(monthGroup), locale);
    if (month == 0)
        return std::nullopt;
    const QString year = match.captured(3);
    return dated(year.toInt(), month, match.captured(dayGroup).toInt(), year.size());
}

} // namespace

QString TypedDate::iso() const
{
    return ok() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

TypedDate TypedDateReader::read(const QString &typed, DayMonthOrder order, const QLocale &locale)
{
    // The order matters: a trailing blank would hide the time from the end-anchored pattern, and
    // \d in these patterns matches ASCII digits only.
    const QString text = dateOnly(withAsciiDigits(typed.trimmed()));
    if (text.isEmpty())
        return TypedDate { TypedDate::Problem::Empty, {} };

    if (const std::optional<NumericParts> parts = numericParts(text)) {
        if (isYearFirst(*parts))
            return dated(
                parts->first.toInt(), parts->second.toInt(), parts->third.toInt(), parts->first.size());
        // Dots override the requested order, so 06.07.2025 is 6 July even when month-first is
        // asked for.
        const bool dayFirst = order == DayMonthOrder::DayFirst || parts->separator == QLatin1Char('.');
        const QString &day = dayFirst ? parts->first : parts->second;
        const QString &month = dayFirst ? parts->second : parts->first;
        // "123/4/2024" is no date at all, whereas "1/2/24" goes on to dated and is reported as a
        // short year.
        if (day.size() > 2 || month.size() > 2)
            return TypedDate { TypedDate::Problem::NotADate, {} };
        return dated(parts->third.toInt(), month.toInt(), day.toInt(), parts->third.size());
    }
    // Eight bare digits are read year-first whatever the order: 20250607 is 7 June 2025.
    static const QRegularExpression compact(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
    if (const QRegularExpressionMatch match = compact.match(text); match.hasMatch())
        return dated(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(), 4);
    if (std::optional<TypedDate> named = readNamedMonth(text, locale))
        return *named;
    return TypedDate { TypedDate::Problem::NotADate, {} };
}

bool TypedDateReader::needsOrder(const QString &typed)
{
    // This looks at the form alone, so 15/06/2024 needs an order even though its numbers settle
    // which.
    return isYearLast(numericParts(dateOnly(withAsciiDigits(typed.trimmed()))));
}

std::optional<DayMonthOrder> TypedDateReader::orderSettledBy(const QString &typed)
{
    const std::optional<NumericParts> parts = numericParts(dateOnly(withAsciiDigits(typed.trimmed())));
    if (!isYearLast(parts))
        return std::nullopt;
    const int first = parts->first.toInt();
    const int second = parts->second.toInt();
    // A number above 12 cannot be a month: 15/06/2024 has 15 first and 6 second, hence day-first.
    // With 13/13/2024 neither test holds.
    if (first > 12 && second >= 1 && second <= 12)
        return DayMonthOrder::DayFirst;
    if (second > 12 && first >= 1 && first <= 12)
        return DayMonthOrder::MonthFirst;
    // Dots settle what the numbers leave open, such as 06.07.2024, in agreement with read.
    if (parts->separator == QLatin1Char('.'))
        return DayMonthOrder::DayFirst;
    return std::nullopt;
}

DayMonthOrder TypedDateReader::orderOfLanguage(const QString &languageCode)
{
    return languageCode.startsWith(QLatin1String("en")) ? DayMonthOrder::MonthFirst : DayMonthOrder::DayFirst;
}

void DateColumnTally::add(const QString &cell)
{
    if (!TypedDateReader::needsOrder(cell))
        return;
    needed = true;
    // Flags are set and not cleared here, so the sequence of cells does not matter. An ambiguous
    // 06/07/2025 sets needed and nothing else.
    if (const std::optional<DayMonthOrder> settled = TypedDateReader::orderSettledBy(cell))
        (*settled == DayMonthOrder::DayFirst ? dayFirst : monthFirst) = true;
}

ColumnDateOrder ColumnDateOrder::decide(const DateColumnTally &cells, std::optional<DayMonthOrder> chosen,
    std::optional<DayMonthOrder> fileHint, std::optional<DayMonthOrder> fallback)
{
    // An order to read with even when nothing is settled: the file's hint, else the fallback, else
    // day-first.
    const DayMonthOrder placeholder = fileHint.value_or(fallback.value_or(DayMonthOrder::DayFirst));
    // An explicit choice wins even over rows that contradict it.
    if (chosen)
        return { *chosen, Source::Chosen };
    if (!cells.needed)
        return { placeholder, Source::NotNeeded };
    // A column holding both 15/06/2024 and 06/15/2024 lands here; a hint then supplies the reading
    // order but does not make it settled.
    if (cells.dayFirst && cells.monthFirst)
        return { placeholder, Source::Unsettled };
    if (cells.dayFirst || cells.monthFirst)
        return { cells.dayFirst ? DayMonthOrder::DayFirst : DayMonthOrder::MonthFirst, Source::Rows };
    if (fileHint)
        return { *fileHint, Source::File };
    if (fallback)
        return { *fallback, Source::Language };
    return { placeholder, Source::Unsettled };
}

} // namespace vexo
