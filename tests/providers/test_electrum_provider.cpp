/*
 * Runs profile lookups against fake servers on the local host and checks the provider's profile,
 * error and signals together with what the server received. A test first stores a node entry, from
 * which the settings are built and handed to the provider, and then fetches. Between fetches it
 * changes the server's answers, its certificate or the settings to see what becomes of the earlier
 * result. Profiles are kept by certificate hash and outlive a failed or cancelled lookup, while an
 * answer without a profile removes the one held.
 */
#include "electrum_provider.h"
#include "preference_store.h"
#include "settings_provider.h"

#include "net/fake_electrum_server.h"
#include "net/test_certificates.h"
#include "providers/fake_credential_store.h"
#include "qt_event_loop.h"

#include <QJSEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vexo;
using namespace vexo::testing;

namespace {

const QString certificateHash
    = QStringLiteral("9a1c0f7e6d5b4a39281706f5e4d3c2b1a09f8e7d6c5b4a3928170f6e5d4c3b2a");

// The settings are built from the preferences and the credentials, so they are declared after both
// and destroyed before them. The provider starts without settings; a test has to call one of the
// two use... helpers before it fetches.
class ElectrumProviderTest : public ::testing::Test {
protected:
    // A settings provider whose stored node is `entry`.
    void useStoredNodeSettings(const QString &entry)
    {
        // The temporary QSettings writes the file when it is destroyed at the end of this
        // statement, so the PreferenceStore opened next on the same path finds the entry.
        QSettings(m_dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat)
            .setValue(QStringLiteral("node_settings"), entry);
        m_prefs = std::make_unique<PreferenceStore>(m_dir.filePath(QStringLiteral("prefs.ini")));
        m_settings = std::make_unique<SettingsProvider>(*m_prefs, m_credentials);
        provider.setSettingsProvider(m_settings.get());
    }
    void useLocalServer()
    {
        useStoredNodeSettings(
            QStringLiteral(R"({"host":"tcp://127.0.0.1","port":%1,"username":""})").arg(server.port()));
    }
    void fetch(const QString &hash = certificateHash)
    {
        // The future finishing says nothing about success: a refused lookup passes here too. The
        // outcome has to be read from the provider or its signals.
        ASSERT_TRUE(waitForFuture(provider.fetchProfile(hash)));
    }

    SettingsProvider &settings() { return *m_settings; }

    LogCapture log;
    FakeElectrumServer server;
    ElectrumProvider provider { nullptr };

private:
    QTemporaryDir m_dir;
    FakeCredentialStore m_credentials;
    std::unique_ptr<PreferenceStore> m_prefs;
    std::unique_ptr<SettingsProvider> m_settings;
};

TEST_F(ElectrumProviderTest, KeepsTheProfileAndAnnouncesStartAndEnd)
{
    useLocalServer();
    QList<bool> loadingSeen;
    // Records the state at the moment of each signal, not just the number of signals, so the first
    // must be seen as loading and the last as idle. More than two are allowed.
    QObject::connect(
        &provider, &ElectrumProvider::loadingChanged, [&] { loadingSeen.append(provider.isLoading()); });
    QSignalSpy fetched(&provider, &ElectrumProvider::profileFetchFinished);

    fetch();
    EXPECT_EQ(provider.profile(certificateHash), server.profile);
    EXPECT_FALSE(provider.error());
    EXPECT_FALSE(provider.isLoading());
    // The connection is not kept open once the lookup has ended.
    EXPECT_FALSE(provider.isConnected());
    ASSERT_GE(loadingSeen.size(), 2);
    EXPECT_TRUE(loadingSeen.first());
    EXPECT_FALSE(loadingSeen.last());
    ASSERT_EQ(fetched.count(), 1);
    EXPECT_TRUE(fetched.first().at(0).toBool());
    EXPECT_EQ(fetched.first().at(1).toString(), certificateHash);
}

TEST_F(ElectrumProviderTest, ASecondLookupWhileOneRunsReturnsAtOnce)
{
    useLocalServer();
    QSignalSpy fetched(&provider, &ElectrumProvider::profileFetchFinished);
    const QFuture<void> first = provider.fetchProfile(certificateHash);
    // Started before the event loop has run again, so the first lookup is still under way. The
    // second gets a finished future and its hash is not sent to the server.
    const QFuture<void> second = provider.fetchProfile(QStringLiteral("other"));
    EXPECT_TRUE(second.isFinished());
    ASSERT_TRUE(waitForFuture(first));

    ASSERT_EQ(server.requests.size(), 2u); // version and one profile request
    EXPECT_EQ(server.requests[1]["params"][0], certificateHash.toStdString());
    EXPECT_FALSE(provider.profile(QStringLiteral("other")));
    // Both calls end with a signal, the turned-away one as well. The loop is run for it because
    // one of them may still be on its way when the first future is done.
    ASSERT_TRUE(processEventsUntil([&] { return fetched.count() == 2; }));
}

TEST_F(ElectrumProviderTest, AFailedLookupKeepsTheEarlierProfileAndItsText)
{
    useLocalServer();
    fetch();
    // The version request is still answered, so the lookup gets as far as the profile request and
    // fails on the node's own error text.
    server.onRequest = [](QTcpSocket &client, const Json &request) {
        if (request["method"] == "server.version")
            FakeElectrumServer::send(client, FakeElectrumServer::result(request, Json::array()));
        else
            FakeElectrumServer::send(client,
                FakeElectrumServer::line(Json { { "id", request["id"] }, { "error", "not registered" } }));
    };

    QSignalSpy fetched(&provider, &ElectrumProvider::profileFetchFinished);
    fetch();
    EXPECT_EQ(provider.profile(certificateHash), server.profile);
    EXPECT_EQ(provider.error(), QStringLiteral("Exception: Failed to verify profile: not registered"));
    ASSERT_EQ(fetched.count(), 1);
    EXPECT_FALSE(fetched.first().at(0).toBool());
    // The signal's third argument is the same text that error() returns, so a receiver need not
    // ask the provider for it.
    EXPECT_EQ(fetched.first().at(2).toString(), provider.error());
    EXPECT_TRUE(log.contains(
        QStringLiteral("Error fetching profile: Exception: Failed to verify profile: not registered")));

    // The next lookup starts with a clean slate.
    server.onRequest = [this](QTcpSocket &client, const Json &request) { server.answer(client, request); };
    fetch();
    EXPECT_FALSE(provider.error());
}

TEST_F(ElectrumProviderTest, CancelEndsASilentLookupAtOnceAndRecordsNoError)
{
    useLocalServer();
    fetch();
    // Only the version request is answered; the profile request is left hanging, so the lookup
    // cannot end by itself during the test.
    server.onRequest = [this](QTcpSocket &client, const Json &request) {
        if (request["method"] == "server.version")
            server.answer(client, request);
    };
    QSignalSpy fetched(&provider, &ElectrumProvider::profileFetchFinished);
    const QFuture<void> silent = provider.fetchProfile(certificateHash);
    // Two requests came from the first fetch (version and profile) and two from this one. At four
    // the silent lookup is known to be waiting for its profile, which is the moment to cancel.
    ASSERT_TRUE(processEventsUntil([&] { return server.requests.size() == 4; }, 5000));

    provider.cancelFetch();
    // No events are processed between the cancel and these checks, so the state and the signal
    // must both have changed inside cancelFetch().
    EXPECT_FALSE(provider.isLoading());
    ASSERT_EQ(fetched.count(), 1);
    // A cancelled lookup reports false with the hash but an empty text, which tells it apart from
    // a failure.
    EXPECT_EQ(fetched.first(), (QVariantList { false, certificateHash, QString() }));
    EXPECT_FALSE(provider.error());
    EXPECT_EQ(provider.profile(certificateHash), server.profile);
    EXPECT_TRUE(processEventsUntil([&] { return server.disconnections == server.connections; }, 5000));
    // The condition is never true, so this just runs the event loop for 100 ms, in which a second
    // signal would show up.
    processEventsUntil([] { return false; }, 100);
    EXPECT_EQ(fetched.count(), 1) << "the cancelled lookup's own end is not reported";

    server.onRequest = [this](QTcpSocket &client, const Json &request) { server.answer(client, request); };
    fetch();
    EXPECT_FALSE(provider.error());
}

TEST_F(ElectrumProviderTest, TheErrorOfANodeGoesOnceAnotherIsConfigured)
{
    useLocalServer();
    // With nothing listening on the port, the next lookup ends in a connection error.
    server.close();
    fetch();
    ASSERT_TRUE(provider.error());
    // Saved again unchanged: still the node that failed.
    ASSERT_TRUE(waitForFuture(settings().saveNodeSettings(*settings().nodeSettings())));
    // Saving alone must not clear the error; what counts is whether the node is a different one.
    EXPECT_TRUE(provider.error());

    FakeElectrumServer other;
    QSignalSpy errorChanged(&provider, &ElectrumProvider::errorChanged);
    // No fetch follows: the change of node itself has to clear the error and announce it.
    ASSERT_TRUE(waitForFuture(
        settings().saveNodeSettings(NodeSettings(QStringLiteral("127.0.0.1"), other.port(), {}, {}))));
    EXPECT_FALSE(provider.error());
    EXPECT_GE(errorChanged.count(), 1);
}

TEST_F(ElectrumProviderTest, AskingEveryNodeTakesAProfileOnlyWhenTheyAgree)
{
    useLocalServer();
    FakeElectrumServer further;
    // Differs from the main node's profile in the owner alone, which is enough for a disagreement.
    further.profile = Json { { "owner", "RXother" }, { "creator", "RXcreator" }, { "rps", "12" } };
    ASSERT_EQ(settings().addFurtherNode(QStringLiteral("127.0.0.1"), further.port()), QString());

    fetch(); // the main node alone, as long as the switch is off
    EXPECT_TRUE(further.requests.empty());
    EXPECT_EQ(provider.profile(certificateHash), server.profile);

    ASSERT_EQ(settings().requestAskEveryNode(true), QString());
    fetch();
    // One version and one profile request, so the further node was asked exactly once.
    EXPECT_EQ(further.requests.size(), 2u);
    // The message lists the main node first and then the further one, each with its port, so that
    // the user can tell which node said what.
    EXPECT_EQ(*provider.error(),
        QStringLiteral(
            "Exception: The nodes disagree: 127.0.0.1:%1: owner RXowner, creator RXcreator, 12 "
            "reputation points; 127.0.0.1:%2: owner RXother, creator RXcreator, 12 reputation points")
            .arg(server.port())
            .arg(further.port()));
    EXPECT_EQ(provider.profile(certificateHash), server.profile) << "an earlier profile stays";

    // The profiles now agree, but the further node is also closed. A node that does not answer
    // counts neither as a disagreement nor as an error as long as another one does.
    further.profile = server.profile;
    further.close(); // one node down, the other answers alone
    fetch();
    EXPECT_FALSE(provider.error());
    EXPECT_EQ(provider.profile(certificateHash), server.profile);
}

// The window's round: the first certificate is pinned in the settings, another is refused and
// offered there, and once accepted it is the pin.
TEST_F(ElectrumProviderTest, ATlsNodesCertificateIsPinnedRefusedAndAcceptedThroughTheSettings)
{
    QTemporaryDir dir;
    const CertificateFiles first = selfSignedCertificate(QDir(dir.path()), QStringLiteral("first"));
    const CertificateFiles second = selfSignedCertificate(QDir(dir.path()), QStringLiteral("second"));
    server.useTls(first.certificate, first.key);
    useStoredNodeSettings(
        QStringLiteral(R"({"host":"ssl://127.0.0.1","port":%1,"username":""})").arg(server.port()));
    const QString node = QStringLiteral("127.0.0.1:%1").arg(server.port());

    // No pin exists yet, so the certificate met on this first contact is accepted and becomes the
    // pin.
    fetch();
    ASSERT_FALSE(provider.error());
    EXPECT_EQ(settings().pinnedCertificate(node), opensslFingerprint(first.certificate));

    // Same host and port but another certificate, so it no longer agrees with the pin. The lookup
    // fails, the new fingerprint is offered and the old pin stays until the user accepts.
    server.useTls(second.certificate, second.key);
    fetch();
    ASSERT_TRUE(provider.error());
    EXPECT_TRUE(provider.error()->contains(opensslFingerprint(second.certificate)));
    EXPECT_EQ(settings().offeredCertificate(node), opensslFingerprint(second.certificate));
    EXPECT_EQ(settings().pinnedCertificate(node), opensslFingerprint(first.certificate));

    // Accepting moves the offer into the pin, empties the offers and clears the error, all before
    // another lookup is made.
    EXPECT_EQ(settings().acceptOfferedCertificate(node), QString());
    EXPECT_EQ(settings().pinnedCertificate(node), opensslFingerprint(second.certificate));
    EXPECT_FALSE(provider.error()) << "the refusal belonged to the certificate pinned before";
    EXPECT_TRUE(settings().offeredCertificatesMap().isEmpty());
    fetch();
    EXPECT_FALSE(provider.error());
}

TEST_F(ElectrumProviderTest, AnAnswerWithoutProfileIsNoFailure)
{
    useLocalServer();
    fetch();
    ASSERT_TRUE(provider.profile(certificateHash));
    // The server now answers with JSON null for the profile. This is a successful answer, so
    // unlike a failed lookup it replaces what was known.
    server.profile = nullptr;
    fetch();
    EXPECT_FALSE(provider.error());
    EXPECT_FALSE(provider.profile(certificateHash)) << "the node no longer holds the earlier profile";
}

TEST_F(ElectrumProviderTest, SettingsThatFailedToLoadDialNothing)
{
    // The port is a JSON string here, where useLocalServer() stores a number. The entry does not
    // load, and the lookup must end with an error before any connection is opened.
    useStoredNodeSettings(QStringLiteral(R"({"host":"127.0.0.1","port":"50001","username":""})"));
    fetch();
    EXPECT_EQ(provider.error(), QStringLiteral("Exception: Electrum server credentials not initialized"));
    EXPECT_EQ(server.connections, 0);
    EXPECT_FALSE(provider.profile(certificateHash));
}

TEST_F(ElectrumProviderTest, GivesTheProfileToScriptsInItsOwnOrder)
{
    useLocalServer();
    // Neither level is in alphabetical order: sorting the keys would put creator first and a
    // before b, and the comparison below would fail.
    server.profile = Json { { "owner", "o" }, { "creator", "c" }, { "rps", 3 },
        { "extra", { { "b", 1 }, { "a", 2 } } } };
    fetch();

    QJSEngine engine;
    engine.globalObject().setProperty(QStringLiteral("provider"), engine.newQObject(&provider));
    // An object without a parent that is handed to newQObject() belongs to the script engine,
    // whose garbage collector may delete it. The provider is a member of the fixture, so ownership
    // has to stay with C++.
    QJSEngine::setObjectOwnership(&provider, QJSEngine::CppOwnership);
    // Everything is joined into one string, so a single comparison covers the order of the outer
    // and inner keys, rps as a number, and null for an unknown hash.
    const QJSValue keys = engine.evaluate(QStringLiteral(
        "const p = provider.profileObject('%1'); Object.keys(p).join(',') + '|' + p.rps + '|' + "
        "JSON.stringify(p.extra) + '|' + provider.profileObject('unknown')")
                                              .arg(certificateHash));
    EXPECT_EQ(keys.toString(), QStringLiteral(R"(owner,creator,rps,extra|3|{"b":1,"a":2}|null)"));
}

} // namespace
