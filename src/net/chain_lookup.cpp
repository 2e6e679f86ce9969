/*
 * Asks one or more nodes for the profile of a hash and gathers their replies as answers. A lookup
 * creates a round object that owns one client per node; answers fill slots by node index, and the
 * last one completes the shared future and retires the round. Deleting the round early closes its
 * clients and cancels that future, which is how cancel, a new lookup and the destructor all work.
 */
#include "chain_lookup.h"

#include "models/profile_record.h"
#include "utils/errors.h"

#include <QPromise>

#include <memory>

namespace vexo {

QFuture<ChainAnswer> lookUpRegistration(ElectrumService &service, const QString &contentHash)
{
    // Copied now, since the continuations below outlive this call and should not touch the
    // service.
    const QString node = service.nodeAddress();
    return service.verifyProfile(contentHash)
        .then([node](const Json &profile) {
            if (profile.is_null())
                return ChainAnswer { ChainAnswer::Status::NotFound, node, {}, {}, {}, 0, {} };
            // Read as the store records a profile, so the page and a recorded certificate agree.
            const PortableContent read = withProfile(PortableContent(), profile, DateTime());
            return ChainAnswer { ChainAnswer::Status::Found, node, {}, read.owner(), read.creator(),
                read.rps(), profile };
        })
        .onFailed([node](const std::exception &error) {
            return ChainAnswer { ChainAnswer::Status::Unreachable, node, errorMessage(error), {}, {}, 0, {} };
        });
}

ChainLookup::ChainLookup(QObject *parent)
    : QObject(parent)
{
}

ChainLookup::~ChainLookup()
{
    // Done here and not left to QObject, which would drop the connection to the round's destroyed
    // signal before deleting its children, and the future would stay unfinished.
    cancel();
}

void ChainLookup::cancel()
{
    // The clients go with their round; a pending answer of theirs finds no round to report to.
    delete m_round.data();
}

QFuture<ChainQuorum> ChainLookup::lookUp(const QList<NodeTarget> &nodes, const QString &contentHash)
{
    cancel();
    auto *round = new QObject(this);
    m_round = round;
    auto promise = std::make_shared<QPromise<ChainQuorum>>();
    promise->start();
    auto quorum = std::make_shared<ChainQuorum>();
    // Sized up front so that an answer goes to its node's slot, whatever order the replies arrive
    // in.
    quorum->answers.resize(nodes.size());
    auto outstanding = std::make_shared<qsizetype>(nodes.size());
    // A round ended before every node answered leaves its future cancelled.
    connect(round, &QObject::destroyed, this, [promise] {
        QFuture<ChainQuorum> future = promise->future();
        // A completed round is destroyed too; its result must stand.
        if (future.isFinished())
            return;
        future.cancel();
        promise->finish();
    });

    for (qsizetype i = 0; i < nodes.size(); ++i) {
        auto *service = new ElectrumService(round);
        service->setConnectTimeout(m_connectTimeout);
        service->setReplyTimeout(m_replyTimeout);
        service->initialize(nodes[i].host, nodes[i].port, QString(), QString());
        service->setPinnedCertificate(nodes[i].pinnedCertificate);
        connect(service, &ElectrumService::certificatePinned, this, &ChainLookup::certificatePinned);
        connect(service, &ElectrumService::certificateRefused, this, &ChainLookup::certificateRefused);
        // With round as context, the continuation is dropped once the round is gone.
        lookUpRegistration(*service, contentHash)
            .then(round, [round, promise, quorum, outstanding, i](const ChainAnswer &answer) {
                quorum->answers[i] = answer;
                if (--*outstanding > 0)
                    return;
                promise->addResult(*quorum);
                promise->finish();
                // Deferred, because this may still be running inside a call from one of the
                // round's clients.
                round->deleteLater();
            });
    }
    // With no nodes the loop starts nothing, so the future has to be completed here.
    if (nodes.isEmpty()) {
        // As a client that was never given a node answers.
        quorum->answers = { ChainAnswer { ChainAnswer::Status::Unreachable, {},
            ElectrumService::tr("Electrum server credentials not initialized"), {}, {}, 0, {} } };
        promise->addResult(*quorum);
        promise->finish();
        round->deleteLater();
    }
    return promise->future();
}

} // namespace vexo
