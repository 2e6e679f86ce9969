/*
 * Keeps contents in numbered slots and filters them through small per-slot entries and a text
 * index. m_contents, m_entries, m_live and the index run in parallel, one item a slot. A removed
 * content leaves a dead slot behind, so slots stay put while rows, which count live slots alone,
 * move up. Prepared builds the tables in bulk and reset() moves them in; append(), replace() and
 * remove() then keep them in step. A filter joins the text matches with a Rule over the entries
 * and reads the outcome in the kept creation order.
 */
#include "content_collection.h"

#include "models/content_search.h"
#include "utils/text.h"

#include <QScopeGuard>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <limits>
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

// The criteria of one filter, worked out once and then asked slot by slot. It refers to the tables
// of the collection and to the filter state, so it must not outlive them or be kept across a
// change to the collection.
class ContentCollection::Rule {
public:
    // For many contents, the tags and facts criteria are decided once per distinct value.
    enum Reach { OneContent, ManyContents };

    Rule(const ContentCollection &collection, const ContentFilterState &state, Reach reach)
        : m_entries(collection.m_entries)
        , m_values(collection.m_values)
        , m_state(state)
        , m_facts(state.certificateCriteria())
        , m_searching(!state.searchQuery.isEmpty())
        , m_tagging(!state.selectedTags.isEmpty())
        , m_checkingFacts(!m_facts.isEmpty())
    {
        // A standard no content carries: no number matches it.
        if (state.selectedStandard)
            m_standard = m_values.knownStandard(*state.selectedStandard).value_or(noStandard);
        // For a single content it is cheaper to decide its own tags and facts when asked than
        // those of every distinct value.
        if (reach == OneContent)
            return;
        if (m_tagging) {
            for (const QStringList &tags : m_values.allTags())
                m_taggedByNumber.push_back(tagged(tags));
        }
        if (m_checkingFacts) {
            for (const CertificateFacts &facts : m_values.allFacts())
                m_factsByNumber.push_back(m_facts.matches(facts));
        }
    }

    bool searching() const { return m_searching; }

    // For a live slot only. textMatched counts only while a search or tag filter is on, so a
    // caller that does not search may pass false.
    bool passes(qsizetype slot, bool textMatched) const
    {
        const Entry &entry = m_entries[static_cast<std::size_t>(slot)];
        if (m_standard && entry.standard != *m_standard)
            return false;
        if ((m_searching || m_tagging) && !passesSearchAndTags(entry.tags, textMatched))
            return false;
        if (m_state.showRegisteredOnly && !entry.registered)
            return false;
        return !m_checkingFacts || factsPass(entry.facts);
    }

private:
    // Numbers are handed out from 0 upwards, so no entry carries this one and the filter keeps
    // nothing.
    static constexpr quint32 noStandard = std::numeric_limits<quint32>::max();

    bool tagged(const QStringList &tags) const
    {
        const auto carried = [&tags](const QString &tag) { return tags.contains(tag); };
        const QStringList &selected = m_state.selectedTags;
        // With a and b selected, a content tagged only a passes under "or" but not under "and".
        // The selection is not empty here, as this is asked only while tags are filtered.
        return m_state.useAndLogic ? std::all_of(selected.cbegin(), selected.cend(), carried)
                                   : std::any_of(selected.cbegin(), selected.cend(), carried);
    }

    bool factsPass(quint32 number) const
    {
        // An empty table means not decided in advance: a filled one has at least the item for
        // number 0.
        return m_factsByNumber.empty() ? m_facts.matches(m_values.facts(number)) : m_factsByNumber[number];
    }

    bool passesSearchAndTags(quint32 tags, bool textMatched) const
    {
        if (!m_tagging)
            return textMatched;
        const bool carries = m_taggedByNumber.empty() ? tagged(m_values.tags(tags)) : m_taggedByNumber[tags];
        if (!m_searching)
            return carries;
        // With both a search and tags, the flag chooses between either and both: a content whose
        // text matches but that lacks the tags passes only when it is set.
        return m_state.includeContentInTagFilter ? carries || textMatched : carries && textMatched;
    }

