/*
 * Connects the window's list of certificates with the store on disk. The longer operations share
 * one shape: a job runs on the store's worker with copies of what it needs, then a second function
 * takes the finished future, changes the list and emits the outcome. Whole lists come back behind
 * a shared pointer and replace the rows, while single certificates are added, replaced or removed
 * by id. Edits travel with the version they were made on, so a record that changed on disk
 * meanwhile is refused and shown as the disk has it.
 */
#include "content_provider.h"
#include "local_path.h"

#include "archive/content_archive_import.h"
#include "archive/export_paths.h"
#include "check/archive_check.h"
#include "check/archive_check_report.h"
#include "csv/certificate_csv_export.h"
#include "models/profile_record.h"
#include "standards/z5_certificate_standard.h"
#include "store/atomic_file.h"
#include "store/content_service.h"
#include "store_changes.h"
#include "store_watcher.h"
#include "store_worker.h"
#include "utils/errors.h"
#include "utils/trace_json.h"
#include "variant_json.h"
#include "verification_variant.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSet>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

Q_LOGGING_CATEGORY(lcContentProvider, "vexo.provider")

namespace vexo {

namespace {

// One console line of the provider's trace; not even formatted while the category is off.
#define providerLog(line) qCDebug(lcContentProvider).noquote() << (line)

// Whole collections cross from the store thread by pointer: a future hands its result out by copy.
using SharedContents = std::shared_ptr<ContentCollection::Prepared>;

// The records a full load read, in its order: what a first load caches, in that order, but for
// those that fail their checks.
QList<PortableContent> recordsRead(const std::vector<metadataFiles::ReadResult> &read)
{
    QList<PortableContent> records;
    records.reserve(static_cast<qsizetype>(read.size()));
    for (const metadataFiles::ReadResult &one : read) {
        if (!one.error)
            records.append(one.content);
    }
    return records;
}

// The four-iterator form of std::equal compares the lengths too, so a missing record or a
// different order makes the lists unequal.
bool sameRecords(const QList<PortableContent> &a, const QList<PortableContent> &b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
        [](const PortableContent &x, const PortableContent &y) { return x.isCopyOf(y); });
}

// Called from store jobs and from a pool thread, so the conversion to a prepared list stays off
// the window's thread, which then only moves the result into the model.
SharedContents prepare(QList<PortableContent> contents)
{
    return std::make_shared<ContentCollection::Prepared>(std::move(contents));
}

// When failedChecks holds something, contents is still a null pointer. A reader has to look at
// failedChecks before following it.
struct ImportOutcome {
    ImportedContent imported;
    SharedContents contents;
    QStringList failedChecks; // why it was not written, when it was not
};

// The check steps an archive the import decoded fails (an archive that fails the others is
// refused by the import itself, which says why); none for an archive that passes.
QStringList checksFailedBeforeImport(const DecodedArchive &decoded)
{
    const CheckReport report
        = archiveCheckReport(checkOfDecodedArchive(decoded), TrustedIssuers(), false, std::nullopt);
    // The verdict decides, not the single steps: a step that failed under another verdict yields
    // an empty list here, and the import goes on.
    if (report.verdict != CheckVerdict::Altered)
        return {};
    QStringList failed;
    for (const CheckStep &step : report.steps) {
        if (step.status == CheckStep::Status::Failed)
            failed << QStringLiteral("%1: %2").arg(step.title, step.detail);
    }
    return failed;
}

// Deleting several certificates can succeed in part, so the outcome carries both sides: the ids
// that went, the number that failed, and the store's whole list as it stands afterwards.
struct BatchDeletion {
    QStringList deleted;
    int failed = 0;
    SharedContents contents;
    QList<DeletedContent> restorable;
};

struct Restoration {
    ContentRestoration restoration;
    // Prepared after the restoring: the braced list that fills this struct is evaluated from left
    // to right, so the list already includes what came back.
    SharedContents contents;
};

// Turns the refusals into maps with the keys name, files and error, the form the
// undoDeleteFinished signal carries. undoDelete reads the error key of the first one again for its
// own message.
QVariantList refusedAsVariants(const std::vector<RefusedRestore> &refused)
{
    QVariantList list;
    for (const RefusedRestore &one : refused) {
        list.append(QVariantMap { { QStringLiteral("name"), one.content.name() },
            { QStringLiteral("files"), one.spoiledParts },
            { QStringLiteral("error"), errorText(one.error) } });
    }
    return list;
}

struct BatchCreation {
    BatchCreationResult result;
    SharedContents contents;
};

// A failure recognised on the store thread, carried to the window's thread as what it is.
struct RecognisedFailure : std::exception {
    explicit RecognisedFailure(OperationFailure f)
        : failure(std::move(f))
    {
    }
    // A fixed text, since the exception exists to carry the failure member. failureOf finds that
    // by type and does not read this string.
    const char *what() const noexcept override { return "operation failed"; }
    OperationFailure failure;
};

OperationFailure failureOf(const std::exception &error)
{
    // A failure already recognised on the store thread keeps its kind and arguments. Other
    // exceptions are classified here from the exception itself.
    if (const auto *recognised = dynamic_cast<const RecognisedFailure *>(&error))
        return recognised->failure;
    return OperationFailure::of(error);
}

// A file is about to be written there: a folder the user may not write to is named as such.
void requireWritableFolderOf(const QString &file)
{
    const QFileInfo folder(QFileInfo(file).absolutePath());
    // Only a folder that exists and refuses writing is reported here. A folder that does not exist
    // passes, and the write that follows has to deal with it.
    if (folder.isDir() && !folder.isWritable())
        throw RecognisedFailure(
            { OperationFailure::FolderNotWritable, { QDir::toNativeSeparators(folder.filePath()) } });
}

} // namespace

