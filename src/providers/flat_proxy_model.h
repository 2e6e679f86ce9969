#pragma once

#include <QAbstractProxyModel>
#include <QtQmlIntegration/qqmlintegration.h>

namespace vexo {

// A proxy showing some rows of a flat, one-column source as a flat, one-column list; a subclass
// says how many rows it shows and which source row each one is.
class FlatProxyModel : public QAbstractProxyModel {
    Q_OBJECT
    // Known to QML only as the base of the list's proxies, so their model methods are typed.
    QML_ANONYMOUS

public:
    using QAbstractProxyModel::QAbstractProxyModel;

    // The rows shown.
    virtual int count() const = 0;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    QModelIndex sibling(int row, int column, const QModelIndex &idx) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;

protected:
    // The source row of a shown row (0 <= proxyRow < count()).
    virtual int sourceRow(int proxyRow) const = 0;
    // The shown row of a source row, or -1 when it is not shown.
    virtual int proxyRow(int sourceRow) const = 0;
};

} // namespace vexo
