/*
 * Runs the archive check end to end on real archives, PDFs and images made in temporary folders,
 * and compares the published verdict, steps and certificate rows with what a fake node was set to
 * answer. The fixture exports one certificate before each test. A test that needs the chain sets
 * the node's profile or request handler and connects the provider through useNode. Checks are
 * asynchronous: a start call returns while the provider is busy, and results arrive as the event
 * loop runs until the finished signal. Expected hashes and ids are taken from the exported
 * content, so they are not fixed in the tests.
 */
#include "archive_check_provider.h"
#include "content_provider.h"
#include "preference_store.h"
#include "settings_provider.h"

#include "core/store_test_support.h"
#include "net/fake_electrum_server.h"
#include "net/test_certificates.h"
#include "providers/fake_credential_store.h"
#include "qt_event_loop.h"

#include <QAbstractItemModelTester>
#include <QDir>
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
        // The attachment is 13 bytes repeated 50 times, 650 bytes in all. The attachment test
        // compares the opened copy with the same expression, so change both together.
        const PortableContent content
            = origin.create("Jane Doe", { QByteArray("%PDF diploma ").repeated(50) });
        archive = work.filePath(QStringLiteral("jane.pcontent"));
        ContentService store(origin.documents());
        store.initialize();
        store.exportContent(content, archive);
        // The content object ends with this method, so the two values that tests compare against
        // are kept in the fixture.
        hash = content.contentHash();
        contentId = content.id();
        // A node that stays silent costs a test 300 ms per wait, well inside the 20 s that
        // runToEnd allows for a whole run.
        provider.chainLookup().setReplyTimeout(std::chrono::milliseconds(300));
    }

    // Call this before starting a check that should reach the node. The settings are built from a
    // preference file on disk, so the provider gets its node the same way it would from saved
    // preferences.
    void useNode(quint16 port, const QString &host = QStringLiteral("127.0.0.1"))
    {
        QSettings(work.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat)
            .setValue(QStringLiteral("node_settings"),
                QStringLiteral(R"({"host":"%2","port":%1,"username":""})").arg(port).arg(host));
        prefs = std::make_unique<PreferenceStore>(work.filePath(QStringLiteral("prefs.ini")));
        settings = std::make_unique<SettingsProvider>(*prefs, credentials);
        provider.setSettingsProvider(settings.get());
    }

    // Reads the statuses through the model's role, as a view would, so a wrong row count or role
    // shows up here too. The list follows row order, which the tests rely on when they compare
    // positions.
    QStringList stepStatuses() const
    {
        QStringList statuses;
        CheckStepModel &steps = *provider.steps();
        for (int row = 0; row < steps.rowCount(); ++row)
            statuses << steps.index(row).data(CheckStepModel::StatusRole).toString();
        return statuses;
    }

    // Runs the command line program on the origin store, so every id must belong to a content
    // there. An ASSERT that fails in this helper leaves the helper only; the calling test goes on
    // with its next line.
    void writePdf(const QStringList &ids, const QString &out) const
    {
        // The arguments come out as --documents, the folder, pdf, then the ids, then --out and the
        // file.
        QProcess vexocert;
        vexocert.start(QStringLiteral(VEXOCERT_BINARY),
            QStringList { QStringLiteral("--documents"), origin.documents(), QStringLiteral("pdf") } + ids
                + QStringList { QStringLiteral("--out"), out });
        // waitForFinished also returns false when the program could not be started, so a missing
        // binary fails here and not at the exit code.
        ASSERT_TRUE(vexocert.waitForFinished(60000));
        ASSERT_EQ(vexocert.exitCode(), 0) << vexocert.readAllStandardError().toStdString();
    }

    // A letter of another program: a PDF that carries no certificate.
    void writeLetter(const QString &out) const
    {
        QFile postscript(work.filePath(QStringLiteral("letter.ps")));
        ASSERT_TRUE(postscript.open(QIODevice::WriteOnly));
        postscript.write(
            "%!PS\n/Helvetica findfont 14 scalefont setfont 72 720 moveto (Dear reader) show showpage\n");
        // Closing flushes the buffered text to disk; ps2pdf is another process and would otherwise
        // find an empty or partial file.
        postscript.close();
        // execute gives a negative value when the tool cannot be started or crashes, so comparing
        // with 0 covers a missing ps2pdf as well as a failed conversion.
        ASSERT_EQ(QProcess::execute(QStringLiteral("ps2pdf"), { postscript.fileName(), out }), 0);
    }

    // Returns false when no finished signal comes within 20 s. The spy is made before start is
    // called, so a signal emitted during the call itself still counts, and it is new for each run,
    // so the end of an earlier run cannot be mistaken for this one.
    bool runToEnd(const std::function<void()> &start)
    {
        QSignalSpy finished(&provider, &ArchiveCheckProvider::finished);
        start();
        return processEventsUntil([&finished] { return finished.count() > 0; }, 20000);
    }

    // Members are destroyed from last to first: the provider goes before the settings it holds by
    // plain pointer, and those before the preference store and credentials they were built from.
    // Keep this order when adding members.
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
    // The store loads after construction; waiting here keeps the lookups below from depending on
    // timing.
    ASSERT_TRUE(processEventsUntil([&] { return !store.isLoading(); }));

    ASSERT_TRUE(runToEnd([&] { EXPECT_TRUE(provider.checkHash(hash)); }));
    EXPECT_TRUE(provider.storedCertificate().isEmpty()) << "no store given";

    provider.setContentProvider(&store);
    // The hash is given with the prefix in front this time and must lead to the same certificate
    // as the bare hash.
    ASSERT_TRUE(
        runToEnd([&] { EXPECT_TRUE(provider.checkHash(QStringLiteral("UR:VERIFY-PROFILE/") + hash)); }));
    EXPECT_EQ(provider.verdictTitle(), QStringLiteral("This hash is registered"));
    EXPECT_EQ(provider.storedCertificate().value(QStringLiteral("id")).toString(), contentId);
    EXPECT_EQ(
        provider.storedCertificate().value(QStringLiteral("name")).toString(), QStringLiteral("Jane Doe"));
    EXPECT_THAT(provider.steps()->index(0).data(CheckStepModel::DetailRole).toString().toStdString(),
        ::testing::HasSubstr("owner RXo, creator RXc, 12 reputation points"));

    // 64 letters have the form of a hash, so the check is accepted and runs, but no content in the
    // store has this one.
    ASSERT_TRUE(runToEnd([&] { EXPECT_TRUE(provider.checkHash(QString(64, QLatin1Char('a')))); }));
    EXPECT_TRUE(provider.storedCertificate().isEmpty()) << "not in the store";
    // The store does hold this archive's certificate, so the empty result comes from the kind of
    // check and not from a failed lookup. It also shows that nothing is left over from the hash
    // checks before.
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
    // The cases run in this order on one provider and one node, so each also shows that a run
    // starts afresh after a different outcome. The profile set by one case stays until another
    // replaces it.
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
        // Puts the normal answers back first, since a case may leave its own handler behind; setUp
        // comes after this so that its handler wins.
        node.onRequest = [this](QTcpSocket &client, const Json &request) { node.answer(client, request); };
        c.setUp();
        QList<QStringList> seen;
        QObject::connect(
            &provider, &ArchiveCheckProvider::changed, &provider, [&] { seen << stepStatuses(); });
        // The archive is read and the node asked while the caller's event loop runs on.
        ASSERT_TRUE(runToEnd([&] {
            // A file URL in text form is passed here, while other tests pass a plain path; both
            // must be accepted.
            provider.checkArchive(QUrl::fromLocalFile(archive).toString());
            // Checked before the event loop runs again, so busy must be set by the call itself.
            EXPECT_TRUE(provider.busy());
        }));
        // The connected lambda writes to the list of this pass by reference. Left connected, it
        // would write to a dead list during the next case.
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
        // Expected in all four cases: whether the archive can be imported does not depend on the
        // node's answer.
        EXPECT_TRUE(provider.canImport());
        EXPECT_EQ(provider.contentHash(), hash);
        EXPECT_TRUE(provider.hashedText().startsWith(QStringLiteral("{\"type\":\"degree\"")));
    }
}