// The service is built before the worker, which takes a reference to it. The load is only started
// here: the constructor returns while it runs, and the rows arrive later through the function that
// initialize hands to the worker.
ContentProvider::ContentProvider(const QString &documentsDir, QObject *parent)
    : QObject(parent)
    , m_contentService(std::make_unique<ContentService>(documentsDir))
    , m_worker(std::make_unique<StoreWorker>(*m_contentService))
    , m_storeAccess(std::make_shared<StoreAccess>())
    , m_deletionUndo(new DeletionUndo(this))
    , m_storeWatcher(new StoreWatcher(this))
    , m_storeChanges(std::make_shared<StoreChanges>())
{
    // The functions given out by storeQuestion reach the worker through this shared object, not
    // through the provider, so they can outlive it.
    m_storeAccess->worker = m_worker.get();
    connect(m_storeWatcher, &StoreWatcher::changed, this, &ContentProvider::followStoreChanges);
    initialize();
}

ContentProvider::~ContentProvider()
{
    {
        // A question holds this mutex until its answer is there, so the destructor waits for one
        // in progress. Questions asked later find a null worker and answer false.
        const std::lock_guard hold(m_storeAccess->mutex);
        m_storeAccess->worker = nullptr;
    }
    // The worker needs the store until its last job has run.
    m_worker.reset();
}

// --- state -----------------------------------------------------------------------------------

void ContentProvider::setLoading(bool loading)
{
    // Operations can overlap, so the busy state is a count. Two that overlap take it through 1, 2,
    // 1 and 0, and loadingChanged is emitted only where isLoading() gives another answer than
    // before.
    const bool wasLoading = isLoading();
    if (loading) {
        ++m_busyCount;
        // Each start clears the last error, while the end leaves it alone. An operation can
        // therefore set its error before or after its closing setLoading(false), but not before
        // its opening call.
        setError({});
    } else if (m_busyCount > 0) {
        --m_busyCount;
    }
    if (isLoading() != wasLoading)
        emit loadingChanged();
}

void ContentProvider::setError(const QString &text)
{
    // The same text again emits nothing, so views are not told twice of one message.
    if (text == m_lastError)
        return;
    m_lastError = text;
    emit lastErrorChanged();
}

// --- the collection --------------------------------------------------------------------------

void ContentProvider::collectionChanged(qint64 countBefore)
{
    // The count has to be read before the list is changed and handed in, because afterwards the
    // old number is gone.
    if (contentCount() != countBefore)
        emit contentCountChanged();
    // Announced only when a value appears or disappears: a keystroke-sized edit must not
    // re-evaluate the filter menus.
    const auto moved = [](quint64 &seen, quint64 now) { return std::exchange(seen, now) != now; };
    // The lambda stores the new revision and compares it with the old one in one step. A revision
    // that moved from 4 to 5 is announced once, and the next call finds 5 on both sides.
    if (moved(m_tagsRevision, collection().availableTagsRevision()))
        emit availableTagsChanged();
    if (moved(m_standardsRevision, collection().availableStandardsRevision()))
        emit availableStandardsChanged();
}

// Replaces the rows in one go. The contents are moved from, so a caller must not read them again.
void ContentProvider::setContents(ContentCollection::Prepared contents)
{
    const qint64 before = contentCount();
    m_list.reset(std::move(contents));
    collectionChanged(before);
}

void ContentProvider::addContent(PortableContent content)
{
    const qint64 before = contentCount();
    m_list.append(std::move(content));
    collectionChanged(before);
}

void ContentProvider::replaceContent(const PortableContent &content)
{
    // An id without a row ends here: no signal goes out for a certificate the list does not hold.
    if (!m_list.replace(content))
        return;
    // Replacing a row leaves the number of rows as it was, so the present count serves as the one
    // before. What can still move are the tags and the standards.
    collectionChanged(contentCount());
    emit contentReplaced(content.id());
}

