/*
 * Runs ChainLookup against several local servers and checks both the single answers and the
 * verdict drawn from them. The fixture keeps two lists in step: addNode starts a server, gives it
 * a behaviour and appends its address to the targets, and ask sends one hash to all targets and
 * waits for the combined result. Behaviour sits in each server's handler, so a test can change it
 * between lookups. The tests go from order and timing over disagreement, TLS pinning and replaced
 * lookups to a table of verdicts.
 */
#include "chain_lookup.h"

#include "check/archive_check_report.h"
#include "net/fake_electrum_server.h"
#include "net/test_certificates.h"
#include "qt_event_loop.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace std::chrono_literals;
using namespace vexo;
using namespace vexo::testing;

namespace {

// None of the handlers here looks at the hash, so whether it counts as registered depends on the
// chosen Node behaviour alone.
const QString unregisteredHash
    = QStringLiteral("5f2b9c0e8d7a6b5c4d3e2f1a0b9c8d7e6f5a4b3c2d1e0f9a8b7c6d5e4f3a2b1c");

// How a local node answers the profile request (the version request is always answered).
enum class Node {
    Honest, // has no profile for the hash: it is not registered
    Liar, // answers a registered profile for any hash
    OtherHash, // answers the registered profile of another certificate
    Garbage, // answers something that is no profile
    Silent, // never answers the profile request
};

void behave(FakeElectrumServer &server, Node node)
{
    // The server owns the handler that refers back to it, so the reference stays valid. Calling
    // behave again replaces the handler of a running server, from the next request on.
    server.onRequest = [&server, node](QTcpSocket &client, const Json &request) {
        if (request["method"] == "server.version")
            return server.answer(client, request);
        // There is no default case, so the compiler can warn when a new Node value is left out.
        switch (node) {
        case Node::Honest:
            // A null result is a proper answer meaning that there is no profile; it is not an
            // error.
            return FakeElectrumServer::send(client, FakeElectrumServer::result(request, nullptr));
        case Node::Liar:
            // The profile has no hash field, so nothing in it contradicts the question and the
            // lookup has to count it as found.
            return FakeElectrumServer::send(client,
                FakeElectrumServer::result(
                    request, Json { { "owner", "RXthief" }, { "creator", "RXthief" }, { "rps", "50" } }));
        // Sixty-four times "a" has the length of a hash but is not the one asked for. The table
        // below expects such an answer to count for nothing, not as a registration.
        case Node::OtherHash:
            return FakeElectrumServer::send(client,
                FakeElectrumServer::result(
                    request, Json { { "hash", std::string(64, 'a') }, { "owner", "RXo" }, { "rps", 9 } }));
        case Node::Garbage:
            return FakeElectrumServer::send(
                client, FakeElectrumServer::result(request, Json { { "status", "ok" } }));
        case Node::Silent:
            // The version request was answered above, so the connection is up and the lookup runs
            // into its reply limit rather than failing to connect.
            return;
        }
    };
}

class ChainLookupTest : public ::testing::Test {
protected:
    // Short, so that silent nodes do not slow the tests down. The expected error texts and the
    // time bound below depend on these 400 ms.
    void SetUp() override { lookup.setReplyTimeout(400ms); }

    FakeElectrumServer &addNode(Node node)
    {
        // Held by pointer so that a server keeps its address when the vector grows; its handler
        // and the reference returned here both rely on that.
        servers.push_back(std::make_unique<FakeElectrumServer>());
        behave(*servers.back(), node);
        targets.append({ QStringLiteral("127.0.0.1"), servers.back()->port(), {} });
        return *servers.back();
    }

    ChainQuorum ask(const QString &hash = unregisteredHash)
    {
        QFuture<ChainQuorum> answers = lookup.lookUp(targets, hash);
        // Servers and lookup share this thread, so the wait has to process events or no server
        // would ever reply. Ten seconds is far above the reply limit used here.
        EXPECT_TRUE(waitForFuture(answers, 10000));
        return answers.result();
    }