    const std::vector<Entry> &m_entries;
    const DistinctValues &m_values;
    const ContentFilterState &m_state;
    const CertificateFactsRule m_facts;
    const bool m_searching;
    const bool m_tagging;
    const bool m_checkingFacts;
    std::optional<quint32> m_standard;
    std::vector<char> m_taggedByNumber; // by tags number, when decided once per value
    std::vector<char> m_factsByNumber; // by facts number, likewise
};

ContentCollection::DistinctValues::DistinctValues()
    : m_tags(1)
    , m_facts(1)
    , m_standards(1)
{
    // Number 0 is the empty value in each table. Map and vector have to start out in step, since
    // numberIn() takes the size of the vector as the next number.
    m_tagsNumbers.insert({}, 0);
    // Three empty texts, not an empty list: factsNumber() makes its keys of three, and empty facts
    // would otherwise get a second number.
    m_factsNumbers.insert({ QString(), QString(), QString() }, 0);
    m_standardNumbers.insert({}, 0);
}

namespace {

// How the id look-up reads the id in a slot.
auto idsIn(const QList<PortableContent> &contents)
{
    return [&contents](qsizetype slot) -> const PackedUuid & { return contents.at(slot).packedId(); };
}

// The number of value among values, known by key; a value not yet there takes the next.
template <typename Key, typename Value>
quint32 numberIn(const Key &key, const Value &value, QHash<Key, quint32> &numbers, std::vector<Value> &values)
{
    const auto found = numbers.constFind(key);
    if (found != numbers.cend())
        return *found;
    // The number is the position in values: with three values there, the next gets 3. Numbers are
    // not given back when a content goes, so those held by other entries stay right.
    const auto number = static_cast<quint32>(values.size());
    values.push_back(value);
    numbers.insert(key, number);
    return number;
}

} // namespace

quint32 ContentCollection::DistinctValues::tagsNumber(const QStringList &tags)
{
    return numberIn(tags, tags, m_tagsNumbers, m_tags);
}

quint32 ContentCollection::DistinctValues::factsNumber(const CertificateFacts &facts)
{
    return numberIn(
        QStringList { facts.foldedType, facts.foldedIssuer, facts.date }, facts, m_factsNumbers, m_facts);
}

quint32 ContentCollection::DistinctValues::standardNumber(const QString &standard)
{
    return numberIn(standard, standard, m_standardNumbers, m_standards);
}

std::optional<quint32> ContentCollection::DistinctValues::knownStandard(const QString &standard) const
{
    // Only looks, unlike standardNumber(), so filtering by an unknown standard adds nothing to the
    // tables.
    const auto found = m_standardNumbers.constFind(standard);
    return found == m_standardNumbers.cend() ? std::nullopt : std::optional(*found);
}

// Works out what depends on the content alone and touches no shared table, which lets Prepared run
// it on several threads at once. The numbering is left to take(), which changes the tables and
// must run on one thread at a time.
ContentCollection::MadeEntry ContentCollection::makeEntry(const PortableContent &content)
{
    const Json data = content.standardData();
    const SearchableTexts texts = searchableTexts(content, data);
    const auto validUtf16 = [](const QString &text) { return QStringView(text).isValidUtf16(); };
    MadeEntry made;
    made.search = ContentSearchIndex::makeEntry(texts);
    // Broken UTF-16, such as a lone surrogate, does not survive the conversion to UTF-8, so the
    // index cannot answer for such a text. These contents are marked to be tested by
    // matchesSearch() instead.
    made.entry.searchedExactly
        = !(validUtf16(texts.contentHash) && std::all_of(texts.words.begin(), texts.words.end(), validUtf16));
    made.entry.createdAtMicros = content.createdAt().toMicrosSinceEpoch();
    made.entry.registered = content.rps() > 0;
    made.tags = certificateTags(data);
    made.facts = CertificateFacts::of(data);
    return made;
}

