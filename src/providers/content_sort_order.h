#pragma once

#include "models/content_order.h"

#include <QFutureWatcher>
#include <QList>
#include <QLocale>
#include <QObject>

#include <optional>
#include <vector>

namespace vexo {

class ContentCollection;

// The order the list shows the collection's certificates in, by one key. The creation time needs
// nothing kept: the collection knows its newest-first order. Any other key keeps the whole
// collection's order as one array of positions, computed on a pool thread with the command
// line's rule (ContentOrder), so that a keystroke only picks the accepted positions out of it
// and a sort never freezes the window. Once an order is in place, a created or replaced
// certificate is put into it with a binary search by the same rule, in the language the order
// was computed in, instead of sorting the whole store again. Until a new order lands, the
// previous one stays in use: insertions and removals of the collection are applied to it at once,
// certificates it does not know yet follow the ones it does, newest first. Its owner tells it of
// every change of the collection before it asks for an arrangement. It knows the certificates by
// their slots in the collection, which a removal leaves in place.
class ContentSortOrder : public QObject {
    Q_OBJECT

public:
    explicit ContentSortOrder(const ContentCollection &collection, QObject *parent = nullptr);

    ContentSortKey key() const { return m_key; }
    Qt::SortOrder order() const { return m_order; }
    void setSort(ContentSortKey key, Qt::SortOrder order);
    // Whether a new order is being computed.
    bool isSorting() const { return m_running; }

    // Those slots of the collection, given newest first, in this order.
    QList<qsizetype> arrange(QList<qsizetype> newestFirst) const;

    // Whether a single slot can be placed among slots in this order (placeAmong, find): true in
    // the creation order and once a computed order is in place.
    bool placesSingly() const { return !keepsPositions() || m_placing.has_value(); }
    // Where that slot goes among slots already in this order, which must not hold it.
    qsizetype placeAmong(const QList<qsizetype> &ordered, qsizetype slot) const;
    // Where that slot is among slots in this order, or -1; its record must be the one ordered.
    qsizetype find(const QList<qsizetype> &ordered, qsizetype slot) const;

    // The collection's changes, as its list model announces them; a removal before it happens.
    void collectionReset();
    void slotAdded(qsizetype slot);
    void slotReplaced(qsizetype slot);
    void slotRemoving(qsizetype slot);

signals:
    // A newly computed order is in place.
    void orderChanged();
    void sortingChanged();

private:
    bool keepsPositions() const { return m_key != ContentSortKey::Created; }
    // The order in use no longer matches the store: compute it again.
    void invalidate();
    void start();
    void landed();
    void setRunning(bool running);
    void place(qsizetype slot);
    // A partition point of ordered: the first slot that `slot` goes before.
    template <typename Ordered> auto placeIn(const Ordered &ordered, qsizetype slot) const;

    const ContentCollection &m_collection;
    ContentSortKey m_key = ContentSortKey::Created;
    Qt::SortOrder m_order = Qt::DescendingOrder;
    std::vector<int> m_positions; // collection slots in display order; may lack the newest
    // The rule of the order in place, once it is complete; nothing while one is being computed.
    std::optional<ContentOrder> m_placing;
    QLocale m_sortingLocale; // the language of the order being computed
    QFutureWatcher<std::vector<int>> m_watcher;
    quint64 m_generation = 0; // counts the changes that make a running computation stale
    quint64 m_startedAt = 0;
    bool m_running = false;
};

} // namespace vexo
