/*
 * Shows one page of the filter model's rows and keeps the page number valid while those rows
 * change. A structural signal of the source comes as a pair: the first half takes a snapshot and
 * opens a reset, the second closes it through finishReset, which clamps the page and emits only
 * the properties that differ. The setters take the same path. A change of data alone is translated
 * to the page's rows without a reset.
 */
#include "content_page_model.h"

#include "content_filter_model.h"

#include <algorithm>

namespace vexo {

ContentPageModel::ContentPageModel(ContentFilterModel &source, QObject *parent)
    : FlatProxyModel(parent)
{
    setSourceModel(&source);
    // Rows coming, going or moving in the filter change which rows the page holds: the page
    // shows its rows anew, as after a reset of the filter.
    connect(&source, &ContentFilterModel::filterChanged, this, [this] { m_backToFirstPage = true; });
    const auto begin = [this] {
        // Taken before the flag is set, because count() answers 0 from then on.
        m_beforeReset = snapshot();
        m_resetting = true;
        beginResetModel();
    };
    const auto end = [this] {
        // The exchange clears the wish as it reads it, so one filter change sends the page back
        // once.
        if (std::exchange(m_backToFirstPage, false))
            m_page = 0;
        // Lowered before finishReset, whose second snapshot needs the real count.
        m_resetting = false;
        finishReset(m_beforeReset);
    };
    connect(&source, &QAbstractItemModel::modelAboutToBeReset, this, begin);
    connect(&source, &QAbstractItemModel::modelReset, this, end);
    connect(&source, &QAbstractItemModel::rowsAboutToBeInserted, this, begin);
    connect(&source, &QAbstractItemModel::rowsInserted, this, end);
    connect(&source, &QAbstractItemModel::rowsAboutToBeRemoved, this, begin);
    connect(&source, &QAbstractItemModel::rowsRemoved, this, end);
    connect(&source, &QAbstractItemModel::layoutAboutToBeChanged, this, begin);
    connect(&source, &QAbstractItemModel::layoutChanged, this, end);
    connect(&source, &QAbstractItemModel::dataChanged, this, &ContentPageModel::sourceDataChanged);
}

int ContentPageModel::pageCount() const
{
    const int rows = sourceModel()->rowCount();
    // 41 rows at 20 a page give 3 pages, 40 give 2 and none give 1.
    return std::max(1, rows / m_pageSize + (rows % m_pageSize != 0 ? 1 : 0));
}

int ContentPageModel::count() const
{
    if (m_resetting)
        return 0;
    const int rows = sourceModel()->rowCount();
    // With 45 rows, the page starting at row 40 holds 5.
    return std::clamp(rows - firstRow(), 0, m_pageSize);
}

void ContentPageModel::finishReset(const Snapshot &before)
{
    m_page = std::min(m_page, pageCount() - 1);
    endResetModel();
    const Snapshot after = snapshot();
    if (after.page != before.page)
        emit pageChanged();
    if (after.pageCount != before.pageCount)
        emit pageCountChanged();
    if (after.hasMore != before.hasMore)
        emit hasMoreChanged();
    if (after.count != before.count)
        emit countChanged();
    if (after.firstRow != before.firstRow)
        emit firstRowChanged();
}

void ContentPageModel::setPage(int page)
{
    if (page < 0 || page >= pageCount() || page == m_page)
        return;
    const Snapshot before = snapshot();
    beginResetModel();
    m_page = page;
    finishReset(before);
}

void ContentPageModel::setPageSize(int size)
{
    if (size <= 0 || size == m_pageSize)
        return;
    const Snapshot before = snapshot();
    beginResetModel();
    m_pageSize = size;
    m_page = 0; // the same rows would land on another page number
    finishReset(before);
    emit pageSizeChanged();
}

void ContentPageModel::sourceDataChanged(
    const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    const int first = std::max(topLeft.row(), firstRow());
    // On the page starting at 20, source rows 15 to 25 become rows 0 to 5. An empty page puts last
    // below first, so nothing is emitted.
    const int last = std::min(bottomRight.row(), firstRow() + count() - 1);
    if (first <= last)
        emit dataChanged(index(first - firstRow(), 0), index(last - firstRow(), 0), roles);
}

int ContentPageModel::proxyRow(int sourceRow) const
{
    const int row = sourceRow - firstRow();
    return row >= 0 && row < count() ? row : -1;
}

} // namespace vexo