void ContentProvider::removeContent(const QString &id)
{
    const qint64 before = contentCount();
    // A certificate already gone from the list is passed over in silence, so removing the same id
    // twice emits contentRemoved once.
    if (!m_list.remove(id))
        return;
    collectionChanged(before);
    emit contentRemoved(id);
}

void ContentProvider::followStoreChanges()
{
    // The job captures the shared record of changes rather than this object, so it does not touch
    // the provider from the store thread.
    m_worker->run(
        this, [changes = m_storeChanges](ContentService &store) { return changes->reloadChanged(store); },
        [this](QFuture<QList<ReloadedContent>> reloaded) {
            try {
                applyReloaded(reloaded.result());
            } catch (const std::exception &error) {
                // Following the store runs in the background without a request from the user, so a
                // failure goes to the log and sets no error text.
                providerLog(QStringLiteral("Error following the store: %1").arg(errorText(error)));
            }
            // Reached after success and after failure alike, as the exception is caught above.
            m_storeWatcher->settled();
        });
}

void ContentProvider::applyReloaded(const QList<ReloadedContent> &reloaded)
{
    for (const ReloadedContent &one : reloaded) {
        // An edit of the window's own is still to be written over this version: the next
        // change of the folder brings that.
        if (m_unwrittenEdits.contains(one.id))
            continue;
        // Looked up anew for each record, since an earlier one in the same batch may have removed
        // or added a row. A record without content was deleted, one without a position is new, and
        // one that the list already holds in the same version is left alone, which spares the
        // views a needless change.
        const qsizetype position = collection().indexOf(one.id);
        if (!one.content)
            removeContent(one.id);
        else if (position < 0)
            addContent(*one.content);
        else if (!sameVersion(collection().at(position), *one.content))
            replaceContent(*one.content);
    }
}

OperationFailure ContentProvider::refuseEdit(
    const PortableContent &editedFrom, const QList<ReloadedContent> &reloaded)
{
    // Has to come first: the lookup that follows tells the two refusals apart by whether the
    // certificate is still in the list once the disk's state has been applied.
    applyReloaded(reloaded);
    const OperationFailure failure(contentById(editedFrom.id()) ? OperationFailure::ChangedElsewhere
                                                                : OperationFailure::DeletedElsewhere,
        { editedFrom.name() });
    emit changedElsewhere({ editedFrom.id() }, failure);
    return failure;
}

// Loads the whole store, at the start and on each refresh. The returned future ends after the list
// has been filled or the failure reported, because both happen in the second function.
QFuture<void> ContentProvider::initialize()
{
    providerLog(QStringLiteral("\nInitializing ContentProvider..."));
    setLoading(true);
    return m_worker->run(
        this,
        [changes = m_storeChanges, watcher = m_storeWatcher](ContentService &store) {
            // Names the folder before the load starts, as the callback below needs it for the
            // watch.
            const QString folder = changes->prepareLoad(store);
            // The list is prepared from the records as read while the store checks and caches
            // them, which leaves most cores idle. Prepared again from the cache when that came out
            // otherwise: a record failed its checks, or a refresh kept the order of the load before.
            QList<PortableContent> read;
            QFuture<SharedContents> early;
            // The callback runs in the midst of the load, when the files are read but not yet
            // checked. It writes read and early, which live in the enclosing job and are used
            // again after load returns.
            changes->load(store,
                [&](const metadataFiles::Names &, const std::vector<metadataFiles::ReadResult> &results) {
                    read = recordsRead(results);
                    // The future gets its own handle on the records, and read stays behind for the
                    // comparison further down.
                    early = QtConcurrent::run(prepare, read);
                    // Watching a folder of many entries takes the kernel a while, and a watched
                    // folder slows every read of a file in it: the window's thread starts the watch
                    // once the files are read, while the load checks them.
                    QMetaObject::invokeMethod(watcher, [watcher, folder] { watcher->watch(folder); });
                });
            // A store that could not be read (its lock held too long by another program) is not
            // an empty one.
            if (!store.loadError().isEmpty())
                throw VexoError(QStringLiteral("Cannot read the store: %1").arg(store.loadError()));
#ifdef __GLIBC__
            // What the load kept while it ran was freed on this thread, while the list is being
            // prepared on others, which cannot reuse it: handed back rather than kept beside the
            // list for as long as the window runs.
            malloc_trim(0);
#endif
            // What the store accepted, in the store's own order. If 1000 records were read and one
            // failed its checks, this holds 999, the comparison fails, and the list is prepared a
            // second time. When both agree, result() waits for the early list if it is not
            // finished yet.
            QList<PortableContent> contents = store.allContents();
            if (early.isValid() && sameRecords(contents, read))
                return early.result();
            // Its memory goes before the list is prepared again.
            early.waitForFinished();
            early = {};
            return prepare(std::move(contents));
        },
        [this](QFuture<SharedContents> loaded) {
            // A store this load made: its folder was not there to watch before.
            if (!m_storeWatcher->isWatching())
                m_storeWatcher->watch(m_storeChanges->folder());
            // What was written before the watch began is looked for once.
            if (m_storeChanges->folderChangedSinceLoad())
                followStoreChanges();
            // An exception from the job is thrown again by result(), before setContents is
            // reached. After a failed refresh the rows shown until then therefore stay in the
            // list.
            try {
                // The future hands out a copy of the pointer, so the collection itself is moved
                // into the model without being copied.
                setContents(std::move(*loaded.result()));
                providerLog(QStringLiteral("Loaded %1 contents").arg(contentCount()));
            } catch (const std::exception &error) {
                providerLog(QStringLiteral("Error initializing ContentProvider: %1").arg(errorText(error)));
                setError(QStringLiteral("Failed to load contents: %1").arg(errorText(error)));
                emit loadFailed(failureOf(error));
            }
            setLoading(false);
        });
}

