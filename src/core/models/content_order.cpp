#include "models/content_order.h"

#include "models/content_search.h"

#include <QCollator>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace vexo {

namespace {

constexpr std::array keyNames { "created", "name", "date", "recipient" };

// The text a key orders by; the creation time orders by its instant instead.
QString sortText(const PortableContent &content, ContentSortKey key)
{
    switch (key) {
    case ContentSortKey::Name:
        return content.name();
    case ContentSortKey::Recipient:
        return certificateText(content, "recipient");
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

QList<qsizetype> sortedPositions(
    const QList<PortableContent> &contents, ContentSortKey key, Qt::SortOrder order, const QLocale &locale)
{
    const qsizetype count = contents.size();
    std::vector<qint64> created(count);
    for (qsizetype i = 0; i < count; ++i)
        created[i] = contents[i].createdAt().toMicrosSinceEpoch();

    // Newest first, stable: the tie-break of every key.
    QList<qsizetype> positions(count);
    std::iota(positions.begin(), positions.end(), qsizetype(0));
    std::stable_sort(positions.begin(), positions.end(),
        [&created](qsizetype a, qsizetype b) { return created[a] > created[b]; });
    if (key == ContentSortKey::Created) {
        if (order == Qt::AscendingOrder)
            std::stable_sort(positions.begin(), positions.end(),
                [&created](qsizetype a, qsizetype b) { return created[a] < created[b]; });
        return positions;
    }

    // One collation key per certificate, so a sort costs byte comparisons only.
    std::vector<QCollatorSortKey> sortKeys;
    sortKeys.reserve(count);
    QCollator collator(locale);
    collator.setNumericMode(key != ContentSortKey::Date);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (qsizetype i = 0; i < count; ++i)
        sortKeys.push_back(collator.sortKey(sortText(contents[i], key)));
    const bool ascending = order == Qt::AscendingOrder;
    std::stable_sort(positions.begin(), positions.end(), [&sortKeys, ascending](qsizetype a, qsizetype b) {
        const int compared = sortKeys[a].compare(sortKeys[b]);
        return ascending ? compared < 0 : compared > 0;
    });
    return positions;
}

} // namespace vexo
