#pragma once

#include "utils/json.h"

#include <QString>

// Typed member access for the metadata reader; each failure names the member, the expected
// and the found JSON type.
namespace vexo::json_fields {

const Json &member(const Json &object, const char *key); // null when absent
QString requireString(const Json &object, const char *key);
QString optionalString(const Json &object, const char *key); // "" when absent or null
qint64 requireInteger(const Json &object, const char *key); // numbers truncated toward zero
qint64 optionalInteger(const Json &object, const char *key); // 0 when absent or null
[[noreturn]] void throwTypeError(const char *key, const char *expected, const Json &found);

} // namespace vexo::json_fields
