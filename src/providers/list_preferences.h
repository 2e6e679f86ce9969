#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

class QJSEngine;
class QQmlEngine;

namespace vexo {

class ContentFilterModel;
class PreferenceStore;

// How the user last left the certificate list, kept in the preferences: the sort key and order
// (taken over by the list at start) and whether the list shows cards or a compact table.
class ListPreferences : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool tableView READ tableView WRITE setTableView NOTIFY tableViewChanged)

public:
    // QML's instance is the application's own (see AppState).
    static ListPreferences *create(QQmlEngine *, QJSEngine *);

    ListPreferences(PreferenceStore &preferences, ContentFilterModel &list, QObject *parent = nullptr);

    bool tableView() const { return m_tableView; }
    void setTableView(bool on);

signals:
    void tableViewChanged();

private:
    void store(const QString &key, const QString &value);

    PreferenceStore &m_preferences;
    ContentFilterModel &m_list;
    bool m_tableView = false;
};

} // namespace vexo
