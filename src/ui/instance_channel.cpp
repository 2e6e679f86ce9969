#include "instance_channel.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>

#include <memory>
#include <unistd.h>

namespace vexo {

namespace {

constexpr int probeMs = 2000;
// Far more than any list of paths; a peer sending more is dropped.
constexpr qint64 maximumMessageBytes = 4 * 1024 * 1024;
// A second start writes its list as soon as it is connected. Connections that say nothing are
// closed after this long, and beyond this many at once the oldest makes way for the newest: idle
// peers can neither use up the window's descriptors nor keep a real second start out.
constexpr int readLimitMs = 3000;
constexpr qsizetype maximumConnections = 16;

} // namespace

QString InstanceChannel::nameFor(const QString &documentsDir)
{
    // The zero byte separates path and user id: without it "/a1" with id 2 and "/a" with id 12
    // would give the same key.
    const QByteArray key = QDir(documentsDir).absolutePath().toUtf8() + '\0' + QByteArray::number(::getuid());
    return QStringLiteral("vexo-certifier-")
        + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
}

bool InstanceChannel::handToRunning(const QString &name, const QStringList &files, int waitMs)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(waitMs))
        return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << files;
    socket.write(message);
    if (!socket.waitForBytesWritten(waitMs))
        return false;
    // The window answers once it has the whole list.
    return socket.waitForReadyRead(waitMs) && socket.read(1) == "\x06";
}

bool InstanceChannel::isTaken(const QString &name)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (socket.waitForConnected(probeMs))
        return true;
    // A full queue of connections or a slow window still means someone holds the name.
    const QLocalSocket::LocalSocketError error = socket.error();
    return error != QLocalSocket::ConnectionRefusedError && error != QLocalSocket::ServerNotFoundError;
}

InstanceChannel::InstanceChannel(QObject *parent)
    : QObject(parent)
{
    // The access option takes effect only if it is set before listen().
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &InstanceChannel::accept);
}

InstanceChannel::~InstanceChannel()
{
    // Before the members go: a socket the server deletes would still report to this channel.
    while (!m_connections.isEmpty())
        drop(m_connections.first());
}

InstanceChannel::Listening InstanceChannel::listen(const QString &name)
{
    // Beside the socket, where QLocalServer puts a name that is no path.
    auto lock
        = std::make_unique<QLockFile>(QDir::tempPath() + QLatin1Char('/') + name + QStringLiteral(".lock"));
    lock->setStaleLockTime(0); // taken over only once its owner is gone, however old it is
    if (!lock->tryLock(0))
        return lock->error() == QLockFile::LockFailedError ? Listening::HeldByAnother : Listening::Failed;
    if (isTaken(name))
        return Listening::HeldByAnother;
    // Nobody listens on a socket that is there: a window that is gone left it behind.
    QLocalServer::removeServer(name);
    if (!m_server.listen(name))
        return Listening::Failed;
    m_lock = std::move(lock);
    return Listening::Started;
}

void InstanceChannel::accept()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        if (m_connections.size() >= maximumConnections)
            drop(m_connections.first());
        m_connections.append(socket);
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { drop(socket); });
        QTimer::singleShot(readLimitMs, socket, [this, socket] { drop(socket); });
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            if (buffer->size() > maximumMessageBytes) {
                drop(socket);
                return;
            }
            QDataStream stream(*buffer);
            QStringList files;
            stream >> files;
            if (stream.status() != QDataStream::Ok)
                return; // not all there yet
            buffer->clear();
            socket->write("\x06");
            socket->flush();
            emit filesReceived(files);
        });
    }
}

void InstanceChannel::drop(QLocalSocket *socket)
{
    if (!m_connections.removeOne(socket))
        return;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

} // namespace vexo
