/*
 * Keeps the contents' positions in the chosen order: a full sort runs on a pool thread, and later
 * single changes are fitted in by binary search. Whatever makes the order stale raises
 * m_generation; start notes the number it began with, and landed accepts a result only if that
 * number is still current. m_placing is set only while m_positions comes from an accepted sort,
 * which is what allows placing single contents. arrange applies the order to a filtered list.
 */
#include "content_sort_order.h"

#include "content_provider.h"

#include <QLocale>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace vexo {

ContentSortOrder::ContentSortOrder(ContentProvider &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
    connect(&m_watcher, &QFutureWatcher<std::vector<int>>::finished, this, &ContentSortOrder::landed);
    connect(&store, &ContentProvider::contentsReset, this, [this] {
        // Positions in the old collection mean nothing in the new one, so they cannot serve until
        // the next sort lands.
        m_positions.clear();
        invalidate();
    });
    connect(&store, &ContentProvider::contentAboutToBeAdded, this, &ContentSortOrder::insertPosition);
    connect(&store, &ContentProvider::contentAdded, this, &ContentSortOrder::placeAdded);
    connect(&store, &ContentProvider::contentReplaced, this, &ContentSortOrder::placeReplaced);
    connect(&store, &ContentProvider::contentAboutToBeRemoved, this, &ContentSortOrder::removePosition);
    connect(&store, &ContentProvider::contentsReordered, this, &ContentSortOrder::movePositions);
}

void ContentSortOrder::setSort(ContentSortKey key, Qt::SortOrder order)
{
    if (key == m_key && order == m_order)
        return;
    m_key = key;
    m_order = order;
    // Otherwise the previous order stays in use by arrange until the new sort lands.
    if (!keepsPositions())
        m_positions.clear();
    invalidate();
}

// Never starts a second sort beside a running one: landed sees the newer generation and starts
// again, so several changes during one sort cost a single restart.
void ContentSortOrder::invalidate()
{
    m_placing.reset();
    ++m_generation;
    if (!m_running && keepsPositions())
        start();
}

void ContentSortOrder::start()
{
    m_startedAt = m_generation;
    // Kept for m_placing, so that later placements compare under the same locale as the sort.
    m_sortingLocale = QLocale();
    setRunning(true);
    // The collection's list is shared, not copied: the store replaces records, never edits them.
    m_watcher.setFuture(QtConcurrent::run(
        [contents = m_store.allContents(), key = m_key, order = m_order, locale = m_sortingLocale] {
            const QList<qsizetype> sorted = sortedPositions(contents, key, order, locale);
            return std::vector<int>(sorted.begin(), sorted.end());
        }));
}

void ContentSortOrder::landed()
{
    if (m_startedAt != m_generation) {
        // Something changed while it ran: the result describes a collection that is gone.
        if (keepsPositions()) {
            start();
            return;
        }
        setRunning(false);
        return;
    }
    m_positions = m_watcher.result();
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

// Opens a gap for the content to come: inserting at 1 turns {2, 0, 1} into {3, 0, 2}. Position 1
// itself is missing until placeAdded.
void ContentSortOrder::insertPosition(qsizetype position)
{
    for (int &p : m_positions) {
        if (p >= position)
            ++p;
    }
}

void ContentSortOrder::placeAdded(const QString &id)
{
    if (!m_placing) {
        invalidate();
        return;
    }
    // Found by id: filtering on the way here may have moved it.
    place(m_store.collection().indexOf(id));
}

void ContentSortOrder::placeReplaced(const QString &id)
{
    if (!m_placing) {
        invalidate();
        return;
    }
    const qsizetype position = m_store.collection().indexOf(id);
    // The old place goes first, because the binary search in place needs the remaining positions
    // to be sorted and the new record may belong elsewhere.
    std::erase(m_positions, static_cast<int>(position));
    place(position);
}

void ContentSortOrder::place(qsizetype position)
{
    const ContentCollection &collection = m_store.collection();
    const ContentOrder &order = *m_placing;
    const ContentOrder::Item placed = order.item(collection.at(position), position);
    // Only the certificates probed get a collation key: log2(n) of them.
    const auto at = std::partition_point(m_positions.begin(), m_positions.end(),
        [&](int p) { return order.before(order.item(collection.at(p), p), placed); });
    m_positions.insert(at, static_cast<int>(position));
    emit orderChanged();
}

// Removing a content leaves the others in order, so no sort is needed: without position 0, {2, 0,
// 1} becomes {1, 0}.
void ContentSortOrder::removePosition(qsizetype position)
{
    const int removed = static_cast<int>(position);
    std::erase(m_positions, removed);
    for (int &p : m_positions) {
        if (p > removed)
            --p;
    }
    // The running sort works on the list as it was before the removal, so its positions would be
    // off; the new generation makes landed discard them.
    if (m_running)
        ++m_generation;
}

void ContentSortOrder::movePositions(const std::vector<qsizetype> &newPositionOf)
{
    for (int &p : m_positions) {
        if (static_cast<std::size_t>(p) < newPositionOf.size())
            p = static_cast<int>(newPositionOf[static_cast<std::size_t>(p)]);
    }
    if (m_running)
        ++m_generation;
}

// Every position passed in must be below the store's content count, since it indexes wanted
// directly.
QList<qsizetype> ContentSortOrder::arrange(QList<qsizetype> newestFirst) const
{
    if (!keepsPositions()) {
        if (m_order == Qt::AscendingOrder)
            std::reverse(newestFirst.begin(), newestFirst.end());
        return newestFirst;
    }
    // One pass over the whole order instead of a sort of the accepted ones.
    std::vector<char> wanted(static_cast<std::size_t>(m_store.contentCount()), 0);
    for (const qsizetype position : newestFirst)
        wanted[static_cast<std::size_t>(position)] = 1;
    QList<qsizetype> arranged;
    arranged.reserve(newestFirst.size());
    // With m_positions {2, 0, 3, 1} and newestFirst {3, 1, 0}, the result is {0, 3, 1}.
    for (const int position : m_positions) {
        const auto at = static_cast<std::size_t>(position);
        if (at < wanted.size() && wanted[at]) {
            // Clearing the flag prevents a second append and leaves marked only the contents the
            // order does not know yet.
            wanted[at] = 0;
            arranged.append(position);
        }
    }
    // Those follow at the end, newest first. While m_positions is empty, this returns the whole
    // list as it came.
    for (const qsizetype position : newestFirst) {
        if (wanted[static_cast<std::size_t>(position)])
            arranged.append(position);
    }
    return arranged;
}

} // namespace vexo
