#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

namespace vexo {

// Watches the store's metadata folder for another program's writes (every store write renames a
// file into it or removes one) and says so at most a few times a second: a batch elsewhere
// writing hundreds of certificates costs a handful of look-ups, not one per file. It does not
// tell what changed; StoreChanges works that out on the store thread.
class StoreWatcher : public QObject {
    Q_OBJECT

public:
    explicit StoreWatcher(QObject *parent = nullptr);

    // Watches that folder from now on. Called again (on a refresh) it takes up a folder that was
    // removed and made again, which a watch does not follow.
    void watch(const QString &contentsFolder);
    bool isWatching() const { return m_watcher.directories().contains(m_folder); }
    // The receiver of changed() has finished with it. Until then no other changed() comes; a
    // change seen meanwhile gives one more afterwards.
    void settled();

signals:
    void changed();

private:
    void noticed();
    void announce();

    QFileSystemWatcher m_watcher;
    QTimer m_delay;
    QString m_folder;
    bool m_announced = false;
    bool m_changedSince = false;
};

} // namespace vexo
