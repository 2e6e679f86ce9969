#include "archive_check_provider.h"
#include "content_provider.h"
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

#include <QDesktopServices>
#include <QFileInfo>

#include <gmock/gmock.h>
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
        const PortableContent content
            = origin.create("Jane Doe", { QByteArray("%PDF diploma ").repeated(50) });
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
        CheckStepModel &steps = *provider.steps();
        for (int row = 0; row < steps.rowCount(); ++row)
            statuses << steps.index(row).data(CheckStepModel::StatusRole).toString();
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

// A hash checked alone proves its registration only; the certificate's data comes from the
// user's own store, when it holds one of that hash, and from nowhere else.
TEST_F(ArchiveCheckProviderTest, AHashAloneShowsTheStoresCopyWhenThereIsOne)
{
    node.profile = Json { { "owner", "RXo" }, { "creator", "RXc" }, { "rps", 12 } };
    useNode(node.port());
    ContentProvider store(origin.documents());
    ASSERT_TRUE(processEventsUntil([&] { return !store.isLoading(); }));

    ASSERT_TRUE(runToEnd([&] { EXPECT_TRUE(provider.checkHash(hash)); }));
    EXPECT_TRUE(provider.storedCertificate().isEmpty()) << "no store given";

    provider.setContentProvider(&store);
    ASSERT_TRUE(
        runToEnd([&] { EXPECT_TRUE(provider.checkHash(QStringLiteral("UR:VERIFY-PROFILE/") + hash)); }));
    EXPECT_EQ(provider.verdictTitle(), QStringLiteral("This hash is registered"));
    EXPECT_EQ(provider.storedCertificate().value(QStringLiteral("id")).toString(), contentId);
    EXPECT_EQ(
        provider.storedCertificate().value(QStringLiteral("name")).toString(), QStringLiteral("Jane Doe"));
    EXPECT_THAT(provider.steps()->index(0).data(CheckStepModel::DetailRole).toString().toStdString(),
        ::testing::HasSubstr("owner RXo, creator RXc, 12 reputation points"));

    ASSERT_TRUE(runToEnd([&] { EXPECT_TRUE(provider.checkHash(QString(64, QLatin1Char('a')))); }));
    EXPECT_TRUE(provider.storedCertificate().isEmpty()) << "not in the store";
    ASSERT_TRUE(runToEnd([&] { provider.checkArchive(archive); }));
    EXPECT_TRUE(provider.storedCertificate().isEmpty()) << "an archive shows its own data";
}

TEST_F(ArchiveCheckProviderTest, VerdictsForTheNodesAnswers)
{
    struct Case {
        const char *name;
        std::function<void()> setUp;
        ArchiveCheckProvider::Verdict verdict;
        const char *chainStatus;
    };
    const Case cases[] = {
        { "registered",
            [&] {
                node.profile = Json { { "owner", "RXo" }, { "creator", "RXc" }, { "rps", 12 } };
            },
            ArchiveCheckProvider::Verdict::Verified, "passed" },
        { "no profile", [&] { node.profile = Json(nullptr); }, ArchiveCheckProvider::Verdict::NotRegistered,
            "failed" },
        // Lines that are not JSON never answer the request; the reply time limit ends the wait.
        { "garbage",
            [&] {
                node.onRequest = [](QTcpSocket &client, const Json &) {
                    FakeElectrumServer::send(client, "}{ not json\n");
                };
            },
            ArchiveCheckProvider::Verdict::CouldNotCheck, "could-not-check" },
        { "silent", [&] { node.onRequest = [](QTcpSocket &, const Json &) {}; },
            ArchiveCheckProvider::Verdict::CouldNotCheck, "could-not-check" },
    };
    useNode(node.port());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        node.onRequest = [this](QTcpSocket &client, const Json &request) { node.answer(client, request); };
        c.setUp();
        QList<QStringList> seen;
        QObject::connect(
            &provider, &ArchiveCheckProvider::changed, &provider, [&] { seen << stepStatuses(); });
        // The archive is read and the node asked while the caller's event loop runs on.
        ASSERT_TRUE(runToEnd([&] {
            provider.checkArchive(QUrl::fromLocalFile(archive).toString());
            EXPECT_TRUE(provider.busy());
        }));
        QObject::disconnect(&provider, &ArchiveCheckProvider::changed, &provider, nullptr);
        EXPECT_EQ(provider.verdict(), c.verdict);
        // Unsigned: the files rest on the archive's own list, and nothing names the issuer.
        EXPECT_EQ(stepStatuses(),
            (QStringList {
                "passed", "partial", "passed", "passed", "partial", QString::fromLatin1(c.chainStatus) }));
        // Steps appear one after another: the first notice shows them all still pending.
        ASSERT_FALSE(seen.isEmpty());
        EXPECT_EQ(seen.first(), QStringList(6, QStringLiteral("pending")));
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
        { QStringLiteral("--documents"), origin.documents(), QStringLiteral("pdf"), contentId,
            QStringLiteral("--out"), pdf });
    ASSERT_TRUE(vexocert.waitForFinished(60000));
    ASSERT_EQ(vexocert.exitCode(), 0) << vexocert.readAllStandardError().toStdString();
    const QString picture = work.filePath(QStringLiteral("photo"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                  { QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
                      QStringLiteral("-singlefile"), pdf, picture }),
        0);
    useNode(node.port());
    node.profile = Json { { "owner", "RXo" }, { "creator", "RXc" }, { "rps", 12 } };

    ASSERT_TRUE(runToEnd([&] { provider.checkArchive(QUrl::fromLocalFile(pdf).toString()); }));
    EXPECT_EQ(provider.mode(), ArchiveCheckProvider::Mode::Archive);
    EXPECT_EQ(provider.verdict(), ArchiveCheckProvider::Verdict::Verified);
    // Unsigned, with a file: the files and the signature rest on the archive's own word.
    EXPECT_EQ(stepStatuses(), (QStringList { "passed", "partial", "passed", "passed", "partial", "passed" }));
    EXPECT_EQ(provider.contentHash(), hash);
    EXPECT_TRUE(provider.canImport());

    ASSERT_TRUE(runToEnd([&] { provider.checkArchive(picture + QStringLiteral(".png")); }));
    EXPECT_EQ(provider.mode(), ArchiveCheckProvider::Mode::Hash);
    EXPECT_EQ(provider.verdict(), ArchiveCheckProvider::Verdict::Verified);
    EXPECT_EQ(provider.contentHash(), hash);

    const QString letter = work.filePath(QStringLiteral("letter.pdf"));
    QFile postscript(work.filePath(QStringLiteral("letter.ps")));
    ASSERT_TRUE(postscript.open(QIODevice::WriteOnly));
    postscript.write(
        "%!PS\n/Helvetica findfont 14 scalefont setfont 72 720 moveto (Dear reader) show showpage\n");
    postscript.close();
    ASSERT_EQ(QProcess::execute(QStringLiteral("ps2pdf"), { postscript.fileName(), letter }), 0);
    ASSERT_TRUE(runToEnd([&] { provider.checkArchive(letter); }));
    EXPECT_EQ(provider.verdict(), ArchiveCheckProvider::Verdict::Altered);
    EXPECT_TRUE(provider.steps()->steps().first().detail.startsWith(
        QStringLiteral("This PDF carries no certificate")));
    EXPECT_FALSE(provider.canImport());
}