ContentCollection::Entry ContentCollection::take(
    MadeEntry &made, const QString &standard, DistinctValues &values, MenuCounts &menus)
{
    Entry entry = made.entry;
    entry.tags = values.tagsNumber(made.tags);
    entry.facts = values.factsNumber(made.facts);
    entry.standard = values.standardNumber(standard);
    menus.add(values.tags(entry.tags), standard);
    return entry;
}

ContentCollection::Prepared::Prepared(QList<PortableContent> contents)
    : m_contents(std::move(contents))
{
    const auto count = static_cast<std::size_t>(m_contents.size());
    m_entries.reserve(count);
    m_index.reserve(count);
    // The entries are made on every core, a batch at a time, so that the search texts waiting for
    // the index never amount to more than two batches'; the index and the tables take one batch in
    // order on this thread while the next is being made.
    constexpr std::size_t batchSize = 4096;
    constexpr std::size_t pieceSize = 256;
    struct Batch {
        std::vector<MadeEntry> made;
        std::vector<std::size_t> pieces;
    };
    // One batch is read while the other is being filled; they swap roles on each round.
    Batch batches[2];
    const auto startMaking = [&](std::size_t first, Batch &batch) {
        const std::size_t end = std::min(count, first + batchSize);
        batch.made.resize(end - first);
        batch.pieces.clear();
        // 5000 contents make a batch of 4096 in 16 pieces and one of 904 in 4. Each piece writes
        // only its own items of made, so the threads need no lock. The list of pieces lives in the
        // batch because map() works on it in place until it is finished.
        for (std::size_t piece = first; piece < end; piece += pieceSize)
            batch.pieces.push_back(piece);
        return QtConcurrent::map(batch.pieces, [this, &batch, first, end, pieceSize](std::size_t piece) {
            for (std::size_t i = piece; i < std::min(end, piece + pieceSize); ++i)
                batch.made[i - first] = makeEntry(m_contents.at(static_cast<qsizetype>(i)));
        });
    };
    QFuture<void> making = count > 0 ? startMaking(0, batches[0]) : QFuture<void>();
    // The batch being made fills the batches here: it is never left running, even when making
    // the one before threw.
    const auto finish = qScopeGuard([&making] {
        // waitForFinished() throws again what making an entry threw, and that must not leave a
        // guard that may be running during another exception. Declared after the batches, the
        // guard runs before they are destroyed.
        try {
            making.waitForFinished();
        } catch (...) {
        }
    });
    for (std::size_t first = 0, turn = 0; first < count; first += batchSize, turn ^= 1) {
        // Waits for the batch of this round and passes on its exception, if any. The other batch
        // was used up in the round before, so it can be filled again at once.
        making.waitForFinished();
        making
            = first + batchSize < count ? startMaking(first + batchSize, batches[turn ^ 1]) : QFuture<void>();
        for (std::size_t i = first; i < first + batches[turn].made.size(); ++i) {
            MadeEntry &one = batches[turn].made[i - first];
            m_index.append(one.search);
            m_entries.push_back(
                take(one, m_contents.at(static_cast<qsizetype>(i)).standardName(), m_values, m_menuCounts));
            m_exactlySearched += one.entry.searchedExactly ? 1 : 0;
        }
    }
    m_oldestFirst = oldestFirstOrder(m_entries);
    m_slotOf.reserve(m_contents.size(), idsIn(m_contents));
    // The first of two equal ids stays, as a scan from the front would find it.
    for (qsizetype slot = 0; slot < m_contents.size(); ++slot)
        m_slotOf.insert(slot, idsIn(m_contents));
}

