#pragma once

#include "utils/json.h"

#include <string>
#include <string_view>

namespace vexo {

// True for the white space that trimming removes: U+0009..U+000D, U+0020, U+0085, U+00A0,
// U+1680, U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000 and U+FEFF.
bool isTrimmedWhitespace(char32_t codePoint);

// Removes that white space from both ends of a UTF-8 text.
std::string trimWhitespace(std::string_view utf8);
// The same, as a view into utf8 (no copy).
std::string_view trimmedView(std::string_view utf8);

// The usual text rendering of a JSON value: a string is itself, a number its digits,
// null the four letters null, true and false as those words.
std::string textForm(const Json &value);

} // namespace vexo
