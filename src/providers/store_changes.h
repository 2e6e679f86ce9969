#pragma once

#include "models/portable_content.h"
#include "store/content_service.h"
#include "store/file_stamp.h"
#include "utils/packed_text.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vexo {

// A certificate as the store holds it now: its content, or none when it is gone (deleted, or no
// longer loading).
struct ReloadedContent {
    QString id;
    std::optional<PortableContent> content;
};

// Loads those ids again, as the store's single load does (files verified, repaired from the
// backups), each on its own; runs on the store thread.
QList<ReloadedContent> reloadContents(ContentService &store, const QStringList &ids);

// Whether two records are the same version of a certificate, field for field as stored.
bool sameVersion(const PortableContent &a, const PortableContent &b);

// The window's own edits write only over the version the edit was made on: when another program
// changed (or deleted) the stored certificate meanwhile, nothing is written and the stored version
// is loaded instead, for the window to show. written is false then.
struct GuardedWrite {
    bool written = true;
    QList<ReloadedContent> reloaded;
};
GuardedWrite updateUnlessChangedElsewhere(
    ContentService &store, const PortableContent &editedFrom, const PortableContent &updated);

// What the window has seen of the store's metadata folder, kept on the store thread: each file's
// identity, size and time of change. A new listing tells which certificates another program
// added, rewrote or removed without opening a single file, and only those are loaded again.
class StoreChanges {
public:
    // The store's metadata folder, to be followed from the full load that comes next; empty
    // when there is no store.
    QString prepareLoad(ContentService &store);
    // Runs a full load of the store (whenRead as initialize() takes it), taking as the listing
    // the stamp of every metadata file as the load read it: a file changed after its read differs
    // at the next listing, and one made after the load listed the folder is new there.
    void load(ContentService &store, const ContentService::FolderReadHook &whenRead = {});
    // Lists the folder again and loads what differs from the listing before.
    QList<ReloadedContent> reloadChanged(ContentService &store);
    // The folder listed, empty when there is no store; read by the window's thread once the
    // job that loaded has finished.
    QString folder() const { return m_folder; }
    // Whether an entry of the folder was added, renamed or removed since prepareLoad(), as every
    // store write does: what a watch of the folder begun after that may not have seen. Read by
    // the window's thread once the load's job has finished.
    bool folderChangedSinceLoad() const;

private:
    // A metadata file as listed, by the 16 bytes of its certificate's canonical id, which order as
    // the ids' texts do.
    struct ListedFile {
        PackedUuid::Bytes id;
        FileStamp stamp;
    };
    // Sorted by id, with no table beside it: a store of a million certificates keeps this listing
    // beside the window's records for as long as the window runs.
    using Listing = std::vector<ListedFile>;
    static Listing list(const QString &folder);
    static void sortById(Listing &listing);

    QString m_folder;
    std::optional<FileStamp> m_folderStamp;
    Listing m_listing;
};

} // namespace vexo
