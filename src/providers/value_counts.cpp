/*
 * Keeps a count per string in a sorted map and raises a revision when the set of distinct strings
 * changes, so readers can compare revisions instead of lists.
 */
#include "value_counts.h"

#include <algorithm>

namespace vexo {

void ValueCounts::add(const QString &value)
{
    // operator[] inserts 0 for a new value, so an old count of 0 marks a first appearance.
    qsizetype &count = m_counts[value];
    if (count++ == 0)
        ++m_revision;
}

void ValueCounts::remove(const QString &value)
{
    const auto found = m_counts.find(value);
    if (found == m_counts.end())
        return;
    if (--*found == 0) {
        m_counts.erase(found);
        ++m_revision;
    }
}

void ValueCounts::replaceWith(ValueCounts other)
{
    // The keys are compared before the move below empties other.
    if (!std::equal(
            m_counts.keyBegin(), m_counts.keyEnd(), other.m_counts.keyBegin(), other.m_counts.keyEnd()))
        ++m_revision;
    m_counts = std::move(other.m_counts);
}

} // namespace vexo
