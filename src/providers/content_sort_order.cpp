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
    if (!keepsPositions())
        m_positions.clear();
    invalidate();
}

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
    m_sortingLocale = QLocale();
    setRunning(true);
    // The collection's list is shared, not copied: the store replaces records, never edits them.
    m_watcher.setFuture(QtConcurrent::run(
        [contents = m_collection.contents(), key = m_key, order = m_order, locale = m_sortingLocale] {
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

void ContentSortOrder::collectionReset()
{
    m_positions.clear();
    invalidate();
}

void ContentSortOrder::rowsInserted(qsizetype first, qsizetype last)
{
    const int count = static_cast<int>(last - first + 1);
    for (int &p : m_positions) {
        if (p >= first)
            p += count;
    }
    if (!m_placing) {
        invalidate();
        return;
    }
    for (qsizetype position = first; position <= last; ++position)
        place(position);
}

void ContentSortOrder::rowsReplaced(qsizetype first, qsizetype last)
{
    if (!m_placing) {
        invalidate();
        return;
    }
    for (qsizetype position = first; position <= last; ++position) {
        std::erase(m_positions, static_cast<int>(position));
        place(position);
    }
}

void ContentSortOrder::place(qsizetype position)
{
    const ContentOrder &order = *m_placing;
    const ContentOrder::Item placed = order.item(m_collection.at(position), position);
    // Only the certificates probed get a collation key: log2(n) of them.
    const auto at = std::partition_point(m_positions.begin(), m_positions.end(),
        [&](int p) { return order.before(order.item(m_collection.at(p), p), placed); });
    m_positions.insert(at, static_cast<int>(position));
}

void ContentSortOrder::rowsRemoved(qsizetype first, qsizetype last)
{
    const int count = static_cast<int>(last - first + 1);
    std::erase_if(m_positions, [&](int p) { return p >= first && p <= last; });
    for (int &p : m_positions) {
        if (p > last)
            p -= count;
    }
    if (m_running)
        ++m_generation;
}

QList<qsizetype> ContentSortOrder::arrange(QList<qsizetype> newestFirst) const
{
    if (!keepsPositions()) {
        if (m_order == Qt::AscendingOrder)
            std::reverse(newestFirst.begin(), newestFirst.end());
        return newestFirst;
    }
    // One pass over the whole order instead of a sort of the accepted ones.
    std::vector<char> wanted(static_cast<std::size_t>(m_collection.size()), 0);
    for (const qsizetype position : newestFirst)
        wanted[static_cast<std::size_t>(position)] = 1;
    QList<qsizetype> arranged;
    arranged.reserve(newestFirst.size());
    for (const int position : m_positions) {
        const auto at = static_cast<std::size_t>(position);
        if (at < wanted.size() && wanted[at]) {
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
