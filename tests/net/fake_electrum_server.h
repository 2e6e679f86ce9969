/*
 * Listens on the loopback address, cuts the bytes of each connection into lines, records them and
 * passes each parsed request to a replaceable handler. The default handler gives a version reply
 * and then the profile, so a test changes just the profile or the handler to get other behaviour.
 * Everything runs from Qt signals, so the event loop must turn for the server to accept, answer or
 * notice a closed connection.
 */
#pragma once

// A local ElectrumX stand-in: records every request line and answers as the test says.

#include "utils/json.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <memory>

namespace vexo::testing {

class FakeElectrumServer : public QObject {
public:
    // Called for every request line with the connection it came on.
    using Handler = std::function<void(QTcpSocket &client, const Json &request)>;

    FakeElectrumServer()
    {
        // No port is given, so the system picks a free one, which port() reports.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *client = m_server.nextPendingConnection()) {
                ++connections;
                // One buffer for each connection, shared with its readyRead handler, so unfinished
                // lines of two clients never mix.
                auto buffer = std::make_shared<QByteArray>();
                connect(client, &QTcpSocket::readyRead, this, [this, client, buffer] {
                    *buffer += client->readAll();
                    // Handles each complete line and keeps the rest: after "a\nb" the line a is
                    // handled and b waits for its newline.
                    for (qsizetype end; (end = buffer->indexOf('\n')) >= 0;) {
                        const QByteArray line = buffer->left(end);
                        buffer->remove(0, end + 1);
                        requestLines.append(QString::fromUtf8(line));
                        const Json request = Json::parse(line.toStdString());
                        requests.push_back(request);
                        onRequest(*client, request);
                    }
                });
                connect(client, &QTcpSocket::disconnected, this, [this, client] {
                    ++disconnections;
                    // Deleted later, because the socket is still emitting this signal.
                    client->deleteLater();
                });
            }
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    void close() { m_server.close(); }

    static void send(QTcpSocket &client, const QByteArray &bytes)
    {
        client.write(bytes);
        // Hands the bytes to the system at once, so that separate calls become separate writes.
        client.flush();
    }
    static QByteArray line(const Json &message)
    {
        return QByteArray::fromStdString(toCompactJson(message)) + '\n';
    }
    // Copies the id of the request, by which the client matches the reply.
    static QByteArray result(const Json &request, const Json &result)
    {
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

    // Read when a reply is built, so a test may change it after the server has started.
    Json profile = Json { { "owner", "RXowner" }, { "creator", "RXcreator" }, { "rps", "12" } };
    Handler onRequest = [this](QTcpSocket &client, const Json &request) { answer(client, request); };
    std::vector<Json> requests;
    QStringList requestLines;
    int connections = 0;
    int disconnections = 0;

private:
    QTcpServer m_server;
};

} // namespace vexo::testing
