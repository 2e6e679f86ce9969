#include "content_collection.h"

#include "models/content_search.h"
#include "utils/text.h"

#include <QSet>

#include <algorithm>
#include <numeric>

namespace vexo {

void ContentCollection::MenuCounts::add(const QStringList &contentTags, const QString &standard)
{
    for (const QString &tag : contentTags)
        tags.add(tag);
    standards.add(standard);
}

void ContentCollection::MenuCounts::remove(const QStringList &contentTags, const QString &standard)
{
    for (const QString &tag : contentTags)
        tags.remove(tag);
    standards.remove(standard);
}

ContentCollection::Entry ContentCollection::makeEntry(
    const PortableContent &content, ContentSearchIndex::Entry &search)
{
    const Json data = content.standardData();
    const SearchableTexts texts = searchableTexts(content, data);
    const auto validUtf16 = [](const QString &text) { return QStringView(text).isValidUtf16(); };
    Entry entry;
    search = ContentSearchIndex::makeEntry(texts);
    entry.searchedExactly
        = !(validUtf16(texts.contentHash) && std::all_of(texts.words.begin(), texts.words.end(), validUtf16));
    entry.tags = certificateTags(data);
    entry.facts = CertificateFacts::of(data);
    entry.createdAtMicros = content.createdAt().toMicrosSinceEpoch();
    return entry;
}

ContentCollection::Prepared::Prepared(QList<PortableContent> contents)
    : m_contents(std::move(contents))
{
    m_entries.reserve(m_contents.size());
    ContentSearchIndex::Entry search;
    // Most certificates carry one of a few tag lists: equal lists share one copy.
    QSet<QStringList> tagLists;
    // So do the few types and dates and the issuers of one institution.
    QSet<QString> facts;
    const auto shared = [&facts](QString &text) { text = *facts.insert(text); };
    for (const PortableContent &content : std::as_const(m_contents)) {
        m_entries.push_back(makeEntry(content, search));
        m_index.append(search);
        QStringList &tags = m_entries.back().tags;
        tags = *tagLists.insert(tags);
        CertificateFacts &own = m_entries.back().facts;
        shared(own.foldedType);
        shared(own.foldedIssuer);
        shared(own.date);
        m_menuCounts.add(tags, content.standardName());
    }
    m_newestFirst = newestFirstOrder(m_entries);
    m_positionOf = positionsById(m_contents);
}

QHash<QString, qsizetype> ContentCollection::positionsById(const QList<PortableContent> &contents)
{
    QHash<QString, qsizetype> positions;
    positions.reserve(contents.size());
    // The first of two equal ids wins, as a scan from the front would find it.
    for (qsizetype position = contents.size() - 1; position >= 0; --position)
        positions.insert(contents.at(position).id(), position);
    return positions;
}

std::vector<qsizetype> ContentCollection::newestFirstOrder(const std::vector<Entry> &entries)
{
    std::vector<qsizetype> order(entries.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&entries](qsizetype a, qsizetype b) {
        return entries[a].createdAtMicros > entries[b].createdAtMicros;
    });
    return order;
}

void ContentCollection::reset(Prepared prepared)
{
    m_contents = std::move(prepared.m_contents);
    m_entries = std::move(prepared.m_entries);
    m_index = std::move(prepared.m_index);
    m_newestFirst = std::move(prepared.m_newestFirst);
    m_orderValid = true;
    m_positionOf = std::move(prepared.m_positionOf);
    m_menuCounts.tags.replaceWith(std::move(prepared.m_menuCounts.tags));
    m_menuCounts.standards.replaceWith(std::move(prepared.m_menuCounts.standards));
}

void ContentCollection::append(PortableContent content)
{
    const qsizetype position = m_contents.size();
    ContentSearchIndex::Entry search;
    m_entries.push_back(makeEntry(content, search));
    m_index.append(search);
    m_menuCounts.add(m_entries.back().tags, content.standardName());
    // The first of two equal ids wins, as a scan from the front would find it.
    if (!m_positionOf.contains(content.id()))
        m_positionOf.insert(content.id(), position);
    m_contents.append(std::move(content));
    if (!m_orderValid)
        return;
    // Keep the order without sorting again: after every content at least as new.
    const qint64 created = m_entries.back().createdAtMicros;
    const auto at = std::partition_point(m_newestFirst.begin(), m_newestFirst.end(),
        [&](qsizetype p) { return m_entries[p].createdAtMicros >= created; });
    m_newestFirst.insert(at, position);
}

