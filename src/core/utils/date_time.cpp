#include "utils/date_time.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <chrono>
#include <cstdio>

namespace vexo {

namespace {

constexpr qint64 microsPerSecond = 1'000'000;

// Microseconds since 1970 must fit in 64 bits, which the six-digit years of the text form
// overrun. The bound is the common one of ISO readers: 100,000,000 days either side of 1970,
// up to 275760-09-13 in UTC.
constexpr qint64 maxEpochMSecs = 100'000'000LL * 24 * 60 * 60 * 1000;

qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days from 1970-01-01 to the first of a month of the proleptic Gregorian calendar, counted
// with astronomical years (year 0 is the year before 1). QDate cannot be built from year 0,
// which the text form allows, so the count is done here (the civil-from-days algorithm).
qint64 daysFromCivil(qint64 year, int month)
{
    year -= month <= 2;
    const qint64 era = floorDiv(year, 400);
    const qint64 yearOfEra = year - era * 400;
    const qint64 dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

constexpr qint64 julianDayOf1970 = 2440588;

// The moment at which the local clock reads wallClock (a zone-free value). Qt::LocalTime would
// give the same, but through the C library, which looks at /etc/localtime on every call: that
// was the better part of reading a stored content's timestamps at start-up. The zone is read
// once instead. Within a day of a change of offset (a skipped or repeated hour, or a change
// that Qt's zone data place differently from the C library's) Qt::LocalTime still decides, so
// the answer stays the one the system always gave. The zone is one per thread, as QTimeZone is
// reentrant, not thread-safe.
qint64 localToEpochMSecs(const QDateTime &wallClock)
{
    thread_local const QTimeZone zone = QTimeZone::systemTimeZone();
    constexpr qint64 day = 24LL * 60 * 60 * 1000;
    const qint64 wall = wallClock.toMSecsSinceEpoch();
    const QTimeZone::OffsetData next
        = zone.nextTransition(QDateTime::fromMSecsSinceEpoch(wall - day, Qt::UTC));
    if (!next.atUtc.isValid() || next.atUtc.toMSecsSinceEpoch() > wall + day)
        return wall - zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(wall, Qt::UTC)) * 1000LL;
    return QDateTime(wallClock.date(), wallClock.time(), Qt::LocalTime).toMSecsSinceEpoch();
}

// The fields of an ISO-8601 text, as written; the numbers not yet checked against their ranges.
struct IsoFields {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::string_view fraction;
    bool utc = false;
    int offsetSign = 0; // -1, +1, or 0 without an offset
    int offsetHours = 0;
    int offsetMinutes = 0;
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The digits of text at [at, at + count) as a number, or -1 when one of them is no digit.
int digitsAt(std::string_view text, std::size_t at, std::size_t count)
{
    if (at + count > text.size())
        return -1;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (!isDigit(text[i]))
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// The form this program writes, "2024-06-15T09:30:00.123456" with an optional "Z", read without
// the regular expression: it is most of the dates a load reads. Any other text gives nothing,
// and the regular expression decides; on this form both read the same fields.
std::optional<IsoFields> readWrittenForm(std::string_view text)
{
    static constexpr std::string_view shape = "dddd-dd-ddTdd:dd:dd";
    if (text.size() < shape.size())
        return std::nullopt;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] == 'd' ? !isDigit(text[i]) : text[i] != shape[i])
            return std::nullopt;
    }
    IsoFields fields { digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2),
        digitsAt(text, 11, 2), digitsAt(text, 14, 2), digitsAt(text, 17, 2) };
    std::size_t at = shape.size();
    if (at < text.size() && text[at] == '.') {
        const std::size_t start = ++at;
        while (at < text.size() && isDigit(text[at]))
            ++at;
        if (at == start)
            return std::nullopt;
        fields.fraction = text.substr(start, at - start);
    }
    if (at < text.size() && (text[at] == 'Z' || text[at] == 'z')) {
        fields.utc = true;
        ++at;
    }
    if (at != text.size())
        return std::nullopt;
    return fields;
}

