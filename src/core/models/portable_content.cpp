/*
 * Builds certificate records, reads them from JSON and writes them back. A record is a pointer to
 * a constant Kept, filled by keep(), which packs the fields: the certificate data becomes compact
 * text, and repeated texts are shared between records. Going the other way, fields() and toJson()
 * parse that text again, so each call costs a parse.
 */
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

// QString shares its buffer on assignment, so an equal text gives up its own memory and uses the
// earlier one's.
void shareIfSame(QString &text, const QString &previous)
{
    if (text == previous)
        text = previous;
}

} // namespace

std::shared_ptr<const PortableContent::Common> PortableContent::shared(Common common)
{
    // Starts as an empty Common, so there is always one to compare with. Being per thread, it
    // needs no lock.
    thread_local std::shared_ptr<const Common> previous = std::make_shared<const Common>();
    const Common &last = *previous;
    if (common.standardName == last.standardName && common.standardVersion == last.standardVersion
        && common.owner == last.owner && common.creator == last.creator)
        return previous;
    // At least one text differs here. A new owner under the same standard gets a new Common, whose
    // standard name and version still share memory with the last one.
    shareIfSame(common.standardName, last.standardName);
    shareIfSame(common.standardVersion, last.standardVersion);
    shareIfSame(common.owner, last.owner);
    shareIfSame(common.creator, last.creator);
    // Comes after the comparisons, as previous may hold the only reference to the object that last
    // refers to.
    previous = std::make_shared<const Common>(std::move(common));
    return previous;
}

std::shared_ptr<const PortableContent::Extras> PortableContent::shared(Extras extras)
{
    // One object for the whole program; it is const, so threads can share it.
    static const std::shared_ptr<const Extras> none = std::make_shared<const Extras>();
    if (extras.parts.isEmpty() && extras.tags.isEmpty())
        return none;
    return std::make_shared<const Extras>(std::move(extras));
}

PortableContent::PortableContent()
{
    // Built through the Fields constructor, as this one would call itself. Default records thus
    // share one Kept, and m_kept is not null, which the accessors rely on.
    static const PortableContent empty { Fields {} };
    m_kept = empty.m_kept;
}

PortableContent::PortableContent(Fields fields)
{
    // Written in a statement before the move: within one call the move could come first and leave
    // no data to write.
    std::string dataText = toCompactJson(fields.standardData);
    keep(std::move(fields), std::move(dataText));
}

// Does not read f.standardData: dataText stands for it and must be the compact JSON of the same
// data.
void PortableContent::keep(Fields f, std::string dataText)
{
    dataText.shrink_to_fit(); // written by doubling: up to half of it would be room never used
    m_kept = std::make_shared<const Kept>(Kept { f.id, std::move(f.name), std::move(f.description),
        f.contentHash, f.createdAt, f.updatedAt, f.rps,
        shared(Common { std::move(f.standardName), std::move(f.standardVersion), std::move(f.owner),
            std::move(f.creator) }),
        shared(Extras { std::move(f.parts), std::move(f.tags) }), std::move(dataText) });
}

PortableContent::Fields PortableContent::fields() const
{
    const Kept &k = *m_kept;
    // Filled by position, so the order here must stay that of the members of Fields.
    return { id(), k.name, k.description, standardName(), standardVersion(), standardData(), contentHash(),
        parts(), k.createdAt, k.updatedAt, owner(), creator(), k.rps, tags() };
}

Json PortableContent::standardData() const
{
    // The text is this program's own writing of a JSON value, so it parses back to that value.
    return parseJson(m_kept->dataText);
}

Json PortableContent::toJson() const
{
    const Kept &f = *m_kept;
    Json partsJson = Json::array();
    for (const ContentPart &part : parts())
        partsJson.push_back(part.toJson());

    Json json = Json::object();
    json["id"] = id().toStdString();
    json["name"] = f.name.toStdString();
    json["description"] = f.description.toStdString();
    json["standardName"] = standardName().toStdString();
    json["standardVersion"] = standardVersion().toStdString();
    json["standardData"] = standardData();
    json["contentHash"] = contentHash().toStdString();
    json["parts"] = std::move(partsJson);
    json["createdAt"] = f.createdAt.toIso8601();
    json["updatedAt"] = f.updatedAt.toIso8601();
    json["owner"] = owner().toStdString();
    json["creator"] = creator().toStdString();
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

    // member() gives null for an absent key, so an absent value and one of the wrong type fail in
    // the same check.
    const Json &data = member(json, "standardData");
    if (!data.is_object())
        throwTypeError("standardData", "object", data);

    // Taken as the JSON states it, not computed from the data, so the two can disagree in the
    // record returned.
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
    // data still lies in json and is written straight to text, which saves copying the tree;
    // f.standardData stays an empty object. keep() points content at a new Kept and leaves the
    // shared empty one as it was.
    PortableContent content;
    content.keep(std::move(f), toCompactJson(data));
    return content;
}

} // namespace vexo
