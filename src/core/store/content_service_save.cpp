// Creating, saving, updating and deleting contents. Every file lands through a temporary file
// and a rename, and a content's metadata is written only once its copies are proven, so a crash
// or a failed save never leaves a torn or orphaned record.
#include "store/content_service.h"

#include "standards/z5_certificate_standard.h"
#include "store/atomic_file.h"
#include "store/content_hash_index.h"
#include "store/content_replacement.h"
#include "store/store_entries.h"
#include "store/store_log.h"
#include "store/store_paths.h"
#include "utils/errors.h"
#include "utils/sha256.h"
#include "utils/trace_json.h"
#include "utils/uuid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <unistd.h>

namespace vexo {

namespace {

ContentPart makePart(const QString &source)
{
    const QString hash = Sha256::hexOfFile(source);
    // The name is the file's own, so the window can list attachments as the user knows them.
    return ContentPart(newUuid(), QFileInfo(source).fileName(), hash,
        QStringLiteral("application/octet-stream"), QFileInfo(source).size());
}

[[noreturn]] void failSave(const QString &logLine, const QString &message)
{
    storeLog(logLine);
    throw VexoError(message);
}

// Copies source to the stored file and its backup and proves both by reading them back. A copy
// whose bytes do not match the part never replaces what was there.
void copyPart(const ContentPart &part, const QString &source, const QString &target, const QString &backup)
{
    storeLog(QStringLiteral("Copying file: %1 -> %2").arg(source, target));
    const StreamedCopy copy = copyFileAtomically(source, { target, backup },
        [&part](const StreamedCopy &c) { return c.size > 0 && c.hash == part.hash(); });
    if (copy.size == 0) {
        failSave(QStringLiteral("ERROR: Source file is empty: %1").arg(source),
            QStringLiteral("Source file is empty: %1").arg(source));
    }
    const QString hashFailed = QStringLiteral("Hash verification failed after copy");
    if (copy.hash != part.hash())
        failSave(QStringLiteral("ERROR: ") + hashFailed, hashFailed);

    const qint64 targetSize = QFileInfo(target).size();
    const qint64 backupSize = QFileInfo(backup).size();
    storeLog(
        QStringLiteral("File copied, size: %1 bytes, backup size: %2 bytes").arg(targetSize).arg(backupSize));
    if (targetSize == 0 || backupSize == 0) {
        const QString message = QStringLiteral("Target or backup file is empty after copy");
        failSave(QStringLiteral("ERROR: ") + message, message);
    }
    if (Sha256::hexOfFile(target) != part.hash() || Sha256::hexOfFile(backup) != part.hash())
        failSave(QStringLiteral("ERROR: ") + hashFailed, hashFailed);
}

// Every part lands twice, as the stored file and its backup, and both copies are written in
// full before anything is replaced.
void requireStoreSpace(const QString &root, const QStringList &files)
{
    qint64 needed = 0;
    for (const QString &file : files)
        needed += 2 * QFileInfo(file).size();
    const qint64 available = QStorageInfo(root).bytesAvailable();
    if (available >= 0 && needed > available) {
        failSave(QStringLiteral("ERROR: Not enough free disk space in the store"),
            QStringLiteral("Not enough free disk space in the store: %1 bytes needed, %2 available")
                .arg(needed)
                .arg(available));
    }
}

// A profile field holds an address or a name. A node (or whoever answers in its place) decides
// what comes back, so the store takes no more than a name could need.
void requireBoundedProfile(const PortableContent &content)
{
    const std::pair<const char *, const QString *> fields[]
        = { { "owner", &content.owner() }, { "creator", &content.creator() } };
    for (const auto &[name, text] : fields) {
        const qsizetype bytes = text->toUtf8().size();
        if (bytes > storeEntries::maxProfileTextBytes)
            throw VexoError(QStringLiteral("The profile's %1 is %2 bytes long, more than the %3 bytes a "
                                           "certificate records; nothing was recorded")
                                .arg(QLatin1String(name))
                                .arg(bytes)
                                .arg(storeEntries::maxProfileTextBytes));
    }
}

// A record the load would refuse is never written: it would take the certificate with it.
void requireWithinReadBound(const std::string &metadata)
{
    if (qint64(metadata.size()) > storeEntries::maxMetadataBytes)
        throw VexoError(QStringLiteral("The certificate's record would be %1 bytes, more than the %2 bytes "
                                       "the store reads; nothing was written")
                            .arg(metadata.size())
                            .arg(storeEntries::maxMetadataBytes));
}

// The record of content as it is written, once it is one the load takes.
std::string checkedMetadata(const PortableContent &content)
{
    requireBoundedProfile(content);
    std::string metadata = content.toJsonText();
    requireWithinReadBound(metadata);
    return metadata;
}

} // namespace

PortableContent ContentService::createContent(const QString &name, const QString &description,
    const QStringList &files, const QString &standardName, const Json &standardData)
{
    const PortableContent content = buildContent(name, description, files, standardName, standardData);
    saveContent(content, files);
    return content;
}

PortableContent ContentService::buildContent(const QString &name, const QString &description,
    const QStringList &files, const QString &standardName, const Json &standardData)
{
    storeLog(QStringLiteral("\nCreating content..."));
    storeLog(QStringLiteral("Initial standardData: %1").arg(traceJson(standardData)));

    QList<ContentPart> parts;
    for (const QString &source : files)
        parts.append(makePart(source));

    const ContentStandard *contentStandard = standard(standardName);
    if (!contentStandard)
        throw VexoError(QStringLiteral("Unknown standard: %1").arg(standardName));

    // The text form of null is "null", which would pass for a recipient.
    if (const QStringList nulls = Z5CertificateStandard::nullRequiredFields(standardData); !nulls.isEmpty())
        throw VexoError(QStringLiteral("Missing or empty required field: %1").arg(nulls.first()));
    const Json copy = standardData;
    storeLog(QStringLiteral("Pre-validation standardData: %1").arg(traceJson(copy)));
    Json validated = contentStandard->validateData(copy);
    storeLog(QStringLiteral("Post-validation standardData: %1").arg(traceJson(validated)));
    QString contentHash = contentStandard->computeHash(validated);
    storeLog(QStringLiteral("Created content hash: %1").arg(contentHash));

    PortableContent::Fields fields;
    fields.id = newUuid();
    fields.name = name;
    fields.description = description;
    fields.standardName = standardName;
    fields.standardVersion = QStringLiteral("1.0.0");
    fields.standardData = std::move(validated);
    fields.contentHash = std::move(contentHash);
    fields.parts = std::move(parts);
    fields.createdAt = DateTime::currentLocal();
    fields.updatedAt = DateTime::currentLocal();
    return PortableContent(std::move(fields));
}

void ContentService::saveContent(const PortableContent &content, const QStringList &files)
{
    const StoreLockHold lock = lockStore();
    storeLog(QStringLiteral("\nSaving content: %1 (%2)").arg(content.name(), content.id()));
    storePaths::requireCanonicalIds(content);
    const QList<ContentPart> &parts = content.parts();
    if (files.size() != parts.size())
        throw VexoError(QStringLiteral("%1 files given for %2 parts").arg(files.size()).arg(parts.size()));
    const QString root = storageDir();
    requireStoreSpace(root, files);

    const QString filesFolder = storePaths::filesFolder(root, content.id());
    storeLog(QStringLiteral("Saving files to: %1").arg(filesFolder));
    storeEntries::makeStoreFolder(root, filesFolder);
    const QString backupFolder = storePaths::backupFolder(root, content.id());
    storeLog(QStringLiteral("Creating backup directory: %1").arg(backupFolder));
    storeEntries::makeStoreFolder(root, backupFolder);

    QStringList storedFiles;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString target = storePaths::partFile(filesFolder, parts[i].id());
        copyPart(parts[i], files[i], target, storePaths::partFile(backupFolder, parts[i].id()));
        storedFiles.append(target);
    }
    if (!parts.isEmpty()) {
        // The copies' names must be on disk before a record can point at them.
        for (const QString &folder :
            { filesFolder, backupFolder, QFileInfo(filesFolder).path(), QFileInfo(backupFolder).path() })
            syncFolder(folder);
    }

