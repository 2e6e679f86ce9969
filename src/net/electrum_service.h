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

class QSslCertificate;
class QTcpSocket;

namespace vexo {

// Minimal ElectrumX JSON-RPC client: one connection per lookup, one JSON request per line, replies
// matched to requests by id. Asynchronous on the thread that owns it.
//
// A host written "ssl://host" is reached over TLS. A certificate the system trusts is taken as
// it is; any other (these nodes mostly sign their own) is trusted on first use and then only
// while it stays the same: the caller keeps the fingerprint (certificatePinned) and hands it
// back with setPinnedCertificate before later lookups. Every other host is plain TCP.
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
    // Ends the running lookup: it fails with "Cancelled"; the node stays configured.
    void cancel();

    // The SHA-256 fingerprint the node's certificate must have when the system does not trust
    // it; "" when none was pinned yet, so the next certificate is taken and pinned.
    void setPinnedCertificate(const QString &fingerprint) { m_pinnedCertificate = fingerprint; }
    const QString &pinnedCertificate() const { return m_pinnedCertificate; }

    bool isConnected() const { return m_isConnected; }
    // "host:port" as a lookup dials it, or empty before initialize().
    QString nodeAddress() const;
    // The same for any node: what names it in answers, pins and settings.
    static QString nodeAddress(const QString &host, int port);

    // A server that stays silent, or sends without end, must not hold a lookup or memory.
    void setConnectTimeout(std::chrono::milliseconds limit) { m_connectTimeout = limit; }
    void setReplyTimeout(std::chrono::milliseconds limit) { m_replyTimeout = limit; }
    void setMaxReplyLineBytes(qsizetype bytes) { m_maxReplyLineBytes = bytes; }

    // The host to dial: one scheme prefix and any path removed, nothing else touched.
    static QString cleanHost(const QString &host);
    // True for a host written "ssl://...".
    static bool usesTls(const QString &host);
    // "AB:CD:...": upper-case hex of the SHA-256 of the DER form, as openssl prints it.
    static QString fingerprintOf(const QSslCertificate &certificate);

signals:
    void isConnectedChanged();
    // A certificate the system does not trust was taken on first use for `node` ("host:port").
    void certificatePinned(const QString &node, const QString &fingerprint);
    // The node showed another certificate than the pinned one; the lookup failed.
    void certificateRefused(const QString &node, const QString &pinned, const QString &presented);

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
    void onSslErrors();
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
    QString m_pinnedCertificate;
    QString m_firstUseCertificate; // taken during the handshake, announced once it succeeded

    std::chrono::milliseconds m_connectTimeout { 10'000 };
    std::chrono::milliseconds m_replyTimeout { 30'000 };
    qsizetype m_maxReplyLineBytes = 16 * 1024 * 1024;
};

} // namespace vexo
