/*
 * Keeps the picked ids both as a list, for their order, and as a set, for quick lookup; every
 * change updates the two together before any signal goes out.
 */
#include "content_selection.h"

namespace vexo {

ContentSelection::ContentSelection(QObject *parent)
    : QObject(parent)
{
}

void ContentSelection::setMultiSelectMode(bool on)
{
    if (on == m_multiSelectMode)
        return;
    m_multiSelectMode = on;
    QStringList dropped;
    if (!on) {
        // Emptied before the signals, so that handlers already see the final state; the ids taken
        // out are still needed for one toggled each.
        dropped = std::exchange(m_ids, {});
        m_idSet.clear();
    }
    emit multiSelectModeChanged();
    if (dropped.isEmpty())
        return;
    emit idsChanged();
    for (const QString &id : dropped)
        emit toggled(id);
}

void ContentSelection::toggle(const QString &id)
{
    const bool wasOn = m_multiSelectMode;
    if (m_idSet.remove(id)) {
        m_ids.removeOne(id);
        m_multiSelectMode = !m_ids.isEmpty();
    } else {
        m_idSet.insert(id);
        m_ids.append(id);
        m_multiSelectMode = true;
    }
    emit idsChanged();
    emit toggled(id);
    if (m_multiSelectMode != wasOn)
        emit multiSelectModeChanged();
}

void ContentSelection::forget(const QStringList &ids)
{
    bool changed = false;
    for (const QString &id : ids) {
        if (!m_idSet.remove(id))
            continue;
        m_ids.removeOne(id);
        changed = true;
    }
    if (!changed)
        return;
    emit idsChanged();
    // Reached only when something was forgotten, so a mode turned on without picks stays on.
    if (m_ids.isEmpty() && m_multiSelectMode) {
        m_multiSelectMode = false;
        emit multiSelectModeChanged();
    }
}

} // namespace vexo
