#include "store/atomic_file.h"

#include "utils/errors.h"
#include "utils/sha256.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vexo {

namespace {

constexpr qint64 copyBlockSize = 256 * 1024;

[[noreturn]] void throwWriteError(const QString &path, const QString &reason)
{
    throw VexoError(QStringLiteral("Cannot write %1: %2").arg(path, reason));
}

constexpr QFileDevice::Permissions ownerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions ownerOnlyFolder = ownerOnlyFile | QFileDevice::ExeOwner;

std::unique_ptr<QSaveFile> openForReplacement(const QString &path, FileAccess access)
{
    // QSaveFile would write to a link's target; a planted link must not redirect the write.
    if (QFileInfo(path).isSymLink() && !QFile::remove(path))
        throwWriteError(path, QStringLiteral("cannot replace the symbolic link"));
    auto file = std::make_unique<QSaveFile>(path);
    // Never fall back to writing the target in place: that is what would tear it.
    file->setDirectWriteFallback(false);
    if (!file->open(QIODevice::WriteOnly))
        throwWriteError(path, file->errorString());
    if (access == FileAccess::OwnerOnly && !file->setPermissions(ownerOnlyFile))
        throwWriteError(path, file->errorString());
    return file;
}

// QSaveFile::commit syncs the data before the rename.
void commit(QSaveFile &file)
{
    if (!file.commit())
        throwWriteError(file.fileName(), file.errorString());
}

} // namespace

void writeFileAtomically(const QString &path, QByteArrayView bytes, FileAccess access)
{
    const auto file = openForReplacement(path, access);
    if (file->write(bytes.data(), bytes.size()) != bytes.size())
        throwWriteError(path, file->errorString());
    commit(*file);
    syncFolder(QFileInfo(path).path());
}

StreamedCopy copyFileAtomically(const QString &source, const QStringList &targets,
                                const std::function<bool(const StreamedCopy &)> &keep)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        throw VexoError(QStringLiteral("Cannot read %1: %2").arg(source, input.errorString()));

    std::vector<std::unique_ptr<QSaveFile>> outputs;
    for (const QString &target : targets)
        outputs.push_back(openForReplacement(target, FileAccess::OwnerOnly));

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
        for (const auto &output : outputs) {
            if (output->write(block.constData(), n) != n)
                throwWriteError(output->fileName(), output->errorString());
        }
        result.size += n;
    }
    result.hash = sha.hexDigest();

    if (keep(result)) {
        for (const auto &output : outputs)
            commit(*output);
    }
    return result; // uncommitted outputs discard their temporary files
}

void syncFolder(const QString &folder)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
#else
    Q_UNUSED(folder)
#endif
}

void syncFileSystem(const QString &folder)
{
#ifdef Q_OS_LINUX
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throw VexoError(QStringLiteral("Cannot open %1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno))));
    const int result = ::syncfs(fd);
    const int error = errno;
    ::close(fd);
    if (result != 0)
        throwWriteError(folder, QString::fromLocal8Bit(std::strerror(error)));
#elif defined(Q_OS_UNIX)
    Q_UNUSED(folder)
    ::sync();
#else
    Q_UNUSED(folder)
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
