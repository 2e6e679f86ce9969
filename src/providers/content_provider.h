#pragma once

#include "content_filter.h"
#include "models/portable_content.h"
#include "services/batch_certificate_creator.h"

#include <QFuture>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>
#include <optional>

namespace vexo {

class ContentListModel;
class ContentService;
class StoreWorker;

// The observable state of the contents that every screen reads and drives: the collection, the
// selected content, search, filters and pages, the multi-selection and the store operations.
//
// Lives on the window's thread. Every store call runs on the provider's own store thread, one at
// a time in call order; results come back here. `changed()` is the provider's notification: it is
// emitted exactly once per notify (busy, change, failure and idle alike) and is the NOTIFY signal
// of every property. Operations whose outcome a screen shows end with a `...Finished` signal,
// emitted after their last notification; its error text is "Exception: {message}".
class ContentProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application creates the content provider")

    Q_PROPERTY(vexo::ContentListModel *contents READ contentsModel CONSTANT)
    Q_PROPERTY(qint64 totalItemCount READ totalItemCount NOTIFY changed)
    Q_PROPERTY(qint64 totalPages READ totalPages NOTIFY changed)
    Q_PROPERTY(qint64 currentPage READ currentPage NOTIFY changed)
    Q_PROPERTY(qint64 pageSize READ pageSize NOTIFY changed)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY changed)
    Q_PROPERTY(qint64 contentCount READ contentCount NOTIFY changed)
    Q_PROPERTY(QString searchQuery READ searchQuery NOTIFY changed)
    Q_PROPERTY(QVariant selectedStandard READ selectedStandardValue NOTIFY changed)
    Q_PROPERTY(bool showRegisteredOnly READ showRegisteredOnly NOTIFY changed)
    Q_PROPERTY(QStringList selectedTags READ selectedTags NOTIFY changed)
    Q_PROPERTY(bool useAndLogic READ useAndLogic NOTIFY changed)
    Q_PROPERTY(bool includeContentInTagFilter READ includeContentInTagFilter NOTIFY changed)
    Q_PROPERTY(QStringList availableTags READ availableTags NOTIFY changed)
    Q_PROPERTY(QStringList availableStandards READ availableStandards NOTIFY changed)
    Q_PROPERTY(bool hasActiveFilters READ hasActiveFilters NOTIFY changed)
    Q_PROPERTY(QStringList selectedContentIds READ selectedContentIds NOTIFY changed)
    Q_PROPERTY(bool isMultiSelectMode READ isMultiSelectMode NOTIFY changed)
    Q_PROPERTY(QString selectedContentId READ selectedContentId NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(QString lastError READ lastError NOTIFY changed)

public:
    // documentsDir holds the store ("{documentsDir}/pcontent"). Starts the load of the stored
    // contents and returns without waiting for it.
    explicit ContentProvider(const QString &documentsDir, QObject *parent = nullptr);
    // Lets the store finish the operations already started, then stops its thread.
    ~ContentProvider() override;

    // --- collection and single contents ---
    QFuture<void> initialize();
    Q_INVOKABLE void refresh();
    QList<PortableContent> getAllContents() const;
    // The create dialog's result (the screen shows the dialog); an empty map means it was dismissed.
    Q_INVOKABLE void createContentFromDialogResult(const QVariantMap &result);
    QFuture<PortableContent> createContentDirect(
        const QString &name, const QString &description, const QStringList &files, const Json &standardData);
    // The certificate hash the data would get; throws VexoError when the data is not acceptable.
    QString computeContentHash(const Json &data) const;
    Q_INVOKABLE void deleteContent(const QString &id);
    Q_INVOKABLE void selectContent(const QString &id);
    std::optional<PortableContent> getContentById(const QString &id) const;
    Q_INVOKABLE QVariantMap contentMap(const QString &id) const; // empty when not found
    Q_INVOKABLE void updateContentTags(const QString &id, const QStringList &tags);
    QFuture<void> updateCertificate(const PortableContent &content);
    // Records an on-chain profile ("owner", "creator", "rps") on the first content of the current
    // page with that certificate hash; false when the page holds none.
    Q_INVOKABLE bool updateCertificateFromProfile(const QString &contentHash, const QVariantMap &profile);
    const std::optional<PortableContent> &selectedContent() const { return m_selectedContent; }
    const std::optional<QStringList> &selectedFiles() const { return m_selectedFiles; }
    QString selectedContentId() const;

    // Creates one certificate per row on the store thread (duplicates skipped), reporting
    // batchProgress after each row, then publishes the store's contents.
    QFuture<BatchCreationResult> createCertificatesInBatch(
        const QList<Json> &rows, const QStringList &commonTags);

    // --- search, filters and pages ---
    ContentListModel *contentsModel() const { return m_model; }
    QList<PortableContent> contents() const; // the current page
    qint64 totalItemCount() const;
    qint64 totalPages() const;
    qint64 currentPage() const { return m_currentPage; }
    qint64 pageSize() const { return m_pageSize; }
    bool hasMore() const;
    qint64 contentCount() const { return m_contents.size(); }
    QString searchQuery() const { return m_filter.searchQuery; }
    std::optional<QString> selectedStandard() const { return m_filter.selectedStandard; }
    QVariant selectedStandardValue() const;
    bool showRegisteredOnly() const { return m_filter.showRegisteredOnly; }
    QStringList selectedTags() const { return m_filter.selectedTags; }
    bool useAndLogic() const { return m_filter.useAndLogic; }
    bool includeContentInTagFilter() const { return m_filter.includeContentInTagFilter; }
    QStringList availableTags() const;
    QStringList availableStandards() const;
    bool hasActiveFilters() const { return m_filter.hasActiveFilters(); }

    Q_INVOKABLE void setSearchQuery(const QString &query);
    Q_INVOKABLE void clearSearch();
    Q_INVOKABLE void toggleTagFilter(const QString &tag);
    Q_INVOKABLE void removeTagFilter(const QString &tag);
    Q_INVOKABLE void setSelectedTags(const QStringList &tags);
    Q_INVOKABLE void clearFilters();
    Q_INVOKABLE void setSelectedStandard(const QVariant &standardOrNull); // null: every standard
    Q_INVOKABLE void setShowRegisteredOnly(bool registeredOnly);
    Q_INVOKABLE void toggleTagFilterLogic();
    Q_INVOKABLE void toggleIncludeContentInTagFilter();
    Q_INVOKABLE void goToPage(qint64 page);
    Q_INVOKABLE void loadNextPage();
    Q_INVOKABLE void loadPreviousPage();
    Q_INVOKABLE void setPageSize(qint64 size);
    // A content map (as contentMap gives) or a content id.
    Q_INVOKABLE QStringList getContentTags(const QVariant &contentOrId) const;

    // --- multi-selection and batch operations ---
    QStringList selectedContentIds() const { return m_selectedContentIds; }
    bool isMultiSelectMode() const { return m_isMultiSelectMode; }
    Q_INVOKABLE bool isContentSelected(const QString &id) const { return m_selectedIdSet.contains(id); }
    Q_INVOKABLE void toggleContentSelection(const QString &id);
    Q_INVOKABLE void toggleMultiSelectMode();
    // The tags every selected content carries, in the first one's order.
    Q_INVOKABLE QStringList commonTagsOfSelectedContents() const;
    // Deletes the selection; the screen has asked for confirmation already.
    Q_INVOKABLE void deleteMultipleContents();
    Q_INVOKABLE void updateTagsForSelectedContents(const QStringList &tags);
    // The CSV export text of the selection (UTF-8, byte-order mark first).
    QFuture<QByteArray> exportSelectedCertificatesToCSV();
    // Writes that text as "certificates_export_{timestamp}.csv" into the export folder.
    Q_INVOKABLE void exportSelectedCertificatesToCSVFile();
    QFuture<QString> getExportDirectory();

    // --- archives and verification ---
    // The open-file dialog's answer as a file URL or path; empty when it was cancelled.
    Q_INVOKABLE void importContent(const QString &fileUrlOrPath);
    Q_INVOKABLE void exportContent(const QString &id, const QString &targetFile = {});
    Q_INVOKABLE void verifyContent();

    bool isLoading() const { return m_busyCount > 0; }
    QString lastError() const { return m_lastError; }

signals:
    void changed();
    void createContentFinished(bool ok, const QString &contentId, const QString &error);
    void updateContentTagsFinished(const QString &contentId, bool ok, const QString &error);
    void importContentFinished(bool ok, const QString &contentId, const QString &error);
    void exportContentFinished(
        const QString &contentId, bool ok, const QString &filePath, const QString &error);
    // report: what failed, as verification_variant.h describes it; empty when nothing was checked.
    void verifyContentFinished(bool verified, const QVariantMap &report);
    void deleteMultipleContentsFinished(int deleted, int failed, const QString &message);
    void csvExportFinished(bool ok, const QString &fileName, const QString &error);
    void batchProgress(qint64 processed, qint64 total);

private:
    void notifyListeners();
    void _setLoading(bool loading);
    void _setError(const QString &text);
    void clearSelectedContentIf(const QString &id);
    // Every change of the collection or the filter goes through these, so the derived views
    // never outlive what they were derived from.
    void setContents(ContentCollection::Prepared contents);
    void appendContent(PortableContent content);
    void replaceContent(qsizetype position, PortableContent content);
    void filterChanged();
    const QList<qsizetype> &filteredPositions() const;

    std::unique_ptr<ContentService> m_contentService;
    std::unique_ptr<StoreWorker> m_worker;
    ContentListModel *m_model = nullptr;

    // The collection; filtering may put it in newest-first order, hence mutable.
    mutable ContentCollection m_contents;
    std::optional<PortableContent> m_selectedContent;
    std::optional<QStringList> m_selectedFiles;

    ContentFilterState m_filter;
    QStringList m_selectedContentIds;
    QSet<QString> m_selectedIdSet;
    bool m_isMultiSelectMode = false;
    qint64 m_pageSize = 20;
    qint64 m_currentPage = 0;

    int m_busyCount = 0;
    QString m_lastError;

    // Derived views, dropped at every change of what they derive from.
    mutable std::optional<QList<qsizetype>> m_filtered;
    mutable std::optional<QStringList> m_availableTags;
    mutable std::optional<QStringList> m_availableStandards;
};

} // namespace vexo
