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

    // True when the text is written as a date that the calendar does not have, such as
    // "2024-02-30", "31.04.2024" or "2024-13-01": no pattern accepts it, yet one reads it with a
    // month from 1 to 12 and a day from 1 to 31 past the month's end, or the ISO-8601 reading
    // carries a day or month beyond its range over (what parseAndStandardizeDate then gives is
    // another date than the one written).
    static bool isImpossibleDate(std::string_view text);
};

} // namespace vexo
