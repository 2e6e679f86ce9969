/*
 * Passes file lists between two starts of the program over a local socket. The sender connects,
 * writes one serialized QStringList and waits for a one-byte answer; the listener collects bytes
 * until the list decodes, answers and emits filesReceived. Both sides must derive the same name
 * with nameFor, and handToRunning has to be tried before listen, which removes whatever holds the
 * name.
 */
#include "instance_channel.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QLocalSocket>

#include <memory>
#include <unistd.h>

namespace vexo {

namespace {

constexpr int waitMs = 2000;
// Far more than any list of paths; a peer sending more is dropped.
constexpr qint64 maximumMessageBytes = 4 * 1024 * 1024;

} // namespace

QString InstanceChannel::nameFor(const QString &documentsDir)
{
    // The zero byte separates path and user id: without it "/a1" with id 2 and "/a" with id 12
    // would give the same key.
    const QByteArray key = QDir(documentsDir).absolutePath().toUtf8() + '\0' + QByteArray::number(::getuid());
    return QStringLiteral("vexo-certifier-")
        + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
}

bool InstanceChannel::handToRunning(const QString &name, const QStringList &files)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    // Each of the three waits has its own limit, so this call can block for about 6 seconds in
    // total.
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

InstanceChannel::InstanceChannel(QObject *parent)
    : QObject(parent)
{
    // The access option takes effect only if it is set before listen().
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &InstanceChannel::accept);
}

bool InstanceChannel::listen(const QString &name)
{
    if (m_server.listen(name))
        return true;
    // Only reached when no window answered on that name: what is there is left over.
    QLocalServer::removeServer(name);
    return m_server.listen(name);
}

void InstanceChannel::accept()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Each connection has its own buffer, kept alive by the lambda that captures it.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            if (buffer->size() > maximumMessageBytes) {
                socket->abort();
                return;
            }
            // Decoding restarts from the first byte at each arrival, so a list split over several
            // reads succeeds once its last part is in.
            QDataStream stream(*buffer);
            QStringList files;
            stream >> files;
            if (stream.status() != QDataStream::Ok)
                return; // not all there yet
            buffer->clear();
            // The answer goes out before the signal, so the other process need not wait while the
            // files are opened.
            socket->write("\x06");
            socket->flush();
            emit filesReceived(files);
        });
    }
}

} // namespace vexo
