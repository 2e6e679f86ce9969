#pragma once

#include "models/import_notice.h"
#include "models/portable_content.h"
#include "signing/signing_key.h"
#include "standards/content_standard.h"
#include "store/content_hash_index.h"
#include "store/metadata_files.h"
#include "store/store_signatures.h"
#include "store/verification_report.h"
#include "utils/errors.h"
#include "utils/slots_by_id.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace vexo {

namespace contentReplacement {
class StagedContent;
}
class StoreLock;
class ContentService;

// A hold on the store's inter-process lock, given by ContentService::lockStore(); released when
// it goes.
class [[nodiscard]] StoreLockHold {
public:
    explicit StoreLockHold(const ContentService &store)
        : m_store(&store)
    {
    }
    StoreLockHold(StoreLockHold &&other) noexcept
        : m_store(std::exchange(other.m_store, nullptr))
    {
    }
    StoreLockHold &operator=(StoreLockHold &&) = delete;
    ~StoreLockHold();

private:
    const ContentService *m_store;
};

// A cached content and its stored files ("files/{id}/{partId}"), paired with parts by position.
struct StoredContent {
    PortableContent content;
    QStringList files;
};

// A content read from an archive and the temporary copies of its files, one per part.
struct ImportedContent {
    PortableContent content;
    QStringList temporaryFiles;
    ImportNotice notice; // what of the archive's own claims was not taken over
    // The issuer's signature the archive carried, when it matches the certificate as imported.
    std::optional<IssuerSignature> signature;
    QString signatureProblem; // why a signature the archive carried was not kept
};

struct DecodedArchive; // archive/content_archive_import.h
// Whether an import goes on with the archive it decoded.
using ImportApproval = std::function<bool(const DecodedArchive &)>;

// What a batch deletion did: the ids it deleted, and for each other id the error that stopped it.
struct ContentDeletion {
    QStringList deleted;
    std::vector<std::pair<QString, VexoError>> failures;
};

// A content taken out of the store so that it can be put back: its record, the exact bytes of its
// metadata file and its place in the cache. Its files come back from the backups, which a
// deletion keeps.
struct DeletedContent {
    PortableContent content;
    QByteArray metadata;
    quint64 cachePosition = 0;
};

// What deleteRestorably did: the deletion, and what restoreContents needs for each content it
// took out of the store.
struct RestorableDeletion {
    ContentDeletion deletion;
    QList<DeletedContent> deleted;
};

// A deleted content that restoreContents left deleted: the names of the parts whose backups are
// gone or no longer match their hash (empty when something else stopped it), and why.
struct RefusedRestore {
    PortableContent content;
    QStringList spoiledParts;
    VexoError error;
};

// What restoreContents put back, in the order given, and what it refused.
struct ContentRestoration {
    QList<PortableContent> restored;
    std::vector<RefusedRestore> refused;
};

// What a check of a stored content looks at. A user's verify and the command line check the
// files given and the certificate data; before an export, the store's own files are checked
// (storedFiles: regular, non-empty files in the content's folder; the files given are not read)
// and the data is not.
// exportContent's error when a stored file is missing or not what its part records, as it
// already was before the export (rather than changed while it ran).
class DamagedContentFiles : public VexoError {
public:
    DamagedContentFiles()
        : VexoError(QStringLiteral("Content verification failed - some files are missing or corrupted"))
    {
    }
};

struct ContentCheck {
    bool storedFiles = false;
    // false: everything but the files' hashes, for an export whose writer hashes the bytes as it
    // reads them for the archive (one read instead of two).
    bool hashes = true;
};

// The local content store under "{documents}/pcontent". Synchronous: the content provider runs
// it on its worker thread, one operation at a time. The cache may be read from any thread.
class ContentService {
public:
    // documentsDir stands for the platform's documents directory; nothing is read until initialize().
    explicit ContentService(QString documentsDir);
    ~ContentService();
    ContentService(const ContentService &) = delete;
    ContentService &operator=(const ContentService &) = delete;

