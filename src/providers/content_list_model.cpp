#include "content_list_model.h"

#include "content_provider.h"
#include "content_selection.h"
#include "variant_json.h"

namespace vexo {

ContentListModel::ContentListModel(const ContentProvider &store, const ContentSelection &selection, QObject *parent)
    : QAbstractListModel(parent)
    , m_store(store)
    , m_selection(selection)
{
    connect(&store, &ContentProvider::contentsAboutToBeReset, this, &ContentListModel::beginResetModel);
    connect(&store, &ContentProvider::contentsReset, this, &ContentListModel::endResetModel);
    connect(&store, &ContentProvider::contentAboutToBeAdded, this, [this] {
        const int row = rowCount();
        beginInsertRows({}, row, row);
    });
    connect(&store, &ContentProvider::contentAdded, this, &ContentListModel::endInsertRows);
    connect(&store, &ContentProvider::contentAboutToBeRemoved, this, [this](qsizetype position) {
        beginRemoveRows({}, static_cast<int>(position), static_cast<int>(position));
    });
    connect(&store, &ContentProvider::contentRemoved, this, &ContentListModel::endRemoveRows);
    connect(&store, &ContentProvider::contentReplaced, this, [this](const QString &id) { changeRowOf(id); });
    connect(&store, &ContentProvider::contentsAboutToBeReordered, this, [this] { emit layoutAboutToBeChanged(); });
    connect(&store, &ContentProvider::contentsReordered, this, &ContentListModel::reorder);
    connect(&selection, &ContentSelection::toggled, this,
        [this](const QString &id) { changeRowOf(id, { SelectedRole }); });
}

void ContentListModel::changeRowOf(const QString &id, const QList<int> &roles)
{
    const qsizetype position = m_store.collection().indexOf(id);
    if (position < 0)
        return;
    const QModelIndex changed = index(static_cast<int>(position));
    emit dataChanged(changed, changed, roles);
}

void ContentListModel::reorder(const std::vector<qsizetype> &newPositionOf)
{
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &index : before)
        after.append(this->index(static_cast<int>(newPositionOf.at(index.row()))));
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

int ContentListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_store.collection().size());
}

QVariant ContentListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const PortableContent &content = m_store.collection().at(index.row());
    switch (role) {
    case ContentIdRole:
        return content.id();
    case Qt::DisplayRole:
    case NameRole:
        return content.name();
    case DescriptionRole:
        return content.description();
    case ContentHashRole:
        return content.contentHash();
    case StandardNameRole:
        return content.standardName();
    case StandardVersionRole:
        return content.standardVersion();
    case CreatedAtRole:
        return displayDateTime(content.createdAt());
    case UpdatedAtRole:
        return displayDateTime(content.updatedAt());
    case TagsRole:
        return m_store.collection().tagsAt(index.row());
    case OwnTagsRole:
        return content.tags();
    case OwnerRole:
        return content.owner();
    case CreatorRole:
        return content.creator();
    case RpsRole:
        return content.rps();
    case RegisteredRole:
        return content.rps() > 0;
    case SelectedRole:
        return m_selection.contains(content.id());
    case FileNamesRole: {
        QStringList names;
        for (const ContentPart &part : content.parts())
            names.append(part.name());
        return names;
    }
    case ContentRole:
        return contentToVariantMap(content);
    default:
        return {};
    }
}

QHash<int, QByteArray> ContentListModel::roleNames() const
{
    return {
        { Qt::DisplayRole, "display" },
        { ContentIdRole, "contentId" },
        { NameRole, "name" },
        { DescriptionRole, "description" },
        { ContentHashRole, "contentHash" },
        { StandardNameRole, "standardName" },
        { StandardVersionRole, "standardVersion" },
        { CreatedAtRole, "createdAt" },
        { UpdatedAtRole, "updatedAt" },
        { TagsRole, "tags" },
        { OwnTagsRole, "ownTags" },
        { OwnerRole, "owner" },
        { CreatorRole, "creator" },
        { RpsRole, "rps" },
        { RegisteredRole, "registered" },
        { SelectedRole, "selected" },
        { FileNamesRole, "fileNames" },
        { ContentRole, "content" },
    };
}

} // namespace vexo
