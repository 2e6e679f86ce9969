#include "store/store_lock.h"

#include "utils/errors.h"
#include "utils/logging.h"

#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vexo {

namespace {

constexpr std::chrono::milliseconds waitBeforeSaying = std::chrono::seconds(1);
constexpr std::chrono::milliseconds pollInterval(25);

} // namespace

StoreLock::StoreLock(QString root)
    : m_root(std::move(root))
{
}

StoreLock::~StoreLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // drops the lock when it is still held
}

void StoreLock::acquire(std::chrono::milliseconds patience)
{
    if (m_held)
        return;
    // The file stays open between holds: only flock() takes and gives back the lock, so no
    // failed close can leave a lock behind that the next hold of this process waits for.
    if (m_fd < 0) {
        const QString path = fileName(m_root);
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_fd < 0)
            throw VexoError(QStringLiteral("Cannot open the store's lock %1: %2")
                                .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    }
    const auto start = std::chrono::steady_clock::now();
    bool told = false;
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EINTR)
            continue;
        if (error != EWOULDBLOCK)
            throw VexoError(QStringLiteral("Cannot lock the store %1: %2")
                                .arg(m_root, QString::fromLocal8Bit(std::strerror(error))));
        const auto waited = std::chrono::steady_clock::now() - start;
        if (waited >= patience)
            throw VexoError(QStringLiteral(
                "Another program has been using the store %1 for %2 seconds; try again once it has finished")
                                .arg(m_root)
                                .arg(std::chrono::ceil<std::chrono::seconds>(patience).count()));
        if (!told && waited >= waitBeforeSaying) {
            qCWarning(lcStore).noquote()
                << QStringLiteral("Waiting for another program to finish with the store…");
            told = true;
        }
        QThread::msleep(static_cast<unsigned long>(pollInterval.count()));
    }
    m_held = true;
}

void StoreLock::release()
{
    if (!m_held)
        return;
    m_held = false;
    if (::flock(m_fd, LOCK_UN) != 0) {
        // Closing the file is the other way to drop the lock.
        ::close(m_fd);
        m_fd = -1;
    }
}

} // namespace vexo
