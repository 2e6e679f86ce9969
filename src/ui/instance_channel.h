#pragma once

#include <QList>
#include <QLocalServer>
#include <QObject>
#include <QStringList>

#include <memory>

class QLocalSocket;
class QLockFile;

namespace vexo {

// One window per store: a second start of the program hands the files it was given to the
// window already open on that store, through a local socket only this user can reach.
class InstanceChannel : public QObject {
    Q_OBJECT

public:
    // The socket name for the store in documentsDir, the same for every start by this user.
    static QString nameFor(const QString &documentsDir);

    // Gives files to the window listening under name, waiting up to waitMs for each step; false
    // when none took them in that time.
    static bool handToRunning(const QString &name, const QStringList &files, int waitMs = 2000);
    // Whether a server listens under name, answering or not: only a socket that refuses every
    // connection (its window is gone) is free to take over.
    static bool isTaken(const QString &name);

    enum class Listening { Started, HeldByAnother, Failed };

    explicit InstanceChannel(QObject *parent = nullptr);
    ~InstanceChannel() override;
    // Starts listening under name, taking over a socket left behind by a window that is gone.
    // HeldByAnother while another window holds the name's lock or anyone listens on the socket
    // (see isTaken): a live server's socket is never removed.
    Listening listen(const QString &name);

signals:
    // A second start asked to open these files (possibly none: it only wants the window shown).
    void filesReceived(const QStringList &files);

private:
    void accept();
    void drop(QLocalSocket *socket);

    QLocalServer m_server;
    // Held for as long as this window listens: the socket alone cannot tell a start that is just
    // making it from a window that is gone, and making it replaces whatever socket is there.
    std::unique_ptr<QLockFile> m_lock;
    QList<QLocalSocket *> m_connections; // oldest first
};

} // namespace vexo
