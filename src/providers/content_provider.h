#pragma once

#include "store/store_signatures.h"

#include "archive/exported_archive.h"
#include "certificate_form.h"
#include "content_list_model.h"
#include "csv/batch_certificate_creator.h"
#include "deletion_undo.h"
#include "models/portable_content.h"
#include "operation_failure.h"
#include "received_check.h"
#include "store/content_service.h"

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class QJSEngine;
class QQmlEngine;

namespace vexo {

class ContentService;
class StoreChanges;
class StoreWatcher;
class StoreWorker;
struct ReloadedContent;

// The store as the window sees it: the collection of certificates and every operation on them,
// each by certificate id and none depending on what a screen shows.
//
// Lives on the window's thread. Every store call runs on the provider's own store thread, one at
// a time in call order; results come back here and land in the list model, the window's one copy
// of the certificates, which announces each change as what it is; each property has its own
// NOTIFY signal. Operations whose outcome a screen shows end, as on every state object,
// with one `...Finished(ok, ..., failure)` signal: ok first, the results, the failure last as a
// value the screen words (no failure when ok). lastError keeps the English notification texts.
class ContentProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(int contentCount READ contentCount NOTIFY contentCountChanged)
    Q_PROPERTY(QStringList availableTags READ availableTags NOTIFY availableTagsChanged)
    Q_PROPERTY(QStringList availableStandards READ availableStandards NOTIFY availableStandardsChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY loadingChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)
    Q_PROPERTY(vexo::DeletionUndo *deletionUndo READ deletionUndo CONSTANT)

public:
    // QML's instance is the application's own (see AppState).
    static ContentProvider *create(QQmlEngine *, QJSEngine *);

    // documentsDir holds the store ("{documentsDir}/pcontent"). Starts the load of the stored
    // contents and returns without waiting for it.
    explicit ContentProvider(const QString &documentsDir, QObject *parent = nullptr);
    // Lets the store finish the operations already started, then stops its thread.
    ~ContentProvider() override;

    // --- the collection ---
    QFuture<void> initialize();
    Q_INVOKABLE void refresh();
    // Every certificate, as the window holds it.
    ContentListModel &list() { return m_list; }
    const ContentCollection &collection() const { return m_list.collection(); }
    int contentCount() const { return int(collection().size()); }
    std::optional<PortableContent> contentById(const QString &id) const;
    // The certificate with its stored files, from the store's own (guarded) cache.
    std::optional<StoredContent> storedContent(const QString &id) const;
    // The key exports of certificates created here are signed with; none leaves them unsigned.
    void setSigningKey(std::optional<SigningKey> key);
    // Whether the store holds a certificate with that hash, as the command line asks it: for a
    // thread other than the window's and the store's, which waits while the store thread looks.
    // Once this provider is gone, the answer is no.
    StoreQuestion storeQuestion() const;
    // Who signed a stored certificate, as its import recorded it.
    storeSignatures::Provenance provenance(const QString &id) const;
    Q_INVOKABLE QVariantMap contentMap(const QString &id) const; // empty when not found
    // The tags of the certificate with that id, as its data carries them.
    Q_INVOKABLE QStringList certificateTags(const QString &id) const;
    // The tags every one of those certificates carries, in the first one's order.
    Q_INVOKABLE QStringList commonTags(const QStringList &ids) const;
    QStringList availableTags() const { return collection().availableTags(); }
    QStringList availableStandards() const { return collection().availableStandards(); }

    // --- single certificates ---
    // Creates the certificate the create dialog describes (the screen shows the dialog).
    Q_INVOKABLE void createContent(const vexo::CertificateForm &form);
    // Creates a certificate of those data with those files attached; createContentFinished
    // follows, and the future carries the certificate or the failure.
    QFuture<PortableContent> createContent(const QString &name, const QString &description,
        const Json &standardData, const QStringList &files = {});
    // deleteContentFinished follows; the deletion can then be undone for a while.
    Q_INVOKABLE void deleteContent(const QString &id);
    Q_INVOKABLE void updateContentTags(const QString &id, const QStringList &tags);
    QFuture<void> updateCertificate(const PortableContent &content);
    // Records an on-chain profile (its "owner", "creator" and "rps") in the newest stored
    // certificate of that certificate hash; false when there is none. The profile lookup's
    // findings arrive here directly.
    bool recordProfile(const QString &contentHash, const Json &profile);

    // --- several certificates ---
    // Creates one certificate per row on the store thread (duplicates skipped), reporting
    // batchProgress after each row, then publishes the store's contents.
    QFuture<BatchCreationResult> createCertificatesInBatch(
        const QList<Json> &rows, const QStringList &commonTags);
    // The screen has asked for confirmation already. deleteContentsFinished follows; what was
    // deleted can then be undone for a while.
    Q_INVOKABLE void deleteContents(const QStringList &ids);
    // The last deletion, while it can still be taken back.
    DeletionUndo *deletionUndo() const { return m_deletionUndo; }
    // Puts the certificates of that deletion back under their ids; undoDeleteFinished follows.
    // Nothing happens once the offer has run out.
    Q_INVOKABLE void undoDelete();
    Q_INVOKABLE void updateTags(const QStringList &ids, const QStringList &tags);
    // Writes the CSV export text of those certificates (UTF-8, byte-order mark first) to targetFile (a file
    // URL or path), or without one as "certificates_export_{timestamp}.csv" into the export folder;
    // csvExportFinished gives the file's full path.
    Q_INVOKABLE void exportCertificatesToCsvFile(const QStringList &ids, const QString &targetFile = {});
    // The content's archive as exportContent writes it, in memory (for a PDF to carry).
    QFuture<ExportedArchive> exportedArchive(const PortableContent &content);

