/*
 * Handles the store's entries with symbolic links in mind: it finds them on a path, clears them
 * before a folder is made, and refuses them when a file is read. linkOnPath is the shared walk:
 * makeStoreFolder repeats it until no link is left, removeStoreEntry uses it once to stop at a
 * link above its target. readRegularFile does without the walk; on Unix it opens the file once and
 * puts every later question to that descriptor. Its refusals go through refuse, which words them
 * alike.
 */
#include "store/store_entries.h"

#include "store/atomic_file.h"
#include "store/store_log.h"
#include "utils/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vexo::storeEntries {

namespace {

[[noreturn]] void refuse(const QString &path, const QString &reason)
{
    throw VexoError(QStringLiteral("Cannot read %1: %2").arg(path, reason));
}

QString symbolicLinkText()
{
    return QStringLiteral("it is a symbolic link");
}
QString notRegularText()
{
    return QStringLiteral("it is not a regular file");
}

} // namespace

QString linkOnPath(const QString &root, const QString &path)
{
    // The slash keeps siblings out: for root "/s", "/s2/a" is not below it. A path outside root
    // also gives an empty result, the same as a path without links.
    if (!path.startsWith(root + QLatin1Char('/')))
        return {};
    qsizetype end = root.size();
    while (end < path.size()) {
        // Starting at end + 1 steps over the slash where the last component stopped. Root "/s" and
        // path "/s/files/x" test "/s/files", then "/s/files/x"; root itself is not tested.
        end = path.indexOf(QLatin1Char('/'), end + 1);
        if (end < 0)
            end = path.size();
        const QString component = path.left(end);
        if (QFileInfo(component).isSymLink())
            return component;
    }
    return {};
}

void makeStoreFolder(const QString &root, const QString &folder)
{
    // The walk starts again after each removal, and makeFolder runs only once it finds nothing;
    // otherwise the folder could be created behind a link.
    for (QString link = linkOnPath(root, folder); !link.isEmpty(); link = linkOnPath(root, folder)) {
        storeLog(QStringLiteral("Warning: Replacing symbolic link in the store: %1").arg(link));
        if (!QFile::remove(link))
            throw VexoError(QStringLiteral("Cannot remove symbolic link %1").arg(link));
    }
    makeFolder(folder);
}

void removeStoreEntry(const QString &root, const QString &path, EntryKind kind)
{
    const QString link = linkOnPath(root, path);
    // A link at path itself passes on to be removed below; only one above it stops the deletion.
    if (!link.isEmpty() && link != path) {
        storeLog(QStringLiteral("Warning: Not deleting through symbolic link: %1").arg(link));
        return;
    }
    const QFileInfo entry(path);
    // isDir() follows links, so without the isSymLink() test a link to a folder would be emptied
    // as if it were the folder.
    if (kind == EntryKind::Folder && entry.isDir() && !entry.isSymLink()) {
        // Links inside are removed themselves, not followed.
        if (!QDir(path).removeRecursively())
            throw VexoError(QStringLiteral("Cannot delete %1").arg(path));
        return;
    }
    QFile file(path);
    // exists() is false for a dangling link, hence the second test. An entry that is already gone
    // is no error.
    if ((entry.exists() || entry.isSymLink()) && !file.remove())
        throw VexoError(QStringLiteral("Cannot delete %1: %2").arg(path, file.errorString()));
}

QByteArray readRegularFile(const QString &path, qint64 maxBytes, std::optional<FileStamp> *stamp)
{
    const auto tooLarge = [maxBytes] { return QStringLiteral("it is larger than %1 bytes").arg(maxBytes); };
#ifdef Q_OS_UNIX
    // O_NONBLOCK: opening a pipe must not wait for a writer.
    const int fd
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Kept at once, since later calls may change errno. O_NOFOLLOW makes a link at the end of
        // the path fail with ELOOP.
        const int error = errno;
        refuse(path, error == ELOOP ? symbolicLinkText() : QString::fromLocal8Bit(std::strerror(error)));
    }
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    struct stat status { };
    const bool known = ::fstat(fd, &status) == 0;
    // Asked of the descriptor, not the path, so the stamp belongs to the file being read even if a
    // rename replaces the name meanwhile.
    if (known && stamp)
        *stamp = FileStamp::of(status);
    if (!known || !S_ISREG(status.st_mode))
        refuse(path, notRegularText());
    if (status.st_size > maxBytes)
        refuse(path, tooLarge());
    // The buffer is sized by the file, not by the bound; one byte past the size tells a file
    // that grew while it was read, and reading goes on until the bound then.
    QByteArray bytes(static_cast<qsizetype>(status.st_size) + 1, Qt::Uninitialized);
    qsizetype done = 0;
    for (;;) {
        // A file of 100 bytes gets a buffer of 101: the read after the 100th byte returns 0 and
        // ends the loop. If it grew, the full buffer becomes 202, capped at maxBytes + 1. The
        // check comes before the resize so that the resize always adds room; a read into no room
        // would return 0 and pass for the end of the file.
        if (done == bytes.size()) {
            if (done > maxBytes)
                refuse(path, tooLarge());
            bytes.resize(std::min<qsizetype>(2 * bytes.size(), maxBytes + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            refuse(path, QString::fromLocal8Bit(std::strerror(errno)));
        if (n == 0)
            break;
        done += n;
    }
    bytes.truncate(done);
    return bytes;
#else
    Q_UNUSED(stamp);
    QFile file(path);
    const QFileInfo info(path);
    if (info.isSymLink())
        refuse(path, symbolicLinkText());
    if (!info.isFile())
        refuse(path, notRegularText());
    if (!file.open(QIODevice::ReadOnly))
        refuse(path, file.errorString());
    if (file.size() > maxBytes)
        refuse(path, tooLarge());
    // One byte past the bound tells a file that grew while it was read.
    const QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        refuse(path, tooLarge());
    // A failed read can look like a short or empty file; only error() tells them apart.
    if (file.error() != QFileDevice::NoError)
        refuse(path, file.errorString());
    return bytes;
#endif
}

} // namespace vexo::storeEntries