void ContentProvider::refresh()
{
    // The same path as the first load: the store is read again and the list is reset as a whole.
    providerLog(QStringLiteral("\nRefreshing contents..."));
    initialize();
}

void ContentProvider::setSigningKey(std::optional<SigningKey> key)
{
    // Goes straight to the service from the calling thread and does not wait behind jobs already
    // queued on the worker.
    m_contentService->setSigningKey(std::move(key));
}

StoreQuestion ContentProvider::storeQuestion() const
{
    // The function captures the shared access and not the provider, so a holder may still call it
    // after the provider is gone and gets false. It blocks its caller until the worker has
    // answered.
    return [access = m_storeAccess](const QString &contentHash) {
        // Held through the wait for the result below, which keeps the worker alive until the
        // answer is there: the destructor needs the same mutex to clear the pointer.
        const std::lock_guard hold(access->mutex);
        if (!access->worker)
            return false;
        QFuture<bool> stored = access->worker->run([contentHash](ContentService &store) {
            return !store.loadContentsWithHash(contentHash).isEmpty();
        });
        try {
            return stored.result();
        } catch (const std::exception &error) {
            // The step only adds that the user holds the certificate: a store that cannot be read
            // now leaves it out and says why in the log.
            providerLog(QStringLiteral("Cannot look the hash up in the store: %1").arg(errorText(error)));
            return false;
        }
    };
}

storeSignatures::Provenance ContentProvider::provenance(const QString &id) const
{
    // Asked of the service directly on the calling thread, not through the worker.
    return m_contentService->provenance(id);
}

// Returns a copy, so a caller can keep it as the version an edit was made on while the list moves
// on.
std::optional<PortableContent> ContentProvider::contentById(const QString &id) const
{
    const qsizetype position = collection().indexOf(id);
    if (position < 0)
        return std::nullopt;
    return collection().at(position);
}

QVariantMap ContentProvider::contentMap(const QString &id) const
{
    const qsizetype position = collection().indexOf(id);
    return position < 0 ? QVariantMap() : contentToVariantMap(collection().at(position));
}

QStringList ContentProvider::certificateTags(const QString &id) const
{
    const qsizetype position = collection().indexOf(id);
    return position < 0 ? QStringList() : collection().tagsAt(position);
}

QStringList ContentProvider::commonTags(const QStringList &ids) const
{
    // Empty until the first known id, which tells "nothing seen yet" from "seen, but without
    // tags". Tags a b c, then b c, then c d leave c, in the order of the first certificate. Ids
    // that are not in the list are skipped and do not empty the result.
    std::optional<QStringList> common;
    for (const QString &id : ids) {
        const qsizetype position = collection().indexOf(id);
        if (position < 0)
            continue;
        const QStringList &tags = collection().tagsAt(position);
        if (!common)
            common = tags;
        else
            common->removeIf([&tags](const QString &tag) { return !tags.contains(tag); });
    }
    return common.value_or(QStringList());
}

// --- single certificates ---------------------------------------------------------------------

void ContentProvider::createContent(const CertificateForm &form)
{
    createContent(form.name, form.description, form.certificateData(), form.files);
}

// Only the store work runs on the worker. The future returned here ends after the second function,
// so whoever holds it sees the new certificate already in the list.
QFuture<PortableContent> ContentProvider::createContent(
    const QString &name, const QString &description, const Json &standardData, const QStringList &files)
{
    setLoading(true);
    providerLog(QStringLiteral("Initial standardData: %1").arg(traceJson(standardData)));
    return m_worker->run(
        this,
        [=](ContentService &store) {
            return store.createContent(
                name, description, files, Z5CertificateStandard::standardName, standardData);
        },
        [this](QFuture<PortableContent> created) {
            try {
                PortableContent content = created.result();
                // The row is added before the signal goes out, so a receiver can look the new id
                // up at once.
                addContent(content);
                setLoading(false);
                emit createContentFinished(true, content.id(), {});
                return content;
            } catch (const std::exception &error) {
                const OperationFailure failure = failureOf(error);
                setError(failure.text());
                setLoading(false);
                emit createContentFinished(false, {}, failure);
                // Thrown on so that the returned future fails too. The signal alone would leave a
                // caller waiting on the future with no result.
                throw;
            }
        });
}

