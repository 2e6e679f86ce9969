#include "store/atomic_file.h"

#include "utils/errors.h"
#include "utils/sha256.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexo {

namespace {

constexpr qint64 copyBlockSize = 256 * 1024;

[[noreturn]] void throwWriteError(const QString &path, const QString &reason)
{
    throw VexoError(QStringLiteral("Cannot write %1: %2").arg(path, reason));
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Writes every byte to fd, each call checked.
void writeAll(int fd, const char *data, qint64 size, const QString &target)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throwWriteError(target, n < 0 ? systemError(errno) : QStringLiteral("nothing was written"));
        data += n;
        size -= n;
    }
}

constexpr QFileDevice::Permissions ownerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions ownerOnlyFolder = ownerOnlyFile | QFileDevice::ExeOwner;

// A new file beside its target that takes the target's place only once every byte has been
// written, synced and the file closed without an error. Written without a buffer of its own, so
// every write call reports its own failure (a full disk, an I/O error) instead of a flush that
// comes later and is easily lost. Dropped unless committed.
class TemporaryFile {
public:
    TemporaryFile(const QString &target, FileAccess access)
        : m_target(target)
    {
        const QFileInfo info(target);
        // Not a ".json" name, so the store's listing never takes a left-over for a record.
        const QString name = QStringLiteral("%1/.%2.%3.tmp")
                                 .arg(info.path(), info.fileName())
                                 .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
        m_path = QFile::encodeName(name);
        // The umask narrows 0666 as it would for any file the user saves.
        const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
        do {
            m_fd = ::open(m_path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        } while (m_fd < 0 && errno == EINTR);
        if (m_fd < 0)
            throwWriteError(target, systemError(errno));
    }

    ~TemporaryFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_committed)
            ::unlink(m_path.constData());
    }

    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    const QString &target() const { return m_target; }

    void write(const char *data, qint64 size) { writeAll(m_fd, data, size, m_target); }

    // Syncs and closes the file, each step checked, then renames it over the target (a link
    // there is replaced itself) and syncs the folder that holds it.
    void commit()
    {
        if (::fsync(m_fd) != 0)
            throwWriteError(m_target, systemError(errno));
        close();
        rename();
        syncFolder(QFileInfo(m_target).path());
    }

    // Closes the file, checked, without a sync: for a file that a sync of the whole file system
    // makes durable with others.
    void close()
    {
        const int fd = std::exchange(m_fd, -1);
        if (::close(fd) != 0)
            throwWriteError(m_target, systemError(errno));
    }

    void rename()
    {
        if (::rename(m_path.constData(), QFile::encodeName(m_target).constData()) != 0)
            throwWriteError(m_target, systemError(errno));
        m_committed = true;
    }

private:
    QString m_target;
    QByteArray m_path;
    int m_fd = -1;
    bool m_committed = false;
};

} // namespace

void writeFileAtomically(const QString &path, QByteArrayView bytes, FileAccess access)
{
    TemporaryFile file(path, access);
    file.write(bytes.data(), bytes.size());
    file.commit();
}

// A file of the group: unnamed in its folder (O_TMPFILE) until it is linked at its name, so that
// it enters the folder once, as any new file does; or, where the file system has no unnamed files
// (or the descriptors run short), a temporary file renamed over its name.
struct NewFileGroup::Pending {
    QString target;
    std::unique_ptr<TemporaryFile> named;
    int fd = -1;

    Pending(QString path, std::unique_ptr<TemporaryFile> temporary, int unnamed)
        : target(std::move(path))
        , named(std::move(temporary))
        , fd(unnamed)
    {
    }
    Pending(Pending &&other) noexcept
        : target(std::move(other.target))
        , named(std::move(other.named))
        , fd(std::exchange(other.fd, -1))
    {
    }
    Pending &operator=(Pending &&) = delete;
    ~Pending()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

NewFileGroup::NewFileGroup(QString folder)
    : m_folder(std::move(folder))
{
    // Each unnamed file holds a descriptor until the commit: half of what the process may open
    // goes to them, and the rest of a larger group has named ones.
    rlimit files {};
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0)
        m_unnamedRoom = qsizetype(std::min<rlim_t>(files.rlim_cur / 2, 1 << 16));
}

NewFileGroup::~NewFileGroup() = default;

