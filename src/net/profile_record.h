#pragma once

#include "models/portable_content.h"
#include "utils/date_time.h"
#include "utils/json.h"

namespace vexo {

// The content with its on-chain profile written in: "owner" and "creator" where the profile has
// them, "rps" where its text reads as an integer, and the given update time. Everything else is kept.
PortableContent withProfile(const PortableContent &content, const Json &profile, const DateTime &updatedAt);

} // namespace vexo
