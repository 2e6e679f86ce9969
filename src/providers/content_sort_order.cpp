/*
 * Sorts the collection's live slots on a pool thread, then keeps that order current one slot at a
 * time. A new sort, a reset, and an addition or replacement that finds no rule in place go through
 * invalidate, which raises the generation; landed accepts a result only if the generation is still
 * the one start noted. An accepted result fills m_positions and m_placing together, and from then
 * on the binary search in placeIn serves insertions, removals and lookups. For the creation time
 * both stay empty, and the same search compares instants read from the collection.
 */
#include "content_sort_order.h"

#include "content_collection.h"

#include <QLocale>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace vexo {

ContentSortOrder::ContentSortOrder(const ContentCollection &collection, QObject *parent)
    : QObject(parent)
    , m_collection(collection)
{
    connect(&m_watcher, &QFutureWatcher<std::vector<int>>::finished, this, &ContentSortOrder::landed);
}

void ContentSortOrder::setSort(ContentSortKey key, Qt::SortOrder order)
{
    if (key == m_key && order == m_order)
        return;
    m_key = key;
    m_order = order;
    // Between two keys that keep positions, the old ones stay for arrange to use until landed
    // replaces them.
    if (!keepsPositions())
        m_positions.clear();
    invalidate();
}

void ContentSortOrder::invalidate()
{
    m_placing.reset();
    ++m_generation;
    // A run in progress is not interrupted: landed sees the newer generation and starts again, so
    // ten changes during one run cost one further run, not ten.
    if (!m_running && keepsPositions())
        start();
}

void ContentSortOrder::start()
{
    m_startedAt = m_generation;
    m_sortingLocale = QLocale();
    setRunning(true);
    // The collection's list is shared, not copied: the store replaces records, never edits them.
    m_watcher.setFuture(
        QtConcurrent::run([bySlot = m_collection.slotContents(), dead = m_collection.deadSlots(), key = m_key,
                              order = m_order, locale = m_sortingLocale] {
            // This runs on the pool thread and reads only the captured values, not the object's
            // members. Sorting numbers the live contents without gaps, so slotOf leads back to the
            // slots: of slots 0 to 4 with 1 and 3 dead, live holds 0, 2 and 4, and sorted position
            // 1 becomes slot 2.
            QList<PortableContent> live;
            std::vector<int> slotOf;
            live.reserve(bySlot.size() - static_cast<qsizetype>(dead.size()));
            slotOf.reserve(static_cast<std::size_t>(live.capacity()));
            auto nextDead = dead.begin();
            for (qsizetype slot = 0; slot < bySlot.size(); ++slot) {
                // A single step through both sequences, which relies on the dead slots coming in
                // ascending order.
                if (nextDead != dead.end() && *nextDead == slot) {
                    ++nextDead;
                    continue;
                }
                live.append(bySlot.at(slot));
                slotOf.push_back(static_cast<int>(slot));
            }
            const QList<qsizetype> sorted = sortedPositions(live, key, order, locale);
            std::vector<int> ordered;
            ordered.reserve(static_cast<std::size_t>(sorted.size()));
            for (const qsizetype position : sorted)
                ordered.push_back(slotOf[static_cast<std::size_t>(position)]);
            return ordered;
        }));
}

void ContentSortOrder::landed()
{
    if (m_startedAt != m_generation) {
        // Something changed while it ran: the result describes a collection that is gone.
        if (keepsPositions()) {
            // The running flag stays set across the restart, so sortingChanged is not emitted in
            // between.
            start();
            return;
        }
        setRunning(false);
        return;
    }
    m_positions = m_watcher.result();
    // Certificates removed while it ran leave their slots dead.
    std::erase_if(m_positions, [this](int slot) { return !m_collection.isLive(slot); });
    // The equal generations mean that key and order are still those the run was given, so later
    // single placements follow the rule that produced m_positions.
    m_placing.emplace(m_key, m_order, m_sortingLocale);
    setRunning(false);
    emit orderChanged();
}

void ContentSortOrder::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    emit sortingChanged();
}

void ContentSortOrder::collectionReset()
{
    m_positions.clear();
    invalidate();
}