    // --- loading and cache ---
    // Called by initialize() on its own thread once every metadata file is read, before any is
    // checked or cached: the names listed and what the read gave for each, in the same order. A
    // caller may start on the records meanwhile (a first load caches them in this order, but for
    // those that fail their checks or settle an interrupted import) or keep the stamps of the
    // very bytes read. Not called when no folder was read.
    using FolderReadHook = std::function<void(
        const metadataFiles::Names &names, const std::vector<metadataFiles::ReadResult> &read)>;
    void initialize(const FolderReadHook &whenRead = {}); // runs loadContents; never throws
    // Why the last initialize() could not read the store (empty when it could): a cache left
    // empty by an unreadable store is then not taken for an empty store.
    const QString &loadError() const { return m_loadError; }
    // Loads only the content with this id, verifying (and repairing) its files as the start-up
    // load would, and caches it; the others are not read. Gives it when it loads; one that no
    // longer does (deleted, unreadable, its files spoiled) leaves the cache.
    std::optional<StoredContent> loadContent(const QString &id);
    // The content's record alone, as loadContent reads it (an interrupted replacement of it
    // settled first), its files neither read nor repaired: for a caller that proves them as it
    // reads them, as an export does. Not cached; none when the store holds no readable record.
    std::optional<PortableContent> loadRecord(const QString &id);
    // Loads, as loadContent does, every stored content with this hash; of the others only the
    // metadata text is read, to see that the hash is not in it.
    QList<StoredContent> loadContentsWithHash(const QString &contentHash);
    // The same for the store's hashes as they were at asOf: contents stored since are not found.
    QList<StoredContent> loadContentsWithHash(
        const QString &contentHash, const ContentHashIndex::Snapshot &asOf);
    // Which stored content may hold which hash now, for look-ups that must not see what is stored
    // after (the hash index, rewritten first when it is not current).
    ContentHashIndex::Snapshot hashSnapshot();
    QList<PortableContent> allContents() const;
    std::optional<StoredContent> cachedContent(const QString &id) const;
    static QString computeHash(QByteArrayView bytes);
    const ContentStandard *certificateStandard() const; // the "Z5-CERT-HASH" entry
    const ContentStandard *standard(const QString &standardName) const; // registry lookup or null

    // --- creating, saving, updating, deleting ---
    PortableContent createContent(const QString &name, const QString &description, const QStringList &files,
        const QString &standardName, const Json &standardData);
    PortableContent buildContent(const QString &name, const QString &description, const QStringList &files,
        const QString &standardName, const Json &standardData);
    void saveContent(const PortableContent &content, const QStringList &files);
    // Stores new contents without files as one group, at the cost of one flush for all: every
    // record is written beside its place, the file system synced once, then the records take
    // their places in order and the folder is synced. When it returns, all are stored (and
    // cached when cache is set); when it throws VexoError, none is, and a crash leaves each one
    // stored whole or not at all.
    void saveContentGroup(const QList<PortableContent> &contents, bool cache);
    // Rewrites a cached content; when its parts are those cached, only its metadata is written.
    void updateContent(const PortableContent &content);
    void deleteContent(const QString &id);
    // Deletes each content with one folder sync for the whole batch; an id that is not stored
    // counts as deleted, and so does one whose record is gone but whose files could not all be
    // removed (a warning: they are never loaded, and the backups stay for an undo).
    ContentDeletion deleteContents(const QStringList &ids);
    // deleteContents, keeping what restoreContents needs to put each deleted content back.
    RestorableDeletion deleteRestorably(const QStringList &ids);
    // Puts deleted contents back under their ids and in their places: metadata byte for byte,
    // every file from its backup, written and made durable before the metadata is committed. A
    // content whose backups do not all still match their parts' hashes, or whose id is stored
    // again, stays deleted and is reported; the others come back.
    ContentRestoration restoreContents(const QList<DeletedContent> &deleted);

    // --- verification ---
    // One check serves its three callers (see ContentCheck).
    // What failed first; never throws, except that a stored-files check throws when the
    // content's ids are not canonical.
    VerificationReport checkContent(
        const PortableContent &content, const QStringList &files, ContentCheck check = {});
    bool verifyContent(const PortableContent &content, const QStringList &files)
    {
        return checkContent(content, files).verified();
    }
    bool verifyContentFiles(const PortableContent &content)
    {
        return checkContent(content, {}, { .storedFiles = true }).verified();
    }
    void printDirectoryStructure(const QString &folder, const QString &indent = {});

