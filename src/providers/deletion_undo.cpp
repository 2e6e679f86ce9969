/*
 * Holds one batch of deleted entries against a single-shot timer: offer() replaces the batch and
 * restarts the timer, and a timeout empties the batch through take().
 */
#include "deletion_undo.h"

#include <utility>

namespace vexo {

DeletionUndo::DeletionUndo(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(defaultTimeout);
    connect(&m_timer, &QTimer::timeout, this, &DeletionUndo::dismiss);
}

void DeletionUndo::offer(QList<DeletedContent> deleted)
{
    const bool wasAvailable = isAvailable();
    m_deleted = std::move(deleted);
    if (isAvailable())
        m_timer.start();
    else
        m_timer.stop();
    if (wasAvailable || isAvailable())
        emit availableChanged();
}

QList<DeletedContent> DeletionUndo::take()
{
    m_timer.stop();
    // Emptied before the signal, so a listener already reads zero.
    QList<DeletedContent> deleted = std::exchange(m_deleted, {});
    if (!deleted.isEmpty())
        emit availableChanged();
    return deleted;
}

} // namespace vexo
