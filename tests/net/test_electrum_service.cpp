/*
 * Drives ElectrumService against a local server and checks the requests on the wire, the result of
 * the returned future and the log. A lookup sends a version request and then a profile request;
 * outcomeOf waits for the end and turns success or exception into one value that tests can
 * compare. Tests steer the server by changing its profile or its handler before the lookup.
 * Failure cases build a server and a service of their own for each row, and the connect time limit
 * is tested with a bare listening socket.
 */
#include "electrum_service.h"

#include "net/fake_electrum_server.h"
#include "qt_event_loop.h"
#include "utils/errors.h"

#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <optional>

using namespace std::chrono_literals;
using namespace vexo;
using namespace vexo::testing;

namespace {

const QString certificateHash
    = QStringLiteral("5f2b9c0e8d7a6b5c4d3e2f1a0b9c8d7e6f5a4b3c2d1e0f9a8b7c6d5e4f3a2b1c");

// On success the error is empty and the profile is set, though it may hold a JSON null. On failure
// the profile is unset, so tests assert on the error before they dereference it.
struct Outcome {
    std::optional<Json> profile;
    QString error; // the failure's message
};

Outcome outcomeOf(const QFuture<Json> &future)
{
    EXPECT_TRUE(waitForFuture(future));
    try {
        // result() rethrows the exception stored in the future, which is how a failed lookup
        // reaches the catch block.
        return { future.result(), {} };
    } catch (const std::exception &error) {
        return { std::nullopt, errorMessage(error) };
    }
}

class ElectrumServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only stores the settings; the connection is opened by a lookup. User and secret both
        // start with "node-", so one search of the sent lines covers the two.
        service.initialize(QStringLiteral("127.0.0.1"), server.port(), QStringLiteral("node-user"),
            QStringLiteral("node-secret"));
    }

    Outcome lookup(const QString &hash = certificateHash) { return outcomeOf(service.verifyProfile(hash)); }

    // The client closed its side: the server saw every connection end.
    bool allConnectionsClosed()
    {
        // Also true when there was no connection at all (0 equals 0), so it proves something only
        // after a lookup that reached the server.
        return processEventsUntil([this] { return server.disconnections == server.connections; }, 5000);
    }

    // Declared first, so it captures what the service logs from its construction on and is the
    // last of the three to go.
    LogCapture log;
    FakeElectrumServer server;
    ElectrumService service;
};

TEST_F(ElectrumServiceTest, EachLookupOpensItsOwnConnectionAndIdsKeepCounting)
{
    const Outcome first = lookup();
    ASSERT_EQ(first.error, QString());
    EXPECT_EQ(*first.profile, server.profile);
    // The connection is given up as soon as the answer is in, which is why the next lookup has to
    // dial again.
    EXPECT_FALSE(service.isConnected());

    const Outcome second = lookup(QStringLiteral("abc"));
    ASSERT_EQ(second.error, QString());

    // Compared as text, so the order of the keys and the compact form are checked too. Each lookup
    // uses two ids; the second starts at 2 and not at 0, although its connection is new.
    const QStringList expected {
        QStringLiteral(R"({"id":0,"method":"server.version","params":["ElectrumClient","1.4"]})"),
        QStringLiteral(R"({"id":1,"method":"blockchain.scripthash.get_profile","params":["%1"]})")
            .arg(certificateHash),
        QStringLiteral(R"({"id":2,"method":"server.version","params":["ElectrumClient","1.4"]})"),
        QStringLiteral(R"({"id":3,"method":"blockchain.scripthash.get_profile","params":["abc"]})"),
    };
    EXPECT_EQ(server.requestLines, expected);
    EXPECT_EQ(server.connections, 2);
    EXPECT_TRUE(allConnectionsClosed());

    const QString connecting
        = QStringLiteral("Connecting to Electrum server at 127.0.0.1:%1").arg(server.port());
    // Counts whole lines equal to this one: one dial for each lookup.
    EXPECT_EQ(log.lines().count(connecting), 2);
    for (const QString &line : expected)
        EXPECT_TRUE(log.contains(QStringLiteral("Sending request: ") + line)) << line.toStdString();
    // The node's credentials are recorded, never sent or written out.
    EXPECT_FALSE(server.requestLines.join(QString()).contains(QStringLiteral("node-")));
    EXPECT_FALSE(log.lines().join(QString()).contains(QStringLiteral("node-secret")));
}