    // --- archives (.pcontent) ---
    void exportContent(const PortableContent &content, const QString &file);
    ImportedContent importContent(const QString &file);
    // The same, committed only when `approve`, asked once the archive is decoded and its files
    // staged, agrees; when it does not, the store is left as it was and nothing is given.
    std::optional<ImportedContent> importContent(const QString &file, const ImportApproval &approve);
    ImportedContent importToTemporaryFolder(const QString &file);

    // --- the issuer's signature ---
    // The key this installation signs its exports with; none, and exports carry no signature.
    void setSigningKey(std::optional<SigningKey> key);
    std::optional<SigningKey> signingKey() const;
    // Who signed a stored certificate, as its import recorded it.
    storeSignatures::Provenance provenance(const QString &id) const;
    // The signature an export of this certificate carries: the issuer's own, kept since its
    // import, or for a certificate created here, a new one with the signing key.
    std::optional<IssuerSignature> exportSignature(const PortableContent &content) const;

    QString storageDir() const;
    const QString &documentsDir() const { return m_documentsDir; }

    // --- the store lock ---
    // Every operation above that writes the store holds the store's inter-process lock for its
    // duration (see StoreLock), so any number of windows and command-line runs can share a
    // store. Take it here to make several operations one, as a batch does for its duplicate
    // checks and creations. Reentrant for the thread that holds it; other threads of the process
    // wait. Throws VexoError when another process keeps the store longer than the patience.
    StoreLockHold lockStore() const;
    void setLockPatience(std::chrono::milliseconds patience) { m_lockPatience = patience; }

private:
    friend class StoreLockHold;
    void unlockStore() const;

    void loadContents(const FolderReadHook &whenRead);
    // staged: the ids with a staging folder, settled before their files are verified. Gives the
    // content read, cached or not; throws when its metadata cannot be read.
    // Under the store lock, calls load with the store's folder and the metadata file of the
    // content with this id; false, without calling it, for an id that is not canonical, a store
    // reached through a link, or a file gone (the content then leaves the cache).
    bool withStoredMetadata(
        const QString &id, const std::function<void(const QString &root, const QString &path)> &load);
    PortableContent loadFromMetadata(
        const QString &root, const QString &metadataPath, const QStringList &staged);
    // The rest of loadFromMetadata once the metadata is read: settles a staged import, verifies and
    // repairs the files, and caches the content when they all verify.
    PortableContent settleAndCheck(const QString &root, PortableContent content, const QStringList &staged);
    // Writes the metadata file atomically, keeping the hash index current.
    void writeMetadata(const QString &root, const PortableContent &content);
    // Commits the metadata of a content whose files are staged, then puts the files in place.
    // Gives the stored files.
    QStringList commitStaged(const PortableContent &content, contentReplacement::StagedContent &staged);

    // Cache writes; both take the cache lock. A content put back takes the position it had.
    void cacheContent(StoredContent entry, std::optional<quint64> position = std::nullopt);
    void uncacheContent(const QString &id);
    // Room for that many contents in the cache's look-up, which otherwise grows by doubling and
    // reads every id it holds again each time.
    void reserveCache(qsizetype count);
    qsizetype cachedCount() const;
    QStringList cachedIds() const;
    std::optional<quint64> cachedPosition(const QString &id) const;

    QString m_documentsDir;
    QString m_loadError;
    mutable std::mutex m_keyMutex;
    std::optional<SigningKey> m_signingKey;
    std::map<QString, std::unique_ptr<ContentStandard>> m_standards;

    mutable std::recursive_mutex m_lockMutex; // held with the store lock, by one thread
    mutable std::unique_ptr<StoreLock> m_storeLock;
    mutable int m_lockDepth = 0;
    std::chrono::milliseconds m_lockPatience;

    // Insertion-ordered cache, by the order of arrival: replacing an id keeps its position,
    // removing one touches no other entry. A removed entry leaves a hole, the empty record (no
    // cached content is a copy of it: every record read or built has fields of its own), which a
    // put-back at its position fills. Holes are never closed up, as a position handed out for a
    // put-back must stay meaningful for as long as an undo keeps it: a hole holds 40 bytes once
    // its record and files are freed, less than a node per entry would cost until more than half
    // of what arrived in a run has left again. Blocks rather than one array: a store of a million
    // loaded and then added to neither carries growth slack nor moves its entries while readers
    // wait on the lock.
    mutable std::mutex m_cacheMutex;
    std::deque<StoredContent> m_contents;
    SlotsById m_arrivalById; // the entries that are not holes
};

} // namespace vexo
