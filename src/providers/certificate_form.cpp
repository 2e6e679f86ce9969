/*
 * Turns the dialog's texts into the JSON object to store: the six main texts go in even when
 * empty, the optional ones only when they hold something.
 */
#include "certificate_form.h"

#include "models/content_tags.h"

namespace vexo {

Json CertificateForm::certificateData() const
{
    Json data = Json::object();
    const auto put = [&data](const char *key, const QString &text) { data[key] = text.toStdString(); };
    put("name", name);
    put("description", description);
    put("type", type);
    put("recipient", recipient);
    put("issuer", issuer);
    put("date", date);
    // The pairs refer to the members without copying them and live only for this call.
    const std::pair<const char *, const QString &> optional[] { { "duration", duration }, { "event", event },
        { "location", location }, { "certificate_id", certificateId } };
    for (const auto &[key, text] : optional) {
        if (!text.isEmpty())
            put(key, text);
    }
    if (!tags.isEmpty())
        data["tags"] = tagTextJson(tags);
    if (!contentDescription.isEmpty())
        put("content_description", contentDescription);
    return data;
}

} // namespace vexo
