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
        return { lead, 1 };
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
        return { notACodePoint, 1 };
    }
    if (pos + length > text.size())
        return { notACodePoint, 1 };
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80)
            return { notACodePoint, 1 };
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Overlong forms would otherwise smuggle in white space such as E0 80 A0.
    static constexpr char32_t shortest[] = { 0, 0, 0x80, 0x800, 0x10000 };
    if (codePoint < shortest[length] || codePoint > 0x10FFFF)
        return { notACodePoint, 1 };
    return { codePoint, length };
}

} // namespace

bool isTrimmedWhitespace(char32_t codePoint)
{
    if (codePoint < 0x80)
        return codePoint == 0x20 || (codePoint >= 0x09 && codePoint <= 0x0D);
    switch (codePoint) {
    case 0x0009:
    case 0x000A:
    case 0x000B:
    case 0x000C:
    case 0x000D:
    case 0x0020:
    case 0x0085:
    case 0x00A0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0xFEFF:
        return true;
    default:
        return codePoint >= 0x2000 && codePoint <= 0x200A;
    }
}

std::string_view trimmedView(std::string_view utf8)
{
    // Only the ends are read, so long texts cost nothing beyond their white space.
    std::size_t begin = 0;
    while (begin < utf8.size()) {
        const Utf8Unit unit = decodeAt(utf8, begin);
        if (!isTrimmedWhitespace(unit.codePoint))
            break;
        begin += unit.length;
    }
    std::size_t end = utf8.size();
    while (end > begin) {
        // Step back to the lead byte of the last sequence; a stray continuation byte, or a
        // sequence that does not end exactly here, is a unit of its own and never white space.
        std::size_t lead = end - 1;
        while (lead > begin && end - lead < 4 && (static_cast<unsigned char>(utf8[lead]) & 0xC0) == 0x80)
            --lead;
        const Utf8Unit unit = decodeAt(utf8, lead);
        if (lead + unit.length != end || !isTrimmedWhitespace(unit.codePoint))
            break;
        end = lead;
    }
    return utf8.substr(begin, end - begin);
}

std::string trimWhitespace(std::string_view utf8)
{
    return std::string(trimmedView(utf8));
}

std::string textForm(const Json &value)
{
    if (value.is_string())
        return value.get_ref<const std::string &>();
    // Numbers, booleans and null render as their JSON words; a list or map as compact JSON.
    return toCompactJson(value);
}

} // namespace vexo
