#include "utils/text.h"

namespace vexo {

namespace {

// One UTF-8 sequence: its code point and length. A byte that does not start a well-formed
// sequence counts as one unit that is never white space, so any byte string is handled.
struct Utf8Unit {
    char32_t codePoint;
    std::size_t length;
};

constexpr char32_t notACodePoint = 0xFFFFFFFF;

Utf8Unit decodeAt(std::string_view text, std::size_t pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t codePoint = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        return {notACodePoint, 1};
    }
    if (pos + length > text.size())
        return {notACodePoint, 1};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80)
            return {notACodePoint, 1};
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Overlong forms would otherwise smuggle in white space such as E0 80 A0.
    static constexpr char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < shortest[length] || codePoint > 0x10FFFF)
        return {notACodePoint, 1};
    return {codePoint, length};
}

} // namespace

bool isTrimmedWhitespace(char32_t codePoint)
{
    switch (codePoint) {
    case 0x0009: case 0x000A: case 0x000B: case 0x000C: case 0x000D:
    case 0x0020: case 0x0085: case 0x00A0: case 0x1680:
    case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000: case 0xFEFF:
        return true;
    default:
        return codePoint >= 0x2000 && codePoint <= 0x200A;
    }
}

std::string trimWhitespace(std::string_view utf8)
{
    std::size_t begin = 0;
    std::size_t end = 0; // just past the last unit that is not white space
    bool seenText = false;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Utf8Unit unit = decodeAt(utf8, pos);
        if (!isTrimmedWhitespace(unit.codePoint)) {
            if (!seenText)
                begin = pos;
            seenText = true;
            end = pos + unit.length;
        }
        pos += unit.length;
    }
    return seenText ? std::string(utf8.substr(begin, end - begin)) : std::string();
}

std::string textForm(const Json &value)
{
    if (value.is_string())
        return value.get_ref<const std::string &>();
    // Numbers, booleans and null render as their JSON words; a list or map as compact JSON.
    return toCompactJson(value);
}

} // namespace vexo
