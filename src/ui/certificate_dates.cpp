/*
 * Hands form text to CertificateDateUtils as UTF-8 and converts the answers back to Qt types, with
 * a missing date becoming an empty string.
 */
#include "certificate_dates.h"

#include "utils/date_utils.h"

namespace vexo {

QString CertificateDates::standardize(const QString &text) const
{
    const std::optional<std::string> date = CertificateDateUtils::parseAndStandardizeDate(text.toStdString());
    return date ? QString::fromStdString(*date) : QString();
}

bool CertificateDates::isImpossible(const QString &text) const
{
    return CertificateDateUtils::isImpossibleDate(text.toStdString());
}

} // namespace vexo
