/*
 * Reads and writes the tags of certificate data in their two stored forms, a list and a
 * comma-separated text. The reading is done on UTF-8 strings, and the QString versions convert the
 * finished result. A text is trimmed while it is split but a list is taken as stored, which is why
 * normalisedTagList trims once more.
 */
#include "models/content_tags.h"

#include "utils/text.h"

namespace vexo {

namespace {

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList toQStringList(const std::vector<std::string> &tags)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(tags.size()));
    for (const std::string &tag : tags)
        list.append(fromUtf8(tag));
    return list;
}

} // namespace

// For "a, ,b" the pieces are "a", " " and "b"; the middle one trims to nothing and is dropped,
// which leaves two tags.
std::vector<std::string> splitTagTextUtf8(std::string_view text)
{
    std::vector<std::string> tags;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // Without a further comma the length is npos - start, which substr cuts to the end of the
        // text. After a trailing comma start equals the size, which substr accepts and answers
        // with an empty piece.
        std::string tag = trimWhitespace(text.substr(start, comma - start));
        if (!tag.empty())
            tags.push_back(std::move(tag));
        if (comma == std::string_view::npos)
            return tags;
        start = comma + 1;
    }
}

QStringList splitTagText(const QString &text)
{
    return toQStringList(splitTagTextUtf8(text.toStdString()));
}

std::vector<std::string> readTagsUtf8(const Json &value)
{
    if (value.is_string())
        return splitTagTextUtf8(value.get_ref<const std::string &>());
    std::vector<std::string> tags;
    if (value.is_array()) {
        for (const Json &element : value)
            tags.push_back(textForm(element));
    }
    return tags;
}

QStringList readTags(const Json &value)
{
    return toQStringList(readTagsUtf8(value));
}

QStringList certificateTags(const Json &standardData)
{
    if (!standardData.is_object())
        return {};
    const auto found = standardData.find("tags");
    return found == standardData.end() ? QStringList() : readTags(*found);
}

Json normalisedTagList(const Json &value)
{
    Json list = Json::array();
    for (const std::string &tag : readTagsUtf8(value)) {
        std::string trimmed = trimWhitespace(tag);
        if (!trimmed.empty())
            list.push_back(std::move(trimmed));
    }
    return list;
}

Json tagListJson(const QStringList &tags)
{
    Json list = Json::array();
    for (const QString &tag : tags)
        list.push_back(tag.toStdString());
    return list;
}

Json tagTextJson(const QStringList &tags)
{
    return tags.join(QLatin1Char(',')).toStdString();
}

} // namespace vexo
