#pragma once

#include "store/verification_report.h"

#include <QVariantMap>

namespace vexo {

// A verification report as QML reads it: "verified" (bool), "failure" (a key such as
// "dataChanged", empty when verified), "subject", "detail", "recorded", "computed" and "text"
// (the English sentence); the screen words the failure in the user's language.
QVariantMap toVariantMap(const VerificationReport &report);

} // namespace vexo
