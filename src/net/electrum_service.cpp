/*
 * Speaks JSON-RPC with a node over TCP or TLS, one JSON message per line, and looks up a profile
 * by hash. verifyProfile opens a connection when there is none: openConnection dials,
 * onSocketConnected sends the version request, and finishConnect answers those waiting, who then
 * send their own request. Incoming bytes are cut into lines and matched by id to the handlers in
 * m_pendingRequests. Closing goes through handleDisconnect, which resets the state first and then
 * fails whatever is still pending. Handlers are taken out of their container before they run,
 * because they may call back into this object.
 */
#include "electrum_service.h"

#include "electrum_logging.h"
#include "electrum_reply_line.h"
#include "profile_answer.h"
#include "utils/errors.h"

#include <QCryptographicHash>
#include <QPromise>
#include <QSslCertificate>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <utility>

namespace vexo {

namespace {

QString durationText(std::chrono::milliseconds limit)
{
    // 30000 ms reads "30 s", while 1500 ms stays "1500 ms", so nothing is rounded.
    if (limit.count() % 1000 == 0)
        return ElectrumService::tr("%1 s").arg(limit.count() / 1000);
    return ElectrumService::tr("%1 ms").arg(limit.count());
}

QString sizeText(qsizetype bytes)
{
    constexpr qsizetype mebibyte = 1024 * 1024;
    // Whole mebibytes only: 2097152 gives "2 MiB", 1500000 gives "1500000 bytes".
    if (bytes % mebibyte == 0)
        return ElectrumService::tr("%1 MiB").arg(bytes / mebibyte);
    return ElectrumService::tr("%1 bytes").arg(bytes);
}

} // namespace

ElectrumService::ElectrumService(QObject *parent)
    : QObject(parent)
{
}

ElectrumService::~ElectrumService()
{
    // Pending handlers are answered while the members they use still exist.
    dispose();
}

void ElectrumService::initialize(
    const QString &host, int port, const QString &username, const QString &password)
{
    m_host = host;
    m_port = port;
    m_username = username;
    m_password = password;
    // An established connection belongs to the former node; the next lookup dials the new one.
    if (m_isConnected)
        handleDisconnect();
}

void ElectrumService::dispose()
{
    handleDisconnect();
    m_host.reset();
    m_port.reset();
    m_username.reset();
    m_password.reset();
}

void ElectrumService::cancel()
{
    handleDisconnect(Failure { ElectrumService::tr("Cancelled") });
}

QString ElectrumService::cleanHost(const QString &host)
{
    static const QLatin1String prefixes[]
        = { QLatin1String("tcp://"), QLatin1String("ws://"), QLatin1String("wss://"),
              QLatin1String("http://"), QLatin1String("https://"), QLatin1String("ssl://") };
    QString clean = host;
    for (const QLatin1String prefix : prefixes) {
        if (clean.startsWith(prefix)) {
            clean.remove(0, prefix.size());
            break;
        }
    }
    const qsizetype slash = clean.indexOf(QLatin1Char('/'));
    return slash < 0 ? clean : clean.left(slash);
}

bool ElectrumService::usesTls(const QString &host)
{
    // Needs the host as typed, since cleanHost strips the very prefix tested here. That is why
    // m_host is stored uncleaned.
    return host.startsWith(QLatin1String("ssl://"));
}

QString ElectrumService::fingerprintOf(const QSslCertificate &certificate)
{
    // Gives 32 uppercase hex pairs joined by colons, 95 characters. Pins are compared as text, so
    // a stored pin must have exactly this form.
    return QString::fromLatin1(
        QCryptographicHash::hash(certificate.toDer(), QCryptographicHash::Sha256).toHex(':').toUpper());
}

QString ElectrumService::nodeAddress() const
{
    if (!m_host || !m_port)
        return {};
    return nodeAddress(*m_host, *m_port);
}

QString ElectrumService::nodeAddress(const QString &host, int port)
{
    return QStringLiteral("%1:%2").arg(cleanHost(host)).arg(port);
}

QFuture<Json> ElectrumService::verifyProfile(const QString &contentHash)
{
    // The lambdas below are copied into one another and all need the promise, which cannot be
    // copied itself.
    auto promise = std::make_shared<QPromise<Json>>();
    promise->start();
    QFuture<Json> future = promise->future();
    // Ends the future with an exception, so a path that calls this must not add a result
    // afterwards.
    auto fail = [promise](const QString &message) {
        promise->setException(std::make_exception_ptr(VexoError(message)));
        promise->finish();
    };
    auto requestProfile = [this, promise, fail, contentHash] {
        sendRequest(QStringLiteral("blockchain.scripthash.get_profile"),
            Json::array({ contentHash.toStdString() }),
            [this, promise, fail, contentHash](const Reply &reply) {
                // The connection is given up after one answer, good or bad. This handler has
                // already left the pending map, so the call does not run it again.
                handleDisconnect();
                if (reply.failure)
                    return fail(
                        ElectrumService::tr("Failed to verify profile: %1").arg(reply.failure->message));
                // A null result is the server's answer that it holds no profile for the hash.
                if (!reply.result.is_null()) {
                    // A non-empty text says what is wrong with the profile, and the lookup then
                    // fails instead of returning it.
                    if (const QString problem = profileAnswerProblem(reply.result, contentHash);
                        !problem.isEmpty())
                        return fail(ElectrumService::tr("Failed to verify profile: %1").arg(problem));
                }
                promise->addResult(reply.result);
                promise->finish();
            });
    };

    if (m_isConnected) {
        requestProfile();
    } else if (!m_host || !m_port) {
        fail(ElectrumService::tr("Electrum server credentials not initialized"));
    } else {
        // The outcome may arrive before openConnection returns, for instance for a bad port; the
        // future was taken earlier and is valid either way.
        openConnection(*m_host, *m_port, [requestProfile, fail](const std::optional<Failure> &failure) {
            if (failure)
                fail(ElectrumService::tr("Failed to connect to Electrum server: %1").arg(failure->message));
            else
                requestProfile();
        });
    }
    return future;
}

void ElectrumService::openConnection(const QString &host, int port, ConnectHandler done)
{
    if (m_isConnected) {
        done(std::nullopt);
        return;
    }
    // Queued before any check, so that finishConnect also answers this caller when dialling fails
    // at once.
    m_connectWaiters.push_back(std::move(done));
    if (m_socket)
        return; // a connection is being opened already; its outcome answers every waiter

    const QString dialledHost = cleanHost(host);
    qCDebug(lcElectrum).noquote()
        << QStringLiteral("Connecting to Electrum server at %1:%2").arg(dialledHost).arg(port);
    // Must precede the casts to quint16 below, which would turn 65536 into port 0.
    if (port < 0 || port > 65535) {
        finishConnect(Failure { ElectrumService::tr("Port %1 is out of range").arg(port) });
        return;
    }

    // Marks this attempt, so that the timer of an earlier one cannot end it.
    const quint64 serial = ++m_connectionSerial;
    // A fingerprint noted by an attempt that never completed must not be pinned by this one.
    m_firstUseCertificate.clear();
    QSslSocket *tls = usesTls(host) ? new QSslSocket(this) : nullptr;
    m_socket = tls ? tls : new QTcpSocket(this);
    // For TLS the signal awaited is encrypted, not connected, so no request is sent before the
    // handshake is done.
    if (tls) {
        connect(tls, &QSslSocket::encrypted, this, &ElectrumService::onSocketConnected);
        connect(tls, &QSslSocket::sslErrors, this, &ElectrumService::onSslErrors);
    } else {
        connect(m_socket, &QTcpSocket::connected, this, &ElectrumService::onSocketConnected);
    }
    // The error text is read before finishConnect runs, which sets m_socket to null.
    connect(m_socket, &QTcpSocket::errorOccurred, this,
        [this] { finishConnect(Failure { m_socket->errorString() }); });
    // Covers dialling and the TLS handshake only; once m_isConnected is set, the reply timeout of
    // the version request takes over.
    QTimer::singleShot(m_connectTimeout, this, [this, serial] {
        if (serial == m_connectionSerial && m_socket && !m_isConnected)
            finishConnect(Failure {
                ElectrumService::tr("Connection timed out after %1").arg(durationText(m_connectTimeout)) });
    });
    if (tls)
        tls->connectToHostEncrypted(dialledHost, static_cast<quint16>(port));
    else
        m_socket->connectToHost(dialledHost, static_cast<quint16>(port));
}

void ElectrumService::onSslErrors()
{
    auto *tls = qobject_cast<QSslSocket *>(m_socket);
    if (!tls)
        return;
    // The system does not vouch for this certificate: its fingerprint is the node's identity.
    const QString presented = fingerprintOf(tls->peerCertificate());
    // First contact with this node: the fingerprint is only noted here and becomes the pin when
    // the handshake completes.
    if (m_pinnedCertificate.isEmpty()) {
        m_firstUseCertificate = presented;
        // Has to be called while sslErrors is being handled; otherwise the socket drops the
        // connection.
        tls->ignoreSslErrors();
    } else if (presented == m_pinnedCertificate) {
        tls->ignoreSslErrors();
    } else {
        // Read before finishConnect, which closes the socket and runs the waiters.
        const QString node = nodeAddress();
        finishConnect(
            Failure { ElectrumService::tr("The certificate of %1 has changed: pinned SHA-256 %2, now %3. "
                                          "Accept the new certificate in the settings only if you trust it")
                          .arg(node, m_pinnedCertificate, presented) });
        emit certificateRefused(node, m_pinnedCertificate, presented);
    }
}

void ElectrumService::onSocketConnected()
{
    // From here on an error must end requests through handleDisconnect, not report a failed dial.
    // If the version request is still pending, its handler passes the failure on to finishConnect.
    disconnect(m_socket, nullptr, this, nullptr); // the connect-phase handlers
    // Set before the version reply arrives, because sendRequest refuses to send without it.
    m_isConnected = true;
    m_receiveBuffer.clear();
    connect(m_socket, &QTcpSocket::readyRead, this, &ElectrumService::onData);
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            return; // reported once, by the disconnected handler
        qCDebug(lcElectrum).noquote() << QStringLiteral("Socket error: %1").arg(m_socket->errorString());
        handleDisconnect();
    });
    connect(m_socket, &QTcpSocket::disconnected, this, [this] {
        qCDebug(lcElectrum).noquote() << QStringLiteral("Socket connection closed");
        handleDisconnect();
    });
    emit isConnectedChanged();
    if (!m_firstUseCertificate.isEmpty()) {
        // The exchange empties the note, so the pin is announced once.
        m_pinnedCertificate = std::exchange(m_firstUseCertificate, {});
        emit certificatePinned(nodeAddress(), m_pinnedCertificate);
    }

    // Those waiting for the connection are told of success only after the server has answered this
    // request; an error reply counts as a failed connection.
    sendRequest(QStringLiteral("server.version"), Json::array({ "ElectrumClient", "1.4" }),
        [this](const Reply &reply) { finishConnect(reply.failure); });
}

