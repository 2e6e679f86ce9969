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
        throw VexoError(
            QStringLiteral("Invalid date-time format for \"%1\": \"%2\"").arg(QLatin1String(key), text));
    return *moment;
}

// Most records of a store name the same standard, version, owner and creator: a record read
// after one with the same text shares that one's copy. One memory per reading thread, as a load
// reads on all cores.
QString sharedWithPrevious(QString text, QString &previous)
{
    if (text == previous)
        return previous;
    previous = text;
    return text;
}

struct PreviousTexts {
    QString standardName;
    QString standardVersion;
    QString owner;
    QString creator;
};
thread_local PreviousTexts previousTexts;

} // namespace

PortableContent::PortableContent()
{
    static const PortableContent empty { Fields {} };
    m_kept = empty.m_kept;
}

PortableContent::PortableContent(Fields fields)
{
    std::string dataText = toCompactJson(fields.standardData);
    keep(std::move(fields), std::move(dataText));
}

void PortableContent::keep(Fields f, std::string dataText)
{
    dataText.shrink_to_fit(); // written by doubling: up to half of it would be room never used
    m_kept = std::make_shared<const Kept>(
        Kept { std::move(f.id), std::move(f.name), std::move(f.description), std::move(f.standardName),
            std::move(f.standardVersion), f.contentHash, std::move(f.parts), f.createdAt, f.updatedAt,
            std::move(f.owner), std::move(f.creator), f.rps, std::move(f.tags), std::move(dataText) });
}

PortableContent::Fields PortableContent::fields() const
{
    const Kept &k = *m_kept;
    return { id(), k.name, k.description, k.standardName, k.standardVersion, standardData(), contentHash(),
        k.parts, k.createdAt, k.updatedAt, k.owner, k.creator, k.rps, k.tags };
}

Json PortableContent::standardData() const
{
    // The text is this program's own writing of a JSON value, so it parses back to that value.
    return parseJson(m_kept->dataText);
}

Json PortableContent::toJson() const
{
    const Kept &f = *m_kept;
    Json parts = Json::array();
    for (const ContentPart &part : f.parts)
        parts.push_back(part.toJson());

    Json json = Json::object();
    json["id"] = id().toStdString();
    json["name"] = f.name.toStdString();
    json["description"] = f.description.toStdString();
    json["standardName"] = f.standardName.toStdString();
    json["standardVersion"] = f.standardVersion.toStdString();
    json["standardData"] = standardData();
    json["contentHash"] = contentHash().toStdString();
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
    f.standardName = sharedWithPrevious(requireString(json, "standardName"), previousTexts.standardName);
    f.standardVersion
        = sharedWithPrevious(requireString(json, "standardVersion"), previousTexts.standardVersion);

    const Json &data = member(json, "standardData");
    if (!data.is_object())
        throwTypeError("standardData", "object", data);

    f.contentHash = requireString(json, "contentHash");

    const Json &parts = member(json, "parts");
    if (!parts.is_array())
        throwTypeError("parts", "array", parts);
    f.parts.reserve(static_cast<qsizetype>(parts.size()));
    for (const Json &part : parts)
        f.parts.append(ContentPart::fromJson(part));

    f.createdAt = requireDateTime(json, "createdAt");
    f.updatedAt = requireDateTime(json, "updatedAt");
    f.owner = sharedWithPrevious(optionalString(json, "owner"), previousTexts.owner);
    f.creator = sharedWithPrevious(optionalString(json, "creator"), previousTexts.creator);
    f.rps = optionalInteger(json, "rps");
    PortableContent content;
    content.keep(std::move(f), toCompactJson(data));
    return content;
}

} // namespace vexo
