#include "models/json_fields.h"

#include "utils/errors.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vexo::json_fields {

const Json &member(const Json &object, const char *key)
{
    static const Json absent;
    const auto it = object.find(key);
    return it == object.end() ? absent : *it;
}

void throwTypeError(const char *key, const char *expected, const Json &found)
{
    throw VexoError(QStringLiteral("Invalid member \"%1\": expected %2 but found %3")
                        .arg(QLatin1String(key), QLatin1String(expected), QLatin1String(found.type_name())));
}

QString requireString(const Json &object, const char *key)
{
    const Json &value = member(object, key);
    if (!value.is_string())
        throwTypeError(key, "string", value);
    return QString::fromStdString(value.get_ref<const std::string &>());
}

QString optionalString(const Json &object, const char *key)
{
    return member(object, key).is_null() ? QString() : requireString(object, key);
}

qint64 requireInteger(const Json &object, const char *key)
{
    const Json &value = member(object, key);
    if (value.is_number_integer())
        return value.get<qint64>();
    if (!value.is_number())
        throwTypeError(key, "number", value);
    // Truncation toward zero, clamped so an absurd value cannot overflow.
    const double truncated = std::trunc(value.get<double>());
    constexpr double limit = 9.2e18;
    return static_cast<qint64>(std::clamp(truncated, -limit, limit));
}

qint64 optionalInteger(const Json &object, const char *key)
{
    return member(object, key).is_null() ? 0 : requireInteger(object, key);
}

} // namespace vexo::json_fields
