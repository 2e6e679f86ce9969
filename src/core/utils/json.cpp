#include "utils/json.h"

#include "utils/errors.h"

namespace vexo {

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
