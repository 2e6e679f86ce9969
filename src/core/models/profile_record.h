#pragma once

#include "models/portable_content.h"
#include "utils/date_time.h"
#include "utils/json.h"

#include <optional>
#include <string_view>

namespace vexo {

// The rule that records an on-chain profile in a certificate, for the window and the command
// line alike: "owner" and "creator" where the profile has them (not null), "rps" where the text
// of its value reads as an integer (so 12 and "12" give 12; 12.5 and "12.0" keep the old
// value), and the given update time. Everything else is kept.
PortableContent withProfile(const PortableContent &content, const Json &profile, const DateTime &updatedAt);

// An integer as read from a text by the usual rules: optional sign, then decimal digits or "0x"
// and hexadecimal digits, blanks around allowed. None when the text is anything else or out of
// the 64-bit range.
std::optional<qint64> readInteger(std::string_view text);

} // namespace vexo
