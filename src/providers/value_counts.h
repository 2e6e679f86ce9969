#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace vexo {

// How many times each value is held, so that the sorted distinct values follow a single change
// without a pass over everything that holds them. The revision moves exactly when a value
// appears or disappears.
class ValueCounts {
public:
    void add(const QString &value);
    // Takes back one add of that value.
    void remove(const QString &value);
    // Takes over the counts of other; the revision moves only when the distinct values differ.
    void replaceWith(ValueCounts other);

    // The distinct values, sorted by UTF-16 code units.
    QStringList values() const { return m_counts.keys(); }
    quint64 revision() const { return m_revision; }

private:
    QMap<QString, qsizetype> m_counts;
    quint64 m_revision = 0;
};

} // namespace vexo
