#pragma once

#include "models/portable_content.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace vexo {

// What a list of certificates can be ordered by.
enum class ContentSortKey { Created, Name, Date, Recipient };

// "created", "name", "date", "recipient"; nothing for any other word.
std::optional<ContentSortKey> contentSortKeyFromName(const QString &name);
QStringList contentSortKeyNames();

// The order a key starts in: newest first for the creation time, A to Z and oldest first for
// the others.
Qt::SortOrder defaultSortOrder(ContentSortKey key);

// The positions of contents in the order asked for. Names and recipients compare as people
// of locale expect (its alphabet, case and accents as secondary differences, numbers by value);
// the certificate date and the creation time compare as instants. Equal keys keep the newest
// first, then the given order.
QList<qsizetype> sortedPositions(
    const QList<PortableContent> &contents, ContentSortKey key, Qt::SortOrder order, const QLocale &locale);

} // namespace vexo