TEST_F(ElectrumServiceTest, ANullOrAbsentResultIsTheAnswerThatThereIsNoProfile)
{
    // The standard handler now sends "result": null.
    server.profile = nullptr;
    const Outcome answered = lookup();
    ASSERT_EQ(answered.error, QString());
    // The optional is set and holds a JSON null, which tells "no profile" apart from a failed
    // lookup.
    EXPECT_TRUE(answered.profile->is_null());
    EXPECT_TRUE(allConnectionsClosed());

    server.onRequest = [this](QTcpSocket &client, const Json &request) {
        if (request["method"] == "server.version")
            return server.answer(client, request);
        // This reply has an id but neither result nor error, and has to be read like a null
        // result.
        FakeElectrumServer::send(client, FakeElectrumServer::line(Json { { "id", request["id"] } }));
    };
    const Outcome absent = lookup();
    ASSERT_EQ(absent.error, QString());
    EXPECT_TRUE(absent.profile->is_null());
}

TEST_F(ElectrumServiceTest, JoinsRepliesSplitAcrossChunksEvenInsideACharacter)
{
    server.profile = Json { { "owner", "Çağlar 名前 🎓" }, { "rps", 7 } };
    server.onRequest = [this](QTcpSocket &client, const Json &request) {
        const QByteArray reply = request["method"] == "server.version"
            ? FakeElectrumServer::result(request, Json::array({ "ElectrumX", "1.4" }))
            : FakeElectrumServer::result(request, server.profile);
        // Cut inside the four bytes of the emoji (the version reply in its middle), each piece a chunk of its
        // own.
        const qsizetype emoji = reply.indexOf("\xF0\x9F\x8E\x93");
        // An offset of two falls between the second and the third byte of the emoji. The version
        // reply has no emoji, so indexOf gives -1 and the cut goes to its middle.
        const qsizetype inside = emoji >= 0 ? emoji + 2 : reply.size() / 2;
        // The first three bytes, then the part up to the cut, then the rest with the line end.
        // Joined, they are the reply unchanged.
        const QList<QByteArray> pieces { reply.left(3), reply.mid(3, inside - 3), reply.mid(inside) };
        int delay = 0;
        for (const QByteArray &piece : pieces) {
            // Sent after 0, 30 and 60 ms, so the pieces stay in order and arrive apart. With the
            // client as context, a timer is dropped if the socket is deleted first.
            QTimer::singleShot(delay, &client, [&client, piece] { FakeElectrumServer::send(client, piece); });
            delay += 30;
        }
    };

    const Outcome outcome = lookup();
    ASSERT_EQ(outcome.error, QString());
    // Holds only if the bytes are joined before they are decoded; half a character decoded by
    // itself would be replaced and the name would differ.
    EXPECT_EQ(*outcome.profile, server.profile);
}

TEST_F(ElectrumServiceTest, RoutesEachOfSeveralRepliesInOneChunkOnce)
{
    // Two lookups share the connection being opened; the server answers both, plus a
    // notification without id, in a single write.
    std::vector<Json> profileRequests;
    server.onRequest = [this, &profileRequests](QTcpSocket &client, const Json &request) {
        if (request["method"] == "server.version")
            return server.answer(client, request);
        profileRequests.push_back(request);
        // The first profile request is held back until the second is in, so that both are pending
        // when the chunk goes out.
        if (profileRequests.size() < 2)
            return;
        // Has a method but no id, as a server's own notification does. It must be passed over
        // without using up a pending request or logging an error.
        QByteArray chunk = FakeElectrumServer::line(
            Json { { "method", "blockchain.headers.subscribe" }, { "params", Json::array() } });
        // Each reply carries the hash that was asked for, so a mix-up between the two lookups
        // would show in the results.
        for (const Json &pending : profileRequests)
            chunk += FakeElectrumServer::result(pending, Json { { "hash", pending["params"][0] } });
        FakeElectrumServer::send(client, chunk);
    };

    // Both calls are made before the event loop runs again, so the second finds the connection of
    // the first still being opened and joins it.
    const QFuture<Json> first = service.verifyProfile(QStringLiteral("first"));
    const QFuture<Json> second = service.verifyProfile(QStringLiteral("second"));
    const Outcome a = outcomeOf(first);
    const Outcome b = outcomeOf(second);
    ASSERT_EQ(a.error, QString());
    ASSERT_EQ(b.error, QString());
    EXPECT_EQ((*a.profile)["hash"], "first");
    EXPECT_EQ((*b.profile)["hash"], "second");
    EXPECT_EQ(server.connections, 1);
    EXPECT_EQ(log.countStartingWith(QStringLiteral("Error processing message")), 0);
}

