/*
 * Picks out the texts of a certificate that a search looks in and tests a query against them.
 * Fields can be read from parsed data or from the record's stored text; both ways end in
 * textOfScalar, so a null, a list or a map reads as empty in either.
 */
#include "models/content_search.h"

#include "utils/text.h"

#include <algorithm>

namespace vexo {

namespace {

QString textOfScalar(const Json &value)
{
    return value.is_null() || value.is_structured() ? QString() : QString::fromStdString(textForm(value));
}

} // namespace

QString certificateText(const Json &data, const char *key)
{
    if (!data.is_object())
        return {};
    const auto found = data.find(key);
    return found == data.end() ? QString() : textOfScalar(*found);
}

QString certificateText(const PortableContent &content, const char *key)
{
    return textOfScalar(scalarMember(content.standardDataText(), key));
}

SearchableTexts searchableTexts(const PortableContent &content, const Json &data)
{
    return { content.contentHash(),
        { content.name(), content.standardName(), content.description(), certificateText(data, "recipient"),
            certificateText(data, "issuer"), certificateText(data, "certificate_id") } };
}

bool matchesSearch(const PortableContent &content, const QString &query)
{
    if (query.isEmpty())
        return false;
    const QString lowerQuery = query.toLower();
    // standardData() parses the stored text on each call, so it is called once here for all three
    // certificate fields.
    const SearchableTexts texts = searchableTexts(content, content.standardData());
    return texts.contentHash.toLower().contains(lowerQuery)
        || std::any_of(texts.words.begin(), texts.words.end(),
            [&lowerQuery](const QString &text) { return text.toLower().contains(lowerQuery); });
}

} // namespace vexo
