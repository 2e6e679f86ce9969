#pragma once

#include <QString>

#include <chrono>

namespace vexo {

// The lock that lets one process at a time write the store: an exclusive flock() on
// "{root}/store.lock". The kernel drops it when its holder exits or is killed, so a lock left by
// a dead process never stands in the way. Not reentrant: ContentService counts its own holds.
class StoreLock {
public:
    // How long acquire() waits for another process before it gives up.
    static constexpr std::chrono::milliseconds defaultPatience = std::chrono::seconds(60);

    explicit StoreLock(QString root);
    ~StoreLock();
    StoreLock(const StoreLock &) = delete;
    StoreLock &operator=(const StoreLock &) = delete;

    // Takes the lock, waiting while another process holds it: after a second it says so on
    // stderr, after patience it throws VexoError.
    void acquire(std::chrono::milliseconds patience);
    void release();

    static QString fileName(const QString &root) { return root + QStringLiteral("/store.lock"); }

private:
    QString m_root;
    int m_fd = -1;
    bool m_held = false;
};

} // namespace vexo
