/*
 * Listens on a local port, cuts what each client sends into newline-ended JSON requests and passes
 * them to a handler that tests can replace. An accepted descriptor first goes from the nested
 * listener to acceptConnection, which makes it a plain or a TLS socket; only then is it queued,
 * counted and wired up. Requests and counters are public members that tests read directly.
 * Everything runs in the event loop of the owning thread, so a test has to keep that loop turning
 * while it waits. useTls must be called before the client connects.
 */
#pragma once

// A local ElectrumX stand-in: records every request line and answers as the test says. Speaks
// TLS once given a certificate and its key.

#include "utils/json.h"

#include <QHostAddress>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

#include <QFile>

#include <functional>
#include <memory>

namespace vexo::testing {

class FakeElectrumServer : public QObject {
public:
    // Called for every request line with the connection it came on.
    using Handler = std::function<void(QTcpSocket &client, const Json &request)>;

    FakeElectrumServer()
    {
        // No port is given, so the system picks a free one and several servers can run side by
        // side; port() tells which.
        m_server.listen(QHostAddress::LocalHost);
        // Set before the event loop can deliver a connection, because calling an empty
        // std::function throws.
        m_server.handshake = [this](qintptr descriptor) { return acceptConnection(descriptor); };
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several queued connections, so the queue is
            // emptied each time.
            while (QTcpSocket *client = m_server.nextPendingConnection()) {
                ++connections;
                // Each connection has its own unfinished line. The lambda shares ownership, so the
                // buffer lives as long as the signal connection does.
                auto buffer = std::make_shared<QByteArray>();
                connect(client, &QTcpSocket::readyRead, this, [this, client, buffer] {
                    *buffer += client->readAll();
                    // A read may bring half a line or several. With "A\nB" in the buffer, "A" is
                    // handled and "B" waits for its line end.
                    for (qsizetype end; (end = buffer->indexOf('\n')) >= 0;) {
                        const QByteArray line = buffer->left(end);
                        buffer->remove(0, end + 1);
                        // A client speaking TLS to a plain server sends no JSON at all.
                        const Json request = Json::parse(line.toStdString(), nullptr, false);
                        // The third argument of parse turns exceptions off, so bad input arrives
                        // as a discarded value and is counted instead.
                        if (request.is_discarded()) {
                            ++unreadableLines;
                            continue;
                        }
                        // Recorded before the handler runs, so a handler already finds the current
                        // request in both lists.
                        requestLines.append(QString::fromUtf8(line));
                        requests.push_back(request);
                        onRequest(*client, request);
                    }
                });
                connect(client, &QTcpSocket::disconnected, this, [this, client] {
                    ++disconnections;
                    // The socket is still emitting this signal, so it must not be deleted on the
                    // spot.
                    client->deleteLater();
                });
            }
        });
    }

    // Gives 0 once the server is closed, so take the port before calling close().
    quint16 port() const { return m_server.serverPort(); }

    // Later connections are TLS with this certificate (PEM files); handshake failures are counted.
    void useTls(const QString &certificateFile, const QString &keyFile)
    {
        QFile certificate(certificateFile);
        QFile key(keyFile);
        certificate.open(QIODevice::ReadOnly);
        key.open(QIODevice::ReadOnly);
        m_certificate = QSslCertificate(&certificate, QSsl::Pem);
        // The key must be an EC key, the kind that newKeyArguments asks openssl for.
        m_key = QSslKey(&key, QSsl::Ec, QSsl::Pem);
    }
    int handshakeFailures = 0;
    int unreadableLines = 0;
    // Stops new connections only; those already accepted stay open.
    void close() { m_server.close(); }

    static void send(QTcpSocket &client, const QByteArray &bytes)
    {
        client.write(bytes);
        // Pushes the bytes out now instead of on the next turn of the event loop, so separate
        // sends can arrive as separate chunks.
        client.flush();
    }
    static QByteArray line(const Json &message)
    {
        return QByteArray::fromStdString(toCompactJson(message)) + '\n';
    }
    static QByteArray result(const Json &request, const Json &result)
    {
        // Repeats the id of the request, by which the client matches replies; the request must
        // therefore have one.
        return line(Json { { "jsonrpc", "2.0" }, { "id", request["id"] }, { "result", result } });
    }

    // What a healthy server says: its version, then the profile.
    void answer(QTcpSocket &client, const Json &request) const
    {
        if (request["method"] == "server.version")
            send(client, result(request, Json::array({ "ElectrumX 1.16.0", "1.4" })));
        else
            send(client, result(request, profile));
    }

    // Read when a reply is built, so a change takes effect from the next profile request on.
    Json profile = Json { { "owner", "RXowner" }, { "creator", "RXcreator" }, { "rps", "12" } };
    Handler onRequest = [this](QTcpSocket &client, const Json &request) { answer(client, request); };
    std::vector<Json> requests;
    QStringList requestLines;
    int connections = 0;
    int disconnections = 0;

private:
    // Hands every accepted connection over, wrapped in TLS when the server has a certificate.
    class Listener : public QTcpServer {
    public:
        std::function<QTcpSocket *(qintptr)> handshake;

    protected:
        // Replaces the socket creation of QTcpServer. Without addPendingConnection,
        // nextPendingConnection would never return the socket.
        void incomingConnection(qintptr descriptor) override { addPendingConnection(handshake(descriptor)); }
    };

    QTcpSocket *acceptConnection(qintptr descriptor)
    {
        if (m_certificate.isNull()) {
            // The listener is the parent, so sockets still open at the end are deleted with it.
            auto *plain = new QTcpSocket(&m_server);
            plain->setSocketDescriptor(descriptor);
            return plain;
        }
        auto *tls = new QSslSocket(&m_server);
        tls->setSocketDescriptor(descriptor);
        tls->setLocalCertificate(m_certificate);
        tls->setPrivateKey(m_key);
        connect(tls, &QSslSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
            if (error == QAbstractSocket::SslHandshakeFailedError)
                ++handshakeFailures;
        });
        // Certificate and key have to be set by now. The handshake goes on after the return, so a
        // connection is counted even if its handshake fails later.
        tls->startServerEncryption();
        return tls;
    }

    // Declared after the handler and the counters and so destroyed before them: whatever its child
    // sockets still signal finds those members alive.
    Listener m_server;
    QSslCertificate m_certificate;
    QSslKey m_key;
};

} // namespace vexo::testing
