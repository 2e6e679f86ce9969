/*
 * Swaps a stored content's two folders for staged ones, with the metadata on disk deciding which
 * version wins. A StagedContent clears and creates the staging folders, its caller fills them, and
 * commit() flushes them, runs the metadata writer and renames each folder into place. When a step
 * of that fails, the metadata is read back and settleCommitted() finishes or drops the staged
 * version, judging folders by the hashes of their parts. The free functions do the same from
 * nothing but what is on disk, so they need no StagedContent object.
 */
#include "store/content_replacement.h"

#include "store/atomic_file.h"
#include "store/metadata_files.h"
#include "store/store_entries.h"
#include "store/store_log.h"
#include "store/store_paths.h"
#include "utils/errors.h"
#include "utils/sha256.h"
#include "utils/uuid.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <optional>
#include <system_error>

namespace vexo::contentReplacement {

namespace fs = std::filesystem;

namespace {

fs::path pathOf(const QString &path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

// Looks at the path itself: a link to a folder is not a real folder, and a missing or unreadable
// path gives false.
bool isRealFolder(const QString &path)
{
    std::error_code error;
    return fs::is_directory(fs::symlink_status(pathOf(path), error));
}

// A link counts even when its target is gone, so whatever occupies the name is found and can be
// moved away.
bool exists(const QString &path)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(pathOf(path), error));
}

[[noreturn]] void throwFileSystemError(const fs::filesystem_error &error)
{
    throw VexoError(QString::fromLocal8Bit(error.what()));
}

void rename(const QString &from, const QString &to)
{
    try {
        fs::rename(pathOf(from), pathOf(to));
    } catch (const fs::filesystem_error &error) {
        throwFileSystemError(error);
    }
}

// One of the two folders a content has: its name inside the staging folder, and the function
// giving its stored place. Code that handles both loops over kKinds.
struct Kind {
    QString stagedName;
    QString (*storedFolder)(const QString &root, const QString &id);
};
// The order matters: filesFolder() takes entry 0 and backupFolder() entry 1.
const Kind kKinds[] = { { QStringLiteral("files"), storePaths::filesFolder },
    { QStringLiteral("backup"), storePaths::backupFolder } };

QString stagedFolder(const QString &root, const QString &id, const Kind &kind)
{
    return storePaths::stagingFolder(root, id) + QLatin1Char('/') + kind.stagedName;
}

// The stored folder (or whatever stands in its place) moves into the staging folder, to go
// with it; the staged one takes its place.
void replaceFolder(const QString &root, const QString &id, const Kind &kind)
{
    const QString stored = kind.storedFolder(root, id);
    // A folder cannot be renamed onto one that still has entries, so the old one steps aside
    // first. A crash between the two renames leaves no stored folder but a complete staged one,
    // which settle() then moves in.
    if (exists(stored))
        rename(stored, storePaths::stagingFolder(root, id) + QStringLiteral("/previous-") + kind.stagedName);
    rename(stagedFolder(root, id, kind), stored);
}

// Every part of the content is a regular file in the folder with the part's hash.
bool provesParts(const PortableContent &content, const QString &folder)
{
    // Checked before the parts, so a link in place of the folder proves nothing, and a content
    // without parts still needs its folder.
    if (!isRealFolder(folder))
        return false;
    for (const ContentPart &part : content.parts()) {
        const QString path = storePaths::partFile(folder, part.id());
        std::error_code error;
        if (!fs::is_regular_file(fs::symlink_status(pathOf(path), error))
            || Sha256::hexOfFile(path) != part.hash())
            return false;
    }
    return true;
}

// Once the version the metadata names is complete in place, what is left staged is the other
// one: failing to remove it loses nothing, and the next load tries again.
void dropLeftovers(const QString &root, const QString &id)
{
    try {
        discard(root, id);
    } catch (const VexoError &error) {
        storeWarning(error.message());
    }
}

} // namespace

StagedContent::StagedContent(QString root, QString id)
    : m_root(std::move(root))
    , m_id(std::move(id))
{
    // Must come before the folders are made, or files of an earlier attempt would mix with the new
    // ones.
    discard(m_root, m_id);
    storeEntries::makeStoreFolder(m_root, filesFolder());
    storeEntries::makeStoreFolder(m_root, backupFolder());
}

StagedContent::~StagedContent()
{
    // Once the commit has begun, the staging folder may hold the sole full copy of the version the
    // metadata names, so it is left for settling.
    if (m_committing)
        return;
    try {
        discard(m_root, m_id);
    } catch (const std::exception &error) {
        storeLog(QStringLiteral("Cannot remove %1: %2")
                     .arg(storePaths::stagingFolder(m_root, m_id), errorText(error)));
    }
}

QString StagedContent::filesFolder() const
{
    return stagedFolder(m_root, m_id, kKinds[0]);
}
QString StagedContent::backupFolder() const
{
    return stagedFolder(m_root, m_id, kKinds[1]);
}