// Stands for the desktop: remembers what it was asked to open.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

TEST_F(ArchiveCheckProviderTest, AttachmentsAreListedByNameAndOpenedFromAPrivateCopy)
{
    OpenedUrls desktop;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    ASSERT_TRUE(runToEnd([&] { provider.checkArchive(archive); }));
    const QVariantList attachments = provider.attachments();
    ASSERT_EQ(attachments.size(), 1);
    const QString name = attachments[0].toMap()[QStringLiteral("name")].toString();
    EXPECT_TRUE(name.endsWith(QStringLiteral(".pdf"))) << name.toStdString();
    EXPECT_EQ(attachments[0].toMap()[QStringLiteral("status")].toString(), QStringLiteral("matches"));

    EXPECT_EQ(provider.openAttachment(0), QString());
    ASSERT_EQ(desktop.urls.size(), 1);
    const QString copy = desktop.urls[0].toLocalFile();
    EXPECT_EQ(QFileInfo(copy).fileName(), name);
    EXPECT_EQ(readBytes(copy), QByteArray("%PDF diploma ").repeated(50));
    EXPECT_EQ(QFileInfo(QFileInfo(copy).absolutePath() + QStringLiteral("/..")).permissions()
            & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
        0);
    EXPECT_FALSE(provider.openAttachment(1).isEmpty());
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

TEST_F(ArchiveCheckProviderTest, TrustingTheSignerMakesTheFilesGreen)
{
    ContentService store(origin.documents());
    store.initialize();
    const SigningKey key = SigningKey::generate();
    store.setSigningKey(key);
    const QString signedArchive = work.filePath(QStringLiteral("signed.pcontent"));
    store.exportContent(store.allContents().first(), signedArchive);

    useNode(node.port());
    node.profile = Json { { "owner", "RXo" }, { "creator", "RXc" }, { "rps", 12 } };
    ASSERT_TRUE(runToEnd([&] { provider.checkArchive(signedArchive); }));
    EXPECT_EQ(provider.untrustedFingerprint(), key.publicKey().fingerprint());
    EXPECT_EQ(stepStatuses(), (QStringList { "passed", "partial", "passed", "passed", "partial", "passed" }));

    EXPECT_EQ(provider.trustIssuer(QStringLiteral("Registrar's office")), QString());
    EXPECT_EQ(stepStatuses(), (QStringList { "passed", "passed", "passed", "passed", "passed", "passed" }));
    EXPECT_EQ(provider.untrustedFingerprint(), QString());
    EXPECT_EQ(provider.verdict(), ArchiveCheckProvider::Verdict::Verified);
    EXPECT_EQ(provider.verdictText(),
        QStringLiteral("This certificate is registered on the chain, and nothing in it was changed."));
    EXPECT_EQ(settings->trustedIssuers().find(key.publicKey().fingerprint())->label,
        QStringLiteral("Registrar's office"));
}

} // namespace

#include "test_archive_check_provider.moc"