void ElectrumService::finishConnect(const std::optional<Failure> &cause)
{
    // Taken out first, since handleDisconnect calls back here if it finds waiters left. A waiter
    // added while these run belongs to the next attempt.
    std::vector<ConnectHandler> waiters = std::exchange(m_connectWaiters, {});
    std::optional<Failure> failure;
    if (cause) {
        qCDebug(lcElectrum).noquote()
            << QStringLiteral("Failed to establish socket connection: %1").arg(cause->message);
        handleDisconnect();
        failure = cause;
    }
    // An empty failure tells a waiter that the connection is ready.
    for (const ConnectHandler &waiter : waiters)
        waiter(failure);
}

void ElectrumService::sendRequest(const QString &method, const Json &params, ReplyHandler handler)
{
    // The handler runs before this call returns, so callers must not count on a later answer.
    if (!m_isConnected || !m_socket) {
        handler(Reply { {}, Failure { ElectrumService::tr("Not connected to Electrum server") } });
        return;
    }
    const qint64 id = m_requestId++;
    // Stored before writing, so that a close during the write finds the handler and fails it.
    m_pendingRequests.emplace(id, std::move(handler));

    const std::string line
        = toCompactJson(Json { { "id", id }, { "method", method.toStdString() }, { "params", params } });
    qCDebug(lcElectrum).noquote() << QStringLiteral("Sending request: %1").arg(QString::fromStdString(line));
    const QByteArray bytes = QByteArray::fromStdString(line) + '\n';
    // A partial write and the -1 of an error both count as failure. The cause is copied first
    // because the handler closes the socket.
    if (m_socket->write(bytes) != bytes.size()) {
        const QString cause = m_socket->errorString();
        // Extracted before it is called; left in the map, it would be run again by its own
        // handleDisconnect.
        auto node = m_pendingRequests.extract(id);
        node.mapped()(Reply { {}, Failure { ElectrumService::tr("Failed to send request: %1").arg(cause) } });
        return;
    }
    // Ids never repeat, so a timer that outlives its request finds nothing to fail.
    QTimer::singleShot(m_replyTimeout, this, [this, id] { onReplyTimeout(id); });
}