void StagedContent::commit(const PortableContent &content, const std::function<void()> &writeMetadata)
{
    // The files must be on disk before any metadata names them; otherwise a crash could leave
    // committed metadata whose parts were never written.
    syncFileSystem(storePaths::stagingFolder(m_root, m_id));
    // Set before the write, since writeMetadata can throw after its metadata has already reached
    // the disk.
    m_committing = true;
    try {
        writeMetadata();
        install();
        return;
    } catch (const std::exception &error) {
        const QString failure = errorMessage(error);
        std::optional<PortableContent> committed;
        try {
            // Read before settling, to learn which version the disk names. If this fails,
            // committed stays empty and the change is reported as failed.
            committed = metadataFiles::read(storePaths::metadataFile(m_root, m_id));
        } catch (const std::exception &) {
        }
        try {
            settleCommitted(m_root, m_id);
        } catch (const std::exception &settling) {
            storeLog(QStringLiteral("Cannot settle %1: %2").arg(m_id, errorText(settling)));
            throw VexoError(
                QStringLiteral("%1; the store finishes or undoes the change of %2 when it is next opened")
                    .arg(failure, m_id));
        }
        // The error is downgraded to a warning only if the disk names exactly this version and
        // both stored folders prove it. For example, a failed folder sync after both moves ends as
        // a warning, while a metadata write that failed early leaves the old text on disk, so the
        // failure is thrown.
        const bool complete = committed && committed->toJsonText() == content.toJsonText()
            && provesParts(content, storePaths::filesFolder(m_root, m_id))
            && provesParts(content, storePaths::backupFolder(m_root, m_id));
        if (!complete)
            throw VexoError(failure);
        storeWarning(failure);
    }
}

void StagedContent::install()
{
    for (const Kind &kind : kKinds) {
        storeEntries::makeStoreFolder(m_root, QFileInfo(kind.storedFolder(m_root, m_id)).path());
        replaceFolder(m_root, m_id, kind);
    }
    // The moves are on disk before the previous version's files are removed.
    for (const Kind &kind : kKinds)
        syncFolder(QFileInfo(kind.storedFolder(m_root, m_id)).path());
    // The renames took entries out of the staging folder too, so it is synced as well as the
    // parents of the stored folders.
    syncFolder(storePaths::stagingFolder(m_root, m_id));
    dropLeftovers(m_root, m_id);
}

void settle(const QString &root, const PortableContent &content)
{
    for (const Kind &kind : kKinds) {
        const QString staged = stagedFolder(root, content.id(), kind);
        // Each kind is judged alone. After a crash between the two moves, files already proves the
        // metadata and is skipped, while backup does not and its staged folder moves in. Before a
        // commit the old metadata matches the stored folders, so nothing moves and the staged ones
        // are dropped.
        if (isRealFolder(staged) && !provesParts(content, kind.storedFolder(root, content.id()))
            && provesParts(content, staged)) {
            storeLog(QStringLiteral("Completing an interrupted update: %1")
                         .arg(kind.storedFolder(root, content.id())));
            const QString previous = storePaths::stagingFolder(root, content.id())
                + QStringLiteral("/previous-") + kind.stagedName;
            std::error_code ignored;
            // A folder set aside by the interrupted attempt would block the rename in
            // replaceFolder(). An error is ignored here because a leftover that is really in the
            // way makes that rename throw.
            fs::remove_all(pathOf(previous), ignored);
            storeEntries::makeStoreFolder(root, QFileInfo(kind.storedFolder(root, content.id())).path());
            replaceFolder(root, content.id(), kind);
            syncFolder(QFileInfo(kind.storedFolder(root, content.id())).path());
        }
    }
    dropLeftovers(root, content.id());
}

void settleCommitted(const QString &root, const QString &id)
{
    // Without a staging folder there is nothing to settle, and the metadata is not even read.
    if (!exists(storePaths::stagingFolder(root, id)))
        return;
    const QString metadata = storePaths::metadataFile(root, id);
    if (exists(metadata))
        settle(root, metadataFiles::read(metadata));
    else
        discard(root, id);
}

void discard(const QString &root, const QString &id)
{
    // remove_all deletes a link itself, never what it points at.
    std::error_code error;
    // A missing folder is no error for remove_all, so discarding twice, or with nothing staged,
    // succeeds.
    fs::remove_all(pathOf(storePaths::stagingFolder(root, id)), error);
    if (error)
        throw VexoError(
            QStringLiteral("Cannot remove %1: %2")
                .arg(storePaths::stagingFolder(root, id), QString::fromLocal8Bit(error.message().c_str())));
}

QStringList stagedIds(const QString &root)
{
    QStringList ids;
    std::error_code error;
    // When the staging root does not exist, opening it sets error and the list comes back empty;
    // an error midway ends the loop with the ids found so far.
    for (fs::directory_iterator it(pathOf(storePaths::stagingRoot(root)), error), end; !error && it != end;
         it.increment(error)) {
        const QString name = QFile::decodeName(it->path().filename().c_str());
        if (isCanonicalUuid(name))
            ids.append(name);
    }
    return ids;
}

} // namespace vexo::contentReplacement
