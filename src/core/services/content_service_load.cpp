// The start-up load: every stored file is hashed against its part, damaged files are repaired
// from the backups, and only contents whose files all verify reach the cache.
#include "services/content_service.h"

#include "services/atomic_file.h"
#include "services/content_replacement.h"
#include "services/store_log.h"
#include "services/store_paths.h"
#include "utils/errors.h"
#include "utils/json.h"
#include "utils/sha256.h"
#include "utils/uuid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vexo {

namespace {

// The ".json" files of the contents folder; stray folders and other files are passed over.
QStringList metadataFiles(const QString &contentsFolder)
{
    QDir folder(contentsFolder);
    // An unreadable folder must not pass for an empty one: with an empty list _loadContents()
    // would carry on and discard the staged ids as if no metadata claimed them.
    if (!folder.exists() || !folder.isReadable())
        throw VexoError(QStringLiteral("Cannot list %1").arg(contentsFolder));
    QStringList paths;
    // Sorting by name gives the contents a repeatable load order, and with it a repeatable order
    // in the cache.
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (name.endsWith(QLatin1String(".json")))
            paths.append(contentsFolder + QLatin1Char('/') + name);
    }
    return paths;
}

PortableContent readMetadata(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw VexoError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    const QByteArray text = file.readAll();
    const Json json = parseJson(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    // Text such as [] is valid JSON but cannot be a record, so it gets an error of its own before
    // fromJson() sees it.
    if (!json.is_object())
        throw VexoError(QStringLiteral("Metadata is not a JSON object"));
    PortableContent content = PortableContent::fromJson(json);
    // The ids turn into folder and file names in the steps that follow, so they are checked before
    // the content is handed out.
    storePaths::requireCanonicalIds(content);
    return content;
}

// The stored files of the content that exist, are not empty and match their part's hash.
QStringList verifiedFiles(const PortableContent &content, const QString &folder)
{
    // A part that fails leaves no gap in this list, so it lines up with content.parts() only when
    // both have the same length. That is the comparison _loadContent() makes.
    QStringList verified;
    if (!QFileInfo::exists(folder)) {
        storeLog(QStringLiteral("Warning: Files directory does not exist: %1").arg(folder));
        // A content without parts still loads when its folder is missing, since 0 of 0 files
        // counts as complete.
        return verified;
    }
    for (const ContentPart &part : content.parts()) {
        const QString path = storePaths::partFile(folder, part.id());
        storeLog(QStringLiteral("Checking file: %1").arg(path));
        const QFileInfo info(path);
        if (!info.exists()) {
            storeLog(QStringLiteral("Warning: File does not exist: %1").arg(path));
            continue;
        }
        storeLog(QStringLiteral("File exists, size: %1 bytes").arg(info.size()));
        // An empty file is refused before hashing, even if the part records the hash of empty
        // data.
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

// Copies every backup that still matches its part over the stored file. True when at least
// one file was written.
bool recoverFromBackup(const PortableContent &content, const QString &root)
{
    const QString backupFolder = storePaths::backupFolder(root, content.id());
    // With no backups there is nothing to repair from, and false makes _loadContent() leave the
    // content out of the cache.
    if (!QFileInfo::exists(backupFolder))
        return false;
    storeLog(QStringLiteral("Found backup directory, attempting recovery..."));
    const QString filesFolder = storePaths::filesFolder(root, content.id());
    bool recovered = false;
    // Goes through all parts, including those whose stored file verified, because the caller does
    // not say which ones failed.
    for (const ContentPart &part : content.parts()) {
        const QString backup = storePaths::partFile(backupFolder, part.id());
        const QFileInfo info(backup);
        if (!info.exists() || info.size() == 0)
            continue;
        // The files folder itself may be what was lost. Creating it only after a usable backup
        // turns up avoids an empty folder when there is nothing to restore.
        makeFolder(filesFolder);
        const StreamedCopy copy =
            copyFileAtomically(backup, {storePaths::partFile(filesFolder, part.id())},
                               [&part](const StreamedCopy &c) { return c.size > 0 && c.hash == part.hash(); });
        // Repeats the condition given to the copy, on the size and hash that the copy returned, so
        // a damaged backup is not counted as recovered.
        if (copy.size > 0 && copy.hash == part.hash()) {
            storeLog(QStringLiteral("Recovered file from backup: %1").arg(part.name()));
            recovered = true;
        }
    }
    // True does not mean complete: with two damaged parts and one good backup it is still true,
    // which is why _loadContent() verifies again.
    return recovered;
}

void logNotAllVerified(qsizetype verified, qsizetype total)
{
    storeLog(QStringLiteral("Warning: Not all files were verified (%1/%2)").arg(verified).arg(total));
}

} // namespace

void ContentService::_loadContents()
{
    // Two levels of handling: the inner one gives up a single content and goes on with the next,
    // the outer one logs a failure that ends the whole load, such as a folder that cannot be
    // listed. Neither passes the exception on to initialize().
    try {
        storeLog(QStringLiteral("Loading contents from disk..."));
        const QString root = _getStorageDir();
        const QString contentsFolder = storePaths::contentsFolder(root);
        storeLog(QStringLiteral("Content directory: %1").arg(contentsFolder));
        if (!QFileInfo::exists(contentsFolder)) {
            storeLog(QStringLiteral("Content directory does not exist, creating..."));
            makeFolder(contentsFolder);
            return;
        }
        // Taken once, before the first content is loaded, so that each load can tell whether its
        // id has staged files waiting to be settled.
        const QStringList staged = contentReplacement::stagedIds(root);
        for (const QString &path : metadataFiles(contentsFolder)) {
            try {
                _loadContent(root, path, staged);
            } catch (const std::exception &error) {
                storeLog(QStringLiteral("Error loading content from %1: %2").arg(path, errorText(error)));
            }
        }
        // What is left staged belongs to no committed metadata: an import that never finished.
        for (const QString &id : staged)
            contentReplacement::discard(root, id);
        storeLog(QStringLiteral("\nFinished loading contents"));
        storeLog(QStringLiteral("Total contents loaded: %1").arg(_cachedCount()));
    } catch (const std::exception &error) {
        storeLog(QStringLiteral("Error loading contents: %1").arg(errorText(error)));
    }
}

std::optional<StoredContent> ContentService::loadContent(const QString &id)
{
    // The id becomes part of a path, so anything else stops here, before _getStorageDir() gets to
    // create the storage folder.
    if (!isCanonicalUuid(id))
        return std::nullopt;
    const QString root = _getStorageDir();
    const QString path = storePaths::metadataFile(root, id);
    if (!QFileInfo::exists(path))
        return std::nullopt;
    try {
        // Looks only for this id's staging folder; unlike the start-up load, it leaves other
        // staged ids alone.
        const bool staged = QFileInfo::exists(storePaths::stagingFolder(root, id));
        _loadContent(root, path, staged ? QStringList{id} : QStringList());
    } catch (const std::exception &error) {
        storeLog(QStringLiteral("Error loading content from %1: %2").arg(path, errorText(error)));
    }
    // _loadContent() returns nothing and may also give up without throwing, so success shows only
    // as an entry in the cache.
    return getContent(id);
}

void ContentService::_loadContent(const QString &root, const QString &metadataPath, const QStringList &staged)
{
    storeLog(QStringLiteral("\nLoading content from %1").arg(metadataPath));
    const PortableContent content = readMetadata(metadataPath);
    storeLog(QStringLiteral("Loaded content: %1 (%2)").arg(content.name(), content.id()));
    // Matched by the id inside the metadata, not by the file name. Settling comes before
    // verification so that the check below sees the files folder as settle() left it.
    if (staged.contains(content.id()))
        contentReplacement::settle(root, content);

    const QString folder = storePaths::filesFolder(root, content.id());
    storeLog(QStringLiteral("Loading files from: %1").arg(folder));
    const qsizetype total = content.parts().size();
    QStringList files = verifiedFiles(content, folder);
    // Each verified part adds one path, so equal counts mean that all parts are proven; 2 of 3
    // leads to the repair.
    if (files.size() != total) {
        logNotAllVerified(files.size(), total);
        // A repaired content is proven again and shown now rather than after a restart.
        if (!recoverFromBackup(content, root))
            return;
        // Checked from the start again, since the backups may have covered only some of the
        // damaged parts. A second shortfall ends the load without another attempt.
        files = verifiedFiles(content, folder);
        if (files.size() != total) {
            logNotAllVerified(files.size(), total);
            return;
        }
    }
    storeLog(QStringLiteral("Successfully loaded content with %1 files").arg(files.size()));
    // Reached only with one proven path for each part, in part order. The message above reads the
    // list before it is moved away.
    _cacheContent({content, std::move(files)});
}

} // namespace vexo
