#pragma once

#include "models/portable_content.h"

#include <QAbstractListModel>
#include <QtQmlIntegration/qqmlintegration.h>

namespace vexo {

class ContentProvider;
class ContentSelection;

// Every stored certificate, one row each, in the collection's order: the source of the list's
// filter and page models. Its roles come from the record: one per member of the record's fields
// (a member without a role does not compile), a few read from the certificate data, and the
// list's own. Follows the store's fine-grained changes (reset, added, replaced,
// removed, reordered) and the selection's toggles, row by row.
class ContentListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the certificate list")

public:
    enum Role {
        // One for each member of the certificate record, in its order.
        ContentIdRole = Qt::UserRole + 1, // "contentId": QML reserves "id"
        NameRole,
        DescriptionRole,
        StandardNameRole,
        StandardVersionRole,
        StandardDataRole,
        ContentHashRole,
        FileNamesRole,
        CreatedAtRole,
        UpdatedAtRole,
        OwnerRole,
        CreatorRole,
        RpsRole,
        OwnTagsRole,
        // Read from the record.
        RegisteredRole,
        CertificateTypeRole,
        RecipientRole,
        IssuerRole,
        CertificateDateRole,
        // The list's own.
        TagsRole,
        SelectedRole,
        ContentRole,
    };
    Q_ENUM(Role)

    ContentListModel(const ContentProvider &store, const ContentSelection &selection, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    const ContentProvider &store() const { return m_store; }

private:
    void changeRowOf(const QString &id, const QList<int> &roles = {});
    void reorder(const std::vector<qsizetype> &newPositionOf);

    const ContentProvider &m_store;
    const ContentSelection &m_selection;
};

} // namespace vexo
