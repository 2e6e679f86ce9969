#pragma once

#include "store/store_signatures.h"

#include "certificate_form.h"
#include "content_filter.h"
#include "deletion_undo.h"
#include "models/portable_content.h"
#include "csv/batch_certificate_creator.h"

#include <QFuture>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>
#include <optional>
#include <vector>

class QJSEngine;
class QQmlEngine;

namespace vexo {

class ContentService;
class StoreWorker;

// The store as the window sees it: the collection of certificates and every operation on them,
// each by certificate id and none depending on what a screen shows.
//
// Lives on the window's thread. Every store call runs on the provider's own store thread, one at
// a time in call order; results come back here. Changes of the collection are announced one by
// one (reset, added, replaced, removed, reordered) for the list's models; each property has its
// own NOTIFY signal. Operations whose outcome a screen shows end, as on every state object,
// with one `...Finished(ok, ..., error)` signal: ok first, the results, the error text last
// ("Exception: {message}" here, "" when ok).
class ContentProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(qint64 contentCount READ contentCount NOTIFY contentCountChanged)
    Q_PROPERTY(QStringList availableTags READ availableTags NOTIFY availableTagsChanged)
    Q_PROPERTY(QStringList availableStandards READ availableStandards NOTIFY availableStandardsChanged)
    Q_PROPERTY(QString selectedContentId READ selectedContentId NOTIFY selectedContentChanged)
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
    const ContentCollection &collection() const { return m_contents; }
    QList<PortableContent> allContents() const { return m_contents.contents(); }
    qint64 contentCount() const { return m_contents.size(); }
    std::optional<PortableContent> contentById(const QString &id) const;
    // The key exports of certificates created here are signed with; none leaves them unsigned.
    void setSigningKey(std::optional<SigningKey> key);
    // Who signed a stored certificate, as its import recorded it.
    storeSignatures::Provenance provenance(const QString &id) const;
    Q_INVOKABLE QVariantMap contentMap(const QString &id) const; // empty when not found
    // The tags of the certificate with that id, as its data carries them.
    Q_INVOKABLE QStringList certificateTags(const QString &id) const;
    // The tags every one of those certificates carries, in the first one's order.
    Q_INVOKABLE QStringList commonTags(const QStringList &ids) const;
    QStringList availableTags() const { return m_contents.availableTags(); }
    QStringList availableStandards() const { return m_contents.availableStandards(); }
    // The positions of the certificates that pass the filter, newest first (see ContentCollection).
    QList<qsizetype> filter(const ContentFilterState &state);
    // While the list is shown unfiltered, the collection is kept newest first as it changes, so
    // that a change is announced once instead of as a change followed by a reordering.
    void setListUnfiltered(bool unfiltered) { m_listUnfiltered = unfiltered; }

    // --- single certificates ---
    // Creates the certificate the create dialog describes (the screen shows the dialog).
    Q_INVOKABLE void createContent(const vexo::CertificateForm &form);
    QFuture<PortableContent> createContentDirect(
        const QString &name, const QString &description, const QStringList &files, const Json &standardData);
    // The certificate hash the data would get; throws VexoError when the data is not acceptable.
    QString computeContentHash(const Json &data) const;
    // deleteContentFinished follows; the deletion can then be undone for a while.
    Q_INVOKABLE void deleteContent(const QString &id);
    Q_INVOKABLE void selectContent(const QString &id);
    const std::optional<PortableContent> &selectedContent() const { return m_selectedContent; }
    const std::optional<QStringList> &selectedFiles() const { return m_selectedFiles; }
    QString selectedContentId() const;
    Q_INVOKABLE void updateContentTags(const QString &id, const QStringList &tags);
    QFuture<void> updateCertificate(const PortableContent &content);
    // Records an on-chain profile, given as its JSON text so that numbers keep their integer or
    // fractional form, in the stored certificate with that id; false when there is none.
    Q_INVOKABLE bool recordProfile(const QString &contentId, const QString &profileJson);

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
    // The CSV export text of those certificates (UTF-8, byte-order mark first).
    QFuture<QByteArray> exportCertificatesToCsv(const QStringList &ids);
    // Writes that text to targetFile (a file URL or path), or without one as
    // "certificates_export_{timestamp}.csv" into the export folder; csvExportFinished gives the
    // file's full path.
    Q_INVOKABLE void exportCertificatesToCsvFile(const QStringList &ids, const QString &targetFile = {});
    QFuture<QString> exportDirectory();

