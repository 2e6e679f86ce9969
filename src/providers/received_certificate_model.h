#pragma once

#include "received_check.h"

#include <QAbstractListModel>
#include <QtQmlIntegration/qqmlintegration.h>

namespace vexo {

// The certificates found in the files the check page was given: one row per certificate (or per
// file that carries none), in the order the files were checked, added to as each file is done.
class ReceivedCertificateModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    // "source": sourceKey(); "verdict": ReceivedCertificate::verdictKey(); "reasons": why the
    // verdict is what it is, one reason a line.
    enum Role {
        FileRole = Qt::UserRole + 1,
        FileNameRole,
        SourceRole,
        AttachmentRole,
        NameRole,
        RecipientRole,
        ContentHashRole,
        VerdictRole,
        VerdictTitleRole,
        ReasonsRole
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<ReceivedCertificate> &certificates() const { return m_certificates; }
    void append(const QList<ReceivedCertificate> &certificates);
    void clear();

private:
    QList<ReceivedCertificate> m_certificates;
};

} // namespace vexo
