#pragma once

#include "flat_proxy_model.h"

#include <QtQmlIntegration/qqmlintegration.h>

class QJSEngine;
class QQmlEngine;

namespace vexo {

class ContentFilterModel;

// One page of the filtered certificates: a proxy over the filter model. A new search, filter or
// page size starts again from the first page, and the page never lies past the last one (an
// empty result has one empty page).
// The base is named with its namespace: Qt 6.4's QML type registrar does not find it otherwise,
// and QML would not see the model's methods.
class ContentPageModel : public vexo::FlatProxyModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(ContentPages)
    QML_SINGLETON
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
    // QML's instance is the application's own (see AppState).
    static ContentPageModel *create(QQmlEngine *, QJSEngine *);

    explicit ContentPageModel(ContentFilterModel &source, QObject *parent = nullptr);

    int page() const { return m_page; }
    void setPage(int page);
    int pageSize() const { return m_pageSize; }
    void setPageSize(int size);
    int pageCount() const;
    bool hasMore() const { return m_page + 1 < pageCount(); }
    int count() const override;
    int firstRow() const { return m_page * m_pageSize; }

    Q_INVOKABLE void nextPage() { setPage(m_page + 1); }
    Q_INVOKABLE void previousPage() { setPage(m_page - 1); }

signals:
    void pageChanged();
    void pageSizeChanged();
    void pageCountChanged();
    void hasMoreChanged();
    void countChanged();
    void firstRowChanged();

protected:
    int sourceRow(int proxyRow) const override { return firstRow() + proxyRow; }
    int proxyRow(int sourceRow) const override;

private:
    struct Snapshot {
        int page, pageCount, count, firstRow;
        bool hasMore;
    };
    Snapshot snapshot() const { return { m_page, pageCount(), count(), firstRow(), hasMore() }; }
    // Ends a reset: clamps the page and announces what changed since `before`.
    void finishReset(const Snapshot &before);
    void sourceDataChanged(
        const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);

    int m_page = 0;
    int m_pageSize = 20;
    bool m_backToFirstPage = false;
    bool m_resetting = false;
    Snapshot m_beforeReset {};
};

} // namespace vexo