TEST_F(ElectrumServiceTest, DropsRepliesWithoutPendingIdAndReportsUnreadableOnes)
{
    server.onRequest = [this](QTcpSocket &client, const Json &request) {
        // Only the version request gets the odd lines; the profile request is answered normally.
        if (request["method"] != "server.version")
            return server.answer(client, request);
        // Every line before the last must leave request 0 pending. The ids "0" and 0.5 are the
        // tricky ones: loosely converted they would become 0 and complete the version request with
        // a wrong result. The true reply comes last, so the lookup succeeds only if reading goes
        // on after the bad lines.
        FakeElectrumServer::send(client,
            QByteArrayLiteral("{\"method\":\"blockchain.headers.subscribe\",\"params\":[]}\n"
                              "{\"id\":null,\"result\":1}\n"
                              "{\"id\":99,\"result\":1}\n"
                              "{\"id\":\"0\",\"result\":1}\n"
                              "{\"id\":0.5,\"result\":1}\n"
                              "not json\n"
                              "[0]\n"
                              "{\"id\":0,\"error\":null,\"result\":[\"ElectrumX\",\"1.4\"]}\n"));
    };

    const Outcome outcome = lookup();
    ASSERT_EQ(outcome.error, QString()); // "error": null with a result completes normally
    // Each reported line gives two log entries, the reason and the message itself, hence the equal
    // counts.
    EXPECT_EQ(log.countStartingWith(QStringLiteral("Error processing message: ")), 4);
    EXPECT_EQ(log.countStartingWith(QStringLiteral("Message was: ")), 4);
    EXPECT_TRUE(log.contains(QStringLiteral(R"(Message was: {"id":"0","result":1})")));
    EXPECT_TRUE(log.contains(QStringLiteral("Message was: not json")));
    // A whole number that matches no pending request is dropped without a log line.
    EXPECT_FALSE(log.lines().join('\n').contains(QStringLiteral("\"id\":99")));
}

TEST(ElectrumServiceFailures, CloseTheConnectionWithTheirMessage)
{
    // The prefix tells the stage: trouble before the version reply is a connect failure, trouble
    // after it a profile failure.
    const QString connectFailure = QStringLiteral("Failed to connect to Electrum server: ");
    const QString profileFailure = QStringLiteral("Failed to verify profile: ");
    using Respond = std::function<void(FakeElectrumServer &, QTcpSocket &, const Json &)>;
    // Wraps a misbehaviour so that the version request still succeeds and the failure falls into
    // the profile stage.
    auto onProfile = [](Respond respond) -> Respond {
        return [respond](FakeElectrumServer &server, QTcpSocket &client, const Json &request) {
            if (request["method"] == "server.version")
                return server.answer(client, request);
            respond(server, client, request);
        };
    };
    auto reply = [](Json message) -> Respond {
        // Works on a copy, as the id differs from request to request; with a wrong id the client
        // would drop the reply and run into its time limit instead.
        return [message](FakeElectrumServer &, QTcpSocket &client, const Json &request) {
            Json answer = message;
            answer["id"] = request["id"];
            FakeElectrumServer::send(client, FakeElectrumServer::line(answer));
        };
    };
    const Respond hangUp
        = [](FakeElectrumServer &, QTcpSocket &client, const Json &) { client.disconnectFromHost(); };
    const Respond silence = [](FakeElectrumServer &, QTcpSocket &, const Json &) {};
    // 2048 bytes without a line end, against a limit of 1024 set below. The client has to give up
    // on the length, as waiting for the end of the line would never finish.
    const Respond endless = [](FakeElectrumServer &, QTcpSocket &client, const Json &) {
        FakeElectrumServer::send(client, QByteArray(2048, 'x'));
    };

    // Each row pairs a misbehaviour with the full message expected. An error given as a string is
    // shown as it is; an error object is shown as compact JSON, code and message included.
    const struct {
        const char *name;
        Respond respond;
        QString message;
    } cases[] = {
        { "version refused", reply(Json { { "error", "unsupported protocol" } }),
            connectFailure + "unsupported protocol" },
        { "server error object",
            onProfile(reply(Json { { "error", { { "code", -32601 }, { "message", "unknown method" } } } })),
            profileFailure + R"({"code":-32601,"message":"unknown method"})" },
        { "result list", onProfile(reply(Json { { "result", { 1, 2 } } })),
            profileFailure + "The profile is not a JSON object" },
        { "closed before version reply", hangUp, connectFailure + "Connection closed" },
        { "closed before profile reply", onProfile(hangUp), profileFailure + "Connection closed" },
        { "silent on version", silence, connectFailure + "No reply from the server within 300 ms" },
        { "silent on profile", onProfile(silence),
            profileFailure + "No reply from the server within 300 ms" },
        { "reply line without end", onProfile(endless),
            profileFailure + "Reply line longer than 1024 bytes" },
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A fresh pair for each row keeps one failure from affecting the next. The service is
        // declared later, so it is destroyed before its server.
        FakeElectrumServer server;
        server.onRequest = [&server, &testCase](QTcpSocket &client, const Json &request) {
            testCase.respond(server, client, request);
        };
        ElectrumService service;
        // The expected texts quote these 300 ms and the 1024 bytes below, so change them together.
        service.setReplyTimeout(300ms);
        service.setMaxReplyLineBytes(1024);
        service.initialize(QStringLiteral("127.0.0.1"), server.port(), QString(), QString());

        EXPECT_EQ(outcomeOf(service.verifyProfile(certificateHash)).error, testCase.message);
        EXPECT_FALSE(service.isConnected());
        // A failure must also end the connection on the client's side, even where the server keeps
        // silent and would leave it open.
        EXPECT_TRUE(
            processEventsUntil([&server] { return server.disconnections == server.connections; }, 5000));
    }
}

