#pragma once

#include "utils/packed_text.h"

#include <QHashFunctions>

#include <bit>
#include <vector>

namespace vexo {

// The slot holding each id among a sequence of records: a hashed set of slot numbers, open
// addressing with linear probing, whose keys are the ids the records themselves carry. A million
// certificates keep it at 4 bytes a bucket, under 17 bytes each, where a hash of copied ids costs
// over 50. Every call is given idAt, the id of the record in a slot; the set holds only slots
// whose records are there and keep the id they had when added.
class SlotsById {
public:
    // Room for that many ids without growing.
    template <typename IdAt> void reserve(qsizetype count, const IdAt &idAt)
    {
        if (bucketsFor(count) > m_buckets.size())
            rehash(bucketsFor(count), idAt);
    }

    // Adds the slot, unless a slot with the same id is there already (it stays). Whether added.
    template <typename IdAt> bool insert(qsizetype slot, const IdAt &idAt)
    {
        reserve(m_size + 1, idAt);
        const std::size_t at = bucketOf(idAt(slot), idAt);
        if (m_buckets[at] != empty)
            return false;
        m_buckets[at] = static_cast<quint32>(slot);
        ++m_size;
        return true;
    }

    // The slot of that id, or -1.
    template <typename IdAt> qsizetype find(const PackedUuid &id, const IdAt &idAt) const
    {
        if (m_buckets.empty())
            return -1;
        const quint32 slot = m_buckets[bucketOf(id, idAt)];
        return slot == empty ? qsizetype(-1) : qsizetype(slot);
    }

    // Removes the slot of that id, if any.
    template <typename IdAt> void remove(const PackedUuid &id, const IdAt &idAt)
    {
        if (m_buckets.empty())
            return;
        const std::size_t mask = m_buckets.size() - 1;
        std::size_t hole = bucketOf(id, idAt);
        if (m_buckets[hole] == empty)
            return;
        --m_size;
        // Later buckets of the same run move back into the hole when their home is not between
        // the hole and them, so that every id stays reachable from its home without markers.
        for (std::size_t at = (hole + 1) & mask; m_buckets[at] != empty; at = (at + 1) & mask) {
            const std::size_t wanted = home(idAt(m_buckets[at]));
            if (((at - wanted) & mask) >= ((at - hole) & mask)) {
                m_buckets[hole] = m_buckets[at];
                hole = at;
            }
        }
        m_buckets[hole] = empty;
    }

    qsizetype size() const { return m_size; }

private:
    static constexpr quint32 empty = 0xffffffff;

    // At most half full, so that a look-up that misses probes about two buckets.
    static std::size_t bucketsFor(qsizetype count)
    {
        return std::bit_ceil(std::max<std::size_t>(16, 2 * static_cast<std::size_t>(count)));
    }

    std::size_t home(const PackedUuid &id) const { return qHash(id, m_seed) & (m_buckets.size() - 1); }

    // The bucket of that id, or the empty bucket where it would go.
    template <typename IdAt> std::size_t bucketOf(const PackedUuid &id, const IdAt &idAt) const
    {
        const std::size_t mask = m_buckets.size() - 1;
        std::size_t at = home(id);
        while (m_buckets[at] != empty && idAt(m_buckets[at]) != id)
            at = (at + 1) & mask;
        return at;
    }

    template <typename IdAt> void rehash(std::size_t buckets, const IdAt &idAt)
    {
        std::vector<quint32> held;
        held.reserve(static_cast<std::size_t>(m_size));
        for (const quint32 slot : m_buckets) {
            if (slot != empty)
                held.push_back(slot);
        }
        // Seeded per run, as Qt's own hashes are: ids come from files anyone may write.
        if (m_buckets.empty())
            m_seed = QHashSeed::globalSeed();
        m_buckets.assign(buckets, empty);
        for (const quint32 slot : held)
            m_buckets[bucketOf(idAt(slot), idAt)] = slot;
    }

    std::vector<quint32> m_buckets; // a power of two of them, at most half full
    qsizetype m_size = 0;
    std::size_t m_seed = 0;
};

} // namespace vexo
