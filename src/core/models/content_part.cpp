/*
 * Turns the record of one attached file into JSON and back, refusing input that is no object or
 * has a member of the wrong type.
 */
#include "models/content_part.h"

#include "models/json_fields.h"

namespace vexo {

ContentPart::ContentPart(QString id, QString name, QString hash, QString mimeType, qint64 size)
    : m_id(std::move(id))
    , m_name(std::move(name))
    , m_hash(std::move(hash))
    , m_mimeType(std::move(mimeType))
    , m_size(size)
{
}

Json ContentPart::toJson() const
{
    Json json = Json::object();
    json["id"] = m_id.toStdString();
    json["name"] = m_name.toStdString();
    json["hash"] = m_hash.toStdString();
    json["mimeType"] = m_mimeType.toStdString();
    json["size"] = m_size;
    return json;
}

ContentPart ContentPart::fromJson(const Json &json)
{
    using namespace json_fields;
    if (!json.is_object())
        throwTypeError("parts[]", "object", json);
    // Read in statements of their own, as call arguments are evaluated in no fixed order: with
    // several bad members, the error names the first in this sequence, and size comes last.
    QString id = requireString(json, "id");
    QString name = requireString(json, "name");
    QString hash = requireString(json, "hash");
    QString mimeType = requireString(json, "mimeType");
    return ContentPart(
        std::move(id), std::move(name), std::move(hash), std::move(mimeType), requireInteger(json, "size"));
}

} // namespace vexo
