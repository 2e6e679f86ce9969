/*
 * Flattens a verification report into a map for QML, asking the report for its verdict, failure
 * key and sentence and passing on its plain fields.
 */
#include "verification_variant.h"

namespace vexo {

QVariantMap toVariantMap(const VerificationReport &report)
{
    return { { QStringLiteral("verified"), report.verified() },
        { QStringLiteral("failure"), report.failureKey() }, { QStringLiteral("subject"), report.subject },
        { QStringLiteral("detail"), report.detail }, { QStringLiteral("recorded"), report.recorded },
        { QStringLiteral("computed"), report.computed }, { QStringLiteral("text"), report.text() } };
}

} // namespace vexo