void ContentProvider::deleteContent(const QString &id)
{
    setLoading(true);
    m_worker->run(
        this,
        [id](ContentService &store) {
            RestorableDeletion deletion = store.deleteRestorably({ id });
            // With one id there is at most one failure to report. Throwing it brings it to the
            // same catch below as a failure of the whole job.
            if (!deletion.deletion.failures.empty())
                throw deletion.deletion.failures.front().second;
            return deletion.deleted;
        },
        [this, id](QFuture<QList<DeletedContent>> done) {
            OperationFailure failure;
            try {
                // Throws when the deletion failed, so the row stays and no undo is offered for
                // something that is still in the store.
                QList<DeletedContent> deleted = done.result();
                removeContent(id);
                m_deletionUndo->offer(std::move(deleted));
            } catch (const std::exception &error) {
                failure = failureOf(error);
                setError(QStringLiteral("Failed to delete content: %1").arg(failure.text()));
            }
            setLoading(false);
            emit deleteContentFinished(!failure.failed(), id, failure);
        });
}

void ContentProvider::updateContentTags(const QString &id, const QStringList &tags)
{
    setLoading(true);
    // The one end for each outcome, including the id that is not found, so that the busy count
    // raised above is lowered exactly once.
    const auto finish = [this, id](const OperationFailure &failure) {
        if (failure.failed())
            setError(QStringLiteral("Failed to update tags: %1").arg(failure.text()));
        setLoading(false);
        emit updateContentTagsFinished(!failure.failed(), id, failure);
    };

    const qsizetype position = collection().indexOf(id);
    if (position < 0) {
        finish(OperationFailure::ContentNotFound);
        return;
    }
    // Tags are outside the certificate hash: the data is not validated again and the hash stays.
    const PortableContent editedFrom = collection().at(position);
    PortableContent::Fields fields = editedFrom.fields();
    // The certificate data takes the tags in their text form and the record's own list is emptied
    // below. updateTags goes another way and fills both with the list.
    fields.standardData["tags"] = tagTextJson(tags);
    fields.updatedAt = DateTime::currentLocal();
    fields.tags.clear();
    const PortableContent updated(std::move(fields));
    replaceContent(updated);

    // Shown before it is written: until then, what the disk holds of it is older than the window.
    ++m_unwrittenEdits[id];
    m_worker->run(
        this,
        [editedFrom, updated](
            ContentService &store) { return updateUnlessChangedElsewhere(store, editedFrom, updated); },
        [this, id, finish, editedFrom](QFuture<GuardedWrite> written) {
            // Counted per id because edits can follow each other quickly. Two tag changes in a row
            // make 2, the first finished write leaves 1, and applyReloaded goes on skipping the
            // certificate until the second is done.
            if (--m_unwrittenEdits[id] == 0)
                m_unwrittenEdits.remove(id);
            try {
                const GuardedWrite write = written.result();
                // The count was lowered above before this runs. Otherwise applyReloaded, called by
                // refuseEdit, would skip this certificate and the list would keep showing the
                // refused tags.
                finish(write.written ? OperationFailure() : refuseEdit(editedFrom, write.reloaded));
            } catch (const std::exception &error) {
                finish(failureOf(error));
            }
        });
}

// Unlike a change of tags, the edit is shown only after it has been written, so the list keeps the
// old version while the job runs.
QFuture<void> ContentProvider::updateCertificate(const PortableContent &content)
{
    // The edit was made on the version the window holds.
    const std::optional<PortableContent> editedFrom = contentById(content.id());
    return m_worker->run(
        this,
        [content, editedFrom](ContentService &store) {
            // The window holds no version of this certificate, so there is nothing to compare the
            // disk with and the store is written directly.
            if (!editedFrom) {
                store.updateContent(content);
                return GuardedWrite {};
            }
            return updateUnlessChangedElsewhere(store, *editedFrom, content);
        },
        [this, content, editedFrom](QFuture<GuardedWrite> written) {
            try {
                const GuardedWrite write = written.result();
                if (write.written)
                    replaceContent(content);
                else
                    setError(refuseEdit(*editedFrom, write.reloaded).text());
            } catch (const std::exception &error) {
                // The failure is reported and not thrown on: the returned future ends normally,
                // and callers learn of it from the error text.
                providerLog(QStringLiteral("Error updating certificate: %1").arg(errorText(error)));
                setError(QStringLiteral("Failed to update certificate: %1").arg(errorText(error)));
            }
        });
}

