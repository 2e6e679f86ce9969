#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vexo {

// One top-level member of a JSON object as scanJsonMembers finds it.
struct JsonMemberView {
    enum class Kind { absent, null, text, other };
    Kind kind = Kind::absent;
    // For a text, its decoded UTF-8: a view into the scanned text or into the decoded buffer.
    std::string_view text;
};

// Reads the members called names from the JSON object written in objectText, in one pass and
// without building any value: values[i] becomes the member names[i] (the last of that name, as
// parseJson keeps it). Everything else is only checked against the grammar.
//
// For lines of input that are nearly always plain objects. Returns false wherever parseJson
// could answer anything but these values: text that is not a well-formed object, nesting deeper
// than a certificate's data ever needs, a leading byte order mark, a number other than a short
// integer. The caller then parses the text with parseJson, which gives the value or the error.
// decoded holds the texts that had escapes; it is cleared first and reused from call to call.
bool scanJsonMembers(std::string_view objectText, std::span<const std::string_view> names,
    std::span<JsonMemberView> values, std::string &decoded);

} // namespace vexo
