/*
 * Turns contents into lower-cased search text, tags and creation instants, then answers filter
 * queries from that prepared data as lists of positions, newest first. The entries run parallel to
 * the contents, so a change to one has to be made to the other at the same index. Alongside them
 * is kept an order of positions by creation instant: an append extends it while it is valid, a
 * reset or a changed instant marks it stale, and the next filter call sorts it again. With no
 * filter active, filtering also rearranges the collection itself, so positions taken earlier may
 * then point at other contents.
 */
#include "content_filter.h"

#include "utils/text.h"

#include <QSet>
#include <QStringMatcher>

#include <algorithm>
#include <numeric>

namespace vexo {

namespace {

constexpr QChar fieldSeparator(u'\0');

QString fromUtf8(const std::string &text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QStringList sortedDistinct(const QSet<QString> &values)
{
    QStringList list(values.begin(), values.end());
    std::sort(list.begin(), list.end()); // QString's operator< compares UTF-16 code units
    return list;
}

} // namespace

// Array elements are kept in their text form, untrimmed and with duplicates, while a string is
// split at commas, trimmed and stripped of empty pieces: "a, ,b" gives a and b. Any other shape
// gives no tags.
QStringList getContentTags(const Json &standardData)
{
    if (!standardData.is_object())
        return {};
    const auto found = standardData.find("tags");
    if (found == standardData.end())
        return {};
    QStringList tags;
    if (found->is_array()) {
        for (const Json &element : *found)
            tags.append(fromUtf8(textForm(element)));
    } else if (found->is_string()) {
        const auto &text = found->get_ref<const std::string &>();
        for (std::size_t start = 0;;) {
            const std::size_t comma = text.find(',', start);
            // For the last piece comma is npos, and substr cuts the oversized count at the end of
            // the text. After a trailing comma start equals the size, which substr still accepts,
            // giving an empty piece.
            const std::string tag = trimWhitespace(std::string_view(text).substr(start, comma - start));
            if (!tag.empty())
                tags.append(fromUtf8(tag));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    }
    return tags;
}

ContentCollection::Entry ContentCollection::makeEntry(const PortableContent &content)
{
    Entry entry;
    const std::array<QString, 4> fields{content.name().toLower(), content.contentHash().toLower(),
                                        content.standardName().toLower(), content.description().toLower()};
    // Starts at 3 for the separators between the four fields.
    qsizetype length = 3;
    for (const QString &field : fields)
        length += field.size();
    entry.searchText.reserve(length);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            entry.searchText.append(fieldSeparator);
        entry.searchText.append(fields[i]);
        // Measured after lower-casing, which can change a string's length; matchesText finds the
        // field borders from these numbers.
        entry.fieldLengths[i] = fields[i].size();
    }
    entry.tags = getContentTags(content);
    entry.createdAtMicros = content.createdAt().toMicrosSinceEpoch();
    return entry;
}

bool ContentCollection::matchesText(const Entry &entry, const QStringMatcher &matcher, bool queryHasSeparator)
{
    // A query without the separator cannot match across two fields, so one search covers all four.
    if (!queryHasSeparator)
        return matcher.indexIn(entry.searchText) >= 0;
    qsizetype start = 0;
    for (const qsizetype length : entry.fieldLengths) {
        if (matcher.indexIn(QStringView(entry.searchText).mid(start, length)) >= 0)
            return true;
        // Skips the field and its separator: lengths 2, 1, 0, 2 give starts 0, 3, 5, 6.
        start += length + 1;
    }
    return false;
}

// Scans from the front, so the first of several contents with the same id wins; -1 means none has
// it.
qsizetype ContentCollection::indexOf(const QString &id) const
{
    const auto found = std::find_if(m_contents.cbegin(), m_contents.cend(),
                                    [&id](const PortableContent &content) { return content.id() == id; });
    return found == m_contents.cend() ? -1 : found - m_contents.cbegin();
}

void ContentCollection::reset(QList<PortableContent> contents)
{
    m_contents = std::move(contents);
    m_entries.clear();
    m_entries.reserve(m_contents.size());
    for (const PortableContent &content : std::as_const(m_contents))
        m_entries.push_back(makeEntry(content));
    m_orderValid = false;
}

void ContentCollection::append(PortableContent content)
{
    // The entry has to be made before the content is moved from.
    m_entries.push_back(makeEntry(content));
    m_contents.append(std::move(content));
    if (!m_orderValid)
        return;
    // Keep the order without sorting again: after every content at least as new.
    const qsizetype position = m_contents.size() - 1;
    const qint64 created = m_entries.back().createdAtMicros;
    // Relies on the order being newest first. With instants 30, 20, 20, 10 at positions 0 to 3, a
    // new 20 at position 4 gives the order 0, 1, 2, 4, 3.
    const auto at = std::partition_point(m_newestFirst.begin(), m_newestFirst.end(), [this, created](qsizetype p) {
        return m_entries[p].createdAtMicros >= created;
    });
    // Tested before the insertion, which invalidates the iterator.
    m_inOrder = m_inOrder && at == m_newestFirst.end();
    m_newestFirst.insert(at, position);
}

void ContentCollection::replace(qsizetype position, PortableContent content)
{
    Entry entry = makeEntry(content);
    // Compared before the old entry is overwritten. An unchanged instant leaves the order valid,
    // as it holds positions, not contents.
    if (entry.createdAtMicros != m_entries[position].createdAtMicros)
        m_orderValid = false;
    m_entries[position] = std::move(entry);
    m_contents[position] = std::move(content);
}

void ContentCollection::ensureOrder()
{
    if (m_orderValid)
        return;
    m_newestFirst.resize(m_entries.size());
    std::iota(m_newestFirst.begin(), m_newestFirst.end(), qsizetype(0));
    // Stable, so equal instants keep the collection's order, the same place append gives them.
    std::stable_sort(m_newestFirst.begin(), m_newestFirst.end(), [this](qsizetype a, qsizetype b) {
        return m_entries[a].createdAtMicros > m_entries[b].createdAtMicros;
    });
    m_inOrder = std::is_sorted(m_newestFirst.begin(), m_newestFirst.end());
    m_orderValid = true;
}

// Needs a valid order naming each position exactly once, because contents and entries are moved
// out as it is walked.
void ContentCollection::sortCollectionNewestFirst()
{
    QList<PortableContent> contents;
    contents.reserve(m_contents.size());
    std::vector<Entry> entries;
    entries.reserve(m_entries.size());
    for (const qsizetype position : m_newestFirst) {
        contents.append(std::move(m_contents[position]));
        entries.push_back(std::move(m_entries[position]));
    }
    m_contents = std::move(contents);
    m_entries = std::move(entries);
    std::iota(m_newestFirst.begin(), m_newestFirst.end(), qsizetype(0));
    m_inOrder = true;
}

QList<qsizetype> ContentCollection::filter(const ContentFilterState &state)
{
    ensureOrder();
    if (!state.hasActiveFilters()) {
        if (!m_inOrder)
            sortCollectionNewestFirst();
        QList<qsizetype> all(m_contents.size());
        std::iota(all.begin(), all.end(), qsizetype(0));
        return all;
    }

    // Lower-cased like the entries' text, so the case-sensitive matcher ignores case in effect.
    const QString query = state.searchQuery.toLower();
    const QStringMatcher matcher(query, Qt::CaseSensitive);
    const bool queryHasSeparator = query.contains(fieldSeparator);
    const bool searching = !query.isEmpty();
    const bool tagging = !state.selectedTags.isEmpty();

    const auto tagMatch = [&state](const QStringList &tags) {
        const auto carried = [&tags](const QString &tag) { return tags.contains(tag); };
        return state.useAndLogic ? std::all_of(state.selectedTags.cbegin(), state.selectedTags.cend(), carried)
                                 : std::any_of(state.selectedTags.cbegin(), state.selectedTags.cend(), carried);
    };
    // Called only when searching or tagging, so without tags there is a query to match. If a tag
    // matches but the text does not, the content passes with includeContentInTagFilter and fails
    // without it.
    const auto passesSearchAndTags = [&](const Entry &entry) {
        if (!tagging)
            return matchesText(entry, matcher, queryHasSeparator);
        if (!searching)
            return tagMatch(entry.tags);
        const bool tagged = tagMatch(entry.tags);
        if (state.includeContentInTagFilter)
            return tagged || matchesText(entry, matcher, queryHasSeparator);
        return tagged && matchesText(entry, matcher, queryHasSeparator);
    };

    QList<qsizetype> kept;
    for (const qsizetype position : m_newestFirst) {
        const PortableContent &content = m_contents.at(position);
        // The standard and registered steps narrow the result even when search and tags combine as
        // a union. The name is compared exactly, case included.
        if (state.selectedStandard && content.standardName() != *state.selectedStandard)
            continue;
        if ((searching || tagging) && !passesSearchAndTags(m_entries[position]))
            continue;
        if (state.showRegisteredOnly && content.rps() <= 0)
            continue;
        kept.append(position);
    }
    return kept;
}

QStringList ContentCollection::availableTags() const
{
    QSet<QString> tags;
    for (const Entry &entry : m_entries) {
        for (const QString &tag : entry.tags)
            tags.insert(tag);
    }
    return sortedDistinct(tags);
}

// An empty standard name is listed too, if a content has one.
QStringList ContentCollection::availableStandards() const
{
    QSet<QString> standards;
    for (const PortableContent &content : m_contents)
        standards.insert(content.standardName());
    return sortedDistinct(standards);
}

} // namespace vexo