    // --- archives and verification ---
    // The open-file dialog's answer as a file URL or path; empty when it was cancelled.
    Q_INVOKABLE void importContent(const QString &fileUrlOrPath);
    Q_INVOKABLE void exportContent(const QString &id, const QString &targetFile = {});
    Q_INVOKABLE void verifyContent();

    bool isLoading() const { return m_busyCount > 0; }
    QString lastError() const { return m_lastError; }

signals:
    void contentCountChanged();
    void availableTagsChanged();
    void availableStandardsChanged();
    void selectedContentChanged();
    void loadingChanged();
    void lastErrorChanged();

    // The collection's changes, for the list's models.
    void contentsAboutToBeReset();
    void contentsReset();
    // The content is to go to that position; the ones from there on move one place up.
    void contentAboutToBeAdded(qsizetype position);
    void contentAdded(const QString &id);
    void contentReplaced(const QString &id);
    void contentAboutToBeRemoved(qsizetype position);
    void contentRemoved(const QString &id);
    void contentsAboutToBeReordered();
    // The content at position p is now at newPositionOf[p].
    void contentsReordered(const std::vector<qsizetype> &newPositionOf);

    void createContentFinished(bool ok, const QString &contentId, const QString &error);
    void updateContentTagsFinished(bool ok, const QString &contentId, const QString &error);
    // warnings: what of the archive's own claims was not taken over (a replaced certificate hash,
    // dropped profile fields), one sentence each.
    void importContentFinished(bool ok, const QString &contentId, const QStringList &warnings, const QString &error);
    void exportContentFinished(bool ok, const QString &contentId, const QString &filePath, const QString &error);
    // report: what failed, as verification_variant.h describes it; empty when nothing was checked.
    void verifyContentFinished(bool verified, const QVariantMap &report);
    void deleteContentFinished(bool ok, const QString &contentId, const QString &error);
    void deleteContentsFinished(int deleted, int failed, const QString &message);
    // ok when every certificate came back. refused: one map per certificate left deleted, with
    // its "name", the "files" whose backups no longer match (empty when something else stopped
    // it) and the "error"; error: what stopped the whole restore.
    void undoDeleteFinished(bool ok, int restored, const QVariantList &refused, const QString &error);
    void csvExportFinished(bool ok, const QString &fileName, const QString &error);
    void batchProgress(qint64 processed, qint64 total);

private:
    void setLoading(bool loading);
    void setError(const QString &text);
    void clearSelectedContentIf(const QString &id);
    void setSelectedContent(std::optional<PortableContent> content, std::optional<QStringList> files);
    // Every change of the collection goes through these, so that each change is announced once.
    void setContents(ContentCollection::Prepared contents);
    void addContent(PortableContent content);
    void replaceContent(const PortableContent &content);
    void removeContent(const QString &id);
    void collectionChanged(qint64 countBefore);

    std::unique_ptr<ContentService> m_contentService;
    std::unique_ptr<StoreWorker> m_worker;
    DeletionUndo *m_deletionUndo = nullptr;

    ContentCollection m_contents;
    std::optional<PortableContent> m_selectedContent;
    std::optional<QStringList> m_selectedFiles;

    bool m_listUnfiltered = false;
    int m_busyCount = 0;
    QString m_lastError;

    // The revisions of the filter menus last announced.
    quint64 m_tagsRevision = 0;
    quint64 m_standardsRevision = 0;
};

} // namespace vexo
