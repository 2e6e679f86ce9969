#pragma once

#include <QDate>
#include <QDateTime>

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace vexo {

// A moment with microsecond resolution, either in local time (no zone designator) or in UTC.
// QDateTime alone stops at milliseconds; the stored timestamps carry microseconds.
class DateTime {
public:
    DateTime() = default;

    // The local clock, microsecond resolution.
    static DateTime currentLocal();

    // ISO-8601: a date YYYY-MM-DD or YYYYMMDD, optionally "T" or a space and a time
    // (hours, minutes, seconds, decimal fraction; later elements optional), optionally
    // "Z" or a numeric offset. With a zone designator or offset the value is in UTC,
    // otherwise local. A day or month beyond its range carries over. Year 0 is the year before
    // year 1; a fraction of any length is read to the microsecond. Gives none otherwise,
    // and for a moment more than 100,000,000 days from 1970-01-01.
    static std::optional<DateTime> fromIso8601(std::string_view text);

    // yyyy-MM-ddTHH:mm:ss.mmm, then three more digits only when the microseconds are not
    // zero, then "Z" only in UTC.
    std::string toIso8601() const;

    // Qt's calendar has no year 0: astronomicalYear() gives the year as the text form writes it.
    QDate date() const;
    bool isUtc() const { return m_utc; }
    qint64 toMicrosSinceEpoch() const { return m_epochMicros; }

    friend bool operator==(const DateTime &a, const DateTime &b)
    {
        return a.m_utc == b.m_utc && a.toMicrosSinceEpoch() == b.toMicrosSinceEpoch();
    }
    friend std::strong_ordering operator<=>(const DateTime &a, const DateTime &b)
    {
        return a.toMicrosSinceEpoch() <=> b.toMicrosSinceEpoch();
    }

private:
    DateTime(QDateTime wallClock, int extraMicros, bool utc, qint64 epochMSecs);

    // What the clock read, to the millisecond, kept zone-free (Qt::UTC): a QDateTime in local
    // time asks the C library for the zone on every construction.
    QDateTime m_wallClock;
    int m_extraMicros = 0; // 0..999 microseconds below the millisecond
    bool m_utc = false;
    qint64 m_epochMicros = 0; // cached: sorting by time must not convert zones each time
};

// The year counted with a year 0 before year 1 (QDate's year -1), as ISO-8601 writes it.
int astronomicalYear(const QDate &date);

} // namespace vexo
