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

qint64 floorDiv(qint64 a, qint64 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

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
// the answer stays the one the system always gave.
qint64 localToEpochMSecs(const QDateTime &wallClock)
{
    static const QTimeZone zone = QTimeZone::systemTimeZone();
    constexpr qint64 day = 24LL * 60 * 60 * 1000;
    const qint64 wall = wallClock.toMSecsSinceEpoch();
    const QTimeZone::OffsetData next = zone.nextTransition(QDateTime::fromMSecsSinceEpoch(wall - day, Qt::UTC));
    if (!next.atUtc.isValid() || next.atUtc.toMSecsSinceEpoch() > wall + day)
        return wall - zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(wall, Qt::UTC)) * 1000LL;
    return QDateTime(wallClock.date(), wallClock.time(), Qt::LocalTime).toMSecsSinceEpoch();
}

QRegularExpressionMatch matchIso8601(std::string_view text)
{
    // Date, then optionally a time after "T" or a space, then optionally "Z" or an offset.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[ T](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)"
        R"(( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?$)"));
    return pattern.match(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

} // namespace

DateTime::DateTime(QDateTime wallClock, int extraMicros, bool utc, qint64 epochMSecs)
    : m_wallClock(std::move(wallClock)),
      m_extraMicros(extraMicros),
      m_utc(utc),
      m_epochMicros(epochMSecs * 1000 + extraMicros)
{
}

DateTime DateTime::currentLocal()
{
    const qint64 micros = std::chrono::duration_cast<std::chrono::microseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
    const qint64 msecs = floorDiv(micros, 1000);
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime);
    return DateTime(QDateTime(local.date(), local.time(), Qt::UTC), static_cast<int>(micros - msecs * 1000), false,
                    msecs);
}

std::optional<DateTime::WrittenDate> DateTime::writtenDate(std::string_view text)
{
    const QRegularExpressionMatch match = matchIso8601(text);
    if (!match.hasMatch())
        return std::nullopt;
    return WrittenDate{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
}

std::optional<DateTime> DateTime::fromIso8601(std::string_view text)
{
    const QRegularExpressionMatch match = matchIso8601(text);
    if (!match.hasMatch())
        return std::nullopt;

    const auto number = [&match](int group) { return match.captured(group).toInt(); };
    // Days and months beyond their range carry over into the next month or year.
    const int monthIndex = number(2) - 1;
    const qint64 year = number(1) + floorDiv(monthIndex, 12);
    const qint64 days = daysFromCivil(year, static_cast<int>(monthIndex - floorDiv(monthIndex, 12) * 12) + 1)
                      + number(3) - 1;
    const QDate date = QDate::fromJulianDay(julianDayOf1970 + days);
    if (!date.isValid())
        return std::nullopt;

    QString fraction = match.captured(7).left(6);
    fraction = fraction.leftJustified(6, QLatin1Char('0'));
    qint64 micros = ((number(4) * 60LL + number(5)) * 60LL + number(6)) * microsPerSecond + fraction.toLongLong();

    const bool utc = !match.captured(8).isEmpty();
    if (!match.captured(9).isEmpty()) {
        const qint64 offset = (number(10) * 60LL + number(11)) * 60LL * microsPerSecond;
        micros += match.captured(9) == QLatin1String("-") ? offset : -offset;
    }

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
    int n = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", astronomicalYear(d), d.month(),
                          d.day(), t.hour(), t.minute(), t.second(), t.msec());
    if (m_extraMicros != 0)
        n += std::snprintf(buffer + n, sizeof buffer - static_cast<size_t>(n), "%03d", m_extraMicros);
    std::string text(buffer, static_cast<size_t>(n));
    if (m_utc)
        text += 'Z';
    return text;
}

QDate DateTime::date() const { return m_wallClock.date(); }

int astronomicalYear(const QDate &date) { return date.year() < 0 ? date.year() + 1 : date.year(); }

} // namespace vexo
