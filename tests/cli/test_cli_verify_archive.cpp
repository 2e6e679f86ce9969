// `vexocert verify-archive` and `vexocert import` on archives that are intact, altered or carry
// claims the import drops, against a local ElectrumX stand-in.

#include "core/archive_tools.h"
#include "net/fake_electrum_server.h"
#include "qt_event_loop.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace vexo;
using namespace vexo::testing;
using ::testing::HasSubstr;

namespace {

// Checks the exit codes, JSON reports and messages of the vexocert binary for archives that are
// intact, altered or carry dropped claims, and for profile lookups. The fixture creates and
// exports one unsigned certificate with a file, and tests derive altered copies from that export
// and check or import them as a different receiver. The fake nodes live in the test process, so
// its event loop has to turn while a command runs, or they could not answer. Commands get a home
// and settings folder inside a temporary folder, so stored nodes and trusted issuers last from one
// command to the next within a test.
struct Outcome {
    // The program's own code, or -1 if it did not end normally.
    int exitCode;
    QByteArray out;
    QString err;
};

// GoogleTest builds a new fixture for each test, so stores, settings and trusted issuers never
// carry over from one test to another.
class VerifyArchiveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString data = write(QStringLiteral("data.json"),
            R"({"type":"degree","recipient":"Jane Doe","issuer":"Example University",)"
            R"("description":"BSc Physics","date":"2024-06-15"})");
        const QString scan
            = write(QStringLiteral("scan.pdf"), QByteArray("%PDF scanned certificate ").repeated(100));
        // The reply on standard output supplies both the id that export needs and the content hash
        // the tests compare with. A failed ASSERT in SetUp keeps the test body from running, so no
        // test goes on without its archive.
        const Outcome created = run({ QStringLiteral("--documents"), origin(), QStringLiteral("create"),
            QStringLiteral("--data"), data, QStringLiteral("--file"), scan });
        ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
        const QJsonObject reply = QJsonDocument::fromJson(created.out).object();
        hash = reply[QStringLiteral("contentHash")].toString();
        archive = work.filePath(QStringLiteral("jane.pcontent"));
        const Outcome exported = run({ QStringLiteral("--documents"), origin(), QStringLiteral("export"),
            reply[QStringLiteral("id")].toString(), QStringLiteral("--out"), archive });
        ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    }

    QString write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(work.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // Two separate stores: the certificate is made in origin, while checks and imports run on
    // receiver, which starts out absent. An archive is therefore judged without its certificate
    // already being there.
    QString origin() const { return work.filePath(QStringLiteral("origin")); }
    QString receiver() const { return work.filePath(QStringLiteral("receiver")); }

    // The copy is named after the change, for example data.pcontent for "data", so it does not
    // overwrite the exported jane.pcontent.
    QString tampered(const QString &what) const
    {
        const QString file = work.filePath(what + QStringLiteral(".pcontent"));
        test::writeTamperedArchive(archive, file, what);
        return file;
    }

    // Turns the event loop meanwhile, so the server in this process can answer.
    Outcome run(const QStringList &arguments) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // These replace the inherited values, so the user's own settings are neither read nor
        // changed. The bus address names a socket that does not exist in the temporary folder, so
        // the program cannot reach the desktop session's bus.
        environment.insert(QStringLiteral("HOME"), work.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), work.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
            QStringLiteral("unix:path=%1/no-bus").arg(work.path()));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VEXOCERT_BINARY), QStringList { QStringLiteral("--quiet") } + arguments);
        // QProcess::waitForFinished() would block this thread, and a fake node could not reply to
        // the program being waited for. Polling the state while events are processed serves both;
        // after 60 seconds the check fails.
        EXPECT_TRUE(
            processEventsUntil([&process] { return process.state() == QProcess::NotRunning; }, 60000));
        return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError()) };
    }

    // Always asks for the chain step and names one node on the command line. With json false the
    // report comes as plain lines of text.
    Outcome verify(const QString &file, quint16 port, bool json = true) const
    {
        QStringList arguments { QStringLiteral("--documents"), receiver(), QStringLiteral("verify-archive"),
            file, QStringLiteral("--chain"), QStringLiteral("--host"), QStringLiteral("127.0.0.1"),
            QStringLiteral("--port"), QString::number(port) };
        if (json)
            arguments << QStringLiteral("--json");
        return run(arguments);
    }

    QTemporaryDir work;
    QString hash;
    QString archive;
};

