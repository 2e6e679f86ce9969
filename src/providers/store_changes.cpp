#include "store_changes.h"

#include "store/content_service.h"
#include "store/metadata_files.h"
#include "store/store_paths.h"

#include <QFile>
#include <QScopeGuard>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace vexo {

QList<ReloadedContent> reloadContents(ContentService &store, const QStringList &ids)
{
    QList<ReloadedContent> reloaded;
    for (const QString &id : ids) {
        std::optional<StoredContent> stored = store.loadContent(id);
        reloaded.append({ id, stored ? std::optional(std::move(stored->content)) : std::nullopt });
    }
    return reloaded;
}

bool sameVersion(const PortableContent &a, const PortableContent &b)
{
    return a.toJsonText() == b.toJsonText();
}

GuardedWrite updateUnlessChangedElsewhere(
    ContentService &store, const PortableContent &editedFrom, const PortableContent &updated)
{
    std::optional<PortableContent> stored;
    try {
        stored = metadataFiles::read(storePaths::metadataFile(store.storageDir(), editedFrom.id()));
    } catch (const std::exception &) {
        // Gone or unreadable: in either case not the version the edit was made on.
    }
    if (stored && sameVersion(*stored, editedFrom)) {
        store.updateContent(updated);
        return {};
    }
    return { false, reloadContents(store, { editedFrom.id() }) };
}

namespace {

// The 16 bytes of the id a metadata file is named after; none unless the id is canonical (lower
// case), the only form that comes back from its bytes as the same text.
std::optional<PackedUuid::Bytes> canonicalIdOf(const QString &metadataName)
{
    const PackedUuid id(metadataFiles::idOf(metadataName));
    return id.isPacked() ? std::optional(*id.bytes()) : std::nullopt;
}

std::optional<FileStamp> stampOf(const QString &path)
{
    struct stat status { };
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileStamp::of(status);
}

} // namespace

QString StoreChanges::prepareLoad(ContentService &store)
{
    try {
        m_folder = storePaths::contentsFolder(store.storageDir());
    } catch (const std::exception &) {
        m_folder.clear(); // no store at all: nothing to follow
    }
    m_folderStamp = stampOf(m_folder);
    return m_folder;
}

bool StoreChanges::folderChangedSinceLoad() const
{
    return stampOf(m_folder) != m_folderStamp;
}

void StoreChanges::load(ContentService &store, const ContentService::FolderReadHook &whenRead)
{
    // A load that reads no folder (there is none yet, or the store could not be read) leaves
    // nothing known: whatever is there later is new.
    m_listing = {};
    QFuture<Listing> listed;
    store.initialize(
        [&](const metadataFiles::Names &names, const std::vector<metadataFiles::ReadResult> &read) {
            if (whenRead)
                whenRead(names, read);
            std::vector<std::optional<FileStamp>> stamps;
            stamps.reserve(read.size());
            for (const metadataFiles::ReadResult &one : read)
                stamps.push_back(one.stamp);
            // Kept while the load checks and caches what it read.
            listed = QtConcurrent::run([names, stamps = std::move(stamps)] {
                Listing listing;
                listing.reserve(static_cast<std::size_t>(names.size()));
                for (qsizetype i = 0; i < names.size(); ++i) {
                    const std::optional<FileStamp> &stamp = stamps[static_cast<std::size_t>(i)];
                    if (const std::optional<PackedUuid::Bytes> id = canonicalIdOf(names.at(i)); id && stamp)
                        listing.push_back({ *id, *stamp });
                }
                sortById(listing);
                return listing;
            });
        });
    if (listed.isValid())
        m_listing = listed.takeResult();
}

QList<ReloadedContent> StoreChanges::reloadChanged(ContentService &store)
{
    Listing now = list(m_folder);
    // One pass over both listings, in the order of the ids: those new, changed or gone.
    QStringList ids;
    auto before = m_listing.cbegin();
    auto after = now.cbegin();
    while (before != m_listing.cend() || after != now.cend()) {
        if (after == now.cend() || (before != m_listing.cend() && before->id < after->id)) {
            ids.append(PackedUuid((before++)->id).text());
        } else if (before == m_listing.cend() || after->id < before->id) {
            ids.append(PackedUuid((after++)->id).text());
        } else {
            if (before->stamp != after->stamp)
                ids.append(PackedUuid(after->id).text());
            ++before;
            ++after;
        }
    }
    m_listing = std::move(now);
    return reloadContents(store, ids);
}

void StoreChanges::sortById(Listing &listing)
{
    std::sort(
        listing.begin(), listing.end(), [](const ListedFile &a, const ListedFile &b) { return a.id < b.id; });
}

StoreChanges::Listing StoreChanges::list(const QString &folder)
{
    Listing listing;
    if (folder.isEmpty())
        return listing;
    DIR *directory = ::opendir(QFile::encodeName(folder).constData());
    if (!directory)
        return listing;
    const auto close = qScopeGuard([directory] { ::closedir(directory); });
    const int directoryFd = ::dirfd(directory);
    struct Entry {
        std::string name;
        std::optional<ListedFile> listed;
    };
    std::vector<Entry> entries;
    while (const dirent *entry = ::readdir(directory)) {
        if (std::string_view(entry->d_name).ends_with(".json"))
            entries.push_back({ entry->d_name, {} });
    }
    // The status of every file is most of a large store's listing, and each call touches nothing
    // but its own entry: they run on all cores.
    QtConcurrent::blockingMap(entries, [directoryFd](Entry &entry) {
        const std::optional<PackedUuid::Bytes> id = canonicalIdOf(QFile::decodeName(entry.name.c_str()));
        struct stat status { };
        if (id && ::fstatat(directoryFd, entry.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0)
            entry.listed = ListedFile { *id, FileStamp::of(status) };
    });
    listing.reserve(entries.size());
    for (const Entry &entry : entries) {
        if (entry.listed)
            listing.push_back(*entry.listed);
    }
    sortById(listing);
    return listing;
}

} // namespace vexo
