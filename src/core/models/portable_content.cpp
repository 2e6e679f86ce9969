#include "models/portable_content.h"

#include "models/json_fields.h"
#include "utils/errors.h"

namespace vexo {

namespace {

DateTime requireDateTime(const Json &object, const char *key)
{
    const QString text = json_fields::requireString(object, key);
    const std::optional<DateTime> moment = DateTime::fromIso8601(text.toStdString());
    if (!moment)
        throw VexoError(QStringLiteral("Invalid date-time format for \"%1\": \"%2\"").arg(QLatin1String(key), text));
    return *moment;
}

} // namespace

PortableContent::PortableContent()
{
    static const auto empty = std::make_shared<const Fields>();
    m_fields = empty;
}

Json PortableContent::toJson() const
{
    const Fields &f = *m_fields;
    Json parts = Json::array();
    for (const ContentPart &part : f.parts)
        parts.push_back(part.toJson());

    Json json = Json::object();
    json["id"] = f.id.toStdString();
    json["name"] = f.name.toStdString();
    json["description"] = f.description.toStdString();
    json["standardName"] = f.standardName.toStdString();
    json["standardVersion"] = f.standardVersion.toStdString();
    json["standardData"] = f.standardData;
    json["contentHash"] = f.contentHash.toStdString();
    json["parts"] = std::move(parts);
    json["createdAt"] = f.createdAt.toIso8601();
    json["updatedAt"] = f.updatedAt.toIso8601();
    json["owner"] = f.owner.toStdString();
    json["creator"] = f.creator.toStdString();
    json["rps"] = f.rps;
    return json;
}

PortableContent PortableContent::fromJson(const Json &json)
{
    using namespace json_fields;
    if (!json.is_object())
        throwTypeError("(metadata)", "object", json);

    Fields f;
    f.id = requireString(json, "id");
    f.name = requireString(json, "name");
    f.description = requireString(json, "description");
    f.standardName = requireString(json, "standardName");
    f.standardVersion = requireString(json, "standardVersion");

    const Json &data = member(json, "standardData");
    if (!data.is_object())
        throwTypeError("standardData", "object", data);
    f.standardData = data;

    f.contentHash = requireString(json, "contentHash");

    const Json &parts = member(json, "parts");
    if (!parts.is_array())
        throwTypeError("parts", "array", parts);
    f.parts.reserve(static_cast<qsizetype>(parts.size()));
    for (const Json &part : parts)
        f.parts.append(ContentPart::fromJson(part));

    f.createdAt = requireDateTime(json, "createdAt");
    f.updatedAt = requireDateTime(json, "updatedAt");
    f.owner = optionalString(json, "owner");
    f.creator = optionalString(json, "creator");
    f.rps = optionalInteger(json, "rps");
    return PortableContent(std::move(f));
}

} // namespace vexo
