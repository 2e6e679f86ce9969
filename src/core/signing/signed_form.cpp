#include "signing/signed_form.h"

#include "models/portable_content.h"
#include "utils/json.h"

namespace vexo {

QByteArray signedForm(const PortableContent &content)
{
    Json parts = Json::array();
    for (const ContentPart &part : content.parts())
        parts.push_back(Json { { "id", part.id().toStdString() }, { "name", part.name().toStdString() },
            { "mimeType", part.mimeType().toStdString() }, { "size", part.size() },
            { "hash", part.hash().toStdString() } });
    const Json form { { "id", content.id().toStdString() },
        { "standardName", content.standardName().toStdString() },
        { "standardVersion", content.standardVersion().toStdString() },
        { "standardData", content.standardData() }, { "contentHash", content.contentHash().toStdString() },
        { "parts", std::move(parts) } };
    return QByteArray::fromStdString(toCompactJson(form));
}

} // namespace vexo