TEST_F(ElectrumServiceTest, ConnectionFailuresAreReportedWithoutDialingWhenUnconfigured)
{
    // initialize is never called on this one, so the lookup must fail before any address is
    // dialled.
    ElectrumService unconfigured;
    EXPECT_EQ(outcomeOf(unconfigured.verifyProfile(certificateHash)).error,
        QStringLiteral("Electrum server credentials not initialized"));
    EXPECT_EQ(server.connections, 0);

    server.close(); // nothing listens on the port any more
    // Still uses the port stored in SetUp, where nothing answers now.
    const Outcome refused = lookup();
    EXPECT_EQ(refused.error, QStringLiteral("Failed to connect to Electrum server: Connection refused"));
    // One log entry means one attempt: a refused connection is not tried again.
    EXPECT_EQ(log.countStartingWith(QStringLiteral("Failed to establish socket connection: ")), 1);
    EXPECT_FALSE(service.isConnected());
}

TEST_F(ElectrumServiceTest, ConnectingIsTimeLimited)
{
    // A listener whose queue is full: the kernel drops further connection requests, so
    // connecting neither succeeds nor fails.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port in the address is 0, so the kernel chooses one; getsockname below reads back which.
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    // Asks for the shortest queue. Linux still takes one connection more than the backlog says, so
    // the three fillers below are enough to fill it.
    ASSERT_EQ(::listen(listener, 0), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length), 0);
    // The socket address holds the port in network byte order.
    const quint16 port = ntohs(address.sin_port);
    // These sockets must stay alive until the lookup has failed, because a destroyed one could
    // free its place in the queue.
    std::vector<std::unique_ptr<QTcpSocket>> fillers;
    for (int i = 0; i < 3; ++i) {
        fillers.push_back(std::make_unique<QTcpSocket>());
        fillers.back()->connectToHost(QHostAddress::LocalHost, port);
    }
    // The condition is never true, so this simply runs the event loop for 300 ms while the fillers
    // take up the queue.
    processEventsUntil([] { return false; }, 300);

    // Much shorter than the kernel's own limit for connecting, so it is the service that gives up,
    // and its message quotes the value.
    service.setConnectTimeout(400ms);
    service.initialize(QStringLiteral("127.0.0.1"), port, QString(), QString());
    EXPECT_EQ(lookup().error,
        QStringLiteral("Failed to connect to Electrum server: Connection timed out after 400 ms"));
    fillers.clear();
    ::close(listener);
}

TEST_F(ElectrumServiceTest, DialsTheHostWithoutSchemeOrPath)
{
    // Replaces the settings from SetUp. The port still comes from the second argument; only the
    // host text is cleaned.
    service.initialize(QStringLiteral("https://127.0.0.1/electrum/tcp"), server.port(), QString(), QString());
    ASSERT_EQ(lookup().error, QString());
    EXPECT_TRUE(
        log.contains(QStringLiteral("Connecting to Electrum server at 127.0.0.1:%1").arg(server.port())));
}

TEST(ElectrumServiceHost, CleansOnePrefixAndThePath)
{
    const struct {
        const char *typed;
        const char *dialled;
    } cases[] = {
        { "https://node.example/path/more", "node.example" },
        { "tcp://http://node.example", "http:" },
        { "wss://node.example:50002", "node.example:50002" },
        { "HTTPS://node.example/x", "HTTPS:" },
        { " node.example ", " node.example " },
        { "ws://", "" },
        { "node.example", "node.example" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(ElectrumService::cleanHost(QString::fromUtf8(c.typed)), QString::fromUtf8(c.dialled))
            << c.typed;
}

} // namespace