    writeMetadata(root, content);

    storeLog(QStringLiteral("Updating in-memory cache"));
    cacheContent({ content, std::move(storedFiles) });
    storeLog(QStringLiteral("Content saved successfully"));
}

QStringList ContentService::commitStaged(
    const PortableContent &content, contentReplacement::StagedContent &staged)
{
    storeLog(QStringLiteral("\nSaving content: %1 (%2)").arg(content.name(), content.id()));
    const QString root = storageDir();
    staged.commit(content, [&] { writeMetadata(root, content); });

    const QString filesFolder = storePaths::filesFolder(root, content.id());
    QStringList storedFiles;
    for (const ContentPart &part : content.parts())
        storedFiles.append(storePaths::partFile(filesFolder, part.id()));
    storeLog(QStringLiteral("Updating in-memory cache"));
    cacheContent({ content, storedFiles });
    storeLog(QStringLiteral("Content saved successfully"));
    return storedFiles;
}

void ContentService::writeMetadata(const QString &root, const PortableContent &content)
{
    const QString metadataPath = storePaths::metadataFile(root, content.id());
    storeLog(QStringLiteral("Saving metadata to: %1").arg(metadataPath));
    storeEntries::makeStoreFolder(root, storePaths::contentsFolder(root));
    const std::string metadata = checkedMetadata(content);
    ContentHashIndex(root).change({ { content.packedContentHash(), content.id() } }, [&] {
        writeFileAtomically(metadataPath,
            QByteArrayView(metadata.data(), static_cast<qsizetype>(metadata.size())), FileAccess::OwnerOnly);
    });
}

