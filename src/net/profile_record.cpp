/*
 * Copies a certificate's content and overwrites the few fields that the server's profile supplies,
 * along with the update time.
 */
#include "profile_record.h"

#include "utils/text.h"

#include <QString>

#include <optional>

namespace vexo {

namespace {

std::optional<QString> memberText(const Json &profile, const char *key)
{
    // An absent member and an explicit null are treated alike: the field keeps the value it had.
    const auto member = profile.find(key);
    if (member == profile.end() || member->is_null())
        return std::nullopt;
    return QString::fromStdString(textForm(*member));
}

} // namespace

PortableContent withProfile(const PortableContent &content, const Json &profile, const DateTime &updatedAt)
{
    PortableContent::Fields fields = content.fields();
    if (const auto owner = memberText(profile, "owner"))
        fields.owner = *owner;
    if (const auto creator = memberText(profile, "creator"))
        fields.creator = *creator;
    if (const auto rps = memberText(profile, "rps")) {
        bool ok = false;
        const qint64 value = rps->trimmed().toLongLong(&ok);
        // Text such as "1.5", or a number beyond the qint64 range, fails here and leaves the old
        // value.
        if (ok)
            fields.rps = value;
    }
    fields.updatedAt = updatedAt;
    return PortableContent(std::move(fields));
}

} // namespace vexo
