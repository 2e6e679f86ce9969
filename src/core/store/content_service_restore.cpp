// Deleting so that the user can take it back, and taking it back. A deletion keeps the backups;
// a file comes back only from a backup whose bytes still have the part's hash, and a content
// comes back whole or not at all.
#include "store/content_service.h"

#include "store/atomic_file.h"
#include "store/content_hash_index.h"
#include "store/store_entries.h"
#include "store/store_log.h"
#include "store/store_paths.h"
#include "utils/errors.h"

#include <QFileInfo>

namespace vexo {

namespace {

// The bytes of a stored metadata file; the store writes exactly the record's text, so that is
// what a file that cannot be read any more stands for.
QByteArray metadataBytes(const QString &root, const PortableContent &content)
{
    try {
        return storeEntries::readRegularFile(
            storePaths::metadataFile(root, content.id()), storeEntries::maxMetadataBytes);
    } catch (const VexoError &) {
        return QByteArray::fromStdString(content.toJsonText());
    }
}

// A backup the store may copy from: a regular file of its own (no link on the way). Its hash is
// checked while it is copied, so each backup is read once.
bool backupHolds(const QString &root, const QString &backup)
{
    const QFileInfo info(backup);
    return storeEntries::linkOnPath(root, backup).isEmpty() && info.isFile() && info.size() > 0;
}

QStringList spoiledParts(const QString &root, const PortableContent &content)
{
    const QString backupFolder = storePaths::backupFolder(root, content.id());
    QStringList spoiled;
    for (const ContentPart &part : content.parts()) {
        if (!backupHolds(root, storePaths::partFile(backupFolder, part.id())))
            spoiled.append(part.name());
    }
    return spoiled;
}

VexoError spoiledError(const PortableContent &content, const QStringList &parts)
{
    return VexoError(QStringLiteral(
        "Cannot restore %1: the backup of %2 is missing or no longer matches its recorded hash")
                         .arg(content.name(), parts.join(QStringLiteral(", "))));
}

// Copies every backup back as the stored file, hashing it on the way; gives the stored files,
// and adds to spoiled the parts whose backups do not have the part's hash.
QStringList copyBackups(const QString &root, const PortableContent &content, QStringList &spoiled)
{
    const QString filesFolder = storePaths::filesFolder(root, content.id());
    const QString backupFolder = storePaths::backupFolder(root, content.id());
    storeEntries::makeStoreFolder(root, filesFolder);
    QStringList storedFiles;
    for (const ContentPart &part : content.parts()) {
        const QString target = storePaths::partFile(filesFolder, part.id());
        const auto matches
            = [&part](const StreamedCopy &copy) { return copy.size > 0 && copy.hash == part.hash(); };
        if (!matches(copyFileAtomically(storePaths::partFile(backupFolder, part.id()), { target }, matches)))
            spoiled.append(part.name());
        storedFiles.append(target);
    }
    return storedFiles;
}

// What a refused content had written so far goes again, as its deletion had left it.
void dropFiles(const QString &root, const QString &id)
{
    try {
        storeEntries::removeStoreEntry(
            root, storePaths::filesFolder(root, id), storeEntries::EntryKind::Folder);
    } catch (const VexoError &error) {
        storeLog(
            QStringLiteral("Cannot remove %1: %2").arg(storePaths::filesFolder(root, id), error.message()));
    }
}

} // namespace

RestorableDeletion ContentService::deleteRestorably(const QStringList &ids)
{
    const StoreLockHold lock = lockStore();
    const QString root = storageDir();
    QHash<QString, DeletedContent> kept;
    for (const QString &id : ids) {
        std::optional<StoredContent> stored = cachedContent(id);
        const std::optional<quint64> position = cachedPosition(id);
        if (!stored || !position || kept.contains(id))
            continue;
        QByteArray metadata = metadataBytes(root, stored->content);
        kept.insert(id, DeletedContent { std::move(stored->content), std::move(metadata), *position });
    }
    RestorableDeletion result { deleteContents(ids), {} };
    for (const QString &id : std::as_const(result.deletion.deleted)) {
        if (const auto found = kept.constFind(id); found != kept.cend())
            result.deleted.append(*found);
    }
    return result;
}

ContentRestoration ContentService::restoreContents(const QList<DeletedContent> &deleted)
{
    const StoreLockHold lock = lockStore();
    const QString root = storageDir();
    ContentRestoration restoration;
    const auto refuse
        = [&restoration](const PortableContent &content, QStringList spoiled, const VexoError &error) {
              storeLog(error.message());
              restoration.refused.push_back({ content, std::move(spoiled), error });
          };

    // The files of every content first, then one flush, then the metadata: a crash in between
    // leaves a content deleted, never a record without its files.
    QList<const DeletedContent *> copied;
    QList<QStringList> copiedFiles;
    for (const DeletedContent &gone : deleted) {
        const PortableContent &content = gone.content;
        QStringList spoiled;
        try {
            storePaths::requireCanonicalIds(content);
            const QString metadataPath = storePaths::metadataFile(root, content.id());
            if (cachedContent(content.id()) || QFileInfo::exists(metadataPath)
                || QFileInfo(metadataPath).isSymLink())
                throw VexoError(
                    QStringLiteral("Cannot restore %1: it is in the store again").arg(content.name()));
            spoiled = spoiledParts(root, content);
        } catch (const std::exception &error) {
            refuse(content, {}, VexoError(errorMessage(error)));
            continue;
        }
        if (!spoiled.isEmpty()) {
            refuse(content, spoiled, spoiledError(content, spoiled));
            continue;
        }
        try {
            QStringList files = copyBackups(root, content, spoiled);
            if (!spoiled.isEmpty())
                throw spoiledError(content, spoiled);
            copied.append(&gone);
            copiedFiles.append(std::move(files));
        } catch (const std::exception &error) {
            dropFiles(root, content.id());
            refuse(content, spoiled, VexoError(errorMessage(error)));
        }
    }
    if (copied.isEmpty())
        return restoration;
    try {
        syncFileSystem(root);
    } catch (const VexoError &error) {
        for (const DeletedContent *gone : std::as_const(copied)) {
            dropFiles(root, gone->content.id());
            refuse(gone->content, {}, error);
        }
        return restoration;
    }

    std::vector<ContentHashIndex::Entry> entries;
    for (const DeletedContent *gone : std::as_const(copied))
        entries.push_back({ gone->content.packedContentHash(), gone->content.id() });
    ContentHashIndex(root).change(entries, [&] {
        for (qsizetype i = 0; i < copied.size(); ++i) {
            const PortableContent &content = copied[i]->content;
            try {
                writeFileAtomically(
                    storePaths::metadataFile(root, content.id()), copied[i]->metadata, FileAccess::OwnerOnly);
            } catch (const VexoError &error) {
                dropFiles(root, content.id());
                refuse(content, {}, error);
                continue;
            }
            cacheContent({ content, copiedFiles[i] }, copied[i]->cachePosition);
            restoration.restored.append(content);
            storeLog(QStringLiteral("Restored content: %1 (%2)").arg(content.name(), content.id()));
        }
    });
    return restoration;
}

} // namespace vexo
