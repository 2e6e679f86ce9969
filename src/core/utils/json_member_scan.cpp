/*
 * Walks JSON object text once with a moving cursor, hands out the wanted top-level members as
 * views and merely checks the rest. scanJsonMembers readies the result slots and the buffer, then
 * a MemberScanner descends recursively: scanTopLevel passes scanMembers a callback that sorts each
 * key into wanted or not, and scanValue takes the values that need no text. Each scan step leaves
 * the cursor just behind what it accepted, and a false from one ends the whole scan. The views
 * point into the input or the decoded buffer, so both must stay unchanged while they are used.
 */
#include "utils/json_member_scan.h"

#include "utils/json.h"

#include <algorithm>

namespace vexo {

namespace {

// Certificate data needs two levels; anything deeper is left to parseJson and its limit.
constexpr int maxScanDepth = 16;
// Up to 18 digits always fit the library's 64-bit integers, which keep the number as written;
// longer ones may become floating point or overflow.
constexpr std::ptrdiff_t maxIntegerDigits = 18;

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Reads exactly four characters without checking them; scanEscape has made sure beforehand that
// they are there and are hexadecimal.
char32_t hexValue(const char *digits)
{
    char32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = digits[i];
        // Digits sort below letters in ASCII, and c | 0x20 turns 'A' into 'a', so both cases give
        // 10 to 15. For 00E9 the value goes 0, 0, 14, 233.
        value = value * 16 + static_cast<char32_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    }
    return value;
}

// The lead byte's high bits give the sequence length, and each following byte carries six bits:
// 0xE9 becomes C3 A9. Surrogates are not looked for here, so pairs must be combined before the
// call.
void appendUtf8(std::string &out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// The text of a string whose escapes were checked already, as the library decodes it.
void appendUnescaped(std::string &out, std::string_view raw)
{
    for (std::size_t i = 0; i < raw.size();) {
        const std::size_t escape = raw.find('\\', i);
        if (escape == std::string_view::npos) {
            out.append(raw.substr(i));
            return;
        }
        out.append(raw.substr(i, escape - i));
        // Reading past the backslash needs no bounds check, since scanString accepted this text
        // and no escape in it is cut short.
        const char kind = raw[escape + 1];
        i = escape + 2;
        switch (kind) {
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'u': {
            char32_t codePoint = hexValue(raw.data() + i);
            i += 4;
            if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
                codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (hexValue(raw.data() + i + 2) - 0xDC00);
                i += 6;
            }
            appendUtf8(out, codePoint);
            break;
        }
        default:
            out += kind; // " \ and /
        }
    }
}

// One scanner serves one pass over one text: the cursor is never reset, and after a failure the
// values may be partly filled.
class MemberScanner {
public:
    MemberScanner(std::string_view text, std::string &decoded)
        : m_at(text.data())
        , m_end(text.data() + text.size())
        , m_decoded(decoded)
    {
    }

    bool scanTopLevel(std::span<const std::string_view> names, std::span<JsonMemberView> values)
    {
        skipWhitespace();
        if (!take('{'))
            return false;
        const auto member = [&](std::string_view key, bool keyEscaped) {
            if (keyEscaped) {
                m_key.clear();
                appendUnescaped(m_key, key);
                key = m_key;
            }
            // If names holds a name twice, only its first position is filled. values must be at
            // least as long as names, as the index is not checked.
            const auto named = std::find(names.begin(), names.end(), key);
            if (named == names.end())
                return scanValue(1);
            JsonMemberView &value = values[static_cast<std::size_t>(named - names.begin())];
            if (m_at != m_end && *m_at == '"')
                return scanText(value);
            // The first character settles the kind, and scanValue below still has to accept the
            // whole word, so nul fails the scan. Clearing text drops what an earlier member of the
            // same name may have left.
            value.kind
                = m_at != m_end && *m_at == 'n' ? JsonMemberView::Kind::null : JsonMemberView::Kind::other;
            value.text = {};
            return scanValue(1);
        };
        if (!scanMembers(member))
            return false;
        // Only white space may follow the closing brace; {} x is refused.
        skipWhitespace();
        return m_at == m_end;
    }

private:
    std::string_view rest() const { return std::string_view(m_at, static_cast<std::size_t>(m_end - m_at)); }

    void skipWhitespace()
    {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\t' || *m_at == '\n' || *m_at == '\r'))
            ++m_at;
    }

    bool take(char c)
    {
        if (m_at == m_end || *m_at != c)
            return false;
        ++m_at;
        return true;
    }

    // After the opening brace: the members up to the closing one, each value read by member
    // (called at the value's first character).
    template <class Member> bool scanMembers(const Member &member)
    {
        return scanItems('}', [&] {
            std::string_view key;
            bool escaped = false;
            if (!scanString(key, escaped))
                return false;
            skipWhitespace();
            if (!take(':'))
                return false;
            skipWhitespace();
            return member(key, escaped);
        });
    }

    bool scanElements(int depth)
    {
        return scanItems(']', [&] { return scanValue(depth); });
    }

    // After an opening brace or bracket: the items, separated by commas, up to close.
    template <class Item> bool scanItems(char close, const Item &item)
    {
        skipWhitespace();
        // An empty container is accepted only here. After a comma the loop demands another item,
        // so [1,] fails.
        if (take(close))
            return true;
        for (;;) {
            skipWhitespace();
            if (!item())
                return false;
            skipWhitespace();
            if (take(close))
                return true;
            if (!take(','))
                return false;
        }
    }

