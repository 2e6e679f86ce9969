/*
 * Gives the metadata reader typed access to JSON members and throws on a type mismatch. The
 * readers fetch their value through member(), which turns an absent key into null; the optional
 * readers accept that null, and the required ones report it as a type error.
 */
#include "models/json_fields.h"

#include "utils/errors.h"

#include <cmath>
#include <limits>

namespace vexo::json_fields {

const Json &member(const Json &object, const char *key)
{
    // Static because a reference to it is returned and must outlive the call.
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
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    constexpr qint64 smallest = std::numeric_limits<qint64>::min();
    const Json &value = member(object, key);
    // Unsigned beyond the signed range would wrap to a negative number: saturate instead.
    if (value.is_number_unsigned())
        return value.get<quint64>() > static_cast<quint64>(largest) ? largest : value.get<qint64>();
    // Only signed values get this far: unsigned ones also count as integers, but have returned
    // above.
    if (value.is_number_integer())
        return value.get<qint64>();
    if (!value.is_number())
        throwTypeError(key, "number", value);
    // Truncation toward zero, saturating at the ends of the range (2^63 is exact as a double).
    const double truncated = std::trunc(value.get<double>());
    // 2^63 is one more than the largest qint64, hence >= for this end, while -2^63 is itself a
    // valid qint64, hence the strict < for the other. Casting a double from outside the range
    // would be undefined. Within it, 2.9 gives 2 and -2.9 gives -2.
    constexpr double bound = 9223372036854775808.0;
    if (truncated >= bound)
        return largest;
    if (truncated < -bound)
        return smallest;
    return static_cast<qint64>(truncated);
}

qint64 optionalInteger(const Json &object, const char *key)
{
    return member(object, key).is_null() ? 0 : requireInteger(object, key);
}

} // namespace vexo::json_fields
