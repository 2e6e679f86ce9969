#pragma once

#include "check/chain_quorum.h"
#include "electrum_service.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QPointer>

#include <chrono>

namespace vexo {

// Asks the service's node for the profile of a certificate hash and reads the reply as a
// registration. Never fails: a node that cannot be asked is an answer of its own (Unreachable),
// kept apart from a node that answered without a profile (NotFound).
QFuture<ChainAnswer> lookUpRegistration(ElectrumService &service, const QString &contentHash);

// A node to ask, with the certificate fingerprint pinned for it ("" when none yet).
struct NodeTarget {
    QString host; // as typed: "ssl://" chooses TLS, any other scheme or path is dropped
    int port = 0;
    QString pinnedCertificate;
};

// Asks several nodes about one hash at once, each on a connection of its own and within the
// client's time limits, and hands back every answer in the order of the nodes. A new lookup
// or cancel() ends the one running; its future is then cancelled.
class ChainLookup : public QObject {
    Q_OBJECT
public:
    explicit ChainLookup(QObject *parent = nullptr);
    ~ChainLookup() override;

    QFuture<ChainQuorum> lookUp(const QList<NodeTarget> &nodes, const QString &contentHash);
    void cancel();

    void setConnectTimeout(std::chrono::milliseconds limit) { m_connectTimeout = limit; }
    void setReplyTimeout(std::chrono::milliseconds limit) { m_replyTimeout = limit; }
    std::chrono::milliseconds connectTimeout() const { return m_connectTimeout; }
    std::chrono::milliseconds replyTimeout() const { return m_replyTimeout; }

signals:
    // Passed on from the node's client (see ElectrumService).
    void certificatePinned(const QString &node, const QString &fingerprint);
    void certificateRefused(const QString &node, const QString &pinned, const QString &presented);

private:
    QPointer<QObject> m_round; // owns the clients of the lookup running
    std::chrono::milliseconds m_connectTimeout { 10'000 };
    std::chrono::milliseconds m_replyTimeout { 30'000 };
};

} // namespace vexo