void ContentCollection::replace(qsizetype position, PortableContent content)
{
    ContentSearchIndex::Entry search;
    Entry entry = makeEntry(content, search);
    if (entry.createdAtMicros != m_entries[position].createdAtMicros)
        m_orderValid = false;
    // Counted in before the old values are counted out, so that a value both carry never
    // disappears on the way.
    m_menuCounts.add(entry.tags, content.standardName());
    m_menuCounts.remove(m_entries[position].tags, m_contents.at(position).standardName());
    m_entries[position] = std::move(entry);
    m_contents[position] = std::move(content);
    m_index.replace(position, search);
}

void ContentCollection::remove(qsizetype position)
{
    m_menuCounts.remove(m_entries[position].tags, m_contents.at(position).standardName());
    const QString id = m_contents.at(position).id();
    const bool idsDistinct = m_positionOf.size() == m_contents.size();
    m_contents.removeAt(position);
    m_entries.erase(m_entries.begin() + position);
    m_index.remove(position);
    if (idsDistinct) {
        m_positionOf.remove(id);
        for (qsizetype &p : m_positionOf) {
            if (p > position)
                --p;
        }
    } else {
        // Another content may carry the same id and become the one a look-up finds.
        m_positionOf = positionsById(m_contents);
    }
    if (!m_orderValid)
        return;
    // The others keep their order among themselves: no new sort.
    std::erase(m_newestFirst, position);
    for (qsizetype &p : m_newestFirst) {
        if (p > position)
            --p;
    }
}

void ContentCollection::ensureOrder() const
{
    if (m_orderValid)
        return;
    m_newestFirst = newestFirstOrder(m_entries);
    m_orderValid = true;
}

const std::vector<qsizetype> &ContentCollection::newestFirst() const
{
    ensureOrder();
    return m_newestFirst;
}

std::vector<char> ContentCollection::textMatches(const QString &query) const
{
    const QString lowerQuery = query.toLower();
    std::vector<char> matched(m_contents.size(), 0);
    const bool indexable = QStringView(lowerQuery).isValidUtf16() && !lowerQuery.contains(QChar(u'\0'));
    if (indexable) {
        m_index.markMatches(lowerQuery.toStdString(), matched);
    }
    for (qsizetype position = 0; position < m_contents.size(); ++position) {
        if (!indexable || m_entries[position].searchedExactly)
            matched[position]
                = matchesSearch(m_contents.at(position), query); // the rule the index stands in for
    }
    return matched;
}

QList<qsizetype> ContentCollection::filter(const ContentFilterState &state) const
{
    ensureOrder();
    if (!state.hasActiveFilters())
        return QList<qsizetype>(m_newestFirst.begin(), m_newestFirst.end());

    const bool searching = !state.searchQuery.isEmpty();
    const CertificateFactsRule facts(state.certificateCriteria());
    const bool checkingFacts = !facts.isEmpty();
    const bool tagging = !state.selectedTags.isEmpty();
    const std::vector<char> textMatched = searching ? textMatches(state.searchQuery) : std::vector<char>();

    const auto tagMatch = [&state](const QStringList &tags) {
        const auto carried = [&tags](const QString &tag) { return tags.contains(tag); };
        return state.useAndLogic
            ? std::all_of(state.selectedTags.cbegin(), state.selectedTags.cend(), carried)
            : std::any_of(state.selectedTags.cbegin(), state.selectedTags.cend(), carried);
    };
    const auto passesSearchAndTags = [&](qsizetype position) {
        if (!tagging)
            return textMatched[position] != 0;
        const bool tagged = tagMatch(m_entries[position].tags);
        if (!searching)
            return tagged;
        return state.includeContentInTagFilter ? tagged || textMatched[position]
                                               : tagged && textMatched[position];
    };

    QList<qsizetype> kept;
    for (const qsizetype position : m_newestFirst) {
        const PortableContent &content = m_contents.at(position);
        if (state.selectedStandard && content.standardName() != *state.selectedStandard)
            continue;
        if ((searching || tagging) && !passesSearchAndTags(position))
            continue;
        if (state.showRegisteredOnly && content.rps() <= 0)
            continue;
        if (checkingFacts && !facts.matches(m_entries[position].facts))
            continue;
        kept.append(position);
    }
    return kept;
}

} // namespace vexo
