#pragma once

#include "utils/json.h"

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

namespace vexo {

// Certificate data carries its tags under "tags" either as a list or as one comma-separated
// text. This is the one reader of both and the one writer of each stored form.

// A list gives the text form of every element as stored; a text gives its comma-separated
// pieces, trimmed, empty pieces dropped; anything else gives no tags. UTF-8, byte for byte.
std::vector<std::string> readTagsUtf8(const Json &value);
QStringList readTags(const Json &value);
// The tags of certificate data: readTags of its "tags" member.
QStringList certificateTags(const Json &standardData);
// The trimmed, non-empty pieces of a comma-separated text.
std::vector<std::string> splitTagTextUtf8(std::string_view text);
QStringList splitTagText(const QString &text);

// The validated form: a list of every tag trimmed, empty ones dropped.
Json normalisedTagList(const Json &value);
// ["a","b"]: the form a change of several certificates' tags stores.
Json tagListJson(const QStringList &tags);
// "a,b": the form one certificate's tag edit and a batch row's common tags store.
Json tagTextJson(const QStringList &tags);

} // namespace vexo
