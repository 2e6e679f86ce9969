#pragma once

#include "content_collection.h"
#include "models/portable_content.h"

#include <QAbstractListModel>
#include <QtQmlIntegration/qqmlintegration.h>

namespace vexo {

class ContentSelection;

// The window's one home of the stored certificates: one row each, in the collection's order
// (the order they arrived in), which never changes under its views. The source of the list's
// filter and page models. Its roles come from the record: one per member of the record's fields
// (a member without a role does not compile), a few read from the certificate data, and the
// list's own. Every change is announced as what it is: a reset for a new load, one inserted,
// changed or removed row for a single certificate; the selection's toggles change one row.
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
        TagsRole, // the tags the certificate data carries
        // Read from the record.
        RegisteredRole,
        CertificateTypeRole,
        RecipientRole,
        IssuerRole,
        CertificateDateRole,
        CertificateIdRole, // the certificate data's own id, "" when it has none
        // The list's own.
        SelectedRole,
        ContentRole,
    };
    Q_ENUM(Role)

    explicit ContentListModel(QObject *parent = nullptr);

    const ContentCollection &collection() const { return m_collection; }
    // Whose picks the selected role shows.
    void showSelection(const ContentSelection &selection);

    void reset(ContentCollection::Prepared contents);
    void append(PortableContent content);
    // The certificate of the same id, in its row; false when there is none.
    bool replace(const PortableContent &content);
    // False when there is none of that id.
    bool remove(const QString &id);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void changeRowOf(const QString &id, const QList<int> &roles = {});

    ContentCollection m_collection;
    const ContentSelection *m_selection = nullptr;
};

} // namespace vexo