// An unknown key gives an empty object, whose fields read as empty strings, so comparing its
// status with an expected word fails instead of crashing.
QJsonObject stepOf(const QJsonObject &report, const QString &key)
{
    for (const QJsonValue &step : report[QStringLiteral("steps")].toArray()) {
        if (step[QStringLiteral("key")].toString() == key)
            return step.toObject();
    }
    return {};
}

// Listening without a port number lets the system pick a free one. Once the server is destroyed
// nothing listens there, so a connection is refused unless another program takes the port
// meanwhile.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort(); // closed when the server goes
}

// Each row sets the node's answer, verifies one archive and compares the exit code, the verdict
// and the step that did not pass. Exit code 0 stands for verified, 1 for altered or not
// registered, and 3 for a node that was down or gave an unusable answer.
TEST_F(VerifyArchiveTest, VerdictsAgainstTheNode)
{
    FakeElectrumServer node;
    struct Case {
        const char *name;
        QString file;
        // Has no effect in the "node down" and altered rows, since the node is never asked there.
        Json profile; // what the node answers for the profile
        // When false the command gets a closed port instead of the node's.
        bool nodeUp;
        int exitCode;
        const char *verdict;
        const char *failedStep; // the step that did not pass, with a text its detail holds
        QString detail;
    };
    const QString dataAltered = tampered(QStringLiteral("data"));
    const Case cases[] = {
        { "registered", archive, Json { { "owner", "RXo" }, { "creator", "RXc" }, { "rps", 12 } }, true, 0,
            "verified", "", {} },
        { "zero points", archive, Json { { "owner", "RXo" }, { "rps", "0" } }, true, 1, "not-registered",
            "chain", QStringLiteral("0 reputation points") },
        { "no profile", archive, Json(nullptr), true, 1, "not-registered", "chain",
            QStringLiteral("has no profile") },
        { "garbage profile", archive, Json("garbage"), true, 3, "could-not-check", "chain",
            QStringLiteral("127.0.0.1:%1").arg(node.port()) },
        { "node down", archive, Json(), false, 3, "could-not-check", "chain",
            QStringLiteral("could not be asked") },
        { "data altered", dataAltered, Json(), true, 1, "altered", "hash", hash },
        { "file changed", tampered(QStringLiteral("part")), Json(), true, 1, "altered", "files",
            QStringLiteral(".pdf\u2069 does not match its recorded hash") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        node.profile = c.profile;
        // The node is shared by all rows; without this, requests of earlier rows would make the
        // check for an unasked node fail.
        node.requests.clear();
        const Outcome outcome = verify(c.file, c.nodeUp ? node.port() : closedPort());
        EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.err.toStdString();
        const QJsonObject report = QJsonDocument::fromJson(outcome.out).object();
        EXPECT_EQ(report[QStringLiteral("verdict")].toString(), QLatin1String(c.verdict))
            << outcome.out.toStdString();
        const QJsonArray steps = report[QStringLiteral("steps")].toArray();
        // Five offline steps and the chain step. Stopping here avoids a series of misleading
        // follow-up failures.
        ASSERT_EQ(steps.size(), 6);
        for (const QJsonValue &step : steps) {
            EXPECT_FALSE(step[QStringLiteral("anchoredBy")].toString().isEmpty());
            // Unsigned: the files rest on the archive's own list, and nothing names the issuer.
            const bool unanchored = step[QStringLiteral("key")] == QStringLiteral("files")
                || step[QStringLiteral("key")] == QStringLiteral("signature");
            // Only a verified report has a fixed status for every step; in the other rows at least
            // one step did not pass. Even a verified archive keeps two steps at "partial" when it
            // is unsigned.
            if (QLatin1String(c.verdict) == QLatin1String("verified"))
                EXPECT_EQ(step[QStringLiteral("status")].toString(),
                    unanchored ? QStringLiteral("partial") : QStringLiteral("passed"));
        }
        if (*c.failedStep) {
            const QJsonObject failed = stepOf(report, QString::fromLatin1(c.failedStep));
            // Compares with "passed" and not with one failure word, because the rows cover both
            // refuted and unanswered steps.
            EXPECT_NE(failed[QStringLiteral("status")].toString(), QStringLiteral("passed"));
            EXPECT_THAT(
                failed[QStringLiteral("detail")].toString().toStdString(), HasSubstr(c.detail.toStdString()));
        }
        // A node is asked only about an archive that passed the offline steps.
        if (QLatin1String(c.verdict) == QLatin1String("altered")) {
            EXPECT_TRUE(node.requests.empty());
            EXPECT_EQ(stepOf(report, QStringLiteral("chain"))[QStringLiteral("status")].toString(),
                QStringLiteral("skipped"));
        }
    }
    // Nothing of the receiver's store was made by checking.
    EXPECT_FALSE(QFileInfo::exists(receiver()));
}

// The stored main node and a further one are asked together; --host asks the one given alone.
TEST_F(VerifyArchiveTest, StoredNodesMustAgree)
{
    FakeElectrumServer main;
    FakeElectrumServer further;
    // The main node reports no profile while the further one names an owner, so the two contradict
    // each other.
    main.profile = nullptr;
    further.profile = Json { { "owner", "RXthief" }, { "creator", "RXthief" }, { "rps", 40 } };
    // Saved in the fixture's settings folder, where the later commands of this test find both
    // nodes.
    ASSERT_EQ(run({ QStringLiteral("settings"), QStringLiteral("--host"), QStringLiteral("127.0.0.1"),
                      QStringLiteral("--port"), QString::number(main.port()), QStringLiteral("--add-node"),
                      QStringLiteral("127.0.0.1:%1").arg(further.port()) })
                  .exitCode,
        0);
    // Without --host the command falls back to the stored nodes.
    const QStringList check { QStringLiteral("--documents"), receiver(), QStringLiteral("verify-archive"),
        archive, QStringLiteral("--chain"), QStringLiteral("--json") };

    const Outcome disagree = run(check);
    EXPECT_EQ(disagree.exitCode, 1) << disagree.err.toStdString();
    const QJsonObject report = QJsonDocument::fromJson(disagree.out).object();
    // Neither answer wins, not even the one with 40 reputation points; the detail lists each
    // node's address with what it said.
    EXPECT_EQ(report[QStringLiteral("verdict")].toString(), QStringLiteral("nodes-disagree"));
    const QString detail = stepOf(report, QStringLiteral("chain"))[QStringLiteral("detail")].toString();
    EXPECT_THAT(detail.toStdString(),
        HasSubstr(QStringLiteral("127.0.0.1:%1: Not registered").arg(main.port()).toStdString()));
    EXPECT_THAT(detail.toStdString(),
        HasSubstr(
            QStringLiteral("127.0.0.1:%1: Registered: owner RXthief").arg(further.port()).toStdString()));

    // Once both say the same, and with the main node gone, the further node's answer stands.
    main.profile = further.profile;
    EXPECT_EQ(run(check).exitCode, 0);
    // With the main node closed, only the further one can answer. Its missing profile gives
    // "not-registered" and exit code 1, not the code 3 of a check in which no node replied.
    main.close();
    further.profile = nullptr;
    const Outcome alone = run(check);
    EXPECT_EQ(alone.exitCode, 1);
    EXPECT_EQ(QJsonDocument::fromJson(alone.out).object()[QStringLiteral("verdict")].toString(),
        QStringLiteral("not-registered"));
    EXPECT_EQ(verify(archive, further.port()).exitCode, 1);
}

TEST_F(VerifyArchiveTest, ARegistrationHeldByATrustedIssuersAddressIsNamedAfterIt)
{
    FakeElectrumServer node;
    // Only the creator is an address of the trusted issuer added below; the owner is not. The
    // match on the creator is enough to name the issuer.
    node.profile = Json { { "owner", "RXo" }, { "creator", "RXc" }, { "rps", 12 } };
    const QString fingerprint = QStringLiteral("3F2A 91C0 5B7E D4A8 0C61");
    // RXc is given twice, once alone and once in a comma-separated value. The list below must show
    // it once, so values are split at commas and repeated addresses dropped.
    ASSERT_EQ(run({ QStringLiteral("trust"), QStringLiteral("add"), fingerprint, QStringLiteral("--label"),
                      QStringLiteral("Example University"), QStringLiteral("--address"),
                      QStringLiteral("RXc"), QStringLiteral("--address"), QStringLiteral("RXother,RXc") })
                  .exitCode,
        0);
    EXPECT_EQ(run({ QStringLiteral("trust"), QStringLiteral("list") }).out,
        (fingerprint + QStringLiteral("\tExample University\tRXc RXother\n")).toUtf8());

    const Outcome verified = verify(archive, node.port());
    EXPECT_EQ(verified.exitCode, 0) << verified.err.toStdString();
    const QJsonObject report = QJsonDocument::fromJson(verified.out).object();
    EXPECT_EQ(stepOf(report, QStringLiteral("chain"))[QStringLiteral("detail")].toString(),
        QStringLiteral(
            "Registered by \u2068Example University\u2069: owner RXo, creator RXc, 12 reputation points"));
}

// A closed port will do, because an archive that fails the offline steps is never looked up on the
// chain.
TEST_F(VerifyArchiveTest, AlteredDataNamesBothHashesOnEveryChannel)
{
    const Outcome outcome = verify(tampered(QStringLiteral("data")), closedPort());
    const QJsonObject report = QJsonDocument::fromJson(outcome.out).object();
    // The altered copy keeps the hash recorded at export and only its data differ, so the recorded
    // value equals the fixture's hash while the recomputed one must not.
    EXPECT_EQ(report[QStringLiteral("recordedHash")].toString(), hash);
    const QString recomputed = report[QStringLiteral("recomputedHash")].toString();
    EXPECT_EQ(recomputed.size(), 64);
    EXPECT_NE(recomputed, hash);
    const QString detail = stepOf(report, QStringLiteral("hash"))[QStringLiteral("detail")].toString();
    EXPECT_THAT(detail.toStdString(), HasSubstr(hash.toStdString()));
    EXPECT_THAT(detail.toStdString(), HasSubstr(recomputed.toStdString()));
    EXPECT_THAT(detail.toStdString(), HasSubstr("not the certificate that was registered"));
    // The warning reaches standard error even though run() passes --quiet.
    EXPECT_THAT(outcome.err.toStdString(),
        HasSubstr("warning: The archive records the certificate hash " + hash.toStdString()));
    // The archive's name, a label outside the hashed data, still names the old recipient.
    ASSERT_EQ(report[QStringLiteral("warnings")].toArray().size(), 2);
    // Of the two warnings, the one about the recipient comes first. "Mallory" is the name in the
    // altered data.
    EXPECT_THAT(report[QStringLiteral("warnings")][0].toString().toStdString(),
        HasSubstr("does not mention the recipient \u2068Mallory\u2069 of the certified data"));

    // The plain form: one line per step, then the verdict.
    const Outcome text = verify(tampered(QStringLiteral("data")), closedPort(), false);
    // Trimming removes the final newline, which would otherwise add an empty eighth line.
    const QStringList lines = QString::fromUtf8(text.out).trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 7) << text.out.toStdString();
    // The lines follow the order of the steps, so indexes 0, 3, 4 and 5 are the archive, hash,
    // signature and chain steps, and 6 is the verdict. A missing signature is "[partly]", not a
    // failure, and the chain is "[skipped]" because the hash step failed.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("[ok] Readable archive: ")));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("[FAILED] Certificate hash: The archive records ")));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("[partly] Issuer signature: Not signed")));
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("[skipped] Registration on the chain")));
    EXPECT_TRUE(lines[6].startsWith(QStringLiteral("Verdict: Altered.")));
}

