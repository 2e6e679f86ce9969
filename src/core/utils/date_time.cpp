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

} // namespace

DateTime::DateTime(QDateTime moment, int extraMicros)
    : m_moment(std::move(moment)),
      m_extraMicros(extraMicros),
      m_utc(m_moment.timeSpec() == Qt::UTC),
      m_epochMicros(m_moment.toMSecsSinceEpoch() * 1000 + extraMicros)
{
}

DateTime DateTime::currentLocal()
{
    const qint64 micros = std::chrono::duration_cast<std::chrono::microseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
    return DateTime(QDateTime::fromMSecsSinceEpoch(floorDiv(micros, 1000), Qt::LocalTime),
                    static_cast<int>(micros - floorDiv(micros, 1000) * 1000));
}

std::optional<DateTime> DateTime::fromIso8601(std::string_view text)
{
    // Date, then optionally a time after "T" or a space, then optionally "Z" or an offset.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[ T](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)"
        R"(( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?$)"));
    if (text.size() > 64)
        return std::nullopt;
    const QRegularExpressionMatch match =
        pattern.match(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    if (!match.hasMatch())
        return std::nullopt;

    const auto number = [&match](int group) { return match.captured(group).toInt(); };
    const int year = number(1);
    // Days and months beyond their range carry over into the next month or year.
    const QDate date = QDate(year, 1, 1).addMonths(number(2) - 1).addDays(number(3) - 1);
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
    if (utc)
        return DateTime(naive, extra);
    return DateTime(QDateTime(naive.date(), naive.time(), Qt::LocalTime), extra);
}

std::string DateTime::toIso8601() const
{
    const QDate d = m_moment.date();
    const QTime t = m_moment.time();
    char buffer[64];
    int n = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", d.year(), d.month(), d.day(),
                          t.hour(), t.minute(), t.second(), t.msec());
    if (m_extraMicros != 0)
        n += std::snprintf(buffer + n, sizeof buffer - static_cast<size_t>(n), "%03d", m_extraMicros);
    std::string text(buffer, static_cast<size_t>(n));
    if (m_utc)
        text += 'Z';
    return text;
}

QDate DateTime::date() const { return m_moment.date(); }

} // namespace vexo
