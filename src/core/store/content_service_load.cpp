// The start-up load: every stored file is hashed against its part, damaged files are repaired
// from the backups, and only contents whose files all verify reach the cache.
#include "store/content_service.h"

#include "store/atomic_file.h"
#include "store/content_hash_index.h"
#include "store/content_replacement.h"
#include "store/metadata_files.h"
#include "store/store_entries.h"
#include "store/store_log.h"
#include "store/store_paths.h"
#include "utils/errors.h"
#include "utils/json.h"
#include "utils/sha256.h"
#include "utils/uuid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace vexo {

namespace {

void logLinkInStore(const QString &link)
{
    storeLog(QStringLiteral("Warning: Symbolic link in the store: %1").arg(link));
}

// The stored files of the content that exist, are not empty and match their part's hash. A link
// where a stored file or folder should be counts as a damaged file, never followed.
QStringList verifiedFiles(const PortableContent &content, const QString &root)
{
    QStringList verified;
    // A content without files needs no folder for them: nothing there is looked at.
    if (content.parts().isEmpty())
        return verified;
    const QString folder = storePaths::filesFolder(root, content.id());
    if (const QString link = storeEntries::linkOnPath(root, folder); !link.isEmpty()) {
        logLinkInStore(link);
        return verified;
    }
    if (!QFileInfo::exists(folder)) {
        storeLog(QStringLiteral("Warning: Files directory does not exist: %1").arg(folder));
        return verified;
    }
    for (const ContentPart &part : content.parts()) {
        const QString path = storePaths::partFile(folder, part.id());
        storeLog(QStringLiteral("Checking file: %1").arg(path));
        const QFileInfo info(path);
        if (info.isSymLink()) {
            logLinkInStore(path);
            continue;
        }
        if (!info.exists()) {
            storeLog(QStringLiteral("Warning: File does not exist: %1").arg(path));
            continue;
        }
        if (!info.isFile()) {
            storeLog(QStringLiteral("Warning: Not a regular file: %1").arg(path));
            continue;
        }
        storeLog(QStringLiteral("File exists, size: %1 bytes").arg(info.size()));
        if (info.size() == 0) {
            storeLog(QStringLiteral("Warning: File is empty: %1").arg(path));
            continue;
        }
        const QString hash = Sha256::hexOfFile(path);
        storeLog(QStringLiteral("Computed hash: %1").arg(hash));
        storeLog(QStringLiteral("Expected hash: %1").arg(part.hash()));
        if (hash == part.hash()) {
            verified.append(path);
            storeLog(QStringLiteral("File verified successfully"));
        } else {
            storeLog(QStringLiteral("Warning: Hash mismatch for file: %1").arg(path));
        }
    }
    return verified;
}

// Copies every backup that still matches its part over the stored file, replacing a link found
// there. A backup that is a link is never read. True when at least one file was written.
bool recoverFromBackup(const PortableContent &content, const QString &root)
{
    const QString backupFolder = storePaths::backupFolder(root, content.id());
    if (const QString link = storeEntries::linkOnPath(root, backupFolder); !link.isEmpty()) {
        logLinkInStore(link);
        return false;
    }
    if (!QFileInfo::exists(backupFolder))
        return false;
    storeLog(QStringLiteral("Found backup directory, attempting recovery..."));
    const QString filesFolder = storePaths::filesFolder(root, content.id());
    bool recovered = false;
    for (const ContentPart &part : content.parts()) {
        const QString backup = storePaths::partFile(backupFolder, part.id());
        const QFileInfo info(backup);
        if (info.isSymLink()) {
            logLinkInStore(backup);
            continue;
        }
        if (!info.isFile() || info.size() == 0)
            continue;
        storeEntries::makeStoreFolder(root, filesFolder);
        const StreamedCopy copy = copyFileAtomically(backup, { storePaths::partFile(filesFolder, part.id()) },
            [&part](const StreamedCopy &c) { return c.size > 0 && c.hash == part.hash(); });
        if (copy.size > 0 && copy.hash == part.hash()) {
            storeLog(QStringLiteral("Recovered file from backup: %1").arg(part.name()));
            recovered = true;
        }
    }
    return recovered;
}

void logNotAllVerified(qsizetype verified, qsizetype total)
{
    storeLog(QStringLiteral("Warning: Not all files were verified (%1/%2)").arg(verified).arg(total));
}

} // namespace

