#include "utils/json.h"

#include "utils/errors.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace vexo {

std::size_t wellFormedUtf8Length(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    const unsigned char lead = bytes[0];
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || bytes[1] < low || bytes[1] > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if ((bytes[k] & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

namespace {

// Marks the bytes that plainJsonLength stops at, eight at a time: each part marks the bytes of
// one kind, and its lowest mark is the first such byte exactly (a borrow only ever marks bytes
// above a true mark), so the lowest mark of all is the first byte to stop at.
std::uint64_t specialByteMarks(std::uint64_t word)
{
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t highBits = 0x8080808080808080;
    const auto zeroBytes = [](std::uint64_t bytes) { return (bytes - ones) & ~bytes & highBits; };
    return (word & highBits) | ((word - ones * 0x20) & ~word & highBits) | zeroBytes(word ^ (ones * '"'))
        | zeroBytes(word ^ (ones * '\\'));
}

bool isPlainByte(unsigned char c)
{
    return c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
}

// How many of the eight bytes at bytes are plain before the first that is not.
std::size_t plainBytesOfWord(const char *bytes)
{
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    const std::uint64_t marks = specialByteMarks(word);
    if (marks == 0)
        return 8;
    if constexpr (std::endian::native == std::endian::little)
        return static_cast<std::size_t>(std::countr_zero(marks)) / 8;
    std::size_t plain = 0;
    while (isPlainByte(static_cast<unsigned char>(bytes[plain])))
        ++plain;
    return plain;
}

} // namespace

std::size_t plainJsonLength(std::string_view text)
{
    std::size_t at = 0;
    while (text.size() - at >= 8) {
        const std::size_t plain = plainBytesOfWord(text.data() + at);
        at += plain;
        if (plain < 8)
            return at;
    }
    while (at < text.size() && isPlainByte(static_cast<unsigned char>(text[at])))
        ++at;
    return at;
}

void appendJsonString(std::string &out, std::string_view utf8)
{
    static constexpr char digits[] = "0123456789abcdef";
    const std::size_t start = out.size();
    // Written through a block on the stack, appended when nearly full: a text of a hundred
    // quotes costs a few appends, not two hundred.
    char block[512];
    std::size_t used = 0;
    block[used++] = '"';
    const char *const bytes = utf8.data();
    for (std::size_t at = 0; at < utf8.size();) {
        // Room for the longest step: eight bytes copied or a \u00xx escape.
        if (used > sizeof block - 8) {
            out.append(block, used);
            used = 0;
        }
        if (utf8.size() - at >= 8) {
            // All eight copied, the plain ones kept.
            const std::size_t plain = plainBytesOfWord(bytes + at);
            std::memcpy(block + used, bytes + at, 8);
            used += plain;
            at += plain;
            if (plain == 8)
                continue;
        }
        const auto c = static_cast<unsigned char>(bytes[at]);
        if (isPlainByte(c)) {
            block[used++] = static_cast<char>(c);
            ++at;
            continue;
        }
        if (c >= 0x80) {
            const std::size_t length = wellFormedUtf8Length(utf8.substr(at));
            if (length == 0) {
                // The writer puts U+FFFD in place of what is not UTF-8: left to it.
                out.resize(start);
                out += toCompactJson(Json(utf8));
                return;
            }
            std::memcpy(block + used, bytes + at, length);
            used += length;
            at += length;
            continue;
        }
        ++at;
        block[used++] = '\\';
        switch (c) {
        case '"':
            block[used++] = '"';
            break;
        case '\\':
            block[used++] = '\\';
            break;
        case '\b':
            block[used++] = 'b';
            break;
        case '\t':
            block[used++] = 't';
            break;
        case '\n':
            block[used++] = 'n';
            break;
        case '\f':
            block[used++] = 'f';
            break;
        case '\r':
            block[used++] = 'r';
            break;
        default:
            block[used++] = 'u';
            block[used++] = '0';
            block[used++] = '0';
            block[used++] = digits[c >> 4];
            block[used++] = digits[c & 0x0f];
        }
    }
    if (used == sizeof block) {
        out.append(block, used);
        used = 0;
    }
    block[used++] = '"';
    out.append(block, used);
}

void appendCompactJson(std::string &out, const Json &value)
{
    if (value.is_string())
        appendJsonString(out, value.get_ref<const std::string &>());
    else
        out += toCompactJson(value);
}

namespace {

// Builds the value the library's own reader builds, member by member in the same places, with
// the later of two equal keys taking the place of the first. The library's reader inserts each
// member into its growing object, whose storage copies every member already there, nested
// values and all, each time it grows; here an object's members are gathered first and the
// object is made once, at its size.
class JsonBuilder {
public:
    Json take() { return std::move(m_result); }

    bool null() { return add(Json(nullptr)); }
    bool boolean(bool value) { return add(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return add(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return add(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t &) { return add(Json(value)); }
    bool string(Json::string_t &value) { return add(Json(std::move(value))); }
    bool binary(Json::binary_t &value) { return add(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return open(true); }
    bool key(Json::string_t &name)
    {
        m_frames.back().key = std::move(name);
        return true;
    }
    bool end_object()
    {
        Frame frame = std::move(m_frames.back());
        m_frames.pop_back();
        Json object = Json::object();
        auto &members = object.get_ref<Json::object_t &>();
        members.reserve(frame.members.size());
        for (auto &[name, value] : frame.members)
            members[name] = std::move(value);
        return add(std::move(object));
    }
    bool start_array(std::size_t) { return open(false); }
    bool end_array()
    {
        Frame frame = std::move(m_frames.back());
        m_frames.pop_back();
        Json array = Json::array();
        array.get_ref<Json::array_t &>() = std::move(frame.elements);
        return add(std::move(array));
    }

    template <class Exception> bool parse_error(std::size_t, const std::string &, const Exception &error)
    {
        throw error;
    }

private:
    struct Frame {
        bool object = false;
        std::string key;
        std::vector<std::pair<std::string, Json>> members;
        std::vector<Json> elements;
    };

    bool open(bool object)
    {
        // The value stops growing before it is too deep for the recursive code that handles
        // values afterwards.
        if (m_frames.size() >= static_cast<std::size_t>(maxJsonNesting))
            throw VexoError(QStringLiteral("JSON is nested more than %1 levels deep").arg(maxJsonNesting));
        m_frames.push_back({ object });
        return true;
    }

    bool add(Json value)
    {
        if (m_frames.empty())
            m_result = std::move(value);
        else if (Frame &frame = m_frames.back(); frame.object)
            frame.members.emplace_back(std::move(frame.key), std::move(value));
        else
            frame.elements.push_back(std::move(value));
        return true;
    }

    std::vector<Frame> m_frames;
    Json m_result;
};

// Reads up to one member of the outermost object and stops there.
class ScalarMemberReader {
public:
    explicit ScalarMemberReader(std::string_view key)
        : m_key(key)
    {
    }
    Json take() { return std::move(m_found); }

    bool null() { return scalar(Json()); }
    bool boolean(bool value) { return scalar(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return scalar(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return scalar(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t &) { return scalar(Json(value)); }
    bool string(Json::string_t &value) { return scalar(Json(std::move(value))); }
    bool binary(Json::binary_t &) { return scalar(Json()); }

    bool start_object(std::size_t) { return open(); }
    bool start_array(std::size_t) { return open(); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(Json::string_t &name)
    {
        m_atKey = m_depth == 1 && name == m_key;
        return true;
    }

    template <class Exception> bool parse_error(std::size_t, const std::string &, const Exception &)
    {
        return false;
    }

private:
    // false ends the reading: the member is found (a list or a map counts as no text).
    bool scalar(Json value)
    {
        if (!m_atKey || m_depth != 1)
            return true;
        m_found = std::move(value);
        return false;
    }
    bool open()
    {
        if (m_atKey && m_depth == 1)
            return false;
        ++m_depth;
        return true;
    }
    bool close()
    {
        --m_depth;
        return true;
    }

    std::string_view m_key;
    int m_depth = 0;
    bool m_atKey = false;
    Json m_found;
};

} // namespace

Json scalarMember(std::string_view objectText, std::string_view key)
{
    ScalarMemberReader reader(key);
    Json::sax_parse(objectText, &reader);
    return reader.take();
}

Json parseJson(std::string_view text)
{
    JsonBuilder builder;
    try {
        Json::sax_parse(text, &builder);
    } catch (const Json::parse_error &error) {
        // Drop the library's "[json.exception.parse_error.101] " tag; keep where and why.
        std::string_view reason = error.what();
        if (const std::size_t tagEnd = reason.find("] "); tagEnd != std::string_view::npos)
            reason.remove_prefix(tagEnd + 2);
        throw VexoError(
            QStringLiteral("Malformed JSON: %1").arg(QString::fromUtf8(reason.data(), reason.size())));
    }
    return builder.take();
}

} // namespace vexo
