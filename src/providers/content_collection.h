#pragma once

#include "content_filter_state.h"
#include "content_search_index.h"
#include "models/certificate_filter.h"
#include "models/content_tags.h"
#include "models/portable_content.h"
#include "value_counts.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace vexo {

// The window's certificates in the store's order (the order they arrived in, new ones last), with
// what filtering needs prepared once per content (lower-cased search text, tags, type, folded
// issuer, certificate date, creation instant)
// and kept up to date on every change, so that a keystroke costs one pass over flat memory. The
// order never changes under its readers: positions are those of contents(), and the newest-first
// order lives beside it as an index. Every result is exactly what filtering the plain list would
// give.
class ContentCollection {
    struct Entry {
        bool searchedExactly = false; // fields that are not valid UTF-16 skip the UTF-8 index
        QStringList tags;
        CertificateFacts facts;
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
    void append(PortableContent content);
    void replace(qsizetype position, PortableContent content);
    void remove(qsizetype position);

    // Every position, newest first; equal instants keep the collection's order.
    const std::vector<qsizetype> &newestFirst() const;
    // The positions of the contents that pass the filter, newest first.
    QList<qsizetype> filter(const ContentFilterState &state) const;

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
    std::vector<char> textMatches(const QString &query) const;
    // Sorts again lazily after a replacement changed a creation instant.
    void ensureOrder() const;
    static QHash<QString, qsizetype> positionsById(const QList<PortableContent> &contents);

    QList<PortableContent> m_contents;
    std::vector<Entry> m_entries; // parallel to m_contents
    ContentSearchIndex m_index;
    mutable std::vector<qsizetype> m_newestFirst; // positions, newest first; stable among equal instants
    mutable bool m_orderValid = true;
    QHash<QString, qsizetype> m_positionOf;
    MenuCounts m_menuCounts;
};

} // namespace vexo