// Builds the look-up anew from the live slots, front to back, so that the first of equal ids is
// the one found.
SlotsById ContentCollection::slotsById() const
{
    SlotsById firstSlots;
    firstSlots.reserve(size(), idsIn(m_contents));
    for (qsizetype slot = 0; slot < m_contents.size(); ++slot) {
        if (isLive(slot))
            firstSlots.insert(slot, idsIn(m_contents));
    }
    return firstSlots;
}

std::vector<qsizetype> ContentCollection::oldestFirstOrder(const std::vector<Entry> &entries)
{
    std::vector<qsizetype> order(entries.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    // Sorted newest first and then reversed, so that reading from the back keeps equal instants in
    // slot order. Instants 5, 9, 5 in slots 0, 1, 2 sort to 1, 0, 2 and are kept as 2, 0, 1. Dead
    // slots are included; readers skip them.
    std::stable_sort(order.begin(), order.end(), [&entries](qsizetype a, qsizetype b) {
        return entries[a].createdAtMicros > entries[b].createdAtMicros;
    });
    std::reverse(order.begin(), order.end());
    return order;
}

qsizetype ContentCollection::slotOf(qsizetype row) const
{
    // dead[i] - i counts the live slots before the i-th dead one; it never decreases.
    qsizetype below = 0;
    qsizetype count = static_cast<qsizetype>(m_deadSlots.size());
    // Finds how many dead slots lie before the row. With slots 1 and 3 dead, the differences are 1
    // and 2: row 1 passes only the first and gives slot 2, row 2 passes both and gives slot 4. The
    // row has to exist; nothing here checks it.
    while (count > 0) {
        const qsizetype half = count / 2;
        if (m_deadSlots[static_cast<std::size_t>(below + half)] - (below + half) <= row) {
            below += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    return row + below;
}

qsizetype ContentCollection::rowOf(qsizetype slot) const
{
    // Takes off the dead slots before this one: with 1 and 3 dead, slot 4 is row 2. Only
    // meaningful for a live slot.
    return slot - (std::lower_bound(m_deadSlots.begin(), m_deadSlots.end(), slot) - m_deadSlots.begin());
}

qsizetype ContentCollection::indexOf(const QString &id) const
{
    const qsizetype slot = m_slotOf.find(PackedUuid(id), idsIn(m_contents));
    return slot < 0 ? -1 : rowOf(slot);
}

QList<PortableContent> ContentCollection::contents() const
{
    // Without dead slots the list is shared, not copied item by item.
    if (m_deadSlots.empty())
        return m_contents;
    QList<PortableContent> live;
    live.reserve(size());
    for (qsizetype slot = 0; slot < m_contents.size(); ++slot) {
        if (isLive(slot))
            live.append(m_contents.at(slot));
    }
    return live;
}

void ContentCollection::reset(Prepared prepared)
{
    m_contents = std::move(prepared.m_contents);
    m_entries = std::move(prepared.m_entries);
    // Every prepared content is live, so slots and rows agree again. The dead slots and unused
    // value numbers gathered by earlier changes go with the old tables.
    m_live.assign(static_cast<std::size_t>(m_contents.size()), 1);
    m_deadSlots.clear();
    m_index = std::move(prepared.m_index);
    m_values = std::move(prepared.m_values);
    m_oldestFirst = std::move(prepared.m_oldestFirst);
    m_orderValid = true;
    m_slotOf = std::move(prepared.m_slotOf);
    m_menuCounts.tags.replaceWith(std::move(prepared.m_menuCounts.tags));
    m_menuCounts.standards.replaceWith(std::move(prepared.m_menuCounts.standards));
    m_exactlySearched = prepared.m_exactlySearched;
}

void ContentCollection::append(PortableContent content)
{
    const qsizetype slot = m_contents.size();
    // Made before the content is moved into the list. Each parallel table gets exactly one item,
    // and the id is entered last because the look-up reads it from m_contents.
    MadeEntry made = makeEntry(content);
    m_entries.push_back(take(made, content.standardName(), m_values, m_menuCounts));
    m_live.push_back(1);
    m_index.append(made.search);
    m_exactlySearched += m_entries.back().searchedExactly ? 1 : 0;
    m_contents.append(std::move(content));
    // The first of two equal ids stays, as a scan from the front would find it.
    m_slotOf.insert(slot, idsIn(m_contents));
    // The next ensureOrder() sorts every slot, this one included.
    if (!m_orderValid)
        return;
    // Keep the order without sorting again: newest first, after every content at least as new.
    const qint64 created = m_entries.back().createdAtMicros;
    // The new slot goes before those of the same instant, so read from the back it comes after
    // them, just as a full sort would place it: with 3, 5, 5 kept, a new 5 goes in at position 1.
    const auto at = std::partition_point(m_oldestFirst.begin(), m_oldestFirst.end(),
        [&](qsizetype s) { return m_entries[s].createdAtMicros < created; });
    m_oldestFirst.insert(at, slot);
}

void ContentCollection::replace(qsizetype row, PortableContent content)
{
    const qsizetype slot = slotOf(row);
    MadeEntry made = makeEntry(content);
    // Counted in before the old values are counted out, so that a value both carry never
    // disappears on the way.
    const Entry entry = take(made, content.standardName(), m_values, m_menuCounts);
    m_menuCounts.remove(m_values.tags(m_entries[slot].tags), m_contents.at(slot).standardName());
    // The sort waits until the order is next read, so a series of replacements costs only one.
    if (entry.createdAtMicros != m_entries[slot].createdAtMicros)
        m_orderValid = false;
    m_exactlySearched += (entry.searchedExactly ? 1 : 0) - (m_entries[slot].searchedExactly ? 1 : 0);
    m_entries[slot] = entry;
    // Compared before the move below, which overwrites the old id and empties the new content.
    const bool sameId = m_contents.at(slot).packedId() == content.packedId();
    m_contents[slot] = std::move(content);
    m_index.replace(slot, made.search);
    if (!sameId)
        m_slotOf = slotsById(); // the set is keyed by the ids the slots hold
}

void ContentCollection::remove(qsizetype row)
{
    const qsizetype slot = slotOf(row);
    Entry &entry = m_entries[slot];
    m_menuCounts.remove(m_values.tags(entry.tags), m_contents.at(slot).standardName());
    m_exactlySearched -= entry.searchedExactly ? 1 : 0;
    // The look-up holds each id once, so with equal ids it is smaller than the number of live
    // contents. This is asked before the slot is marked dead, and the id is taken out while
    // m_contents still holds it.
    const bool idsDistinct = m_slotOf.size() == size();
    if (idsDistinct)
        m_slotOf.remove(m_contents.at(slot).packedId(), idsIn(m_contents));
    // The slot stays, holding only its creation instant for the kept order.
    entry = Entry { entry.createdAtMicros };
    m_contents[slot] = PortableContent();
    m_live[static_cast<std::size_t>(slot)] = 0;
    // Kept in ascending order, which the binary searches of slotOf() and rowOf() rely on.
    m_deadSlots.insert(std::upper_bound(m_deadSlots.begin(), m_deadSlots.end(), slot), slot);
    m_index.remove(slot);
    if (!idsDistinct)
        m_slotOf = slotsById(); // another content may carry the same id and become the one found
}

// Called by const methods but writes the kept order, so such calls must not run on several threads
// at once.
void ContentCollection::ensureOrder() const
{
    if (m_orderValid)
        return;
    m_oldestFirst = oldestFirstOrder(m_entries);
    m_orderValid = true;
}

std::vector<qsizetype> ContentCollection::newestFirst() const
{
    ensureOrder();
    std::vector<qsizetype> rows;
    rows.reserve(static_cast<std::size_t>(size()));
    for (auto slot = m_oldestFirst.rbegin(); slot != m_oldestFirst.rend(); ++slot) {
        if (isLive(*slot))
            rows.push_back(rowOf(*slot));
    }
    return rows;
}

std::vector<char> ContentCollection::textMatches(const QString &query) const
{
    const QString lowerQuery = query.toLower();
    std::vector<char> matched(static_cast<std::size_t>(m_contents.size()), 0);
    // The index holds UTF-8, so a query that is not valid UTF-16, or that contains a null
    // character, is tested against each live content instead.
    const bool indexable = QStringView(lowerQuery).isValidUtf16() && !lowerQuery.contains(QChar(u'\0'));
    if (indexable)
        m_index.markMatches(lowerQuery.toStdString(), matched);
    if (indexable && m_exactlySearched == 0)
        return matched;
    for (qsizetype slot = 0; slot < m_contents.size(); ++slot) {
        // Overwrites what the index said about a slot it cannot answer for, whether it was marked
        // or not.
        if (isLive(slot) && (!indexable || m_entries[slot].searchedExactly))
            matched[slot] = matchesSearch(m_contents.at(slot), query); // the rule the index stands in for
    }
    return matched;
}

// The decision of textMatches() for a single slot. The two have to follow the same rule, or
// passes() and filterSlots() would disagree about a content.
bool ContentCollection::textMatchesAt(qsizetype slot, const QString &query) const
{
    const QString lowerQuery = query.toLower();
    const bool indexable = QStringView(lowerQuery).isValidUtf16() && !lowerQuery.contains(QChar(u'\0'));
    if (!indexable || m_entries[slot].searchedExactly)
        return matchesSearch(m_contents.at(slot), query);
    return m_index.matches(slot, lowerQuery.toStdString());
}

QList<qsizetype> ContentCollection::filterSlots(const ContentFilterState &state) const
{
    ensureOrder();
    QList<qsizetype> kept;
    if (!state.hasActiveFilters()) {
        kept.reserve(size());
        for (auto slot = m_oldestFirst.rbegin(); slot != m_oldestFirst.rend(); ++slot) {
            if (isLive(*slot))
                kept.append(*slot);
        }
        return kept;
    }
    const Rule rule(*this, state, Rule::ManyContents);
    // Decided in slot order, a sequential pass over the entries, then read in the creation
    // order, which visits the slots at random: one byte each instead of a whole entry.
    std::vector<char> passed = rule.searching()
        ? textMatches(state.searchQuery)
        : std::vector<char>(static_cast<std::size_t>(m_contents.size()), 0);
    qsizetype count = 0;
    for (qsizetype slot = 0; slot < m_contents.size(); ++slot) {
        char &decided = passed[static_cast<std::size_t>(slot)];
        // The byte goes in as the text match and comes out as the verdict, 0 or 1, so adding it up
        // counts the slots kept. Dead slots become 0 here, which is why the loop below need not
        // ask isLive().
        decided = isLive(slot) && rule.passes(slot, decided != 0);
        count += decided;
    }
    kept.reserve(count);
    for (auto slot = m_oldestFirst.rbegin(); slot != m_oldestFirst.rend(); ++slot) {
        if (passed[static_cast<std::size_t>(*slot)])
            kept.append(*slot);
    }
    return kept;
}

// Gives for one live slot the answer filterSlots() would, without going through the others.
bool ContentCollection::passes(qsizetype slot, const ContentFilterState &state) const
{
    if (!state.hasActiveFilters())
        return true;
    const Rule rule(*this, state, Rule::OneContent);
    return rule.passes(slot, rule.searching() && textMatchesAt(slot, state.searchQuery));
}

QList<qsizetype> ContentCollection::filter(const ContentFilterState &state) const
{
    QList<qsizetype> rows = filterSlots(state);
    // Slots become rows in place; with no dead slots the two are the same number.
    if (!m_deadSlots.empty()) {
        for (qsizetype &slot : rows)
            slot = rowOf(slot);
    }
    return rows;
}

} // namespace vexo