void ContentService::updateContent(const PortableContent &content)
{
    const StoreLockHold lock = lockStore();
    const std::optional<StoredContent> cached = cachedContent(content.id());
    if (!cached)
        return;
    if (content.parts() != cached->content.parts()) {
        saveContent(content, cached->files);
        return;
    }
    // The stored files and their backups already hold these parts, proven when they were
    // cached: a tag edit or a profile record costs the metadata alone, whatever the files weigh.
    storeLog(QStringLiteral("\nUpdating metadata: %1 (%2)").arg(content.name(), content.id()));
    storePaths::requireCanonicalIds(content);
    writeMetadata(storageDir(), content);
    cacheContent({ content, cached->files });
}

void ContentService::deleteContent(const QString &id)
{
    const ContentDeletion deletion = deleteContents({ id });
    if (!deletion.failures.empty())
        throw deletion.failures.front().second;
}

ContentDeletion ContentService::deleteContents(const QStringList &ids)
{
    const StoreLockHold lock = lockStore();
    // All metadata first, then one folder sync, then the files: a crash in between leaves each
    // content whole or gone (its files are removed only once its metadata is gone for good), and
    // a batch costs one sync instead of one per content.
    const QString root = storageDir();
    ContentDeletion deletion;
    QStringList unlisted;
    ContentHashIndex(root).change({}, [&] {
        for (const QString &id : ids) {
            if (!cachedContent(id)) {
                deletion.deleted.append(id); // nothing stored under it: nothing left to delete
                continue;
            }
            try {
                storeEntries::removeStoreEntry(
                    root, storePaths::metadataFile(root, id), storeEntries::EntryKind::File);
                unlisted.append(id);
            } catch (const VexoError &error) {
                deletion.failures.emplace_back(id, error);
            }
        }
        if (unlisted.isEmpty())
            return;
        try {
            syncFolder(storePaths::contentsFolder(root));
        } catch (const VexoError &error) {
            // The records are gone from the folder; only whether that outlasts a crash is in
            // doubt, so their files stay until it does not matter.
            storeWarning(error.message());
            for (const QString &id : std::as_const(unlisted)) {
                uncacheContent(id);
                deletion.deleted.append(id);
            }
            unlisted.clear();
        }
    });
    for (const QString &id : std::as_const(unlisted)) {
        // Without its metadata the content is gone whatever happens to its files.
        uncacheContent(id);
        try {
            storeEntries::removeStoreEntry(
                root, storePaths::filesFolder(root, id), storeEntries::EntryKind::Folder);
        } catch (const VexoError &error) {
            // Files left without a record are never loaded; the content is deleted, and its
            // backups can still bring it back.
            storeWarning(error.message());
        }
        deletion.deleted.append(id);
    }
    return deletion;
}

void ContentService::saveContentGroup(const QList<PortableContent> &contents, bool cache)
{
    if (contents.isEmpty())
        return;
    const StoreLockHold lock = lockStore();
    storeLog(QStringLiteral("\nSaving %1 contents as one group").arg(contents.size()));
    const QString root = storageDir();
    const QString folder = storePaths::contentsFolder(root);
    // The folder is checked for links once for the group: under the lock nothing of this
    // program changes it in between, and the records land in it by name.
    storeEntries::makeStoreFolder(root, folder);
    std::vector<ContentHashIndex::Entry> entries;
    NewFileGroup records(folder);
    for (const PortableContent &content : contents) {
        storePaths::requireCanonicalIds(content);
        if (!content.parts().isEmpty())
            throw VexoError(
                QStringLiteral("A group holds contents without files only: %1").arg(content.id()));
        if (cachedContent(content.id()))
            throw VexoError(QStringLiteral("Content %1 is stored already").arg(content.id()));
        const std::string metadata = checkedMetadata(content);
        records.add(content.id() + QStringLiteral(".json"),
            QByteArrayView(metadata.data(), static_cast<qsizetype>(metadata.size())));
        entries.push_back({ content.packedContentHash(), content.id() });
    }
    ContentHashIndex(root).change(entries, [&] {
        qsizetype placed = 0;
        try {
            records.commit([&](qsizetype renamed) { placed = renamed + 1; });
        } catch (const VexoError &) {
            // Not one of the group is reported stored, so none may stay: those already in their
            // places go again, and a crash before that leaves them whole.
            for (qsizetype i = 0; i < placed; ++i)
                ::unlink(QFile::encodeName(storePaths::metadataFile(root, contents[i].id())).constData());
            try {
                syncFolder(folder);
            } catch (const VexoError &error) {
                storeWarning(error.message());
            }
            throw;
        }
    });
    if (cache) {
        for (const PortableContent &content : contents)
            cacheContent({ content, {} });
    }
    storeLog(QStringLiteral("Group saved successfully"));
}

} // namespace vexo
