#pragma once

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

class QJSEngine;
class QQmlEngine;

namespace vexo {

// The certificates picked for a batch action, by id, in the order they were picked; shared by
// every view of the list. Multi-select mode starts with the first pick and ends with the last
// one taken away or when the mode is turned off.
class ContentSelection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList ids READ ids NOTIFY idsChanged)
    Q_PROPERTY(int count READ count NOTIFY idsChanged)
    Q_PROPERTY(
        bool multiSelectMode READ isMultiSelectMode WRITE setMultiSelectMode NOTIFY multiSelectModeChanged)

public:
    // QML's instance is the application's own (see AppState).
    static ContentSelection *create(QQmlEngine *, QJSEngine *);

    // No default constructor: QML would make one of its own instead of calling create().
    explicit ContentSelection(QObject *parent);

    QStringList ids() const { return m_ids; }
    int count() const { return static_cast<int>(m_ids.size()); }
    bool isMultiSelectMode() const { return m_multiSelectMode; }
    void setMultiSelectMode(bool on);

    Q_INVOKABLE bool contains(const QString &id) const { return m_idSet.contains(id); }
    Q_INVOKABLE void toggle(const QString &id);
    Q_INVOKABLE void toggleMultiSelectMode() { setMultiSelectMode(!m_multiSelectMode); }
    // Ends multi-select mode and forgets every pick.
    Q_INVOKABLE void clear() { setMultiSelectMode(false); }
    // Certificates that are gone cannot stay picked.
    void forget(const QStringList &ids);

signals:
    void idsChanged();
    void multiSelectModeChanged();
    // One certificate was picked or taken away (views update that row only).
    void toggled(const QString &id);

private:
    QStringList m_ids;
    QSet<QString> m_idSet;
    bool m_multiSelectMode = false;
};

} // namespace vexo
