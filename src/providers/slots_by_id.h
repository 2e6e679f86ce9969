#pragma once

#include "models/portable_content.h"

#include <QList>

#include <vector>

namespace vexo {

// The slot holding each id among a list of contents: a hashed set of slot numbers, open
// addressing with linear probing, whose keys are the ids the contents themselves carry. A
// million certificates keep it at 4 bytes a bucket, under 17 bytes each, where a hash of copied
// ids costs over 50. Every call is given the contents the slots index.
class SlotsById {
public:
    // Room for that many ids without growing.
    void reserve(qsizetype count, const QList<PortableContent> &contents);
    // Adds the slot, unless a slot with the same id is there already (it stays). Whether added.
    bool insert(qsizetype slot, const QList<PortableContent> &contents);
    // The slot of that id, or -1.
    qsizetype find(const PackedUuid &id, const QList<PortableContent> &contents) const;
    // Removes the slot of that id, if any; the contents still hold every id the set holds.
    void remove(const PackedUuid &id, const QList<PortableContent> &contents);
    qsizetype size() const { return m_size; }

private:
    static constexpr quint32 empty = 0xffffffff;

    std::size_t home(const PackedUuid &id) const;
    // The bucket of that id, or the empty bucket where it would go.
    std::size_t bucketOf(const PackedUuid &id, const QList<PortableContent> &contents) const;
    void rehash(std::size_t buckets, const QList<PortableContent> &contents);

    std::vector<quint32> m_buckets; // a power of two of them, at most half full
    qsizetype m_size = 0;
    std::size_t m_seed = 0;
};

} // namespace vexo