    // Declared before the lookup and so destroyed after it: the servers outlive any connection the
    // lookup still holds.
    std::vector<std::unique_ptr<FakeElectrumServer>> servers;
    QList<NodeTarget> targets;
    ChainLookup lookup;
};

TEST_F(ChainLookupTest, EveryNodeIsAskedAtOnceAndItsAnswerKeptInOrder)
{
    const Json profile { { "owner", "RXowner" }, { "creator", "RXcreator" }, { "rps", "12" } };
    for (int i = 0; i < 3; ++i)
        addNode(Node::Honest).profile = profile;
    // Overrides the null answer that addNode installed with the server's standard one, which sends
    // the profile. The capture binds the server object itself, not the pointer in the vector.
    for (auto &server : servers)
        server->onRequest = [&server = *server](
                                QTcpSocket &client, const Json &request) { server.answer(client, request); };
    // Every node silent but the last would take three reply limits one after another.
    const ChainQuorum quorum = ask();
    // Has to stop the test on failure, because the loop below indexes three answers.
    ASSERT_EQ(quorum.answers.size(), 3);
    for (qsizetype i = 0; i < 3; ++i) {
        // Answers stand in the order of the targets, whichever node replied first, so index i
        // names the same node in both lists.
        EXPECT_EQ(quorum.answers[i].node, QStringLiteral("127.0.0.1:%1").arg(servers[i]->port()));
        EXPECT_EQ(quorum.answers[i].status, ChainAnswer::Status::Found);
        EXPECT_EQ(quorum.answers[i].profile, profile);
    }
    EXPECT_EQ(quorum.outcome(), ChainQuorum::Outcome::Registered);
    const CheckStep step = chainStep(unregisteredHash, quorum);
    EXPECT_EQ(step.status, CheckStep::Status::Passed);
    // Three lines have two line breaks. Agreeing nodes get no heading line, unlike the
    // disagreement tested further down.
    EXPECT_EQ(step.detail.count(QLatin1Char('\n')), 2); // a line per node
    EXPECT_TRUE(step.detail.contains(
        QStringLiteral("127.0.0.1:%1: Registered: owner RXowner").arg(servers[2]->port())));
}

TEST_F(ChainLookupTest, SilentNodesAreAskedSideBySide)
{
    addNode(Node::Silent);
    addNode(Node::Silent);
    addNode(Node::Silent);
    QElapsedTimer clock;
    clock.start();
    const ChainQuorum quorum = ask();
    // One reply limit in all, not one per node (with room for a slow machine).
    EXPECT_LT(clock.elapsed(), 1100);
    EXPECT_EQ(quorum.outcome(), ChainQuorum::Outcome::NoAnswer);
    EXPECT_EQ(hashCheckReport(unregisteredHash, quorum).verdict, CheckVerdict::CouldNotCheck);
    for (const ChainAnswer &answer : quorum.answers)
        EXPECT_EQ(
            answer.error, QStringLiteral("Failed to verify profile: No reply from the server within 400 ms"));
}

TEST_F(ChainLookupTest, ADisagreementNamesEveryAnswer)
{
    addNode(Node::Honest);
    addNode(Node::Liar);
    // The third node adds no opinion. It must neither settle the disagreement nor vanish from the
    // report.
    addNode(Node::Silent);
    const ChainQuorum quorum = ask();
    EXPECT_EQ(hashCheckReport(unregisteredHash, quorum).verdict, CheckVerdict::NodesDisagree);
    EXPECT_EQ(verdictTitle(CheckVerdict::NodesDisagree), QStringLiteral("The nodes disagree"));
    const CheckStep step = chainStep(unregisteredHash, quorum);
    EXPECT_EQ(step.status, CheckStep::Status::Failed);
    const QStringList lines = step.detail.split(QLatin1Char('\n'));
    // One heading and one line for each of the three nodes; the lines below are read by index.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("The nodes disagree:"));
    EXPECT_EQ(lines[1],
        QStringLiteral("127.0.0.1:%1: Not registered: no profile for this hash").arg(servers[0]->port()));
    EXPECT_EQ(lines[2],
        QStringLiteral("127.0.0.1:%1: Registered: owner RXthief, creator RXthief, 50 reputation points")
            .arg(servers[1]->port()));
    EXPECT_EQ(lines[3],
        QStringLiteral("127.0.0.1:%1: Could not be asked: Failed to verify profile: No reply from the "
                       "server within 400 ms")
            .arg(servers[2]->port()));
}

TEST_F(ChainLookupTest, OneTlsAndOnePlainNodeAgree)
{
    QTemporaryDir dir;
    const CertificateFiles files = selfSignedCertificate(QDir(dir.path()), QStringLiteral("node"));
    FakeElectrumServer &tls = addNode(Node::Liar);
    tls.useTls(files.certificate, files.key);
    // Must come before the next addNode, since last() would then be the plain node.
    targets.last().host = QStringLiteral("ssl://127.0.0.1");
    addNode(Node::Liar);
    // The spy has to exist before the lookup starts, or it would miss the signal.
    QSignalSpy pinned(&lookup, &ChainLookup::certificatePinned);

    const ChainQuorum quorum = ask();
    EXPECT_EQ(quorum.outcome(), ChainQuorum::Outcome::Registered);
    // Only the TLS node has a certificate to pin. The signal carries host and port without the
    // scheme, and the same SHA-256 fingerprint that openssl prints.
    ASSERT_EQ(pinned.size(), 1);
    EXPECT_EQ(pinned[0],
        (QVariantList {
            QStringLiteral("127.0.0.1:%1").arg(tls.port()), opensslFingerprint(files.certificate) }));

    // Another certificate on the TLS node: it can no longer be asked, the plain one still answers alone.
    targets.first().pinnedCertificate = QStringLiteral("00:11");
    // The pin "00:11" cannot equal a SHA-256 fingerprint, so the node looks as if its certificate
    // had been replaced.
    const ChainQuorum changed = ask();
    EXPECT_EQ(changed.answers[0].status, ChainAnswer::Status::Unreachable);
    EXPECT_TRUE(changed.answers[0].error.contains(QStringLiteral("has changed: pinned SHA-256 00:11, now ")));
    // One registered answer is enough when the other node could not be asked.
    EXPECT_EQ(changed.outcome(), ChainQuorum::Outcome::Registered);
}

TEST_F(ChainLookupTest, ANewLookupEndsTheOneRunning)
{
    addNode(Node::Silent);
    // Far longer than the test takes, so that the first lookup can end only by being replaced and
    // not by its time limit.
    lookup.setReplyTimeout(30s);
    QFuture<ChainQuorum> first = lookup.lookUp(targets, unregisteredHash);
    // Two requests mean that version and profile were both sent: the first lookup is now waiting
    // for its profile.
    processEventsUntil([&] { return servers[0]->requests.size() == 2; }, 5000);
    // Changes only what is answered from now on; the profile request already received stays
    // without a reply.
    behave(*servers[0], Node::Honest);
    const ChainQuorum second = ask();
    EXPECT_TRUE(first.isCanceled());
    EXPECT_EQ(second.outcome(), ChainQuorum::Outcome::NotRegistered);
    // Called with no lookup running any more, which must be harmless.
    lookup.cancel();
}

// What a chain check says about an unregistered certificate, with nodes that lie, babble or
// stay silent beside honest ones. One lying node alone cannot be told from the truth; beside one
// honest node it can.
TEST_F(ChainLookupTest, VerdictsForHonestLyingBabblingAndSilentNodes)
{
    using V = CheckVerdict;
    // Only "registered" and "not registered" count as opinions. Both together give NodesDisagree,
    // one kind alone decides, and with neither the result is CouldNotCheck. Honest, Garbage and
    // Silent, for example, leave one opinion and give NotRegistered, while two liars agree and
    // give Verified.
    const struct {
        std::vector<Node> nodes;
        CheckVerdict verdict;
    } cases[] = {
        { { Node::Honest }, V::NotRegistered },
        { { Node::Liar }, V::Verified },
        { { Node::OtherHash }, V::CouldNotCheck },
        { { Node::Garbage }, V::CouldNotCheck },
        { { Node::Silent }, V::CouldNotCheck },
        { { Node::Honest, Node::Liar }, V::NodesDisagree },
        { { Node::Liar, Node::Liar }, V::Verified },
        { { Node::Honest, Node::OtherHash }, V::NotRegistered },
        { { Node::Honest, Node::Garbage }, V::NotRegistered },
        { { Node::Honest, Node::Silent }, V::NotRegistered },
        { { Node::Liar, Node::Garbage }, V::Verified },
        { { Node::Liar, Node::Silent }, V::Verified },
        { { Node::Garbage, Node::Silent }, V::CouldNotCheck },
        { { Node::Honest, Node::Honest, Node::Liar }, V::NodesDisagree },
        { { Node::Honest, Node::Liar, Node::Silent }, V::NodesDisagree },
        { { Node::Honest, Node::Garbage, Node::Silent }, V::NotRegistered },
        { { Node::Liar, Node::Garbage, Node::Silent }, V::Verified },
        { { Node::Garbage, Node::OtherHash, Node::Silent }, V::CouldNotCheck },
        { { Node::Silent, Node::Silent, Node::Silent }, V::CouldNotCheck },
    };
    for (const auto &c : cases) {
        // Both lists are emptied together, since a target left over would point at the port of a
        // destroyed server.
        servers.clear();
        targets.clear();
        QStringList names;
        for (const Node node : c.nodes) {
            addNode(node);
            // The trace shows the enum positions, so "0 1" in a failure means Honest and Liar.
            names << QString::number(static_cast<int>(node));
        }
        SCOPED_TRACE(names.join(' ').toStdString());
        // Comparing the keys instead of the enum values makes a failure readable.
        EXPECT_EQ(verdictKey(hashCheckReport(unregisteredHash, ask()).verdict), verdictKey(c.verdict));
    }
}

} // namespace
