#pragma once

#include <QLocalServer>
#include <QObject>
#include <QStringList>

namespace vexo {

// One window per store: a second start of the program hands the files it was given to the
// window already open on that store, through a local socket only this user can reach.
class InstanceChannel : public QObject {
    Q_OBJECT

public:
    // The socket name for the store in documentsDir, the same for every start by this user.
    static QString nameFor(const QString &documentsDir);

    // Gives files to the window listening under name; false when there is none.
    static bool handToRunning(const QString &name, const QStringList &files);

    explicit InstanceChannel(QObject *parent = nullptr);
    // Starts listening under name, taking over a socket left behind by a crashed start.
    bool listen(const QString &name);

signals:
    // A second start asked to open these files (possibly none: it only wants the window shown).
    void filesReceived(const QStringList &files);

private:
    void accept();
    QLocalServer m_server;
};

} // namespace vexo
