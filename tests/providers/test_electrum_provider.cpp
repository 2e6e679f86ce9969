#include "electrum_provider.h"
#include "preference_store.h"
#include "settings_provider.h"

#include "net/fake_electrum_server.h"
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

class ElectrumProviderTest : public ::testing::Test {
protected:
    // A settings provider whose stored node is `entry`.
    void useStoredNodeSettings(const QString &entry)
    {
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
        ASSERT_TRUE(waitForFuture(provider.fetchProfile(hash)));
    }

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
    QObject::connect(
        &provider, &ElectrumProvider::loadingChanged, [&] { loadingSeen.append(provider.isLoading()); });
    QSignalSpy fetched(&provider, &ElectrumProvider::profileFetchFinished);

    fetch();
    EXPECT_EQ(provider.profile(certificateHash), server.profile);
    EXPECT_FALSE(provider.error());
    EXPECT_FALSE(provider.isLoading());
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
    const QFuture<void> second = provider.fetchProfile(QStringLiteral("other"));
    EXPECT_TRUE(second.isFinished());
    ASSERT_TRUE(waitForFuture(first));

    ASSERT_EQ(server.requests.size(), 2u); // version and one profile request
    EXPECT_EQ(server.requests[1]["params"][0], certificateHash.toStdString());
    EXPECT_FALSE(provider.profile(QStringLiteral("other")));
    ASSERT_TRUE(processEventsUntil([&] { return fetched.count() == 2; }));
}

TEST_F(ElectrumProviderTest, AFailedLookupKeepsTheEarlierProfileAndItsText)
{
    useLocalServer();
    fetch();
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
    EXPECT_EQ(fetched.first().at(2).toString(), provider.error());
    EXPECT_TRUE(log.contains(
        QStringLiteral("Error fetching profile: Exception: Failed to verify profile: not registered")));

    // The next lookup starts with a clean slate.
    server.onRequest = [this](QTcpSocket &client, const Json &request) { server.answer(client, request); };
    fetch();
    EXPECT_FALSE(provider.error());
}

TEST_F(ElectrumProviderTest, AnAnswerWithoutProfileIsNoFailure)
{
    useLocalServer();
    fetch();
    ASSERT_TRUE(provider.profile(certificateHash));
    server.profile = nullptr;
    fetch();
    EXPECT_FALSE(provider.error());
    EXPECT_FALSE(provider.profile(certificateHash)) << "the node no longer holds the earlier profile";
}

TEST_F(ElectrumProviderTest, SettingsThatFailedToLoadDialNothing)
{
    useStoredNodeSettings(QStringLiteral(R"({"host":"127.0.0.1","port":"50001","username":""})"));
    fetch();
    EXPECT_EQ(provider.error(), QStringLiteral("Exception: Electrum server credentials not initialized"));
    EXPECT_EQ(server.connections, 0);
    EXPECT_FALSE(provider.profile(certificateHash));
}

TEST_F(ElectrumProviderTest, GivesTheProfileToScriptsInItsOwnOrder)
{
    useLocalServer();
    server.profile = Json { { "owner", "o" }, { "creator", "c" }, { "rps", 3 },
        { "extra", { { "b", 1 }, { "a", 2 } } } };
    fetch();

    QJSEngine engine;
    engine.globalObject().setProperty(QStringLiteral("provider"), engine.newQObject(&provider));
    QJSEngine::setObjectOwnership(&provider, QJSEngine::CppOwnership);
    const QJSValue keys = engine.evaluate(
        QStringLiteral("const p = provider.profileObject('%1'); Object.keys(p).join(',') + '|' + p.rps + '|' + "
                       "JSON.stringify(p.extra) + '|' + provider.profileObject('unknown')")
            .arg(certificateHash));
    EXPECT_EQ(keys.toString(), QStringLiteral(R"(owner,creator,rps,extra|3|{"b":1,"a":2}|null)"));
}

} // namespace
