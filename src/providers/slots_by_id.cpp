#include "slots_by_id.h"

#include <QHashFunctions>

#include <bit>

namespace vexo {

namespace {

// At most half full, so that a look-up that misses probes about two buckets.
std::size_t bucketsFor(qsizetype count)
{
    return std::bit_ceil(std::max<std::size_t>(16, 2 * static_cast<std::size_t>(count)));
}

} // namespace

std::size_t SlotsById::home(const PackedUuid &id) const
{
    // Seeded per run, as Qt's own hashes are: ids come from files anyone may write.
    return qHash(id, m_seed) & (m_buckets.size() - 1);
}

std::size_t SlotsById::bucketOf(const PackedUuid &id, const QList<PortableContent> &contents) const
{
    const std::size_t mask = m_buckets.size() - 1;
    std::size_t at = home(id);
    while (m_buckets[at] != empty && contents.at(m_buckets[at]).packedId() != id)
        at = (at + 1) & mask;
    return at;
}

void SlotsById::rehash(std::size_t buckets, const QList<PortableContent> &contents)
{
    std::vector<quint32> held;
    held.reserve(static_cast<std::size_t>(m_size));
    for (const quint32 slot : m_buckets) {
        if (slot != empty)
            held.push_back(slot);
    }
    if (m_buckets.empty())
        m_seed = QHashSeed::globalSeed();
    m_buckets.assign(buckets, empty);
    for (const quint32 slot : held)
        m_buckets[bucketOf(contents.at(slot).packedId(), contents)] = slot;
}

void SlotsById::reserve(qsizetype count, const QList<PortableContent> &contents)
{
    if (bucketsFor(count) > m_buckets.size())
        rehash(bucketsFor(count), contents);
}

bool SlotsById::insert(qsizetype slot, const QList<PortableContent> &contents)
{
    reserve(m_size + 1, contents);
    const std::size_t at = bucketOf(contents.at(slot).packedId(), contents);
    if (m_buckets[at] != empty)
        return false;
    m_buckets[at] = static_cast<quint32>(slot);
    ++m_size;
    return true;
}

qsizetype SlotsById::find(const PackedUuid &id, const QList<PortableContent> &contents) const
{
    if (m_buckets.empty())
        return -1;
    const quint32 slot = m_buckets[bucketOf(id, contents)];
    return slot == empty ? qsizetype(-1) : qsizetype(slot);
}

void SlotsById::remove(const PackedUuid &id, const QList<PortableContent> &contents)
{
    if (m_buckets.empty())
        return;
    const std::size_t mask = m_buckets.size() - 1;
    std::size_t hole = bucketOf(id, contents);
    if (m_buckets[hole] == empty)
        return;
    --m_size;
    // Later buckets of the same run move back into the hole when their home is not between the
    // hole and them, so that every id stays reachable from its home without markers.
    for (std::size_t at = (hole + 1) & mask; m_buckets[at] != empty; at = (at + 1) & mask) {
        const std::size_t wanted = home(contents.at(m_buckets[at]).packedId());
        if (((at - wanted) & mask) >= ((at - hole) & mask)) {
            m_buckets[hole] = m_buckets[at];
            hole = at;
        }
    }
    m_buckets[hole] = empty;
}

} // namespace vexo
