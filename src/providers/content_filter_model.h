#pragma once

#include "content_collection.h"
#include "content_sort_order.h"
#include "flat_proxy_model.h"

#include <QtQmlIntegration/qqmlintegration.h>

#include <vector>

class QJSEngine;
class QQmlEngine;

namespace vexo {

class ContentCollection;
class ContentListModel;

// The certificates that pass the search and the filters, in the order of the sort key (newest
// first by default): a proxy over the content list that only reads it. The collection's search
// index decides which contents are accepted in one pass per change, and the kept order of the
// whole collection puts them in order in another, so a keystroke costs two scans of flat memory
// and no sort; the proxy then resets. A single certificate created, changed or deleted in the
// source is tested alone and put into its place, or found in it, by a binary search in the
// order, announced as one row inserted, changed or removed here (a change that moves a row, as a
// layout change). Every setting is a property with its own NOTIFY signal.
class ContentFilterModel : public FlatProxyModel {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QStringList selectedTags READ selectedTags WRITE setSelectedTags NOTIFY selectedTagsChanged)
    Q_PROPERTY(bool useAndLogic READ useAndLogic WRITE setUseAndLogic NOTIFY useAndLogicChanged)
    // "Unified": search and tags combine as a union instead of an intersection
    Q_PROPERTY(bool unified READ isUnified WRITE setUnified NOTIFY unifiedChanged)
    Q_PROPERTY(bool registeredOnly READ isRegisteredOnly WRITE setRegisteredOnly NOTIFY registeredOnlyChanged)
    // "" for every standard
    Q_PROPERTY(QString standard READ standard WRITE setStandard NOTIFY standardChanged)
    // A certificate type ("degree", ...; any letter case), "" for every type
    Q_PROPERTY(
        QString certificateType READ certificateType WRITE setCertificateType NOTIFY certificateTypeChanged)
    // Part of the issuer, ignoring case and diacritics as the search does; "" for every issuer
    Q_PROPERTY(QString issuer READ issuer WRITE setIssuer NOTIFY issuerChanged)
    // Certificate dates on or after / on or before a yyyy-MM-dd date, "" for no bound; any other
    // text changes nothing. A certificate without a date passes no range.
    Q_PROPERTY(QString dateFrom READ dateFrom WRITE setDateFrom NOTIFY dateFromChanged)
    Q_PROPERTY(QString dateTo READ dateTo WRITE setDateTo NOTIFY dateToChanged)
    // "created", "name", "date", "recipient" or "certificate-id"; another word changes nothing
    Q_PROPERTY(QString sortKey READ sortKey WRITE setSortKey NOTIFY sortKeyChanged)
    Q_PROPERTY(Qt::SortOrder sortOrder READ sortOrder WRITE setSortOrder NOTIFY sortOrderChanged)
    // A new order is being computed; the rows keep the previous one meanwhile.
    Q_PROPERTY(bool sorting READ isSorting NOTIFY sortingChanged)
    Q_PROPERTY(bool hasActiveFilters READ hasActiveFilters NOTIFY hasActiveFiltersChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // QML's instance is the application's own (see AppState).
    static ContentFilterModel *create(QQmlEngine *, QJSEngine *);

    explicit ContentFilterModel(ContentListModel &source, QObject *parent = nullptr);

    QString searchText() const { return m_state.searchQuery; }
    void setSearchText(const QString &text);
    QStringList selectedTags() const { return m_state.selectedTags; }
    void setSelectedTags(const QStringList &tags);
    bool useAndLogic() const { return m_state.useAndLogic; }
    void setUseAndLogic(bool on);
    bool isUnified() const { return m_state.includeContentInTagFilter; }
    void setUnified(bool on);
    bool isRegisteredOnly() const { return m_state.showRegisteredOnly; }
    void setRegisteredOnly(bool on);
    QString standard() const { return m_state.selectedStandard.value_or(QString()); }
    void setStandard(const QString &standard);
    QString certificateType() const { return m_state.certificateType; }
    void setCertificateType(const QString &type);
    QString issuer() const { return m_state.issuer; }
    void setIssuer(const QString &issuer);
    QString dateFrom() const { return m_state.dateFrom; }
    void setDateFrom(const QString &isoDate);
    QString dateTo() const { return m_state.dateTo; }
    void setDateTo(const QString &isoDate);
    QString sortKey() const;
    // Starts in that key's own order (see defaultSortOrder).
    void setSortKey(const QString &key);
    Qt::SortOrder sortOrder() const { return m_order.order(); }
    void setSortOrder(Qt::SortOrder order);
    bool isSorting() const { return m_order.isSorting(); }
    bool hasActiveFilters() const { return m_state.hasActiveFilters(); }
    int count() const override { return static_cast<int>(m_rows.size()); }

    Q_INVOKABLE void toggleTag(const QString &tag);
    Q_INVOKABLE void removeTag(const QString &tag);
    // Search text, standard, registered-only, tags, type, issuer and dates; the logic and
    // "Unified" stay.
    Q_INVOKABLE void clear();

    // Whether the source row passes; valid between two changes.
    bool filterAcceptsRow(int sourceRow) const;

signals:
    void searchTextChanged();
    void selectedTagsChanged();
    void useAndLogicChanged();
    void unifiedChanged();
    void registeredOnlyChanged();
    void standardChanged();
    void certificateTypeChanged();
    void issuerChanged();
    void dateFromChanged();
    void dateToChanged();
    void sortKeyChanged();
    void sortOrderChanged();
    void sortingChanged();
    void hasActiveFiltersChanged();
    void countChanged();
    // A setting or the order changed (not the certificates): the pages start again from the first.
    void filterChanged();

protected:
    int sourceRow(int proxyRow) const override;
    int proxyRow(int sourceRow) const override;

private:
    // Runs `change` on the settings, then filters again when it changed anything.
    template <typename Change> void changeFilter(Change change);
    // Filters again and ends the reset the caller began.
    void refilter();
    void sortBy(ContentSortKey key, Qt::SortOrder order);
    void sourceRowsAboutToBeRemoved(int first, int last);
    void sourceRowsInserted(int first, int last);
    void sourceDataChanged(
        const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);
    // The row showing that slot, or -1.
    qsizetype shownAt(qsizetype slot) const;
    // One row shown or hidden, announced as such.
    void show(qsizetype slot);
    void hide(qsizetype row);
    // The slot, shown in row `was` (or -1) before its content was replaced, takes the row its
    // new content belongs in, if any.
    void moveShown(qsizetype slot, qsizetype was);
    void moveRow(qsizetype from, qsizetype to);
    // Moves to those rows, announcing the difference as removed and inserted rows, or as a
    // layout change when rows that stay change places.
    void changeRowsTo(const QList<qsizetype> &rows);
    void setRows(QList<qsizetype> rows);
    QList<qsizetype> acceptedRows() const;

    const ContentCollection &m_collection;
    ContentFilterState m_state;
    ContentSortOrder m_order;
    QList<qsizetype> m_rows; // proxy row -> the slot of its content in the collection
    // slot -> proxy row or -1, while an order is being computed; made on first use
    mutable std::vector<int> m_proxyRowOf;
};

} // namespace vexo
