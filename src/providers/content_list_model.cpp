#include "content_list_model.h"

#include "content_filter.h"
#include "content_provider.h"
#include "variant_json.h"

namespace vexo {

namespace {

bool sameRecord(const PortableContent &a, const PortableContent &b)
{
    const PortableContent::Fields &x = a.fields();
    const PortableContent::Fields &y = b.fields();
    return x.id == y.id && x.name == y.name && x.description == y.description
        && x.standardName == y.standardName && x.standardVersion == y.standardVersion
        && x.contentHash == y.contentHash && x.parts == y.parts && x.createdAt == y.createdAt
        && x.updatedAt == y.updatedAt && x.owner == y.owner && x.creator == y.creator && x.rps == y.rps
        && x.tags == y.tags && x.standardData == y.standardData;
}

bool sameIds(const auto &a, const auto &b, qsizetype count)
{
    for (qsizetype i = 0; i < count; ++i) {
        if (a[i].content.id() != b[i].content.id())
            return false;
    }
    return true;
}

} // namespace

ContentListModel::ContentListModel(ContentProvider *provider, QObject *parent)
    : QAbstractListModel(parent)
    , m_provider(provider)
{
    connect(provider, &ContentProvider::changed, this, &ContentListModel::refresh);
    refresh();
}

int ContentListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant ContentListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    const PortableContent &content = row.content;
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
        return row.tags;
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
        return row.selected;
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

bool ContentListModel::sameRow(const Row &a, const Row &b)
{
    return a.selected == b.selected && sameRecord(a.content, b.content);
}

void ContentListModel::refresh()
{
    QList<Row> rows;
    for (PortableContent &content : m_provider->contents()) {
        QStringList tags = getContentTags(content);
        const bool selected = m_provider->isContentSelected(content.id());
        rows.append(Row { std::move(content), std::move(tags), selected });
    }

    const qsizetype oldCount = m_rows.size();
    const qsizetype newCount = rows.size();
    const qsizetype shared = std::min(oldCount, newCount);
    if (!sameIds(m_rows, rows, shared)) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    } else {
        // The same contents in the same places: rows are added or dropped at the end only.
        updateRows(shared, rows);
        if (newCount > oldCount) {
            beginInsertRows({}, static_cast<int>(oldCount), static_cast<int>(newCount - 1));
            m_rows.append(rows.mid(oldCount));
            endInsertRows();
        } else if (newCount < oldCount) {
            beginRemoveRows({}, static_cast<int>(newCount), static_cast<int>(oldCount - 1));
            m_rows.resize(newCount);
            endRemoveRows();
        }
    }
    if (newCount != oldCount)
        emit countChanged();
}

void ContentListModel::updateRows(qsizetype count, const QList<Row> &rows)
{
    for (qsizetype i = 0; i < count; ++i) {
        if (sameRow(m_rows.at(i), rows.at(i)))
            continue;
        m_rows[i] = rows.at(i);
        const QModelIndex changed = index(static_cast<int>(i));
        emit dataChanged(changed, changed);
    }
}

} // namespace vexo