bool ContentProvider::recordProfile(const QString &contentHash, const Json &profile)
{
    // Packed once before the loop, so each comparison is between two packed digests and not
    // between texts.
    const PackedDigest wanted(contentHash);
    for (const qsizetype position : collection().newestFirst()) {
        const PortableContent &content = collection().at(position);
        if (content.packedContentHash() == wanted) {
            // Several certificates can share a hash, and the newest of them gets the profile. True
            // means that the write was queued, not that it has succeeded.
            updateCertificate(withProfile(content, profile, DateTime::currentLocal()));
            return true;
        }
    }
    return false;
}

// --- several certificates --------------------------------------------------------------------

QFuture<BatchCreationResult> ContentProvider::createCertificatesInBatch(
    const QList<Json> &rows, const QStringList &commonTags)
{
    setLoading(true);
    // The creator calls this on the store thread. The queued call carries the numbers to this
    // object's own thread, where the signal is emitted, and is dropped if the object is gone by
    // then.
    const auto progress = [this](qsizetype processed, qsizetype total) {
        QMetaObject::invokeMethod(
            this, [this, processed, total] { emit batchProgress(processed, total); }, Qt::QueuedConnection);
    };
    return m_worker->run(
        this,
        [rows, commonTags, progress](ContentService &store) {
            BatchCreation creation;
            creation.result = BatchCertificateCreator(store).processCertificates(rows, commonTags, progress);
            // Read after the batch has run, so the list holds the new certificates together with
            // the older ones.
            creation.contents = prepare(store.allContents());
            return creation;
        },
        [this](QFuture<BatchCreation> done) {
            try {
                BatchCreation creation = done.result();
                setContents(std::move(*creation.contents));
                setLoading(false);
                return creation.result;
            } catch (const std::exception &error) {
                setError(errorText(error));
                setLoading(false);
                // The caller reads its result from the future, so the failure must reach it there
                // as well as in the error text.
                throw;
            }
        });
}

void ContentProvider::deleteContents(const QStringList &ids)
{
    if (ids.isEmpty())
        return;
    setLoading(true);
    m_worker->run(
        this,
        [ids](ContentService &store) {
            BatchDeletion deletion;
            RestorableDeletion done = store.deleteRestorably(ids);
            // A certificate that cannot be deleted does not fail the job: it is logged and
            // counted. If 3 go and 2 fail, the finished signal carries 3, 2 and no failure.
            for (const auto &[id, error] : done.deletion.failures)
                providerLog(QStringLiteral("Error deleting content %1: %2").arg(id, errorText(error)));
            deletion.deleted = std::move(done.deletion.deleted);
            deletion.failed = static_cast<int>(done.deletion.failures.size());
            deletion.restorable = std::move(done.deleted);
            // The whole list comes back in one piece, so the views see a single reset and not one
            // removal for each certificate.
            deletion.contents = prepare(store.allContents());
            return deletion;
        },
        [this](QFuture<BatchDeletion> done) {
            // Both stay 0 when the job itself throws, and the failure then tells that case from a
            // batch in which nothing could be deleted.
            int deleted = 0;
            int failed = 0;
            OperationFailure failure;
            try {
                BatchDeletion deletion = done.result();
                setContents(std::move(*deletion.contents));
                m_deletionUndo->offer(std::move(deletion.restorable));
                deleted = static_cast<int>(deletion.deleted.size());
                failed = deletion.failed;
            } catch (const std::exception &error) {
                failure = failureOf(error);
                setError(QStringLiteral("Failed to delete contents: %1").arg(failure.text()));
            }
            setLoading(false);
            emit deleteContentsFinished(deleted, failed, failure);
        });
}

void ContentProvider::undoDelete()
{
    QList<DeletedContent> deleted = m_deletionUndo->take();
    // Without an offered deletion the call ends here, with no busy state and no finished signal.
    if (deleted.isEmpty())
        return;
    setLoading(true);
    m_worker->run(
        this,
        [deleted = std::move(deleted)](ContentService &store) {
            // The store's list holds them in their old places, also among certificates created
            // in the same instant, which an append to the list would not.
            return Restoration { store.restoreContents(deleted), prepare(store.allContents()) };
        },
        [this](QFuture<Restoration> finished) {
            int restored = 0;
            QVariantList refused;
            OperationFailure failure;
            try {
                Restoration done = finished.result();
                restored = static_cast<int>(done.restoration.restored.size());
                refused = refusedAsVariants(done.restoration.refused);
                setContents(std::move(*done.contents));
                // The error text has room for one reason, so the first refusal gives it. The
                // signal carries the whole list.
                if (!refused.isEmpty())
                    setError(QStringLiteral("Failed to restore content: %1")
                                 .arg(refused.first().toMap().value(QStringLiteral("error")).toString()));
            } catch (const std::exception &error) {
                failure = failureOf(error);
                setError(QStringLiteral("Failed to restore content: %1").arg(failure.text()));
            }
            setLoading(false);
            // Success means that nothing was refused. If 3 of 4 come back, restored is 3, the flag
            // is false and the fourth is named in refused.
            emit undoDeleteFinished(refused.isEmpty() && !failure.failed(), restored, refused, failure);
        });
}