    // Any value at its first character, inside a container at depth.
    bool scanValue(int depth)
    {
        if (m_at == m_end)
            return false;
        switch (*m_at) {
        case '{':
        case '[': {
            const bool object = *m_at == '{';
            ++m_at;
            // The outermost object is depth 1, so a container at depth 16 passes and one at depth
            // 17 is refused. This also bounds the recursion of this scan.
            if (depth + 1 > maxScanDepth)
                return false;
            // Keys inside nested objects are ignored: a wanted name counts only at the top level.
            return object ? scanMembers([&](std::string_view, bool) { return scanValue(depth + 1); })
                          : scanElements(depth + 1);
        }
        case '"': {
            std::string_view raw;
            bool escaped = false;
            return scanString(raw, escaped);
        }
        case 't':
            return scanWord("true");
        case 'f':
            return scanWord("false");
        case 'n':
            return scanWord("null");
        default:
            // Any other character ends up here and is refused for having no digits.
            return scanInteger();
        }
    }

    bool scanWord(std::string_view word)
    {
        // The length is compared first so that the view never reaches past the end. What follows
        // the word is left to the caller: truex fails where a comma or a closing bracket is
        // expected.
        if (static_cast<std::size_t>(m_end - m_at) < word.size()
            || std::string_view(m_at, word.size()) != word)
            return false;
        m_at += word.size();
        return true;
    }

    bool scanInteger()
    {
        // The sign is optional, so the result is not looked at.
        take('-');
        const char *digits = m_at;
        while (m_at != m_end && *m_at >= '0' && *m_at <= '9')
            ++m_at;
        const std::ptrdiff_t count = m_at - digits;
        // Testing count first keeps *digits from being read at the end of the text. 0 and -0 pass,
        // 01 does not.
        if (count == 0 || count > maxIntegerDigits || (*digits == '0' && count > 1))
            return false;
        // A fraction or an exponent makes a floating-point number: left to the library.
        return m_at == m_end || (*m_at != '.' && *m_at != 'e' && *m_at != 'E');
    }

    bool scanText(JsonMemberView &value)
    {
        std::string_view raw;
        bool escaped = false;
        if (!scanString(raw, escaped))
            return false;
        value.kind = JsonMemberView::Kind::text;
        value.text = raw;
        if (escaped) {
            // The buffer was reserved for the whole text, which no decoded text outgrows, so
            // the views into it stay valid.
            const std::size_t from = m_decoded.size();
            appendUnescaped(m_decoded, raw);
            value.text = std::string_view(m_decoded).substr(from);
        }
        return true;
    }

    // A string at its opening quote: raw becomes what lies between the quotes.
    bool scanString(std::string_view &raw, bool &escaped)
    {
        if (!take('"'))
            return false;
        const char *begin = m_at;
        for (;;) {
            // Jumps over the plain run in one step, so the branches below see only the characters
            // that need a decision. A quote found here closes the string, because scanEscape has
            // already stepped over escaped ones.
            m_at += plainJsonLength(rest());
            if (m_at == m_end)
                return false;
            const auto c = static_cast<unsigned char>(*m_at);
            if (c == '"') {
                raw = std::string_view(begin, static_cast<std::size_t>(m_at - begin));
                ++m_at;
                return true;
            }
            if (c < 0x20) {
                return false;
            } else if (c == '\\') {
                // Only ever set, never cleared, so callers start with false.
                escaped = true;
                if (!scanEscape())
                    return false;
            } else {
                const std::size_t length = wellFormedUtf8Length(rest());
                if (length == 0)
                    return false;
                m_at += length;
            }
        }
    }

    // At the backslash; the library refuses what this refuses (lone surrogates included).
    bool scanEscape()
    {
        ++m_at;
        if (m_at == m_end)
            return false;
        const char kind = *m_at++;
        if (kind != 'u')
            return std::string_view("\"\\/bfnrt").find(kind) != std::string_view::npos;
        const auto codeUnit = [this](char32_t &value) {
            if (m_end - m_at < 4 || !std::all_of(m_at, m_at + 4, isHexDigit))
                return false;
            value = hexValue(m_at);
            m_at += 4;
            return true;
        };
        char32_t first = 0;
        // A low surrogate cannot come first; it is valid only as the second half of a pair.
        if (!codeUnit(first) || (first >= 0xDC00 && first <= 0xDFFF))
            return false;
        if (first < 0xD800 || first > 0xDBFF)
            return true;
        char32_t second = 0;
        // Each test moves the cursor for the next, so their order is the order of the text:
        // backslash, u, four digits, then the range of a low surrogate.
        return take('\\') && take('u') && codeUnit(second) && second >= 0xDC00 && second <= 0xDFFF;
    }

    const char *m_at;
    const char *m_end;
    std::string &m_decoded;
    // Holds the current key when it had escapes; the next such key overwrites it, so no result may
    // point here.
    std::string m_key;
};

} // namespace

bool scanJsonMembers(std::string_view objectText, std::span<const std::string_view> names,
    std::span<JsonMemberView> values, std::string &decoded)
{
    decoded.clear();
    // Must come before the first view is made: growing the buffer later would move the texts that
    // earlier values point to.
    decoded.reserve(objectText.size());
    // Slots reused from an earlier line would otherwise keep its values for names this one lacks.
    std::fill(values.begin(), values.end(), JsonMemberView {});
    return MemberScanner(objectText, decoded).scanTopLevel(names, values);
}

} // namespace vexo