// Without --chain the best verdict is "intact", not "verified", and the report has five steps
// instead of six.
TEST_F(VerifyArchiveTest, WithoutTheChainAnIntactArchivePassesOffline)
{
    const Outcome outcome = run({ QStringLiteral("--documents"), receiver(), QStringLiteral("verify-archive"),
        archive, QStringLiteral("--json") });
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    const QJsonObject report = QJsonDocument::fromJson(outcome.out).object();
    EXPECT_EQ(report[QStringLiteral("verdict")].toString(), QStringLiteral("intact"));
    EXPECT_EQ(report[QStringLiteral("steps")].toArray().size(), 5);
    // Unsigned, with a file: nothing outside the archive vouches for the file.
    EXPECT_THAT(report[QStringLiteral("verdictText")].toString().toStdString(),
        HasSubstr("The attached files only match the archive's own list"));
    EXPECT_EQ(stepOf(report, QStringLiteral("files"))[QStringLiteral("anchoredBy")].toString(),
        QStringLiteral("archive-list"));
    // The limited backing of the attached files is told in the report only, not as a warning on
    // standard error.
    EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();

    // A file that is no archive at all counts as altered with exit code 1, not as a check that
    // could not be made. The steps that need its contents, such as "files", are skipped.
    const Outcome broken = run({ QStringLiteral("--documents"), receiver(), QStringLiteral("verify-archive"),
        write(QStringLiteral("not.pcontent"), "not a zip"), QStringLiteral("--json") });
    EXPECT_EQ(broken.exitCode, 1);
    const QJsonObject brokenReport = QJsonDocument::fromJson(broken.out).object();
    EXPECT_EQ(brokenReport[QStringLiteral("verdict")].toString(), QStringLiteral("altered"));
    EXPECT_EQ(stepOf(brokenReport, QStringLiteral("archive"))[QStringLiteral("status")].toString(),
        QStringLiteral("failed"));
    EXPECT_EQ(stepOf(brokenReport, QStringLiteral("files"))[QStringLiteral("status")].toString(),
        QStringLiteral("skipped"));
}

