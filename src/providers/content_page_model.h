#pragma once

#include <QAbstractProxyModel>
#include <QtQmlIntegration/qqmlintegration.h>

namespace vexo {

class ContentFilterModel;

// One page of the filtered certificates: a proxy over the filter model. A new search, filter or
// page size starts again from the first page, and the page never lies past the last one (an
// empty result has one empty page).
class ContentPageModel : public QAbstractProxyModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the certificate list")
    // 0-based
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(int pageSize READ pageSize WRITE setPageSize NOTIFY pageSizeChanged)
    // at least 1
    Q_PROPERTY(int pageCount READ pageCount NOTIFY pageCountChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY hasMoreChanged)
    // the rows on this page
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // the first row of this page in the whole result, 0-based
    Q_PROPERTY(int firstRow READ firstRow NOTIFY firstRowChanged)

public:
    explicit ContentPageModel(ContentFilterModel &source, QObject *parent = nullptr);

    int page() const { return m_page; }
    void setPage(int page);
    int pageSize() const { return m_pageSize; }
    void setPageSize(int size);
    int pageCount() const;
    bool hasMore() const { return m_page + 1 < pageCount(); }
    int count() const;
    int firstRow() const { return m_page * m_pageSize; }

    Q_INVOKABLE void nextPage() { setPage(m_page + 1); }
    Q_INVOKABLE void previousPage() { setPage(m_page - 1); }

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override { return rowCount(parent) > 0; }
    QModelIndex sibling(int row, int column, const QModelIndex &idx) const override
    {
        return index(row, column, idx.parent());
    }
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;

signals:
    void pageChanged();
    void pageSizeChanged();
    void pageCountChanged();
    void hasMoreChanged();
    void countChanged();
    void firstRowChanged();

private:
    struct Snapshot {
        int page, pageCount, count, firstRow;
        bool hasMore;
    };
    Snapshot snapshot() const { return { m_page, pageCount(), count(), firstRow(), hasMore() }; }
    // Ends a reset: clamps the page and announces what changed since `before`.
    void finishReset(const Snapshot &before);
    void sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);

    int m_page = 0;
    int m_pageSize = 20;
    bool m_backToFirstPage = false;
    bool m_resetting = false;
    Snapshot m_beforeReset {};
};

} // namespace vexo