void ElectrumService::onData()
{
    // Remembered so the end of this method can tell whether a handler has closed or replaced the
    // connection.
    QTcpSocket *socket = m_socket;
    m_receiveBuffer += socket->readAll();

    // Lines are cut on the byte 0x0A, which never occurs inside a multi-byte UTF-8 character, so
    // a character split between chunks is decoded whole with its line.
    std::vector<std::pair<ReplyHandler, Reply>> completed;
    bool tooLong = false;
    qsizetype start = 0;
    // For "abc\nde" the first pass takes bytes 0 to 2 and moves start to 4; "de" stays in the
    // buffer until the rest of its line arrives.
    for (qsizetype end; (end = m_receiveBuffer.indexOf('\n', start)) >= 0; start = end + 1) {
        // Lines before the overlong one have been decoded and still get their answers below.
        if (end - start > m_maxReplyLineBytes) {
            tooLong = true;
            break;
        }
        processLine(QByteArrayView(m_receiveBuffer).sliced(start, end - start), completed);
    }
    m_receiveBuffer.remove(0, start);
    // Also limits a line whose end has not come yet, so the buffer cannot grow without bound.
    tooLong = tooLong || m_receiveBuffer.size() > m_maxReplyLineBytes;

    // Handlers run once the whole chunk is read: they may close this connection.
    for (auto &[handler, reply] : completed)
        handler(reply);
    // If a handler closed the connection, m_socket is null or another object, and the new
    // connection must not be ended for the old one's line.
    if (tooLong && m_socket == socket) {
        const QString reason
            = ElectrumService::tr("Reply line longer than %1").arg(sizeText(m_maxReplyLineBytes));
        qCDebug(lcElectrum).noquote() << QStringLiteral("Error processing message: %1").arg(reason);
        handleDisconnect(Failure { reason });
    }
}

