/*
 * Serves a list of checked certificates to QML as rows with named roles. data() works out each
 * role from the stored certificate on request, so nothing is cached beside the list. append() and
 * clear() are the only ways the rows change, and both wrap the change in the model's begin and end
 * calls so that attached views stay in step.
 */
#include "received_certificate_model.h"

#include <QFileInfo>

namespace vexo {

int ReceivedCertificateModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children, so a valid parent gets 0 rows.
    return parent.isValid() ? 0 : static_cast<int>(m_certificates.size());
}

QVariant ReceivedCertificateModel::data(const QModelIndex &index, int role) const
{
    // Also turns away rows out of range and indexes of another model, which at() below relies on.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ReceivedCertificate &certificate = m_certificates.at(index.row());
    switch (role) {
    case FileRole:
        return certificate.file;
    case FileNameRole:
        return QFileInfo(certificate.file).fileName();
    case SourceRole:
        return sourceKey(certificate.source);
    case AttachmentRole:
        return certificate.attachment;
    case NameRole:
        return certificate.name;
    case RecipientRole:
        return certificate.recipient;
    case ContentHashRole:
        return certificate.contentHash;
    case VerdictRole:
        return certificate.verdictKey();
    case VerdictTitleRole:
        return certificate.verdictTitle();
    case ReasonsRole:
        return certificate.reasons().join(QLatin1Char('\n'));
    default:
        return {};
    }
}

QHash<int, QByteArray> ReceivedCertificateModel::roleNames() const
{
    return { { FileRole, "file" }, { FileNameRole, "fileName" }, { SourceRole, "source" },
        { AttachmentRole, "attachment" }, { NameRole, "name" }, { RecipientRole, "recipient" },
        { ContentHashRole, "contentHash" }, { VerdictRole, "verdict" }, { VerdictTitleRole, "verdictTitle" },
        { ReasonsRole, "reasons" } };
}

void ReceivedCertificateModel::append(const QList<ReceivedCertificate> &certificates)
{
    // An empty batch would announce a last row before the first, which beginInsertRows() does not
    // allow.
    if (certificates.isEmpty())
        return;
    const int first = static_cast<int>(m_certificates.size());
    // Both ends are inclusive: with 3 rows held and 2 added, rows 3 to 4 are announced. This must
    // come before the list grows.
    beginInsertRows({}, first, first + static_cast<int>(certificates.size()) - 1);
    m_certificates += certificates;
    endInsertRows();
}

void ReceivedCertificateModel::clear()
{
    // Spares views a reset when there is nothing to remove.
    if (m_certificates.isEmpty())
        return;
    beginResetModel();
    m_certificates.clear();
    endResetModel();
}

} // namespace vexo