std::optional<IsoFields> readIsoFields(std::string_view text)
{
    if (std::optional<IsoFields> fields = readWrittenForm(text))
        return fields;
    // Date, then optionally a time after "T" or a space, then optionally "Z" or an offset.
    // One per thread: the store reads its metadata on all cores.
    thread_local const QRegularExpression pattern(QStringLiteral(
        R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[ T](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)"
        R"(( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?$)"));
    const QRegularExpressionMatch match
        = pattern.match(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    if (!match.hasMatch())
        return std::nullopt;
    const auto number = [&match](int group) { return match.captured(group).toInt(); };
    IsoFields fields { number(1), number(2), number(3), number(4), number(5), number(6) };
    // The fraction's digits are ASCII, so its offset in the match is its offset in text.
    if (match.hasCaptured(7))
        fields.fraction = text.substr(static_cast<std::size_t>(match.capturedStart(7)),
            static_cast<std::size_t>(match.capturedLength(7)));
    // An offset, too, gives a time in UTC once it is taken off.
    fields.utc = !match.captured(8).isEmpty();
    if (!match.captured(9).isEmpty()) {
        fields.offsetSign = match.captured(9) == QLatin1String("-") ? -1 : 1;
        fields.offsetHours = number(10);
        fields.offsetMinutes = number(11);
    }
    return fields;
}

} // namespace

DateTime::DateTime(QDateTime wallClock, int extraMicros, bool utc, qint64 epochMSecs)
    : m_wallClock(std::move(wallClock))
    , m_extraMicros(extraMicros)
    , m_utc(utc)
    , m_epochMicros(epochMSecs * 1000 + extraMicros)
{
}

DateTime DateTime::currentLocal()
{
    const qint64 micros = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch())
                              .count();
    const qint64 msecs = floorDiv(micros, 1000);
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime);
    return DateTime(QDateTime(local.date(), local.time(), Qt::UTC), static_cast<int>(micros - msecs * 1000),
        false, msecs);
}

std::optional<DateTime> DateTime::fromIso8601(std::string_view text)
{
    const std::optional<IsoFields> fields = readIsoFields(text);
    if (!fields)
        return std::nullopt;

    // Days and months beyond their range carry over into the next month or year.
    const int monthIndex = fields->month - 1;
    const qint64 year = fields->year + floorDiv(monthIndex, 12);
    const qint64 days = daysFromCivil(year, static_cast<int>(monthIndex - floorDiv(monthIndex, 12) * 12) + 1)
        + fields->day - 1;
    const QDate date = QDate::fromJulianDay(julianDayOf1970 + days);
    if (!date.isValid())
        return std::nullopt;

    // Microseconds: the first six digits of the fraction, padded with zeros.
    qint64 fraction = 0;
    for (std::size_t i = 0; i < 6; ++i)
        fraction = fraction * 10 + (i < fields->fraction.size() ? fields->fraction[i] - '0' : 0);
    qint64 micros
        = ((fields->hour * 60LL + fields->minute) * 60LL + fields->second) * microsPerSecond + fraction;
    const bool utc = fields->utc;
    if (fields->offsetSign != 0)
        micros -= fields->offsetSign * (fields->offsetHours * 60LL + fields->offsetMinutes) * 60LL
            * microsPerSecond;

    // Do the carrying arithmetic on a zone-free clock, then read the wall time in its zone.
    const QDateTime naive = QDateTime(date, QTime(0, 0), Qt::UTC).addMSecs(floorDiv(micros, 1000));
    if (qAbs(naive.toMSecsSinceEpoch()) > maxEpochMSecs)
        return std::nullopt;
    const int extra = static_cast<int>(micros - floorDiv(micros, 1000) * 1000);
    return DateTime(naive, extra, utc, utc ? naive.toMSecsSinceEpoch() : localToEpochMSecs(naive));
}

std::string DateTime::toIso8601() const
{
    const QDate d = m_wallClock.date();
    const QTime t = m_wallClock.time();
    char buffer[64];
    int n = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", astronomicalYear(d),
        d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec());
    if (m_extraMicros != 0)
        n += std::snprintf(buffer + n, sizeof buffer - static_cast<size_t>(n), "%03d", m_extraMicros);
    std::string text(buffer, static_cast<size_t>(n));
    if (m_utc)
        text += 'Z';
    return text;
}

QDate DateTime::date() const
{
    return m_wallClock.date();
}

int astronomicalYear(const QDate &date)
{
    return date.year() < 0 ? date.year() + 1 : date.year();
}

} // namespace vexo