template <typename Ordered> auto ContentSortOrder::placeIn(const Ordered &ordered, qsizetype slot) const
{
    if (!keepsPositions()) {
        // The creation order: newest first, equal instants in slot order; reversed when ascending.
        const qint64 created = m_collection.createdAtMicros(slot);
        const bool ascending = m_order == Qt::AscendingOrder;
        // Newest first, slot 7 created at 20 among slots 9 (at 30), 4 (at 20) and 2 (at 10) gives
        // index 2: slot 4 shares the instant but has the lower number, so it stays ahead.
        return std::partition_point(ordered.begin(), ordered.end(), [&](qsizetype other) {
            const qint64 otherCreated = m_collection.createdAtMicros(other);
            if (otherCreated != created)
                return ascending ? otherCreated < created : otherCreated > created;
            return ascending ? other > slot : other < slot;
        });
    }
    // Needs a rule in place: callers check m_placing or placesSingly first.
    const ContentOrder &order = *m_placing;
    const ContentOrder::Item placed = order.item(m_collection.inSlot(slot), slot);
    // Only the certificates probed get a collation key: log2(n) of them.
    return std::partition_point(ordered.begin(), ordered.end(),
        [&](qsizetype other) { return order.before(order.item(m_collection.inSlot(other), other), placed); });
}

void ContentSortOrder::slotAdded(qsizetype slot)
{
    if (!m_placing)
        invalidate();
    else
        place(slot);
}

void ContentSortOrder::slotReplaced(qsizetype slot)
{
    if (!m_placing) {
        invalidate();
        return;
    }
    // A linear search, because the slot stands where its earlier record put it and a binary search
    // by the present record could miss it.
    std::erase(m_positions, static_cast<int>(slot));
    place(slot);
}

void ContentSortOrder::slotRemoving(qsizetype slot)
{
    if (!m_placing) {
        std::erase(m_positions, static_cast<int>(slot));
        return;
    }
    // The record must still be in its slot here, since the search compares by it.
    const auto at = placeIn(m_positions, slot);
    if (at != m_positions.end() && *at == slot)
        m_positions.erase(at);
}

void ContentSortOrder::place(qsizetype slot)
{
    m_positions.insert(placeIn(m_positions, slot), static_cast<int>(slot));
}

qsizetype ContentSortOrder::placeAmong(const QList<qsizetype> &ordered, qsizetype slot) const
{
    return placeIn(ordered, slot) - ordered.begin();
}

qsizetype ContentSortOrder::find(const QList<qsizetype> &ordered, qsizetype slot) const
{
    const auto at = placeIn(ordered, slot);
    // A slot does not go before itself, so when it is in the list the partition point is the slot
    // itself; any other slot there, or the end, means it is absent.
    return at != ordered.end() && *at == slot ? at - ordered.begin() : -1;
}

QList<qsizetype> ContentSortOrder::arrange(QList<qsizetype> newestFirst) const
{
    if (!keepsPositions()) {
        if (m_order == Qt::AscendingOrder)
            std::reverse(newestFirst.begin(), newestFirst.end());
        return newestFirst;
    }
    // One pass over the whole order instead of a sort of the accepted ones.
    std::vector<char> wanted(static_cast<std::size_t>(m_collection.slotCount()), 0);
    // The values index the flags unchecked, so each must be below slotCount.
    for (const qsizetype position : newestFirst)
        wanted[static_cast<std::size_t>(position)] = 1;
    QList<qsizetype> arranged;
    arranged.reserve(newestFirst.size());
    for (const int position : m_positions) {
        const auto at = static_cast<std::size_t>(position);
        if (at < wanted.size() && wanted[at]) {
            // Clearing the flag leaves set only the slots the order does not know, for the loop
            // below. With positions 4, 0, 2 and accepted slots 5, 4, 2, this pass yields 4, 2 and
            // the next one adds 5.
            wanted[at] = 0;
            arranged.append(position);
        }
    }
    for (const qsizetype position : newestFirst) {
        if (wanted[static_cast<std::size_t>(position)])
            arranged.append(position);
    }
    return arranged;
}

} // namespace vexo
