/*
 * Maps between a flat list and some rows of its source, leaving the choice of rows to the
 * subclass. Rows are bounded by count() and have no parent and no children.
 */
#include "flat_proxy_model.h"

namespace vexo {

QModelIndex FlatProxyModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= count() || column != 0)
        return {};
    return createIndex(row, column);
}

QModelIndex FlatProxyModel::parent(const QModelIndex &) const
{
    return {};
}

int FlatProxyModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

int FlatProxyModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

bool FlatProxyModel::hasChildren(const QModelIndex &parent) const
{
    return rowCount(parent) > 0;
}

QModelIndex FlatProxyModel::sibling(int row, int column, const QModelIndex &idx) const
{
    return index(row, column, idx.parent());
}

QModelIndex FlatProxyModel::mapToSource(const QModelIndex &proxyIndex) const
{
    // An index of another model would otherwise have its row read as one of ours and give an
    // unrelated source row.
    if (!proxyIndex.isValid() || proxyIndex.model() != this)
        return {};
    return sourceModel()->index(sourceRow(proxyIndex.row()), 0);
}

QModelIndex FlatProxyModel::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid())
        return {};
    const int row = proxyRow(sourceIndex.row());
    // A hidden source row gives an invalid index.
    return row < 0 ? QModelIndex() : index(row, 0);
}

} // namespace vexo