void ElectrumService::processLine(QByteArrayView line, std::vector<std::pair<ReplyHandler, Reply>> &completed)
{
    // A line that cannot be decoded is logged and skipped; the lines after it are still read, and
    // a request it was meant for runs into its timeout.
    try {
        ElectrumReplyLine decoded = decodeElectrumReplyLine(line);
        if (!decoded.id)
            return;
        // An id with no entry belongs to a request already answered or timed out, and its reply is
        // dropped.
        const auto pending = m_pendingRequests.find(*decoded.id);
        if (pending == m_pendingRequests.end())
            return;

        Reply reply;
        if (decoded.error)
            reply.failure = Failure { *decoded.error };
        else
            reply.result = std::move(decoded.result);
        // Collected instead of called, because a handler may clear the buffer that line points
        // into.
        completed.emplace_back(std::move(pending->second), std::move(reply));
        m_pendingRequests.erase(pending);
    } catch (const std::exception &error) {
        qCDebug(lcElectrum).noquote()
            << QStringLiteral("Error processing message: %1").arg(errorMessage(error));
        qCDebug(lcElectrum).noquote() << QStringLiteral("Message was: %1").arg(QString::fromUtf8(line));
    }
}

void ElectrumService::onReplyTimeout(qint64 id)
{
    // An empty node means the reply came in time.
    auto node = m_pendingRequests.extract(id);
    if (node.empty())
        return;
    const QString reason
        = ElectrumService::tr("No reply from the server within %1").arg(durationText(m_replyTimeout));
    qCDebug(lcElectrum).noquote() << QStringLiteral("Socket error: %1").arg(reason);
    node.mapped()(
        Reply { {}, Failure { reason } }); // every request's handler closes the connection on failure
}

void ElectrumService::handleDisconnect()
{
    handleDisconnect(Failure { ElectrumService::tr("Connection closed") });
}

void ElectrumService::handleDisconnect(const Failure &reason)
{
    // Remembered because the state is reset before any signal or handler runs, so they all see a
    // closed service.
    const bool wasConnected = m_isConnected;
    m_isConnected = false;
    if (m_socket) {
        // Detached before abort, whose disconnected signal would otherwise enter this method
        // again.
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater(); // may be inside one of its own signals
        m_socket = nullptr;
    }
    m_receiveBuffer.clear();
    // Handlers may call handleDisconnect themselves; with the map emptied first, that call finds
    // nothing and each handler runs once.
    const std::map<qint64, ReplyHandler> pending = std::exchange(m_pendingRequests, {});
    if (wasConnected)
        emit isConnectedChanged();

    // If the version request is among these, its handler answers the connection's waiters through
    // finishConnect, and the check below finds none left.
    for (const auto &[id, handler] : pending)
        handler(Reply { {}, reason });
    // Closed while the TCP connection was still being opened: nothing was sent yet.
    if (!m_connectWaiters.empty() && !m_socket)
        finishConnect(reason);
}

} // namespace vexo
