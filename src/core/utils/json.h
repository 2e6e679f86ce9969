#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace vexo {

// Member order matters everywhere (metadata JSON, certificate data, canonical form).
using Json = nlohmann::ordered_json;

// Compact JSON as this system writes it: no white space, non-ASCII written as itself,
// control characters as \b \t \n \f \r or \u00xx.
inline std::string toCompactJson(const Json &value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The length of the well-formed UTF-8 sequence text starts with, as the JSON reader and writer
// accept it (shortest form, no surrogate, at most U+10FFFF), or 0 when it starts with none.
std::size_t wellFormedUtf8Length(std::string_view text);

// The number of bytes text starts with that JSON text holds as they are: ASCII other than
// control characters, quotes and backslashes.
std::size_t plainJsonLength(std::string_view text);

// Appends what toCompactJson(Json(utf8)) gives, without building the JSON value: hot paths
// (the certificate hash, lines of hash output) write many short texts.
void appendJsonString(std::string &out, std::string_view utf8);
// Appends toCompactJson(value); a text is written by appendJsonString.
void appendCompactJson(std::string &out, const Json &value);

// Copying, comparing and writing a value recurse once per level of nesting, so JSON from
// outside (files, archives, lines of input) is bounded: certificate data needs two levels, the
// metadata JSON three.
constexpr int maxJsonNesting = 64;

// Parses JSON from outside. Malformed text throws VexoError("Malformed JSON: <where and why>"),
// nesting deeper than maxJsonNesting VexoError("JSON is nested more than 64 levels deep").
Json parseJson(std::string_view text);

// The member named key of the JSON object written in objectText, read without building the
// rest of the object: null when it is absent, null, a list or a map. objectText must be
// well-formed (as this program writes it); reading stops at the member.
Json scalarMember(std::string_view objectText, std::string_view key);

} // namespace vexo