void ContentProvider::updateTags(const QStringList &ids, const QStringList &tags)
{
    if (ids.isEmpty())
        return;
    const Json tagList = tagListJson(tags);
    // Both versions are fixed now, on the calling thread, so the job does not read the window's
    // list. Ids that the list does not know are left out.
    QList<std::pair<PortableContent, PortableContent>> edits; // the version edited, and the edit
    for (const QString &id : ids) {
        const std::optional<PortableContent> content = contentById(id);
        if (!content)
            continue;
        PortableContent::Fields fields = content->fields();
        fields.standardData["tags"] = tagList;
        fields.updatedAt = DateTime::currentLocal();
        fields.tags = tags;
        edits.append({ *content, PortableContent(std::move(fields)) });
    }
    m_worker->run(
        this,
        [edits](ContentService &store) {
            // Holds the ids whose record had changed on disk. A write that throws is only logged
            // and is not counted among them.
            QStringList refused;
            // One failed write leaves that content as it was and does not stop the others.
            for (const auto &[editedFrom, updated] : edits) {
                try {
                    if (!updateUnlessChangedElsewhere(store, editedFrom, updated).written)
                        refused.append(updated.id());
                } catch (const std::exception &error) {
                    providerLog(QStringLiteral("Error updating tags of content %1: %2")
                                    .arg(updated.id(), errorText(error)));
                }
            }
            return refused;
        },
        [this](QFuture<QStringList> written) {
            // The list was not touched when the tags were edited, so the new ones appear with this
            // load. It is queued behind the writes that have just finished.
            refresh();
            const QStringList refused = written.result();
            if (!refused.isEmpty())
                emit changedElsewhere(refused,
                    OperationFailure(
                        OperationFailure::SeveralChangedElsewhere, { QString::number(refused.size()) }));
        });
}

QList<PortableContent> ContentProvider::newestFirst(const QStringList &ids) const
{
    // The rows of an export follow the list's own order, newest first, whatever is shown.
    const QSet<QString> wanted(ids.cbegin(), ids.cend());
    QList<PortableContent> contents;
    for (const qsizetype position : collection().newestFirst()) {
        if (wanted.contains(collection().at(position).id()))
            contents.append(collection().at(position));
    }
    return contents;
}

void ContentProvider::exportCertificatesToCsvFile(const QStringList &ids, const QString &targetFile)
{
    QList<PortableContent> selected = newestFirst(ids);
    // Two cases with different messages: no ids were given, or none of those given is in the list.
    if (ids.isEmpty() || selected.isEmpty()) {
        // Answered in turn with the operations already queued, as the store would.
        const OperationFailure failure(ids.isEmpty() ? OperationFailure::NothingSelectedForExport
                                                     : OperationFailure::NothingFoundForExport);
        m_worker->run(
            this, [](ContentService &) {}, [this, failure] { emit csvExportFinished(false, {}, failure); });
        return;
    }
    m_worker->run(
        this,
        [selected = std::move(selected), ids, target = localPath(targetFile)](ContentService &store) {
            const QByteArray text = CertificateCsvExport::exportSelectedCertificatesToCSV(selected, ids);
            // Without a chosen target the file goes into the export folder under a name made from
            // the present time.
            const QString file = !target.isEmpty()
                ? target
                : QDir(vexo::exportDirectory(store.documentsDir()))
                      .filePath(CertificateCsvExport::exportFileName(DateTime::currentLocal()));
            // Checked before the write, so the user is told which folder refuses and does not get
            // a general write error.
            requireWritableFolderOf(file);
            writeFileAtomically(file, text);
            return QDir::toNativeSeparators(file);
        },
        [this](QFuture<QString> written) {
            try {
                emit csvExportFinished(true, written.result(), {});
            } catch (const std::exception &error) {
                emit csvExportFinished(false, {}, failureOf(error));
            }
        });
}

// --- archives and verification ---------------------------------------------------------------

