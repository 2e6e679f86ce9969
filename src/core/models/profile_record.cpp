/*
 * Copies selected members of a profile object into a content record. withProfile() starts from the
 * record's current fields, takes each member as text through memberText(), sends "rps" on to
 * readInteger(), and builds a new record. A missing or null member, or an "rps" text that is no
 * integer, leaves the old value in place instead of failing.
 */
#include "models/profile_record.h"

#include "utils/text.h"

#include <QString>

#include <charconv>
#include <limits>

namespace vexo {

namespace {

std::optional<QString> memberText(const Json &profile, const char *key)
{
    if (!profile.is_object())
        return std::nullopt;
    const auto member = profile.find(key);
    if (member == profile.end() || member->is_null())
        return std::nullopt;
    return QString::fromStdString(textForm(*member));
}

} // namespace

std::optional<qint64> readInteger(std::string_view text)
{
    text = trimmedView(text);
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    int base = 10;
    // A bare "0x" fails the size test, stays decimal and is rejected below, because parsing stops
    // at the "x".
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty())
        return std::nullopt;
    // Read as unsigned so that the most negative value fits; from_chars takes no sign here.
    quint64 magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    // from_chars stops at the first character that is no digit, so the end check is what rejects
    // "12.5".
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    constexpr quint64 largest = std::numeric_limits<qint64>::max();
    if (negative) {
        if (magnitude > largest + 1)
            return std::nullopt;
        // The magnitude 9223372036854775808 has no positive qint64, so it maps straight to the
        // minimum; negating after a cast would overflow.
        return magnitude == largest + 1 ? std::numeric_limits<qint64>::min()
                                        : -static_cast<qint64>(magnitude);
    }
    if (magnitude > largest)
        return std::nullopt;
    return static_cast<qint64>(magnitude);
}

PortableContent withProfile(const PortableContent &content, const Json &profile, const DateTime &updatedAt)
{
    PortableContent::Fields fields = content.fields();
    if (const auto owner = memberText(profile, "owner"))
        fields.owner = *owner;
    if (const auto creator = memberText(profile, "creator"))
        fields.creator = *creator;
    if (const auto rps = memberText(profile, "rps")) {
        if (const std::optional<qint64> value = readInteger(rps->toStdString()))
            fields.rps = *value;
    }
    fields.updatedAt = updatedAt;
    return PortableContent(std::move(fields));
}

} // namespace vexo