void ContentService::loadContents(const FolderReadHook &whenRead)
{
    m_loadError.clear();
    try {
        storeLog(QStringLiteral("Loading contents from disk..."));
        // The load settles interrupted imports and repairs files: a writer like any other.
        const StoreLockHold lock = lockStore();
        const QString root = storageDir();
        const QString contentsFolder = storePaths::contentsFolder(root);
        storeLog(QStringLiteral("Content directory: %1").arg(contentsFolder));
        if (const QString link = storeEntries::linkOnPath(root, contentsFolder); !link.isEmpty())
            throw VexoError(QStringLiteral("Symbolic link in the store: %1").arg(link));
        if (!QFileInfo::exists(contentsFolder)) {
            storeLog(QStringLiteral("Content directory does not exist, creating..."));
            storeEntries::makeStoreFolder(root, contentsFolder);
            return;
        }
        const QStringList staged = contentReplacement::stagedIds(root);
        const ContentHashIndex index(root);
        const QByteArray stamp = index.folderStamp();
        std::vector<ContentHashIndex::Entry> hashes;
        const metadataFiles::Names names = metadataFiles::names(contentsFolder);
        // Read on all cores first; then checked, repaired and cached one by one in the order of
        // the listing, as if each had just been read.
        const std::vector<metadataFiles::ReadResult> read = metadataFiles::readAll(contentsFolder, names);
        if (whenRead)
            whenRead(names, read);
        // Every metadata file is read anyway: a stale index costs nothing more to rewrite. A current
        // one is left as it is, and its entries are not gathered (a store's worth of them).
        const bool indexCurrent = index.isCurrent();
        if (!indexCurrent)
            hashes.reserve(read.size());
        // A reload leaves the cache as a fresh start would: what another program deleted or spoiled
        // meanwhile goes.
        const bool reloading = cachedCount() > 0;
        reserveCache(names.size());
        QSet<PackedUuid> readable;
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QString path = metadataFiles::pathOf(contentsFolder, names.at(i));
            const metadataFiles::ReadResult &result = read[static_cast<std::size_t>(i)];
            try {
                storeLog(QStringLiteral("\nLoading content from %1").arg(path));
                if (result.error)
                    std::rethrow_exception(result.error);
                const PortableContent content = settleAndCheck(root, result.content, staged);
                if (reloading)
                    readable.insert(content.packedId());
                if (!indexCurrent)
                    hashes.push_back({ content.packedContentHash(), metadataFiles::idOf(names.at(i)) });
            } catch (const std::exception &error) {
                storeLog(QStringLiteral("Error loading content from %1: %2").arg(path, errorText(error)));
            }
        }
        if (reloading) {
            for (const QString &id : cachedIds()) {
                if (!readable.contains(PackedUuid(id)))
                    uncacheContent(id);
            }
        }
        if (!indexCurrent)
            index.rebuild(hashes, stamp);
        // What is left staged belongs to no committed metadata: an import that never finished.
        for (const QString &id : staged)
            contentReplacement::discard(root, id);
        storeLog(QStringLiteral("\nFinished loading contents"));
        storeLog(QStringLiteral("Total contents loaded: %1").arg(cachedCount()));
    } catch (const std::exception &error) {
        m_loadError = errorMessage(error);
        storeLog(QStringLiteral("Error loading contents: %1").arg(errorText(error)));
    }
}

bool ContentService::withStoredMetadata(
    const QString &id, const std::function<void(const QString &root, const QString &path)> &load)
{
    if (!isCanonicalUuid(id))
        return false;
    const StoreLockHold lock = lockStore();
    const QString root = storageDir();
    if (const QString link = storeEntries::linkOnPath(root, storePaths::contentsFolder(root));
        !link.isEmpty()) {
        logLinkInStore(link);
        return false;
    }
    const QString path = storePaths::metadataFile(root, id);
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
        uncacheContent(id); // deleted by another program since it was cached
        return false;
    }
    load(root, path);
    return true;
}

std::optional<StoredContent> ContentService::loadContent(const QString &id)
{
    const bool stored = withStoredMetadata(id, [&](const QString &root, const QString &path) {
        try {
            const bool staged = QFileInfo::exists(storePaths::stagingFolder(root, id));
            loadFromMetadata(root, path, staged ? QStringList { id } : QStringList());
        } catch (const std::exception &error) {
            storeLog(QStringLiteral("Error loading content from %1: %2").arg(path, errorText(error)));
            uncacheContent(id);
        }
    });
    return stored ? cachedContent(id) : std::nullopt;
}

std::optional<PortableContent> ContentService::loadRecord(const QString &id)
{
    std::optional<PortableContent> record;
    withStoredMetadata(id, [&](const QString &root, const QString &path) {
        try {
            PortableContent content = metadataFiles::read(path);
            if (QFileInfo::exists(storePaths::stagingFolder(root, id)))
                contentReplacement::settle(root, content);
            record = std::move(content);
        } catch (const std::exception &error) {
            storeLog(QStringLiteral("Error loading content from %1: %2").arg(path, errorText(error)));
        }
    });
    return record;
}

PortableContent ContentService::loadFromMetadata(
    const QString &root, const QString &metadataPath, const QStringList &staged)
{
    storeLog(QStringLiteral("\nLoading content from %1").arg(metadataPath));
    return settleAndCheck(root, metadataFiles::read(metadataPath), staged);
}

PortableContent ContentService::settleAndCheck(
    const QString &root, PortableContent content, const QStringList &staged)
{
    storeLog(QStringLiteral("Loaded content: %1 (%2)").arg(content.name(), content.id()));
    if (staged.contains(content.id()))
        contentReplacement::settle(root, content);

    storeLog(QStringLiteral("Loading files from: %1").arg(storePaths::filesFolder(root, content.id())));
    const qsizetype total = content.parts().size();
    QStringList files = verifiedFiles(content, root);
    if (files.size() != total) {
        logNotAllVerified(files.size(), total);
        // A repaired content is proven again and shown now rather than after a restart. One that
        // cannot be leaves the cache, where a load before may have put it.
        if (!recoverFromBackup(content, root)) {
            uncacheContent(content.id());
            return content;
        }
        files = verifiedFiles(content, root);
        if (files.size() != total) {
            logNotAllVerified(files.size(), total);
            uncacheContent(content.id());
            return content;
        }
    }
    storeLog(QStringLiteral("Successfully loaded content with %1 files").arg(files.size()));
    cacheContent({ content, std::move(files) });
    return content;
}

} // namespace vexo