void ContentProvider::importContent(const QString &fileUrlOrPath, bool confirmed)
{
    setLoading(true);
    // Also used for the early returns below, so a call that never reaches the store still lowers
    // the busy count and answers with a signal.
    const auto finish
        = [this](const QString &id, const OperationFailure &failure, const QStringList &warnings = {}) {
              // An altered archive is a question for the user, not yet a failure.
              if (failure.failed() && failure.kind() != OperationFailure::ArchiveAltered)
                  setError(QStringLiteral("Failed to import content: %1").arg(failure.text()));
              setLoading(false);
              emit importContentFinished(!failure.failed(), id, warnings, failure);
          };

    const QString path = localPath(fileUrlOrPath);
    if (path.isEmpty()) {
        finish({}, OperationFailure::NoFileSelected);
        return;
    }
    // Only the name is checked, without regard to case: "A.PCONTENT" passes. The content is
    // examined when the store reads the archive.
    if (!path.toLower().endsWith(QLatin1String(".pcontent"))) {
        finish({}, OperationFailure::NotAnArchiveName);
        return;
    }
    m_worker->run(
        this,
        [path, confirmed](ContentService &store) {
            ImportOutcome outcome;
            // Checked on the import's own reading of the archive, before anything is committed.
            std::optional<ImportedContent> imported
                = store.importContent(path, [&outcome, confirmed](const DecodedArchive &decoded) {
                      // The first call comes unconfirmed and runs the checks. An altered archive
                      // is answered with its failed steps, and a second call with confirmed set
                      // goes past them.
                      if (!confirmed)
                          outcome.failedChecks = checksFailedBeforeImport(decoded);
                      return outcome.failedChecks.isEmpty();
                  });
            // Empty when the callback above said no. The outcome then carries the failed checks
            // and no list.
            if (!imported)
                return outcome;
            outcome.imported = std::move(*imported);
            outcome.contents = prepare(store.allContents());
            return outcome;
        },
        [this, finish](QFuture<ImportOutcome> done) {
            try {
                ImportOutcome outcome = done.result();
                // Has to be asked before the list is used, since contents is null in this case.
                if (!outcome.failedChecks.isEmpty()) {
                    finish({}, OperationFailure(OperationFailure::ArchiveAltered, outcome.failedChecks));
                    return;
                }
                const QString id = outcome.imported.content.id();
                const QStringList warnings = outcome.imported.notice.warnings();
                // The list is replaced before finish emits its signal, so the imported id can be
                // found by a receiver.
                setContents(std::move(*outcome.contents));
                finish(id, {}, warnings);
            } catch (const std::exception &error) {
                finish({}, failureOf(error));
            }
        });
}

void ContentProvider::exportContent(const QString &id, const QString &targetFile)
{
    // Found in the whole collection, not only on the page shown.
    const std::optional<PortableContent> content = contentById(id);
    if (!content) {
        // Answered at once from this call, not in turn behind the worker's jobs, and without
        // setting the error text.
        emit exportContentFinished(false, id, {}, OperationFailure::ContentNotFound);
        return;
    }
    m_worker->run(
        this,
        [content = *content, target = localPath(targetFile)](ContentService &store) {
            // Only a target the user chose is checked here. Without one, createExportFile supplies
            // the file under the store's documents folder.
            if (!target.isEmpty())
                requireWritableFolderOf(target);
            const QString file = target.isEmpty() ? createExportFile(content, store.documentsDir()) : target;
            store.exportContent(content, file);
            return file;
        },
        [this, id](QFuture<QString> written) {
            try {
                emit exportContentFinished(true, id, written.result(), {});
            } catch (const std::exception &error) {
                emit exportContentFinished(false, id, {}, failureOf(error));
            }
        });
}

QFuture<ExportedArchive> ContentProvider::exportedArchive(const PortableContent &content)
{
    // No second function runs here: the result and a failure both reach the caller through the
    // future, and no signal is emitted.
    return m_worker->run([content](ContentService &store) { return vexo::exportedArchive(store, content); });
}

std::optional<StoredContent> ContentProvider::storedContent(const QString &id) const
{
    // The store's cache is guarded, so it may be read from this thread.
    return m_contentService->cachedContent(id);
}

void ContentProvider::verify(const QString &id)
{
    providerLog(QStringLiteral("\nStarting content verification..."));
    // Takes the certificate and its files as the store has them cached at this moment. The job
    // gets a copy, so an edit made while it runs does not alter what is checked.
    const std::optional<StoredContent> stored = storedContent(id);
    if (!stored) {
        providerLog(QStringLiteral("No content to verify"));
        setError(QStringLiteral("No content to verify"));
        emit verifyContentFinished(false, id, {});
        return;
    }
    setLoading(true);
    providerLog(QStringLiteral("Verifying content: %1 (%2)").arg(stored->content.name(), id));
    providerLog(QStringLiteral("Number of files: %1").arg(stored->files.size()));
    m_worker->run(
        this,
        [stored = *stored](
            ContentService &store) { return store.checkContent(stored.content, stored.files); },
        [this, id](QFuture<VerificationReport> done) {
            bool verified = false;
            QVariantMap details;
            try {
                const VerificationReport report = done.result();
                verified = report.verified();
                // Filled for a failed verification too, so the user can see which part failed. It
                // stays empty only when the check itself threw and there is no report.
                details = toVariantMap(report);
                if (verified) {
                    providerLog(QStringLiteral("Content verification successful"));
                } else {
                    providerLog(QStringLiteral("Content verification failed"));
                    setError(QStringLiteral("Content verification failed"));
                }
            } catch (const std::exception &error) {
                providerLog(QStringLiteral("Error during verification: %1").arg(errorText(error)));
                setError(QStringLiteral("Content verification failed: %1").arg(errorText(error)));
            }
            setLoading(false);
            emit verifyContentFinished(verified, id, details);
        });
}

} // namespace vexo
