/*
 * Sorts certificates by one key without moving them: the result is a list of positions. Each
 * content is first turned into an item holding its collation key, creation instant and position,
 * and before() then compares items only. Ties fall through from the text to the instant to the
 * position, so two items at different positions never compare equal.
 */
#include "models/content_order.h"

#include "models/content_search.h"

#include <algorithm>
#include <array>
#include <vector>

namespace vexo {

namespace {

// In the order of the ContentSortKey enumerators, as an index found here is cast to the key:
// "date" is at 2, which is ContentSortKey::Date.
constexpr std::array keyNames { "created", "name", "date", "recipient", "certificate-id" };

// The text a key orders by; the creation time orders by its instant instead.
QString sortText(const PortableContent &content, ContentSortKey key)
{
    switch (key) {
    case ContentSortKey::Name:
        return content.name();
    case ContentSortKey::Recipient:
        return certificateText(content, "recipient");
    case ContentSortKey::CertificateId:
        return certificateText(content, "certificate_id");
    case ContentSortKey::Date:
        return certificateText(content, "date"); // stored as yyyy-MM-dd
    case ContentSortKey::Created:
        break;
    }
    return {};
}

} // namespace

std::optional<ContentSortKey> contentSortKeyFromName(const QString &name)
{
    for (std::size_t i = 0; i < keyNames.size(); ++i) {
        if (name == QLatin1String(keyNames[i]))
            return static_cast<ContentSortKey>(i);
    }
    return std::nullopt;
}

QStringList contentSortKeyNames()
{
    QStringList names;
    for (const char *name : keyNames)
        names.append(QLatin1String(name));
    return names;
}

Qt::SortOrder defaultSortOrder(ContentSortKey key)
{
    return key == ContentSortKey::Created ? Qt::DescendingOrder : Qt::AscendingOrder;
}

ContentOrder::ContentOrder(ContentSortKey key, Qt::SortOrder order, const QLocale &locale)
    : m_key(key)
    , m_ascending(order == Qt::AscendingOrder)
    , m_collator(locale)
{
    // By value, "Item 9" goes before "Item 10". Dates stored as yyyy-MM-dd have fixed widths and
    // need no such rule.
    m_collator.setNumericMode(key != ContentSortKey::Date);
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

ContentOrder::Item ContentOrder::item(const PortableContent &content, qsizetype position) const
{
    Item item;
    // A collation key, so that comparing two items costs a byte comparison only.
    if (m_key != ContentSortKey::Created)
        item.m_text = m_collator.sortKey(sortText(content, m_key));
    item.m_createdMicros = content.createdAt().toMicrosSinceEpoch();
    item.m_position = position;
    return item;
}

bool ContentOrder::before(const Item &a, const Item &b) const
{
    // Items of one order either both have a text or both lack it, so b's is read unchecked. Items
    // made by orders of different keys must not be mixed.
    if (a.m_text) {
        const int compared = a.m_text->compare(*b.m_text);
        if (compared != 0)
            return m_ascending ? compared < 0 : compared > 0;
    }
    // Newest first in either direction, except when the creation time itself is ordered ascending:
    // of the instants 5 and 9, 5 then goes first, while under an equal name 9 does.
    if (a.m_createdMicros != b.m_createdMicros) {
        const bool newer = a.m_createdMicros > b.m_createdMicros;
        return m_key == ContentSortKey::Created && m_ascending ? !newer : newer;
    }
    return a.m_position < b.m_position;
}

QList<qsizetype> ContentOrder::sorted(const QList<PortableContent> &contents) const
{
    std::vector<Item> items;
    items.reserve(static_cast<std::size_t>(contents.size()));
    for (qsizetype position = 0; position < contents.size(); ++position)
        items.push_back(item(contents[position], position));
    // std::sort does not keep equal elements in their order; the position as last resort leaves
    // none equal, so the result is repeatable.
    std::sort(items.begin(), items.end(), [this](const Item &a, const Item &b) { return before(a, b); });
    QList<qsizetype> positions;
    positions.reserve(contents.size());
    for (const Item &item : items)
        positions.append(item.m_position);
    return positions;
}

QList<qsizetype> sortedPositions(
    const QList<PortableContent> &contents, ContentSortKey key, Qt::SortOrder order, const QLocale &locale)
{
    return ContentOrder(key, order, locale).sorted(contents);
}

} // namespace vexo
