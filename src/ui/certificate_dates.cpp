/*
 * Turns typed text into an ISO date, a problem code and a written-out form. TypedDateReader does
 * the reading, with the day/month order and the locale both taken from the same language code. The
 * written-out form is made from the ISO result, not from the typed text, so it shows how the text
 * was understood.
 */
#include "certificate_dates.h"

#include "utils/typed_date.h"

#include <QLocale>

namespace vexo {

namespace {

QString problemName(TypedDate::Problem problem)
{
    switch (problem) {
    case TypedDate::Problem::None:
        return {};
    case TypedDate::Problem::Empty:
        return QStringLiteral("empty");
    case TypedDate::Problem::ShortYear:
        return QStringLiteral("shortYear");
    case TypedDate::Problem::NotADate:
        return QStringLiteral("notADate");
    case TypedDate::Problem::NotInCalendar:
        return QStringLiteral("notInCalendar");
    }
    return {};
}

} // namespace

QVariantMap CertificateDates::read(const QString &text, const QString &languageCode) const
{
    const QLocale locale(languageCode);
    const TypedDate date
        = TypedDateReader::read(text, TypedDateReader::orderOfLanguage(languageCode), locale);
    return { { QStringLiteral("iso"), date.iso() }, { QStringLiteral("problem"), problemName(date.problem) },
        { QStringLiteral("writtenOut"), writtenOut(date.iso(), languageCode) } };
}

QString CertificateDates::writtenOut(const QString &isoDate, const QString &languageCode) const
{
    // An empty or malformed string parses to an invalid date and comes back as an empty string, so
    // read() can pass on its ISO value unchecked.
    const QDate date = QDate::fromString(isoDate, Qt::ISODate);
    return date.isValid() ? QLocale(languageCode).toString(date, QStringLiteral("d MMMM yyyy")) : QString();
}

QString CertificateDates::numericForm(const QString &languageCode) const
{
    return TypedDateReader::orderOfLanguage(languageCode) == DayMonthOrder::DayFirst
        ? QStringLiteral("DD/MM/YYYY")
        : QStringLiteral("MM/DD/YYYY");
}

} // namespace vexo
