#include "utils/json.h"

#include "utils/errors.h"

namespace vexo {

namespace {

// Well-formed UTF-8 as the JSON writer accepts it: shortest forms, no surrogates, at most
// U+10FFFF. Other bytes make the writer put U+FFFD in their place, which is left to it.
bool isWellFormedUtf8(std::string_view text)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size;) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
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
            return false;
        }
        if (size - i < length || bytes[i + 1] < low || bytes[i + 1] > high)
            return false;
        for (std::size_t k = 2; k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

} // namespace

void appendJsonString(std::string &out, std::string_view utf8)
{
    if (!isWellFormedUtf8(utf8)) {
        out += toCompactJson(Json(utf8));
        return;
    }
    static constexpr char digits[] = "0123456789abcdef";
    out += '"';
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(utf8.data() + plainFrom, i - plainFrom);
        plainFrom = i + 1;
        out += '\\';
        switch (c) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '\b': out += 'b'; break;
        case '\t': out += 't'; break;
        case '\n': out += 'n'; break;
        case '\f': out += 'f'; break;
        case '\r': out += 'r'; break;
        default:
            out += "u00";
            out += digits[c >> 4];
            out += digits[c & 0x0f];
        }
    }
    out.append(utf8.data() + plainFrom, utf8.size() - plainFrom);
    out += '"';
}

void appendCompactJson(std::string &out, const Json &value)
{
    if (value.is_string())
        appendJsonString(out, value.get_ref<const std::string &>());
    else
        out += toCompactJson(value);
}

Json parseJson(std::string_view text)
{
    // The parser itself keeps its own stack; the callback stops it before the value it builds
    // grows too deep for the recursive code that handles values afterwards.
    const Json::parser_callback_t refuseDeepNesting = [](int depth, Json::parse_event_t event, Json &) {
        if (depth >= maxJsonNesting
            && (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start))
            throw VexoError(QStringLiteral("JSON is nested more than %1 levels deep").arg(maxJsonNesting));
        return true;
    };
    try {
        return Json::parse(text, refuseDeepNesting);
    } catch (const Json::parse_error &error) {
        // Drop the library's "[json.exception.parse_error.101] " tag; keep where and why.
        std::string_view reason = error.what();
        if (const std::size_t tagEnd = reason.find("] "); tagEnd != std::string_view::npos)
            reason.remove_prefix(tagEnd + 2);
        throw VexoError(QStringLiteral("Malformed JSON: %1").arg(QString::fromUtf8(reason.data(), reason.size())));
    }
}

} // namespace vexo
