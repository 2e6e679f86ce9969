#pragma once

#include "check/archive_check_report.h"

#include <QAbstractListModel>
#include <QtQmlIntegration/qqmlintegration.h>

namespace vexo {

// The steps of a check for the check page: one row per step, updated in place as the steps
// get their answers.
class CheckStepModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    // "status": "pending", "passed", "partial", "failed", "could-not-check", "skipped";
    // "anchoredBy": what the result rests on (anchorKey).
    enum Role { KeyRole = Qt::UserRole + 1, StatusRole, TitleRole, DetailRole, AnchorRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<CheckStep> &steps() const { return m_steps; }
    void setSteps(const QList<CheckStep> &steps);

private:
    QList<CheckStep> m_steps;
};

} // namespace vexo
