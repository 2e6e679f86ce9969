// Finding stored contents by their hash without the full load: the hash index names the few
// contents that may hold it, and only those are read, verified and cached. Without a current
// index every metadata file is read once, and the index is written anew from them.
#include "store/content_service.h"

#include "store/content_hash_index.h"
#include "store/metadata_files.h"
#include "store/store_entries.h"
#include "store/store_paths.h"
#include "utils/errors.h"

#include <vector>

namespace vexo {

namespace {

// About ten thousand entries, read through in a fraction of a millisecond.
constexpr qint64 maxAppendedIndexBytes = qint64(1) << 20;

// The id and hash of every metadata file the load would read; the others are passed over.
std::vector<ContentHashIndex::Entry> scanHashes(const QString &contentsFolder)
{
    std::vector<ContentHashIndex::Entry> entries;
    const metadataFiles::Names names = metadataFiles::names(contentsFolder);
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString name = names.at(i);
        try {
            entries.push_back(
                { metadataFiles::read(metadataFiles::pathOf(contentsFolder, name)).packedContentHash(),
                    metadataFiles::idOf(name) });
        } catch (const VexoError &) {
        }
    }
    return entries;
}

} // namespace

ContentHashIndex::Snapshot ContentService::hashSnapshot()
{
    // The index is read and rewritten under the lock, so no writer's entries go missing.
    const StoreLockHold lock = lockStore();
    const QString root = storageDir();
    const ContentHashIndex index(root);
    if (std::optional<ContentHashIndex::Snapshot> now = index.snapshot()) {
        if (now->appendedBytes() <= maxAppendedIndexBytes)
            return std::move(*now);
        // Each look-up reads through what was appended since the index was sorted, so a long
        // tail (a large batch leaves one) is sorted in: the index is current, so its own
        // entries are all there is to sort.
        index.rebuild(now->entries(), index.folderStamp());
        std::optional<ContentHashIndex::Snapshot> sorted = index.snapshot();
        return std::move(sorted ? *sorted : *now);
    }
    // A store without a contents folder gets one, so that it has an index (empty) which the
    // writes that follow keep current instead of leaving the next look-up a full scan.
    try {
        storeEntries::makeStoreFolder(root, storePaths::contentsFolder(root));
    } catch (const VexoError &) {
    }
    const QByteArray stamp = index.folderStamp();
    std::vector<ContentHashIndex::Entry> entries;
    try {
        entries = scanHashes(storePaths::contentsFolder(root));
    } catch (const VexoError &) {
        return ContentHashIndex::Snapshot(
            std::vector<ContentHashIndex::Entry>()); // no contents folder to read: nothing stored
    }
    index.rebuild(entries, stamp);
    if (std::optional<ContentHashIndex::Snapshot> rebuilt = index.snapshot())
        return std::move(*rebuilt);
    return ContentHashIndex::Snapshot(std::move(entries));
}

QList<StoredContent> ContentService::loadContentsWithHash(const QString &contentHash)
{
    if (contentHash.isEmpty())
        return {};
    const StoreLockHold lock = lockStore();
    return loadContentsWithHash(contentHash, hashSnapshot());
}

QList<StoredContent> ContentService::loadContentsWithHash(
    const QString &contentHash, const ContentHashIndex::Snapshot &asOf)
{
    QList<StoredContent> found;
    if (contentHash.isEmpty())
        return found;
    const StoreLockHold lock = lockStore();
    std::optional<QStringList> ids = asOf.candidates(contentHash);
    if (!ids) {
        ids.emplace();
        try {
            for (const ContentHashIndex::Entry &entry :
                scanHashes(storePaths::contentsFolder(storageDir()))) {
                if (entry.hash == contentHash)
                    ids->append(entry.id.text());
            }
        } catch (const VexoError &) {
            return found;
        }
    }
    // What the index says is checked against the metadata itself.
    for (const QString &id : std::as_const(*ids)) {
        if (std::optional<StoredContent> stored = loadContent(id);
            stored && stored->content.contentHash() == contentHash)
            found.append(std::move(*stored));
    }
    return found;
}

} // namespace vexo
