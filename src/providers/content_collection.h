#pragma once

#include "content_filter_state.h"
#include "content_search_index.h"
#include "models/certificate_filter.h"
#include "models/content_tags.h"
#include "models/portable_content.h"
#include "utils/slots_by_id.h"
#include "value_counts.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vexo {

// The window's certificates in the store's order (the order they arrived in, new ones last), with
// what filtering needs prepared once per content (lower-cased search text, tags, type, folded
// issuer, certificate date, creation instant)
// and kept up to date on every change, so that a keystroke costs one pass over flat memory. Every
// result is exactly what filtering the plain list would give.
//
// Rows are the positions of the live contents, as the list model shows them. Underneath, each
// content has a slot that never moves until the next reset: a removed content leaves its slot
// dead, so that a removal shifts nothing, and the kept orders, the search index and the id
// look-up, all held in slots, stay as they are. A row and its slot convert into each other by a
// binary search over the dead slots.
class ContentCollection {
    // What filtering needs of a content beside its search texts: small, as there is one per
    // content, and all of it here, so that a filter over a million never reads the records; its
    // tags, facts and standard are numbers in the collection's tables of distinct values.
    struct Entry {
        qint64 createdAtMicros = 0; // kept for a dead slot too: the creation order holds it
        quint32 tags = 0;
        quint32 facts = 0;
        quint32 standard = 0;
        bool searchedExactly = false; // fields that are not valid UTF-16 skip the UTF-8 index
        bool registered = false;
    };

    // An entry as it is made from a content, on any thread, before the tables number its values.
    struct MadeEntry {
        Entry entry;
        QStringList tags;
        CertificateFacts facts;
        ContentSearchIndex::Entry search;
    };

    // Most certificates carry one of a few tag lists, types, dates, issuers and standards: each
    // distinct one is kept once, so that a filter decides each once. Number 0 is the empty value.
    // Values stay until the next reset.
    class DistinctValues {
    public:
        DistinctValues();
        quint32 tagsNumber(const QStringList &tags);
        quint32 factsNumber(const CertificateFacts &facts);
        quint32 standardNumber(const QString &standard);
        // The number of a standard some content carried, if any did.
        std::optional<quint32> knownStandard(const QString &standard) const;
        const QStringList &tags(quint32 number) const { return m_tags[number]; }
        const CertificateFacts &facts(quint32 number) const { return m_facts[number]; }
        const std::vector<QStringList> &allTags() const { return m_tags; }
        const std::vector<CertificateFacts> &allFacts() const { return m_facts; }

    private:
        std::vector<QStringList> m_tags;
        QHash<QStringList, quint32> m_tagsNumbers;
        std::vector<CertificateFacts> m_facts;
        QHash<QStringList, quint32> m_factsNumbers; // keyed by type, issuer and date
        std::vector<QString> m_standards;
        QHash<QString, quint32> m_standardNumbers;
    };

    // The values the filter menus offer, counted over the contents.
    struct MenuCounts {
        ValueCounts tags;
        ValueCounts standards;
        void add(const QStringList &contentTags, const QString &standard);
        void remove(const QStringList &contentTags, const QString &standard);
    };

public:
    // Contents with their search data made ready, on any thread (the store thread does it for
    // whole lists, so the window's thread only takes them over).
    class Prepared {
    public:
        explicit Prepared(QList<PortableContent> contents = {});

    private:
        friend class ContentCollection;
        QList<PortableContent> m_contents;
        std::vector<Entry> m_entries;
        ContentSearchIndex m_index;
        DistinctValues m_values;
        std::vector<qsizetype> m_oldestFirst;
        SlotsById m_slotOf;
        MenuCounts m_menuCounts;
        qsizetype m_exactlySearched = 0;
    };

    // --- rows
    qsizetype size() const { return m_contents.size() - static_cast<qsizetype>(m_deadSlots.size()); }
    const PortableContent &at(qsizetype row) const { return m_contents.at(slotOf(row)); }
    // The tags of the content in that row, as its certificate data carries them.
    const QStringList &tagsAt(qsizetype row) const { return m_values.tags(m_entries[slotOf(row)].tags); }
    // The row holding that id, or -1. A hashed look-up.
    qsizetype indexOf(const QString &id) const;
    // The contents in row order.
    QList<PortableContent> contents() const;

    void reset(Prepared prepared);
    void append(PortableContent content);
    void replace(qsizetype row, PortableContent content);
    void remove(qsizetype row);

    // Every row, newest first; equal instants keep the collection's order.
    std::vector<qsizetype> newestFirst() const;
    // The rows of the contents that pass the filter, newest first.
    QList<qsizetype> filter(const ContentFilterState &state) const;

    // --- slots
    qsizetype slotCount() const { return m_contents.size(); }
    qsizetype slotOf(qsizetype row) const;
    qsizetype rowOf(qsizetype slot) const;
    bool isLive(qsizetype slot) const { return m_live[static_cast<std::size_t>(slot)] != 0; }
    // The content of a live slot; a dead slot holds an empty record.
    const PortableContent &inSlot(qsizetype slot) const { return m_contents.at(slot); }
    qint64 createdAtMicros(qsizetype slot) const { return m_entries[slot].createdAtMicros; }
    // Every slot's content, the dead ones empty, and the dead slots in increasing order.
    const QList<PortableContent> &slotContents() const { return m_contents; }
    const std::vector<qsizetype> &deadSlots() const { return m_deadSlots; }
    // The slots of the contents that pass the filter, newest first.
    QList<qsizetype> filterSlots(const ContentFilterState &state) const;
    // Whether the content of that live slot passes, as filterSlots decides it.
    bool passes(qsizetype slot, const ContentFilterState &state) const;

    // Distinct tags and standard names of the whole collection, sorted by UTF-16 code units.
    // Kept as counts, so that reading them does not go over the collection.
    QStringList availableTags() const { return m_menuCounts.tags.values(); }
    QStringList availableStandards() const { return m_menuCounts.standards.values(); }
    // Move exactly when the list of the same name changes.
    quint64 availableTagsRevision() const { return m_menuCounts.tags.revision(); }
    quint64 availableStandardsRevision() const { return m_menuCounts.standards.revision(); }

private:
    // What the filter decides for one content, once the text search has been decided.
    class Rule;

    static MadeEntry makeEntry(const PortableContent &content);
    // The entry numbered in values, counted in the menus.
    static Entry take(MadeEntry &made, const QString &standard, DistinctValues &values, MenuCounts &menus);
    static std::vector<qsizetype> oldestFirstOrder(const std::vector<Entry> &entries);
    std::vector<char> textMatches(const QString &query) const;
    bool textMatchesAt(qsizetype slot, const QString &query) const;
    // Sorts again lazily after a replacement changed a creation instant.
    void ensureOrder() const;
    // The first live slot of each id, as a scan from the front would find it.
    SlotsById slotsById() const;

    QList<PortableContent> m_contents; // by slot
    std::vector<Entry> m_entries; // by slot
    std::vector<char> m_live; // by slot
    std::vector<qsizetype> m_deadSlots; // increasing
    ContentSearchIndex m_index;
    DistinctValues m_values;
    // Slots, oldest first, and among equal instants the later slot first: read backwards, the
    // newest-first order, which a new content joins at the end.
    mutable std::vector<qsizetype> m_oldestFirst;
    mutable bool m_orderValid = true;
    SlotsById m_slotOf;
    MenuCounts m_menuCounts;
    qsizetype m_exactlySearched = 0; // live entries that are searchedExactly
};

} // namespace vexo
