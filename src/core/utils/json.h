#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace vexo {

// Member order matters everywhere (metadata JSON, certificate data, canonical form).
using Json = nlohmann::ordered_json;

// Compact JSON as this system writes it: no white space, non-ASCII written as itself,
// control characters as \b \t \n \f \r or \u00xx.
inline std::string toCompactJson(const Json &value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace vexo
