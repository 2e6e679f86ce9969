#include "store_changes.h"

#include "store/content_service.h"
#include "store/metadata_files.h"
#include "store/store_paths.h"
#include "utils/uuid.h"

#include <QFile>
#include <QScopeGuard>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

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
    m_listing.clear();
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
                listing.reserve(names.size());
                for (qsizetype i = 0; i < names.size(); ++i) {
                    const QString id = metadataFiles::idOf(names.at(i));
                    if (stamps[static_cast<std::size_t>(i)] && isCanonicalUuid(id))
                        listing.insert(QUuid::fromString(id), *stamps[static_cast<std::size_t>(i)]);
                }
                return listing;
            });
        });
    if (listed.isValid())
        m_listing = listed.result();
}

QList<ReloadedContent> StoreChanges::reloadChanged(ContentService &store)
{
    Listing now = list(m_folder);
    QStringList ids;
    for (auto entry = now.cbegin(); entry != now.cend(); ++entry) {
        const auto before = m_listing.constFind(entry.key());
        if (before == m_listing.cend() || *before != entry.value())
            ids.append(entry.key().toString(QUuid::WithoutBraces));
    }
    for (auto entry = m_listing.cbegin(); entry != m_listing.cend(); ++entry) {
        if (!now.contains(entry.key()))
            ids.append(entry.key().toString(QUuid::WithoutBraces));
    }
    m_listing = std::move(now);
    ids.sort();
    return reloadContents(store, ids);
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
        QUuid id;
        std::optional<FileStamp> stamp;
    };
    std::vector<Entry> entries;
    while (const dirent *entry = ::readdir(directory)) {
        if (std::string_view(entry->d_name).ends_with(".json"))
            entries.push_back({ entry->d_name, {}, {} });
    }
    // The status of every file is most of a large store's listing, and each call touches nothing
    // but its own entry: they run on all cores.
    QtConcurrent::blockingMap(entries, [directoryFd](Entry &entry) {
        const QString id = metadataFiles::idOf(QFile::decodeName(entry.name.c_str()));
        struct stat status { };
        // Only a canonical (lower-case) id comes back from its 16 bytes as the same text.
        if (!isCanonicalUuid(id)
            || ::fstatat(directoryFd, entry.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            return;
        entry.id = QUuid::fromString(id);
        entry.stamp = FileStamp::of(status);
    });
    listing.reserve(static_cast<qsizetype>(entries.size()));
    for (const Entry &entry : entries) {
        if (entry.stamp)
            listing.insert(entry.id, *entry.stamp);
    }
    return listing;
}

} // namespace vexo
