#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexo {

class CertificateDateUtils {
public:
    // Turns a written date (one of twelve patterns, or ISO-8601 as a last resort) into
    // yyyy-MM-dd, or none when it is not a date. Never throws.
    static std::optional<std::string> parseAndStandardizeDate(std::string_view text);
};

} // namespace vexo
