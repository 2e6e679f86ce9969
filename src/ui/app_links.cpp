/*
 * Joins string literals at compile time, so VEXO_CERTIFICATION_HOST must itself be a string
 * literal.
 */
#include "app_links.h"

namespace vexo {

QString AppLinks::certificationUrl()
{
    return QStringLiteral("https://" VEXO_CERTIFICATION_HOST "/certification");
}

} // namespace vexo