// What a receiver is sent, all at once: a folder with archives, a PDF that carries two
// certificates, a phone's photo of a printed page, and a PDF of another program.
TEST_F(ArchiveCheckProviderTest, AFolderGivesOneRowPerCertificateEachWithItsSteps)
{
    const QString folder = work.filePath(QStringLiteral("received"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(archive, folder + QStringLiteral("/jane.pcontent")));
    // Ali's certificate goes into the same store as Jane's, so one PDF can be written with both.
    const PortableContent ali = origin.create("Ali Veli");
    ContentService(origin.documents()).exportContent(ali, folder + QStringLiteral("/ali.pcontent"));
    writePdf({ contentId, ali.id() }, folder + QStringLiteral("/both.pdf"));
    // This PDF and the page image made from it stay outside the received folder, so they do not
    // add to its file count.
    const QString janePdf = work.filePath(QStringLiteral("jane.pdf"));
    writePdf({ contentId }, janePdf);
    const QString page = work.filePath(QStringLiteral("page"));
    // With -singlefile the tool adds only the extension to the given name and no page number, so
    // the result is page.png, which the next command reads.
    ASSERT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                  { QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                      QStringLiteral("-singlefile"), janePdf, page }),
        0);
    // A little turned, smaller, and compressed hard.
    ASSERT_EQ(QProcess::execute(QStringLiteral("convert"),
                  { page + QStringLiteral(".png"), QStringLiteral("-background"), QStringLiteral("white"),
                      QStringLiteral("-rotate"), QStringLiteral("4"), QStringLiteral("-resize"),
                      QStringLiteral("60%"), QStringLiteral("-quality"), QStringLiteral("60"),
                      folder + QStringLiteral("/photo.jpg") }),
        0);
    writeLetter(folder + QStringLiteral("/letter.pdf"));

    useNode(node.port());
    node.profile = Json { { "owner", "RXo" }, { "creator", "RXc" }, { "rps", 12 } };
    ContentProvider store(origin.documents());
    ASSERT_TRUE(processEventsUntil([&] { return !store.isLoading(); }));
    provider.setContentProvider(&store);
    // Watches every change of the row model and aborts the test on an inconsistent one, for
    // example a row count that changes without its insert or remove signals. It stays active
    // through the later runs in this test.
    QAbstractItemModelTester tester(
        provider.certificates(), QAbstractItemModelTester::FailureReportingMode::Fatal);

    ASSERT_TRUE(runToEnd([&] { provider.checkFiles({ QUrl::fromLocalFile(folder) }); }));
    EXPECT_EQ(provider.mode(), ArchiveCheckProvider::Mode::Received);
    EXPECT_FALSE(provider.busy());
    EXPECT_FALSE(provider.cancelled());
    // Five files but six rows: both.pdf gives two and each of the others one, including the letter
    // without a certificate.
    EXPECT_EQ(provider.fileCount(), 5);
    EXPECT_EQ(provider.filesChecked(), 5);

    // The reference is kept over the later runs, which refill this same model.
    const ReceivedCertificateModel &rows = *provider.certificates();
    QStringList seen;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QModelIndex index = rows.index(row);
        seen << QStringList { index.data(ReceivedCertificateModel::FileNameRole).toString(),
            index.data(ReceivedCertificateModel::SourceRole).toString(),
            index.data(ReceivedCertificateModel::RecipientRole).toString(),
            index.data(ReceivedCertificateModel::VerdictRole).toString() }
                    .join(u'|');
    }
    // Each line is file, source, recipient and verdict; the letter has no recipient, hence the two
    // bars together. In both.pdf the ids were given as Jane, Ali, yet Ali's row comes first, so
    // rows do not follow the order of writing. The row numbers selected below count from 0 in this
    // list.
    EXPECT_EQ(seen.join(u'\n').toStdString(),
        "ali.pcontent|archive|Ali Veli|verified\nboth.pdf|attachment|Ali Veli|verified\n"
        "both.pdf|attachment|Jane Doe|verified\njane.pcontent|archive|Jane Doe|verified\n"
        "letter.pdf|none||no-certificate\nphoto.jpg|data-code|Jane Doe|verified");

    // Each row shows its own steps, as an archive checked alone does.
    EXPECT_EQ(provider.selectedCertificate(), 0);
    // Row 0 is selected without a call to selectCertificate, and the single-certificate properties
    // already describe it.
    EXPECT_EQ(provider.contentHash(), ali.contentHash());
    provider.selectCertificate(3);
    EXPECT_EQ(provider.verdict(), ArchiveCheckProvider::Verdict::Verified);
    EXPECT_EQ(provider.filePath(), folder + QStringLiteral("/jane.pcontent"));
    EXPECT_EQ(stepStatuses(), (QStringList { "passed", "partial", "passed", "passed", "partial", "passed" }));

    // Row 2 is Jane's certificate from both.pdf. One found in a PDF gets a further step, with the
    // key page, after those of an archive; it was read from the attachment, so there is no data
    // from a code to show.
    provider.selectCertificate(2);
    EXPECT_EQ(provider.contentHash(), hash);
    EXPECT_EQ(provider.steps()->steps().last().key, QStringLiteral("page"));
    EXPECT_EQ(provider.steps()->steps().last().status, CheckStep::Status::Passed);
    EXPECT_TRUE(provider.codeData().isEmpty());

    provider.selectCertificate(4);
    EXPECT_EQ(provider.verdict(), ArchiveCheckProvider::Verdict::NoCertificate);
    EXPECT_TRUE(provider.verdictText().startsWith(QStringLiteral("This PDF carries no certificate")))
        << provider.verdictText().toStdString();
    EXPECT_FALSE(provider.canImport());

    // The photo's data code: the data to compare with the paper, its hash recomputed from exactly
    // what the code holds, the chain, the verify code beside it, and the user's own copy.
    provider.selectCertificate(5);
    EXPECT_EQ(provider.codeData().value(QStringLiteral("recipient")).toString(), QStringLiteral("Jane Doe"));
    EXPECT_EQ(provider.contentHash(), hash);
    // Hashing the UTF-8 bytes of the displayed text must give the certificate's hash again. A
    // change in spacing or key order in that text would break this.
    EXPECT_EQ(ContentService::computeHash(provider.hashedText().toUtf8()), hash);
    QStringList keys;
    for (const CheckStep &step : provider.steps()->steps())
        keys << step.key + QLatin1Char(':') + stepStatusKey(step.status);
    EXPECT_EQ(
        keys.join(u' ').toStdString(), "data:passed hash:passed chain:passed codes:passed store:passed");

    // A PDF given alone is read the same way, and so is a list of files.
    ASSERT_TRUE(runToEnd([&] { provider.checkArchive(QUrl::fromLocalFile(janePdf).toString()); }));
    EXPECT_EQ(provider.mode(), ArchiveCheckProvider::Mode::Received);
    // The new run replaces the six rows of the folder instead of adding to them.
    EXPECT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(provider.verdict(), ArchiveCheckProvider::Verdict::Verified);
    ASSERT_TRUE(runToEnd([&] {
        // A path that does not exist is not skipped: it gets its own row, whose verdict text gives
        // the reason.
        provider.checkFiles({ QUrl::fromLocalFile(archive), QUrl::fromLocalFile(work.filePath("gone.pdf")) });
    }));
    EXPECT_EQ(rows.rowCount(), 2);
    provider.selectCertificate(1);
    EXPECT_EQ(provider.verdict(), ArchiveCheckProvider::Verdict::NoCertificate);
    EXPECT_THAT(provider.verdictText().toStdString(), ::testing::HasSubstr("no such file"));
}

