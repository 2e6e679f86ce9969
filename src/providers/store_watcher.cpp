#include "store_watcher.h"

#include <QFileInfo>

#include <utility>

namespace vexo {

namespace {
// Long enough to take in a burst of writes, short enough that the window shows them within a second.
constexpr int settleMs = 250;
} // namespace

StoreWatcher::StoreWatcher(QObject *parent)
    : QObject(parent)
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(settleMs);
    connect(&m_delay, &QTimer::timeout, this, &StoreWatcher::announce);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &StoreWatcher::noticed);
}

void StoreWatcher::watch(const QString &contentsFolder)
{
    if (!m_folder.isEmpty() && m_watcher.directories().contains(m_folder))
        m_watcher.removePath(m_folder);
    m_folder = contentsFolder;
    if (QFileInfo(m_folder).isDir())
        m_watcher.addPath(m_folder);
}

void StoreWatcher::noticed()
{
    if (m_announced) {
        m_changedSince = true;
        return;
    }
    // Not restarted by later events: a steady stream of writes is still shown as it goes.
    if (!m_delay.isActive())
        m_delay.start();
}

void StoreWatcher::announce()
{
    m_announced = true;
    m_changedSince = false;
    emit changed();
}

void StoreWatcher::settled()
{
    m_announced = false;
    if (std::exchange(m_changedSince, false))
        m_delay.start();
}

} // namespace vexo