// Both imports succeed, since a wrong recorded hash or a claimed profile leads to a warning and
// not to a refusal. They share one receiver store, so the second import meets a certificate with
// the same content hash and must still exit with 0.
TEST_F(VerifyArchiveTest, ImportWarnsOfAReplacedHashAndDroppedProfile)
{
    struct Case {
        const char *what;
        bool hashMatches;
        bool profileDropped;
        const char *warning;
    };
    const Case cases[] = {
        { "hash", false, false, "warning: The archive records the certificate hash 0000" },
        { "profile", true, true,
            "warning: The archive's owner (RXowner), creator (RXcreator) and reputation points (7)" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = run({ QStringLiteral("--documents"), receiver(), QStringLiteral("import"),
            tampered(QString::fromLatin1(c.what)) });
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
        EXPECT_THAT(outcome.err.toStdString(), HasSubstr(c.warning));
        const QJsonObject reply = QJsonDocument::fromJson(outcome.out).object();
        // The hash in the reply belongs to the certified data, so it equals the original even in
        // the "hash" row, where the archive records one starting with 0000; hashMatches tells the
        // two cases apart.
        EXPECT_EQ(reply[QStringLiteral("contentHash")].toString(), hash);
        EXPECT_EQ(reply[QStringLiteral("hashMatches")].toBool(), c.hashMatches);
        EXPECT_EQ(reply[QStringLiteral("warnings")].toArray().size(), 1);
        // isObject() is false for an absent field as well as for null, so the "hash" row passes
        // with either.
        EXPECT_EQ(reply[QStringLiteral("droppedProfile")].isObject(), c.profileDropped);
    }
}

// Needs no certificate or archive, so it stands outside the fixture and sets up its own process
// and home folder.
TEST(CliProfile, AcceptsTheScannedForms)
{
    FakeElectrumServer node;
    QTemporaryDir home;
    const QString hash(64, QLatin1Char('a'));
    // The bare hash and both prefixed forms must lead to the same lookup.
    for (const QString &argument :
        { hash, QStringLiteral("UR:VERIFY-PROFILE/") + hash, QStringLiteral("UR:SEND-RPS/") + hash }) {
        SCOPED_TRACE(argument.toStdString());
        node.requests.clear();
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VEXOCERT_BINARY),
            { QStringLiteral("--documents"), home.path(), QStringLiteral("profile"), argument,
                QStringLiteral("--host"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                QString::number(node.port()) });
        // Turns the event loop here too, so that the node in this process can answer.
        EXPECT_TRUE(
            processEventsUntil([&process] { return process.state() == QProcess::NotRunning; }, 60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        // Guards the index below. The second request must carry the bare hash as its only
        // parameter, which shows that a prefix such as UR:SEND-RPS/ was removed before the node
        // was asked.
        ASSERT_EQ(node.requests.size(), 2u);
        EXPECT_EQ(node.requests[1]["params"], Json::array({ hash.toStdString() }));
    }
}

} // namespace