void NewFileGroup::add(const QString &name, QByteArrayView bytes)
{
    const QString target = m_folder + QLatin1Char('/') + name;
#ifdef O_TMPFILE
    int fd = -1;
    if (m_unnamedRoom > 0) {
        do {
            fd = ::open(QFile::encodeName(m_folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        } while (fd < 0 && errno == EINTR);
    }
    if (fd >= 0) {
        --m_unnamedRoom;
        Pending pending(target, nullptr, fd);
        writeAll(fd, bytes.data(), bytes.size(), target);
        m_pending.push_back(std::move(pending));
        return;
    }
#endif
    auto file = std::make_unique<TemporaryFile>(target, FileAccess::OwnerOnly);
    file->write(bytes.data(), bytes.size());
    file->close();
    m_pending.push_back(Pending(target, std::move(file), -1));
}

void NewFileGroup::commit(const std::function<void(qsizetype)> &renamed)
{
    syncFileSystem(m_folder);
    for (qsizetype i = 0; i < qsizetype(m_pending.size()); ++i) {
        Pending &pending = m_pending[std::size_t(i)];
        if (pending.named) {
            pending.named->rename();
        } else {
            // Linked by its descriptor's name in /proc, which needs no privilege; an existing
            // file of that name is never replaced.
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(pending.fd);
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, QFile::encodeName(pending.target).constData(),
                    AT_SYMLINK_FOLLOW)
                != 0)
                throwWriteError(pending.target, systemError(errno));
        }
        renamed(i);
    }
    syncFolder(m_folder);
    m_pending.clear();
}

StreamedCopy copyFileAtomically(
    const QString &source, const QStringList &targets, const std::function<bool(const StreamedCopy &)> &keep)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        throw VexoError(QStringLiteral("Cannot read %1: %2").arg(source, input.errorString()));

    std::vector<std::unique_ptr<TemporaryFile>> outputs;
    for (const QString &target : targets)
        outputs.push_back(std::make_unique<TemporaryFile>(target, FileAccess::OwnerOnly));

    Sha256 sha;
    StreamedCopy result;
    QByteArray block(copyBlockSize, Qt::Uninitialized);
    for (;;) {
        const qint64 n = input.read(block.data(), block.size());
        if (n < 0)
            throw VexoError(QStringLiteral("Cannot read %1: %2").arg(source, input.errorString()));
        if (n == 0)
            break;
        sha.update(block.constData(), static_cast<std::size_t>(n));
        for (const auto &output : outputs)
            output->write(block.constData(), n);
        result.size += n;
    }
    result.hash = sha.hexDigest();

    if (keep(result)) {
        for (const auto &output : outputs)
            output->commit();
    }
    return result; // uncommitted outputs discard their temporary files
}

namespace {

// fsync() of the file or folder at path; gives the error it reported, 0 for none. Throws when
// path cannot be opened.
int syncPath(const QString &path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | flags);
    if (fd < 0)
        throwWriteError(path, systemError(errno));
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

} // namespace

void syncWrittenFile(const QString &path)
{
    if (const int error = syncPath(path, O_NOFOLLOW))
        throwWriteError(path, systemError(error));
    syncFolder(QFileInfo(path).path());
}

void syncFolder(const QString &folder)
{
    // Some file systems cannot sync a folder at all; that is no failure of the write.
    if (const int error = syncPath(folder, O_DIRECTORY); error != 0 && error != EINVAL && error != ENOTSUP)
        throwWriteError(folder, systemError(error));
}

void syncFileSystem(const QString &folder)
{
#ifdef Q_OS_LINUX
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throw VexoError(QStringLiteral("Cannot open %1: %2").arg(folder, systemError(errno)));
    const int result = ::syncfs(fd);
    const int error = errno;
    ::close(fd);
    if (result != 0)
        throwWriteError(folder, systemError(error));
#else
    Q_UNUSED(folder)
    ::sync();
#endif
}

void makeFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (info.isDir())
        return;
    const QString parent = info.path();
    if (parent != folder)
        makeFolder(parent);
    // mkdir leaves what the umask allows (0755 under the usual one): narrowed afterwards.
    const bool made = QDir().mkdir(folder);
    if (made && !QFile::setPermissions(folder, ownerOnlyFolder))
        throw VexoError(QStringLiteral("Cannot make folder %1 private").arg(folder));
    if (!made && !QFileInfo(folder).isDir())
        throw VexoError(QStringLiteral("Cannot create folder %1").arg(folder));
}

} // namespace vexo