// Cancel ends a long check after the file in hand and keeps what was found so far.
TEST_F(ArchiveCheckProviderTest, CancelStopsTheCheckAndKeepsTheRowsSoFar)
{
    const QString folder = work.filePath(QStringLiteral("many"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // At 300 ms for each file, twenty files take about 6 s one after another. That leaves ample
    // time to cancel after the first row and still fits the 20 s limit below.
    constexpr int archives = 20;
    // The number is padded to two digits, copy00 to copy19, so the names sort in the order of the
    // numbers.
    for (int i = 0; i < archives; ++i)
        ASSERT_TRUE(QFile::copy(
            archive, folder + QStringLiteral("/copy%1.pcontent").arg(i, 2, 10, QLatin1Char('0'))));
    // A node that never answers: every file waits for the reply time limit.
    useNode(node.port());
    node.onRequest = [](QTcpSocket &, const Json &) {};
    QAbstractItemModelTester tester(
        provider.certificates(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // runToEnd would return only after the end, and this test has to act in the middle of a run,
    // so it keeps its own spy.
    QSignalSpy finished(&provider, &ArchiveCheckProvider::finished);

    provider.checkFiles({ QUrl::fromLocalFile(folder) });
    ASSERT_TRUE(processEventsUntil([&] { return provider.certificates()->rowCount() > 0; }, 20000));
    provider.cancel();
    // The flag is set at once, while the end itself is announced later by the finished signal.
    EXPECT_TRUE(provider.cancelled());
    ASSERT_TRUE(processEventsUntil([&] { return finished.count() > 0; }, 20000));
    const int kept = provider.certificates()->rowCount();
    // At least the row that was waited for must remain, and fewer than all twenty, or the cancel
    // had no effect.
    EXPECT_GE(kept, 1);
    EXPECT_LT(kept, archives);
    // Files checked counts only those done, here one row each, while the file count stays at the
    // full twenty.
    EXPECT_EQ(provider.filesChecked(), kept);
    EXPECT_EQ(provider.fileCount(), archives);
    EXPECT_FALSE(provider.busy());
    // Nothing arrives after the end.
    processEventsUntil([] { return false; }, 800);
    // The 800 ms wait before this covers more than two reply limits of 300 ms, so a file still
    // being checked would have added its row or a second finished signal by now. The wait's false
    // result is expected and ignored.
    EXPECT_EQ(provider.certificates()->rowCount(), kept);
    EXPECT_EQ(finished.count(), 1);
    for (int row = 0; row < kept; ++row)
        EXPECT_EQ(provider.certificates()->index(row).data(ReceivedCertificateModel::VerdictRole).toString(),
            QStringLiteral("could-not-check"));
}

// A node's certificate taken on first use holds for every later file of the same run: a node that
// presents another one halfway is refused, not taken on trust again.
TEST_F(ArchiveCheckProviderTest, ACertificatePinnedForOneFileHoldsForTheNextOnes)
{
    const QString folder = work.filePath(QStringLiteral("two"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Both files are copies of one archive, so a difference between their rows can only come from
    // the node.
    ASSERT_TRUE(QFile::copy(archive, folder + QStringLiteral("/a.pcontent")));
    ASSERT_TRUE(QFile::copy(archive, folder + QStringLiteral("/b.pcontent")));
    const CertificateFiles first = selfSignedCertificate(QDir(work.path()), QStringLiteral("first"));
    const CertificateFiles second = selfSignedCertificate(QDir(work.path()), QStringLiteral("second"));
    node.useTls(first.certificate, first.key);
    // The request is answered first and the certificate changed afterwards, so the first file's
    // lookup completes under the first one. The server.version exchange is left out of the change;
    // otherwise the certificate would already be replaced before the first lookup was made. A
    // connection opened later meets the second certificate.
    node.onRequest = [&](QTcpSocket &client, const Json &request) {
        node.answer(client, request);
        if (request.value("method", "") != "server.version")
            node.useTls(second.certificate, second.key);
    };
    useNode(node.port(), QStringLiteral("ssl://127.0.0.1"));

    ASSERT_TRUE(runToEnd([&] { provider.checkFiles({ QUrl::fromLocalFile(folder) }); }));
    const ReceivedCertificateModel &rows = *provider.certificates();
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(
        rows.index(0).data(ReceivedCertificateModel::VerdictRole).toString(), QStringLiteral("verified"));
    // A refused node says nothing about registration, so the verdict must be could-not-check and
    // not that the certificate is unregistered.
    EXPECT_EQ(rows.index(1).data(ReceivedCertificateModel::VerdictRole).toString(),
        QStringLiteral("could-not-check"));
    EXPECT_THAT(rows.index(1).data(ReceivedCertificateModel::ReasonsRole).toString().toStdString(),
        ::testing::HasSubstr("has changed"));
}

// Stands for the desktop: remembers what it was asked to open.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Qt calls this by its name through the meta-object, so it must stay a slot taking one QUrl,
    // and the name must match the one given to setUrlHandler.
    void open(const QUrl &url) { urls << url; }
};

TEST_F(ArchiveCheckProviderTest, AttachmentsAreListedByNameAndOpenedFromAPrivateCopy)
{
    OpenedUrls desktop;
    // The handler holds for the whole process and refers to a local object, so it has to be
    // removed before this test ends.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    ASSERT_TRUE(runToEnd([&] { provider.checkArchive(archive); }));
    const QVariantList attachments = provider.attachments();
    ASSERT_EQ(attachments.size(), 1);
    const QString name = attachments[0].toMap()[QStringLiteral("name")].toString();
    EXPECT_TRUE(name.endsWith(QStringLiteral(".pdf"))) << name.toStdString();
    EXPECT_EQ(attachments[0].toMap()[QStringLiteral("status")].toString(), QStringLiteral("matches"));

    // An empty text means success; otherwise the returned text is the error, as for index 1 below,
    // which is past the single attachment.
    EXPECT_EQ(provider.openAttachment(0), QString());
    ASSERT_EQ(desktop.urls.size(), 1);
    const QString copy = desktop.urls[0].toLocalFile();
    EXPECT_EQ(QFileInfo(copy).fileName(), name);
    EXPECT_EQ(readBytes(copy), QByteArray("%PDF diploma ").repeated(50));
    // For a copy at D/s/name.pdf this looks at D, the folder above the one that holds the file.
    // Neither the group nor others may read it, so other users cannot list what was opened.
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
    // The key must be set before the export, since it is the export that has to carry the
    // signature.
    store.setSigningKey(key);
    const QString signedArchive = work.filePath(QStringLiteral("signed.pcontent"));
    // The origin store holds only the certificate made in SetUp, so the first content is that one.
    store.exportContent(store.allContents().first(), signedArchive);

    useNode(node.port());
    node.profile = Json { { "owner", "RXo" }, { "creator", "RXc" }, { "rps", 12 } };
    ASSERT_TRUE(runToEnd([&] { provider.checkArchive(signedArchive); }));
    EXPECT_EQ(provider.untrustedFingerprint(), key.publicKey().fingerprint());
    // The statuses equal those of an unsigned archive: a signature by a key the user does not
    // trust leaves the second and fifth steps partial. Only the fingerprint above tells the two
    // apart.
    EXPECT_EQ(stepStatuses(), (QStringList { "passed", "partial", "passed", "passed", "partial", "passed" }));

    // Empty text again means success. The steps are compared directly afterwards with no new run,
    // so trusting the signer must update the result already shown.
    EXPECT_EQ(provider.trustIssuer(QStringLiteral("Registrar's office")), QString());
    EXPECT_EQ(stepStatuses(), (QStringList { "passed", "passed", "passed", "passed", "passed", "passed" }));
    EXPECT_EQ(provider.untrustedFingerprint(), QString());
    EXPECT_EQ(provider.verdict(), ArchiveCheckProvider::Verdict::Verified);
    EXPECT_EQ(provider.verdictText(),
        QStringLiteral("This certificate is registered on the chain, and nothing in it was changed."));
    // The trust is also kept in the settings given by useNode, filed under the key's fingerprint
    // with the label the user entered.
    EXPECT_EQ(settings->trustedIssuers().find(key.publicKey().fingerprint())->label,
        QStringLiteral("Registrar's office"));
}

} // namespace

#include "test_archive_check_provider.moc"
