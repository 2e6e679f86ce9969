#pragma once

#include "content_search_index.h"
#include "value_counts.h"
#include "models/content_tags.h"
#include "models/portable_content.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vexo {

// What the content list filters by.
struct ContentFilterState {
    QString searchQuery;
    std::optional<QString> selectedStandard;
    bool showRegisteredOnly = false;
    QStringList selectedTags;
    bool useAndLogic = false;
    bool includeContentInTagFilter = true; // "Unified": search and tags combine as a union

    // Whether any filter step runs (the logic and "Unified" flags alone filter nothing).
    bool hasActiveFilters() const
    {
        return !searchQuery.isEmpty() || selectedStandard || showRegisteredOnly || !selectedTags.isEmpty();
    }
};

// The collection of contents with what filtering needs prepared once per content (lower-cased
// search text, tags, creation instant) and kept up to date on every change, so that a keystroke
// costs one pass over flat memory. Positions are those of contents(); every result is exactly
// what filtering the plain list would give.
class ContentCollection {
    struct Entry {
        bool searchedExactly = false; // fields that are not valid UTF-16 skip the UTF-8 index
        QStringList tags;
        qint64 createdAtMicros = 0;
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
        std::vector<qsizetype> m_newestFirst;
        QHash<QString, qsizetype> m_positionOf;
        MenuCounts m_menuCounts;
    };

    const QList<PortableContent> &contents() const { return m_contents; }
    qsizetype size() const { return m_contents.size(); }
    const PortableContent &at(qsizetype position) const { return m_contents.at(position); }
    // The tags of the content at that position, as its certificate data carries them.
    const QStringList &tagsAt(qsizetype position) const { return m_entries[position].tags; }
    // The position holding that id, or -1. A hashed look-up.
    qsizetype indexOf(const QString &id) const { return m_positionOf.value(id, -1); }

    void reset(Prepared prepared);
    void append(PortableContent content) { insert(size(), std::move(content)); }
    // Puts the content at that position; the contents from there on move one place up.
    void insert(qsizetype position, PortableContent content);
    void replace(qsizetype position, PortableContent content);
    void remove(qsizetype position);

    // Where inserting that content keeps the collection in newest-first order: after every
    // content at least as new. The end when the collection is not in that order.
    qsizetype newestFirstPlace(const PortableContent &content);
    // Puts the collection itself in newest-first order, as an unfiltered view does.
    void putNewestFirst();
    // Whether filter(state) will put the collection itself in newest-first order first.
    bool filterReorders(const ContentFilterState &state);
    // The positions of the contents that pass the filter, newest first. With no filter step
    // active the collection itself is put into that order first (the order a CSV export of a
    // selection follows), and the result is every position in turn; newPositionOf then tells
    // where each content went.
    QList<qsizetype> filter(const ContentFilterState &state, std::vector<qsizetype> *newPositionOf = nullptr);

    // Distinct tags and standard names of the whole collection, sorted by UTF-16 code units.
    // Kept as counts, so that reading them does not go over the collection.
    QStringList availableTags() const { return m_menuCounts.tags.values(); }
    QStringList availableStandards() const { return m_menuCounts.standards.values(); }
    // Move exactly when the list of the same name changes.
    quint64 availableTagsRevision() const { return m_menuCounts.tags.revision(); }
    quint64 availableStandardsRevision() const { return m_menuCounts.standards.revision(); }

private:
    // The entry of a content; search receives its texts for the search index.
    static Entry makeEntry(const PortableContent &content, ContentSearchIndex::Entry &search);
    static std::vector<qsizetype> newestFirstOrder(const std::vector<Entry> &entries);
    std::vector<char> textMatches(const QString &query);
    void ensureOrder();
    std::vector<qsizetype> sortCollectionNewestFirst();
    static QHash<QString, qsizetype> positionsById(const QList<PortableContent> &contents);

    QList<PortableContent> m_contents;
    std::vector<Entry> m_entries; // parallel to m_contents
    ContentSearchIndex m_index;
    std::vector<qsizetype> m_newestFirst; // positions, newest first; stable among equal instants
    bool m_orderValid = true;
    bool m_inOrder = true; // m_newestFirst is 0, 1, 2, ...
    QHash<QString, qsizetype> m_positionOf;
    MenuCounts m_menuCounts;
};

} // namespace vexo
