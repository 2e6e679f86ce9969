/*
 * Serves the steps of a check to a view, one row each with a role per field. setSteps() swaps the
 * whole list and tells the view whether rows changed or the model was reset.
 */
#include "check_step_model.h"

namespace vexo {

int CheckStepModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_steps.size());
}

QVariant CheckStepModel::data(const QModelIndex &index, int role) const
{
    // Turns away an index that is invalid, out of range or below another row, so at() stays within
    // the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const CheckStep &step = m_steps.at(index.row());
    switch (role) {
    case KeyRole:
        return step.key;
    case StatusRole:
        return stepStatusKey(step.status);
    case TitleRole:
        return step.title;
    case DetailRole:
        return step.detail;
    case AnchorRole:
        return anchorKey(step.anchor);
    default:
        return {};
    }
}

QHash<int, QByteArray> CheckStepModel::roleNames() const
{
    return { { KeyRole, "key" }, { StatusRole, "status" }, { TitleRole, "title" }, { DetailRole, "detail" },
        { AnchorRole, "anchoredBy" } };
}

// Steps keep their places while a check runs, so rows change in place; a different list of
// steps (another check, the chain step added) resets the rows.
void CheckStepModel::setSteps(const QList<CheckStep> &steps)
{
    // The sizes are compared first, since std::equal reads as many items of m_steps as steps has.
    const bool sameRows = steps.size() == m_steps.size()
        && std::equal(steps.cbegin(), steps.cend(), m_steps.cbegin(),
            [](const CheckStep &a, const CheckStep &b) { return a.key == b.key; });
    if (!sameRows) {
        beginResetModel();
        m_steps = steps;
        endResetModel();
        return;
    }
    m_steps = steps;
    // An empty list has no last row to name. No roles are given, so views read them all again.
    if (!m_steps.isEmpty())
        emit dataChanged(index(0), index(static_cast<int>(m_steps.size()) - 1));
}

} // namespace vexo