    // --- archives and verification ---
    // The open-file dialog's answer as a file URL or path; empty when it was cancelled. The archive
    // is checked first: one that fails its check (changed data, an ambiguity, a signature that
    // does not match) is imported only when `confirmed`, and otherwise answered with an
    // ArchiveAltered failure naming what failed, for the screen to ask.
    Q_INVOKABLE void importContent(const QString &fileUrlOrPath, bool confirmed = false);
    Q_INVOKABLE void exportContent(const QString &id, const QString &targetFile = {});
    // Checks the stored files of the certificate with that id against its record;
    // verifyContentFinished follows.
    Q_INVOKABLE void verify(const QString &id);

    bool isLoading() const { return m_busyCount > 0; }
    QString lastError() const { return m_lastError; }

signals:
    void contentCountChanged();
    void availableTagsChanged();
    void availableStandardsChanged();
    void loadingChanged();
    void lastErrorChanged();

    // The start-up load could not read the store; the list stays as it was.
    void loadFailed(const vexo::OperationFailure &failure);
    void createContentFinished(bool ok, const QString &contentId, const vexo::OperationFailure &failure);
    void updateContentTagsFinished(bool ok, const QString &contentId, const vexo::OperationFailure &failure);
    // warnings: what of the archive's own claims was not taken over (a replaced certificate hash,
    // dropped profile fields), one sentence each.
    void importContentFinished(bool ok, const QString &contentId, const QStringList &warnings,
        const vexo::OperationFailure &failure);
    void exportContentFinished(
        bool ok, const QString &contentId, const QString &filePath, const vexo::OperationFailure &failure);
    // report: what failed, as verification_variant.h describes it; empty when nothing was checked.
    void verifyContentFinished(bool verified, const QString &contentId, const QVariantMap &report);
    void deleteContentFinished(bool ok, const QString &contentId, const vexo::OperationFailure &failure);
    // failed: the certificates that could not be deleted; failure: what stopped the whole run.
    void deleteContentsFinished(int deleted, int failed, const vexo::OperationFailure &failure);
    // ok when every certificate came back. refused: one map per certificate left deleted, with
    // its "name", the "files" whose backups no longer match (empty when something else stopped
    // it) and the "error"; failure: what stopped the whole restore.
    void undoDeleteFinished(
        bool ok, int restored, const QVariantList &refused, const vexo::OperationFailure &failure);
    void csvExportFinished(bool ok, const QString &fileName, const vexo::OperationFailure &failure);
    void batchProgress(qint64 processed, qint64 total);
    // An edit of these certificates was not written: another program changed or deleted them
    // after the edit was made on them. The window shows what is stored now; message says so.
    // One certificate of the collection was replaced or removed, for a page that shows it alone
    // (the list follows the list model instead).
    void contentReplaced(const QString &contentId);
    void contentRemoved(const QString &contentId);
    void changedElsewhere(const QStringList &contentIds, const vexo::OperationFailure &failure);

private:
    void setLoading(bool loading);
    void setError(const QString &text);
    // Every change of the collection goes through these, so that each change is announced once.
    void setContents(ContentCollection::Prepared contents);
    void addContent(PortableContent content);
    void replaceContent(const PortableContent &content);
    void removeContent(const QString &id);
    void collectionChanged(qint64 countBefore);
    // What another program changed in the store, loaded again and shown, certificate by certificate.
    void followStoreChanges();
    void applyReloaded(const QList<ReloadedContent> &reloaded);
    // Shows the stored version of a certificate whose edit was refused; says why it was refused.
    OperationFailure refuseEdit(const PortableContent &editedFrom, const QList<ReloadedContent> &reloaded);
    // Those certificates of the collection, newest first.
    QList<PortableContent> newestFirst(const QStringList &ids) const;

    std::unique_ptr<ContentService> m_contentService;
    std::unique_ptr<StoreWorker> m_worker;
    // The worker as the store questions of other threads reach it: cleared, under its mutex, before
    // the worker goes, so that a question either runs to its end first or is never posted.
    struct StoreAccess {
        std::mutex mutex;
        StoreWorker *worker = nullptr;
    };
    std::shared_ptr<StoreAccess> m_storeAccess;
    DeletionUndo *m_deletionUndo = nullptr;
    StoreWatcher *m_storeWatcher = nullptr;
    std::shared_ptr<StoreChanges> m_storeChanges; // used on the store thread only
    QHash<QString, int> m_unwrittenEdits; // id -> tag edits shown but not yet written

    ContentListModel m_list;

    int m_busyCount = 0;
    QString m_lastError;

    // The revisions of the filter menus last announced.
    quint64 m_tagsRevision = 0;
    quint64 m_standardsRevision = 0;
};

} // namespace vexo
