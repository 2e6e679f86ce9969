/*
 * Presents the certificate collection as a flat list model and is the place where its changes are
 * announced. The reset, append, replace and remove methods wrap a change of m_collection in the
 * matching model signals, which proxies and selection handling rely on for their timing. Reads go
 * through data, which takes most roles from the recordRoles table and the rest from the
 * collection, the selection or a conversion of the whole record. The table is indexed by role
 * number, and static assertions hold it in step with the enum and the record's members.
 */
#include "content_list_model.h"

#include "content_selection.h"
#include "models/content_search.h"
#include "models/content_tags.h"
#include "utils/member_count.h"
#include "variant_json.h"

#include <iterator>

namespace vexo {

namespace {

using Role = ContentListModel::Role;

// A role read from the certificate record alone.
struct RecordRole {
    // Has to equal ContentIdRole plus the entry's position in the table, since recordRole finds
    // entries by that offset.
    Role role;
    const char *name;
    // A plain function pointer: the lambdas in the table capture nothing, which lets the table be
    // constexpr.
    QVariant (*value)(const PortableContent &);
};

// A new entry needs its enum value at the same position, before SelectedRole.
constexpr RecordRole recordRoles[] = {
    // The record's fields, in their order.
    { Role::ContentIdRole, "contentId", [](const PortableContent &c) -> QVariant { return c.id(); } },
    { Role::NameRole, "name", [](const PortableContent &c) -> QVariant { return c.name(); } },
    { Role::DescriptionRole, "description",
        [](const PortableContent &c) -> QVariant { return c.description(); } },
    { Role::StandardNameRole, "standardName",
        [](const PortableContent &c) -> QVariant { return c.standardName(); } },
    { Role::StandardVersionRole, "standardVersion",
        [](const PortableContent &c) -> QVariant { return c.standardVersion(); } },
    { Role::StandardDataRole, "standardData",
        [](const PortableContent &c) -> QVariant { return variantFromJson(c.standardData()); } },
    { Role::ContentHashRole, "contentHash",
        [](const PortableContent &c) -> QVariant { return c.contentHash(); } },
    { Role::FileNamesRole, "fileNames",
        [](const PortableContent &c) -> QVariant {
            // One name per part, in the order of the parts; a record without parts gives an empty
            // list.
            QStringList names;
            for (const ContentPart &part : c.parts())
                names.append(part.name());
            return names;
        } },
    { Role::CreatedAtRole, "createdAt",
        [](const PortableContent &c) -> QVariant { return displayDateTime(c.createdAt()); } },
    { Role::UpdatedAtRole, "updatedAt",
        [](const PortableContent &c) -> QVariant { return displayDateTime(c.updatedAt()); } },
    { Role::OwnerRole, "owner", [](const PortableContent &c) -> QVariant { return c.owner(); } },
    { Role::CreatorRole, "creator", [](const PortableContent &c) -> QVariant { return c.creator(); } },
    { Role::RpsRole, "rps", [](const PortableContent &c) -> QVariant { return c.rps(); } },
    // What the record's own tags field mirrors; read from the collection, where it is kept ready.
    { Role::TagsRole, "tags",
        [](const PortableContent &c) -> QVariant { return certificateTags(c.standardData()); } },
    // Read from them.
    { Role::RegisteredRole, "registered", [](const PortableContent &c) -> QVariant { return c.rps() > 0; } },
    { Role::CertificateTypeRole, "certificateType",
        [](const PortableContent &c) -> QVariant { return certificateText(c, "type"); } },
    { Role::RecipientRole, "recipient",
        [](const PortableContent &c) -> QVariant { return certificateText(c, "recipient"); } },
    { Role::IssuerRole, "issuer",
        [](const PortableContent &c) -> QVariant { return certificateText(c, "issuer"); } },
    { Role::CertificateDateRole, "certificateDate",
        [](const PortableContent &c) -> QVariant { return certificateText(c, "date"); } },
    { Role::CertificateIdRole, "certificateId",
        [](const PortableContent &c) -> QVariant { return certificateText(c, "certificate_id"); } },
};

// Evaluated by the static_assert below, so a misplaced entry stops the build. The third entry, for
// example, has i = 2 and must be DescriptionRole, ContentIdRole + 2.
constexpr bool inRoleOrder()
{
    for (std::size_t i = 0; i < std::size(recordRoles); ++i) {
        if (recordRoles[i].role != Role::ContentIdRole + static_cast<int>(i))
            return false;
    }
    return true;
}

static_assert(inRoleOrder(), "the table lists the record's roles in the order of the enum");
// The 14 roles before RegisteredRole stand for the 14 members of the record, so a member added
// without a role fails to compile.
static_assert(Role::RegisteredRole - Role::ContentIdRole == memberCount<PortableContent::Fields>(),
    "every member of the certificate record has a role");
// SelectedRole follows directly after the 20 table entries, so recordRole returns null for it and
// data answers it in the switch.
static_assert(Role::SelectedRole - Role::ContentIdRole == std::size(recordRoles));

const RecordRole *recordRole(int role)
{
    // CertificateIdRole gives 19, the last entry; SelectedRole gives 20 and a role below
    // ContentIdRole a negative offset, and both yield null.
    const int at = role - Role::ContentIdRole;
    return at >= 0 && at < static_cast<int>(std::size(recordRoles)) ? &recordRoles[at] : nullptr;
}

} // namespace

ContentListModel::ContentListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

// The selection is only pointed to, not owned, so it must live as long as SelectedRole is read.
void ContentListModel::showSelection(const ContentSelection &selection)
{
    m_selection = &selection;
    // Naming SelectedRole alone lets the filter model skip testing and placing the row again.
    connect(&selection, &ContentSelection::toggled, this,
        [this](const QString &id) { changeRowOf(id, { SelectedRole }); });
}

void ContentListModel::reset(ContentCollection::Prepared contents)
{
    beginResetModel();
    m_collection.reset(std::move(contents));
    endResetModel();
}

void ContentListModel::append(PortableContent content)
{
    // The new row goes after the last one, so its number is the size before the append.
    const int row = static_cast<int>(m_collection.size());
    beginInsertRows({}, row, row);
    m_collection.append(std::move(content));
    endInsertRows();
}

bool ContentListModel::replace(const PortableContent &content)
{
    const qsizetype position = m_collection.indexOf(content.id());
    if (position < 0)
        return false;
    // The collection is changed before the signal, so listeners already read the new content and
    // can no longer find the row by the old one.
    m_collection.replace(position, content);
    const QModelIndex changed = index(static_cast<int>(position));
    // Without a role list the signal means that any role may have changed, which makes the filter
    // model test and place the row again.
    emit dataChanged(changed, changed);
    return true;
}

bool ContentListModel::remove(const QString &id)
{
    const qsizetype position = m_collection.indexOf(id);
    if (position < 0)
        return false;
    // Announced before the collection changes: listeners of rowsAboutToBeRemoved still read the
    // record's id and slot.
    beginRemoveRows({}, static_cast<int>(position), static_cast<int>(position));
    m_collection.remove(position);
    endRemoveRows();
    return true;
}

void ContentListModel::changeRowOf(const QString &id, const QList<int> &roles)
{
    const qsizetype position = m_collection.indexOf(id);
    // An id that is not in the list is ignored.
    if (position < 0)
        return;
    const QModelIndex changed = index(static_cast<int>(position));
    emit dataChanged(changed, changed, roles);
}

int ContentListModel::rowCount(const QModelIndex &parent) const
{
    // A list has no children, so any valid parent has 0 rows.
    return parent.isValid() ? 0 : static_cast<int>(m_collection.size());
}

QVariant ContentListModel::data(const QModelIndex &index, int role) const
{
    // An index that is invalid, out of range or from another model gives an empty value and never
    // reaches the collection.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const PortableContent &content = m_collection.at(index.row());
    // Answered before the table, whose own tags entry would work the tags out from the JSON on
    // each read; that entry still supplies the role's name.
    if (role == TagsRole)
        return m_collection.tagsAt(index.row());
    if (const RecordRole *read = recordRole(role))
        return read->value(content);
    switch (role) {
    case Qt::DisplayRole:
        return content.name();
    case SelectedRole:
        // Without a selection set, every row reads as not selected.
        return m_selection && m_selection->contains(content.id());
    case ContentRole:
        return contentToVariantMap(content);
    default:
        return {};
    }
}

QHash<int, QByteArray> ContentListModel::roleNames() const
{
    QHash<int, QByteArray> names {
        { Qt::DisplayRole, "display" },
        { SelectedRole, "selected" },
        { ContentRole, "content" },
    };
    // Names come from the same entries that read the values, so a role added to the table is named
    // without a change here.
    for (const RecordRole &role : recordRoles)
        names.insert(role.role, role.name);
    return names;
}

} // namespace vexo
