#include "archive_check_provider.h"
#include "preference_store.h"
#include "settings_provider.h"

#include "core/store_test_support.h"
#include "net/fake_electrum_server.h"
#include "providers/fake_credential_store.h"
#include "qt_event_loop.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vexo;
using namespace vexo::test;
using namespace vexo::testing;

namespace {

// A receiver's check page: an archive from another store, and the receiver's own node settings.
class ArchiveCheckProviderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const PortableContent content = origin.create("Jane Doe", {QByteArray("%PDF diploma ").repeated(50)});
        archive = work.filePath(QStringLiteral("jane.pcontent"));
        ContentService store(origin.documents());
        store.initialize();
        store.exportContent(content, archive);
        hash = content.contentHash();
        contentId = content.id();
        provider.chainLookup().setReplyTimeout(std::chrono::milliseconds(300));
    }

    void useNode(quint16 port)
    {
        QSettings(work.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat)
            .setValue(QStringLiteral("node_settings"),
                      QStringLiteral(R"({"host":"127.0.0.1","port":%1,"username":""})").arg(port));
        prefs = std::make_unique<PreferenceStore>(work.filePath(QStringLiteral("prefs.ini")));
        settings = std::make_unique<SettingsProvider>(*prefs, credentials);
        provider.setSettingsProvider(settings.get());
    }

    QStringList stepStatuses() const
    {
        QStringList statuses;
        for (const QVariant &step : provider.steps())
            statuses << step.toMap().value(QStringLiteral("status")).toString();
        return statuses;
    }

    bool runToEnd(const std::function<void()> &start)
    {
        QSignalSpy finished(&provider, &ArchiveCheckProvider::finished);
        start();
        return processEventsUntil([&finished] { return finished.count() > 0; }, 20000);
    }

    TempStore origin;
    QTemporaryDir work;
    QString archive;
    QString hash;
    QString contentId;
    FakeElectrumServer node;
    FakeCredentialStore credentials;
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<SettingsProvider> settings;
    ArchiveCheckProvider provider;
};

TEST_F(ArchiveCheckProviderTest, VerdictsForTheNodesAnswers)
{
    struct Case {
        const char *name;
        std::function<void()> setUp;
        const char *verdict;
        const char *chainStatus;
    };
    const Case cases[] = {
        {"registered", [&] { node.profile = Json{{"owner", "RXo"}, {"creator", "RXc"}, {"rps", 12}}; },
         "verified", "passed"},
        {"no profile", [&] { node.profile = Json(nullptr); }, "not-registered", "failed"},
        // Lines that are not JSON never answer the request; the reply time limit ends the wait.
        {"garbage", [&] { node.onRequest = [](QTcpSocket &client, const Json &) { FakeElectrumServer::send(client, "}{ not json\n"); }; },
         "could-not-check", "could-not-check"},
        {"silent", [&] { node.onRequest = [](QTcpSocket &, const Json &) {}; }, "could-not-check", "could-not-check"},
    };
    useNode(node.port());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        node.onRequest = [this](QTcpSocket &client, const Json &request) { node.answer(client, request); };
        c.setUp();
        QList<QStringList> seen;
        QObject::connect(&provider, &ArchiveCheckProvider::changed, &provider, [&] { seen << stepStatuses(); });
        // The archive is read and the node asked while the caller's event loop runs on.
        ASSERT_TRUE(runToEnd([&] {
            provider.checkArchive(QUrl::fromLocalFile(archive).toString());
            EXPECT_TRUE(provider.busy());
        }));
        QObject::disconnect(&provider, &ArchiveCheckProvider::changed, &provider, nullptr);
        EXPECT_EQ(provider.verdict(), QLatin1String(c.verdict));
        EXPECT_EQ(stepStatuses(),
                  (QStringList{"passed", "passed", "passed", "passed", QString::fromLatin1(c.chainStatus)}));
        // Steps appear one after another: the first notice shows them all still pending.
        ASSERT_FALSE(seen.isEmpty());
        EXPECT_EQ(seen.first(), QStringList(5, QStringLiteral("pending")));
        EXPECT_FALSE(provider.busy());
        EXPECT_TRUE(provider.canImport());
        EXPECT_EQ(provider.contentHash(), hash);
        EXPECT_TRUE(provider.hashedText().startsWith(QStringLiteral("{\"type\":\"degree\"")));
    }
}

// What a receiver is sent instead of the archive: the PDF that carries it, a picture of the
// page, and a PDF of another program.
TEST_F(ArchiveCheckProviderTest, APdfIsCheckedThroughItsArchiveAndAPictureThroughItsCode)
{
    const QString pdf = work.filePath(QStringLiteral("jane.pdf"));
    QProcess vexocert;
    vexocert.start(QStringLiteral(VEXOCERT_BINARY),
                   {QStringLiteral("--documents"), origin.documents(), QStringLiteral("pdf"), contentId,
                    QStringLiteral("--out"), pdf});
    ASSERT_TRUE(vexocert.waitForFinished(60000));
    ASSERT_EQ(vexocert.exitCode(), 0) << vexocert.readAllStandardError().toStdString();
    const QString picture = work.filePath(QStringLiteral("photo"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
                                                             QStringLiteral("-singlefile"), pdf, picture}),
              0);
    useNode(node.port());
    node.profile = Json{{"owner", "RXo"}, {"creator", "RXc"}, {"rps", 12}};

    ASSERT_TRUE(runToEnd([&] { provider.checkArchive(QUrl::fromLocalFile(pdf).toString()); }));
    EXPECT_EQ(provider.mode(), QStringLiteral("archive"));
    EXPECT_EQ(provider.verdict(), QStringLiteral("verified"));
    EXPECT_EQ(stepStatuses(), QStringList(5, QStringLiteral("passed")));
    EXPECT_EQ(provider.contentHash(), hash);
    EXPECT_TRUE(provider.canImport());

    ASSERT_TRUE(runToEnd([&] { provider.checkArchive(picture + QStringLiteral(".png")); }));
    EXPECT_EQ(provider.mode(), QStringLiteral("hash"));
    EXPECT_EQ(provider.verdict(), QStringLiteral("verified"));
    EXPECT_EQ(provider.contentHash(), hash);

    const QString letter = work.filePath(QStringLiteral("letter.pdf"));
    QFile postscript(work.filePath(QStringLiteral("letter.ps")));
    ASSERT_TRUE(postscript.open(QIODevice::WriteOnly));
    postscript.write("%!PS\n/Helvetica findfont 14 scalefont setfont 72 720 moveto (Dear reader) show showpage\n");
    postscript.close();
    ASSERT_EQ(QProcess::execute(QStringLiteral("ps2pdf"), {postscript.fileName(), letter}), 0);
    ASSERT_TRUE(runToEnd([&] { provider.checkArchive(letter); }));
    EXPECT_EQ(provider.verdict(), QStringLiteral("altered"));
    EXPECT_TRUE(provider.steps().first().toMap().value(QStringLiteral("detail")).toString().startsWith(
        QStringLiteral("This PDF carries no certificate")));
    EXPECT_FALSE(provider.canImport());
}

} // namespace
