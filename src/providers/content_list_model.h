#pragma once

#include "models/portable_content.h"

#include <QAbstractListModel>
#include <QList>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace vexo {

class ContentProvider;

// The current page of the content list, one row per card. Follows the provider: at every
// notification it reads the page again and tells its views exactly what changed.
class ContentListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The content provider owns the content list model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        ContentIdRole = Qt::UserRole + 1, // "contentId": QML reserves "id"
        NameRole,
        DescriptionRole,
        ContentHashRole,
        StandardNameRole,
        StandardVersionRole,
        CreatedAtRole,
        UpdatedAtRole,
        TagsRole,
        OwnTagsRole,
        OwnerRole,
        CreatorRole,
        RpsRole,
        RegisteredRole,
        SelectedRole,
        FileNamesRole,
        ContentRole,
    };
    Q_ENUM(Role)

    explicit ContentListModel(ContentProvider *provider, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return static_cast<int>(m_rows.size()); }

signals:
    void countChanged();

private:
    struct Row {
        PortableContent content;
        QStringList tags; // as getContentTags reads them
        bool selected = false;
    };
    static bool sameRow(const Row &a, const Row &b);
    void refresh();
    void updateRows(qsizetype count, const QList<Row> &rows);

    ContentProvider *m_provider;
    QList<Row> m_rows;
};

} // namespace vexo
