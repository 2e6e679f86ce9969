#pragma once

#include "utils/json.h"

#include <QByteArray>
#include <QFuture>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QTcpSocket;

namespace vexo {

// Minimal ElectrumX JSON-RPC client: one plain TCP connection per lookup, one JSON request per
// line, replies matched to requests by id. Asynchronous on the thread that owns it.
class ElectrumService : public QObject {
    Q_OBJECT
public:
    explicit ElectrumService(QObject *parent = nullptr);
    ~ElectrumService() override;

    // Records the node to use and closes an open connection. The user name and password are
    // kept for the node; no request carries them.
    void initialize(const QString &host, int port, const QString &username, const QString &password);

    // The on-chain profile of a certificate hash: a JSON object, or null when the server answers
    // that it holds none. Fails with VexoError when the node cannot be reached or its reply is no
    // answer.
    QFuture<Json> verifyProfile(const QString &contentHash);

    // Closes the connection and forgets the node.
    void dispose();

    bool isConnected() const { return m_isConnected; }
    // "host:port" as a lookup dials it, or empty before initialize().
    QString nodeAddress() const;

    // A server that stays silent, or sends without end, must not hold a lookup or memory.
    void setConnectTimeout(std::chrono::milliseconds limit) { m_connectTimeout = limit; }
    void setReplyTimeout(std::chrono::milliseconds limit) { m_replyTimeout = limit; }
    void setMaxReplyLineBytes(qsizetype bytes) { m_maxReplyLineBytes = bytes; }

    // The host to dial: one scheme prefix and any path removed, nothing else touched.
    static QString cleanHost(const QString &host);

signals:
    void isConnectedChanged();

private:
    // Why a request failed, said once: the client's own words, the socket's or the server's
    // error. "Exception: " is added where a failure reaches the user, not here.
    struct Failure {
        QString message;
    };
    struct Reply {
        Json result;
        std::optional<Failure> failure;
    };
    using ReplyHandler = std::function<void(const Reply &)>;
    using ConnectHandler = std::function<void(const std::optional<Failure> &)>;

    void openConnection(const QString &host, int port, ConnectHandler done);
    void onSocketConnected();
    void finishConnect(const std::optional<Failure> &cause);
    void sendRequest(const QString &method, const Json &params, ReplyHandler handler);
    void onData();
    void processLine(QByteArrayView line, std::vector<std::pair<ReplyHandler, Reply>> &completed);
    void onReplyTimeout(qint64 id);
    void handleDisconnect(); // pending requests fail with "Connection closed"
    void handleDisconnect(const Failure &reason);

    QTcpSocket *m_socket = nullptr;
    quint64 m_connectionSerial = 0; // tells a stale connect timer from the current connection
    std::map<qint64, ReplyHandler> m_pendingRequests;
    std::vector<ConnectHandler> m_connectWaiters; // lookups waiting for the connection being opened
    qint64 m_requestId = 0;
    bool m_isConnected = false;
    QByteArray m_receiveBuffer; // bytes after the last line feed

    std::optional<QString> m_host;
    std::optional<int> m_port;
    std::optional<QString> m_username;
    std::optional<QString> m_password;

    std::chrono::milliseconds m_connectTimeout { 10'000 };
    std::chrono::milliseconds m_replyTimeout { 30'000 };
    qsizetype m_maxReplyLineBytes = 16 * 1024 * 1024;
};

} // namespace vexo
