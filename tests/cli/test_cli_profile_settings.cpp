/*
 * Runs the vexocert binary in a private home folder and checks its settings, profile and design
 * commands. Preferences and certificates written by one run are found by the next run of the same
 * Cli object, and most tests are built on such sequences: change something, run again, see that it
 * lasted. For profile lookups a fake Electrum server runs inside the test process, which is why
 * the runner turns the event loop while it waits. Checks cover the output, the preferences file,
 * and the requests the server received.
 */
#include "net/fake_electrum_server.h"
#include "net/test_certificates.h"
#include "print/pdf_tools.h"
#include "qt_event_loop.h"
#include "utils/json.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vexo;
using namespace vexo::testing;

namespace {

// Both streams are decoded from UTF-8 here; exitCode is -1 after a crash.
struct Outcome {
    int exitCode;
    QString out;
    QString err;
};

// vexocert with a home of its own (preferences, store) and no credential store to reach.
class Cli {
public:
    // The event loop keeps turning meanwhile, so a server in this process can answer.
    Outcome run(const QStringList &arguments, const QByteArray &input = {}) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // HOME and XDG_CONFIG_HOME decide where QSettings keeps its file on Unix, so the real
        // preferences of whoever runs the tests are neither read nor changed.
        environment.insert(QStringLiteral("HOME"), m_home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path() + QStringLiteral("/config"));
        // Points at a socket that does not exist. A desktop's credential store is reached over the
        // session bus, so the tests behave alike with or without one on the machine.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
            QStringLiteral("unix:path=%1/no-bus").arg(m_home.path()));
        environment.remove(QStringLiteral("DISPLAY"));
        process.setProcessEnvironment(environment);
        // The documents folder comes before the caller's arguments, so a certificate created in
        // one run is found by later ones.
        process.start(QStringLiteral(VEXOCERT_BINARY),
            QStringList { QStringLiteral("--documents"), m_home.path() + QStringLiteral("/docs") }
                + arguments);
        process.write(input);
        process.closeWriteChannel();
        // A blocking waitForFinished would not serve the fake server's sockets, and a lookup would
        // hang until its timeout. EXPECT is used because ASSERT cannot stand in a function that
        // returns a value.
        EXPECT_TRUE(
            processEventsUntil([&process] { return process.state() == QProcess::NotRunning; }, 60000));
        return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError()) };
    }

    // Must agree with the XDG_CONFIG_HOME set in run() and with the organisation and application
    // names under which the binary saves its settings.
    QString preferencesPath() const
    {
        return m_home.path() + QStringLiteral("/config/VexoCertifier/VexoCertifier.conf");
    }

    // Gives an empty text when the file is missing, so checks that something is absent pass then
    // too.
    QString preferencesText() const
    {
        QFile file(preferencesPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Puts a file into the private home and returns its full path, ready to be an argument. The
    // file is closed on return, before a run can read it.
    QString write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(m_home.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // Creates a certificate; gives its id and hash (empty when the creation failed).
    std::pair<QString, QString> createCertificate() const
    {
        const QString data = write(QStringLiteral("data.json"),
            R"({"type":"Degree","recipient":"Jane Doe","issuer":"Example University",)"
            R"("description":"BSc Physics","date":"15.06.2024"})");
        const Outcome created
            = run({ QStringLiteral("--quiet"), QStringLiteral("create"), QStringLiteral("--data"), data });
        // A failure is recorded here but cannot stop the test from inside this function. Callers
        // therefore assert that the id is not empty before going on.
        EXPECT_EQ(created.exitCode, 0) << created.err.toStdString();
        if (created.exitCode != 0)
            return {};
        const Json reply = Json::parse(created.out.toStdString());
        return { QString::fromStdString(reply["id"].get<std::string>()),
            QString::fromStdString(reply["contentHash"].get<std::string>()) };
    }

private:
    // Removed along with the Cli object, taking preferences, store and written files with it.
    QTemporaryDir m_home;
};

// Builds the five lines that settings prints for a plain node. The host is filled in first and
// later replacements scan the result, so it must contain no marker such as %2.
QString settingsLines(
    const QString &host, int port, const QString &username, const QString &language, const QString &theme)
{
    return QStringLiteral("host: %1\nport: %2\nusername: %3\nlanguage: %4\ntheme: %5\n")
        .arg(host)
        .arg(port)
        .arg(username, language, theme);
}

TEST(CliSettings, ShowsAndChangesThroughTheStateObjects)
{
    Cli cli;
    const Outcome first = cli.run({ QStringLiteral("settings") });
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    // The match starts at the port, leaving the default host open.
    EXPECT_TRUE(first.out.endsWith(QStringLiteral("port: 50001\nusername: \nlanguage: en\ntheme: system\n")));
    // Merely showing the settings already writes the node entry to the preferences file.
    EXPECT_TRUE(cli.preferencesText().contains(QStringLiteral("node_settings")));

    const QStringList change { QStringLiteral("settings"), "--host", "http://node.example/electrum", "--port",
        "50002", "--username", "ada", "--language", "tr", "--theme", "dark" };
    const Outcome changed = cli.run(change);
    ASSERT_EQ(changed.exitCode, 0) << changed.err.toStdString();
    const QString expected = settingsLines(QStringLiteral("http://node.example/electrum"), 50002,
        QStringLiteral("ada"), QStringLiteral("tr"), QStringLiteral("dark"));
    // The changing run prints the new values, and the separate run after it prints the same, which
    // shows they were saved and not just echoed.
    EXPECT_EQ(changed.out, expected);
    EXPECT_EQ(cli.run({ QStringLiteral("settings") }).out, expected);

    // An unsupported language is no usage error here: the run succeeds, warns and falls back to
    // English.
    const Outcome unsupported = cli.run({ QStringLiteral("settings"), "--language", "de" });
    EXPECT_EQ(unsupported.exitCode, 0);
    EXPECT_TRUE(unsupported.out.contains(QStringLiteral("language: en\n")));
    EXPECT_TRUE(
        unsupported.err.contains(QStringLiteral("Warning: Language de not supported, using English")));
}

TEST(CliSettings, APasswordNeedsACredentialStoreAndNeverLandsInAFile)
{
    Cli cli;
    // The host is changed in the same call as the password. When the password cannot be stored,
    // the host must not be saved either, which the last check of this group confirms.
    const Outcome refused
        = cli.run({ QStringLiteral("settings"), "--host", "h", "--password-stdin" }, "top-secret\n");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(
        QStringLiteral("error: The node password cannot be saved: the system's credential store")))
        << refused.err.toStdString();
    // The password must not come back through any channel the test can see: stdout, stderr or the
    // preferences file.
    EXPECT_FALSE(refused.out.contains(QStringLiteral("top-secret")));
    EXPECT_FALSE(refused.err.contains(QStringLiteral("top-secret")));
    EXPECT_FALSE(cli.preferencesText().contains(QStringLiteral("top-secret")));
    EXPECT_FALSE(cli.run({ QStringLiteral("settings") }).out.contains(QStringLiteral("host: h\n")));

    // An empty line on stdin needs no credential store, so here the host is saved.
    const Outcome empty = cli.run({ QStringLiteral("settings"), "--host", "h", "--password-stdin" }, "\n");
    EXPECT_EQ(empty.exitCode, 0) << empty.err.toStdString();
    EXPECT_TRUE(empty.out.startsWith(QStringLiteral("host: h\n")));

    // Just outside the port range at both ends, 0 and 65536, and a theme with a capital: theme
    // names are case-sensitive.
    for (const QStringList &wrong : { QStringList { "settings", "--port", "0" },
             QStringList { "settings", "--port", "65536" }, QStringList { "settings", "--theme", "Dark" } })
        EXPECT_EQ(cli.run(wrong).exitCode, 2) << wrong.join(' ').toStdString();
}

// An earlier version left the password in the settings file and no credential store can take
// it: settings warns of it and removes it when asked, keeping the rest of the entry.
TEST(CliSettings, WarnsOfACleartextPasswordAndRemovesIt)
{
    Cli cli;
    ASSERT_EQ(cli.run({ QStringLiteral("settings") }).exitCode, 0);
    {
        QSettings file(cli.preferencesPath(), QSettings::IniFormat);
        file.setValue(QStringLiteral("node_settings"),
            QStringLiteral(R"({"host":"h","port":1,"username":"u","password":"left-in-clear"})"));
    }
    // Showing the settings warns of the password but does not print it.
    const Outcome warned = cli.run({ QStringLiteral("settings") });
    EXPECT_TRUE(warned.err.contains(QStringLiteral("warning: The node password is stored in clear text")))
        << warned.err.toStdString();
    EXPECT_FALSE(warned.out.contains(QStringLiteral("left-in-clear")));

    const Outcome removed
        = cli.run({ QStringLiteral("settings"), QStringLiteral("--remove-cleartext-password") });
    EXPECT_EQ(removed.exitCode, 0) << removed.err.toStdString();
    EXPECT_FALSE(cli.preferencesText().contains(QStringLiteral("left-in-clear")));
    const Outcome after = cli.run({ QStringLiteral("settings") });
    EXPECT_FALSE(after.err.contains(QStringLiteral("clear text")));
    // Host, port and username come from the entry written above, so the removal rewrote it without
    // losing its other members.
    EXPECT_TRUE(after.out.startsWith(QStringLiteral("host: h\nport: 1\nusername: u\n")))
        << after.out.toStdString();
}

TEST(CliProfile, PrintsTheProfileAndRecordsItOnTheCertificate)
{
    Cli cli;
    FakeElectrumServer server;
    // rps is a string here and height a number. The command prints both as they came, while the
    // stored certificate further down has rps as the number 12.
    server.profile
        = Json { { "owner", "RXowner" }, { "creator", "RXcreator" }, { "rps", "12" }, { "height", 812 } };
    const auto [id, hash] = cli.createCertificate();
    ASSERT_FALSE(id.isEmpty());

    // The node comes from the stored settings.
    ASSERT_EQ(cli.run({ "settings", "--host", "tcp://127.0.0.1", "--port", QString::number(server.port()) })
                  .exitCode,
        0);
    const Outcome looked = cli.run(
        { QStringLiteral("--verbose"), QStringLiteral("profile"), hash, QStringLiteral("--record") });
    ASSERT_EQ(looked.exitCode, 0) << looked.err.toStdString();
    // stdout is exactly the profile on one line even with --verbose; the connection trace goes to
    // stderr.
    EXPECT_EQ(looked.out,
        QStringLiteral(R"({"owner":"RXowner","creator":"RXcreator","rps":"12","height":812})") + '\n');
    EXPECT_TRUE(looked.err.contains(
        QStringLiteral("Connecting to Electrum server at 127.0.0.1:%1").arg(server.port())));
    // A lookup makes two requests, and the second carries the hash as its first parameter. The
    // size is asserted first because index 1 would be out of range otherwise.
    ASSERT_EQ(server.requests.size(), 2u);
    EXPECT_EQ(server.requests[1]["params"][0], hash.toStdString());

    const Json shown
        = Json::parse(cli.run({ QStringLiteral("--quiet"), QStringLiteral("show"), id }).out.toStdString());
    EXPECT_EQ(shown["owner"], "RXowner");
    EXPECT_EQ(shown["creator"], "RXcreator");
    EXPECT_EQ(shown["rps"], 12);
    // Recording the profile counts as a change, so the update time moves away from the creation
    // time.
    EXPECT_NE(shown["updatedAt"], shown["createdAt"]);
}

// A node (or whoever answers on the plain-TCP path) sends an owner of 3.5 million empty strings,
// an 11 MB line: nothing is recorded, the run fails saying why, and the certificate still loads.
TEST(CliProfile, AHugeOwnerIsRefusedAndTheCertificateKept)
{
    Cli cli;
    FakeElectrumServer server;
    // An empty string costs three bytes in the line, two quotes and a comma, so 3.5 million make
    // about 10.5 MB.
    server.profile
        = Json { { "owner", Json(std::vector<std::string>(3'500'000)) }, { "creator", "RXcreator" } };
    const auto [id, hash] = cli.createCertificate();
    ASSERT_FALSE(id.isEmpty());
    // The whole output of show is kept, times included, so the comparison at the end would notice
    // even a touched update time.
    const QString before = cli.run({ QStringLiteral("--quiet"), QStringLiteral("show"), id }).out;

    // Host and port are given on the command line, with no settings run before.
    const Outcome looked = cli.run({ QStringLiteral("--quiet"), QStringLiteral("profile"), hash,
        QStringLiteral("--record"), QStringLiteral("--host"), QStringLiteral("127.0.0.1"),
        QStringLiteral("--port"), QString::number(server.port()) });
    EXPECT_EQ(looked.exitCode, 1);
    // The failure text is cut to 300 characters, so a message quoting the huge owner could not
    // flood the test log.
    EXPECT_TRUE(looked.err.contains(QStringLiteral("The profile's owner is")))
        << looked.err.left(300).toStdString();
    EXPECT_TRUE(looked.err.contains(QStringLiteral("nothing was recorded")));
    EXPECT_FALSE(looked.err.contains(QStringLiteral("Recorded the profile")));
    EXPECT_EQ(cli.run({ QStringLiteral("--quiet"), QStringLiteral("show"), id }).out, before);
}

TEST(CliProfile, FailsWithTheLookupsErrorText)
{
    Cli cli;
    FakeElectrumServer server;
    // Takes over the server's answering: every request gets an error under its own id, so the
    // lookup fails at its first request.
    server.onRequest = [](QTcpSocket &client, const Json &request) {
        FakeElectrumServer::send(
            client, FakeElectrumServer::line(Json { { "id", request["id"] }, { "error", "not found" } }));
    };
    // 64 characters, the length of a SHA-256 in hex. No certificate with this hash exists here, as
    // a lookup without --record needs none.
    const QString hash(64, QLatin1Char('a'));
    const Outcome failed
        = cli.run({ QStringLiteral("--quiet"), QStringLiteral("profile"), hash, QStringLiteral("--host"),
            QStringLiteral("127.0.0.1"), QStringLiteral("--port"), QString::number(server.port()) });
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.out, QString());
    // The last line; a missing credential store may warn before it.
    EXPECT_TRUE(failed.err.endsWith(
                    QStringLiteral("\nerror: Exception: Failed to connect to Electrum server: not found\n"))
        || failed.err
            == QStringLiteral("error: Exception: Failed to connect to Electrum server: not found\n"))
        << failed.err.toStdString();
}

// A TLS node through the command line: pinned on first use, refused with another certificate
// until that one is accepted in the settings. No credential store is reachable here, and a lookup
// does not need one.
TEST(CliProfile, PinsATlsNodesCertificateAndRefusesAnotherUntilAccepted)
{
    Cli cli;
    QTemporaryDir dir;
    const CertificateFiles first = selfSignedCertificate(QDir(dir.path()), QStringLiteral("first"));
    const CertificateFiles second = selfSignedCertificate(QDir(dir.path()), QStringLiteral("second"));
    FakeElectrumServer server;
    server.useTls(first.certificate, first.key);
    const QString node = QStringLiteral("127.0.0.1:%1").arg(server.port());
    const QString hash(64, QLatin1Char('b'));
    ASSERT_EQ(cli.run({ "settings", "--host", "ssl://127.0.0.1", "--port", QString::number(server.port()) })
                  .exitCode,
        0);

    // First contact: the certificate is accepted without a question and its fingerprint stored.
    // The expected value is computed by openssl, independently of the program.
    const Outcome pinned = cli.run({ QStringLiteral("profile"), hash });
    ASSERT_EQ(pinned.exitCode, 0) << pinned.err.toStdString();
    EXPECT_FALSE(pinned.err.contains(QStringLiteral("password"))) << pinned.err.toStdString();
    const QString firstFingerprint = opensslFingerprint(first.certificate);
    EXPECT_TRUE(cli.run({ "settings" })
                    .out.contains(QStringLiteral("certificate %1: %2\n").arg(node, firstFingerprint)));

    // The same node now shows another certificate, as after a renewal or with somebody in between.
    server.useTls(second.certificate, second.key);
    const QString secondFingerprint = opensslFingerprint(second.certificate);
    const Outcome refused = cli.run({ QStringLiteral("profile"), hash });
    EXPECT_EQ(refused.exitCode, 1);
    // The error names both fingerprints, so a user can compare them before accepting the new one.
    EXPECT_TRUE(refused.err.contains(
        QStringLiteral("pinned SHA-256 %1, now %2").arg(firstFingerprint, secondFingerprint)))
        << refused.err.toStdString();
    // The two requests are those of the first, successful lookup.
    EXPECT_EQ(server.requests.size(), 2u); // nothing went to the other certificate

    // Accepted in any letter case, without colons: kept in the form openssl prints.
    QString typed = secondFingerprint;
    typed.remove(QLatin1Char(':'));
    const Outcome accepted
        = cli.run({ "settings", "--accept-certificate", node + QLatin1Char('=') + typed.toLower() });
    ASSERT_EQ(accepted.exitCode, 0) << accepted.err.toStdString();
    EXPECT_TRUE(accepted.out.contains(QStringLiteral("certificate %1: %2\n").arg(node, secondFingerprint)));
    // After accepting the second certificate, the lookup that was just refused goes through.
    EXPECT_EQ(cli.run({ QStringLiteral("profile"), hash }).exitCode, 0);

    // 12:34 is hex but just two bytes long, where a SHA-256 fingerprint has 32.
    EXPECT_EQ(cli.run({ "settings", "--accept-certificate", node + QStringLiteral("=12:34") }).exitCode, 1);
    // Forgetting the node removes its certificate line altogether.
    const Outcome forgotten = cli.run({ "settings", "--forget-certificate", node });
    EXPECT_FALSE(forgotten.out.contains(QStringLiteral("certificate ")));
}

TEST(CliSettings, KeepsFurtherNodesAndTheAskEveryNodeSwitch)
{
    Cli cli;
    const Outcome added
        = cli.run({ "settings", "--add-node", "ssl://node-b.example:50002", "--ask-every-node", "on" });
    ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
    // Further nodes are numbered from 1 in the output, and that number is what --remove-node takes
    // below.
    EXPECT_TRUE(added.out.endsWith(
        QStringLiteral("further node 1: ssl://node-b.example port 50002\nask every node: on\n")))
        << added.out.toStdString();
    EXPECT_EQ(
        cli.run({ "settings", "--add-node", "ssl://node-b.example:50002" }).exitCode, 1); // listed already
    // No scheme and no port: a malformed value is a usage error, unlike the duplicate above, which
    // is well formed but refused with 1.
    EXPECT_EQ(cli.run({ "settings", "--add-node", "node-c.example" }).exitCode, 2);
    EXPECT_EQ(cli.run({ "settings", "--ask-every-node", "maybe" }).exitCode, 2);
    const Outcome removed = cli.run({ "settings", "--remove-node", "1", "--ask-every-node", "off" });
    ASSERT_EQ(removed.exitCode, 0) << removed.err.toStdString();
    // With no further node and the switch off, both lines vanish from the output.
    EXPECT_FALSE(removed.out.contains(QStringLiteral("further node")));
    EXPECT_FALSE(removed.out.contains(QStringLiteral("ask every node")));
    // The list is empty again, so number 1 is well formed but names nothing.
    EXPECT_EQ(cli.run({ "settings", "--remove-node", "1" }).exitCode, 1);
}

} // namespace

TEST(CliDesign, SetsTheDesignThatPdfDrawsAndRefusesWhatIsNoPicture)
{
    Cli cli;
    // Written into the Cli's home, whose folder also receives the PDF below.
    const QString logo = cli.write(QStringLiteral("logo.svg"),
        "<svg xmlns='http://www.w3.org/2000/svg' width='60' height='30'><rect width='60' height='30' "
        "fill='navy'/></svg>");
    const Outcome set = cli.run({ QStringLiteral("design"), "--institution", "Northwind Institute", "--logo",
        logo, "--signatory1-name", "Ada Byron", "--signatory1-title", "Rector", "--accent", "#7a1f2b" });
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
    EXPECT_TRUE(
        set.out.startsWith(QStringLiteral("institution: Northwind Institute\nsignatory1-name: Ada Byron\n"
                                          "signatory1-title: Rector\n")))
        << set.out.toStdString();
    EXPECT_TRUE(set.out.contains(QStringLiteral("accent: #7a1f2b\n")));
    // The path shown is that of a copy in the program's data folder under the private home, not
    // the file that was given.
    EXPECT_TRUE(set.out.contains(QStringLiteral("/.local/share/VexoCertifier/design/logo.svg\n")))
        << set.out.toStdString();
    EXPECT_TRUE(cli.preferencesText().contains(QStringLiteral("design_institution=Northwind Institute")));

    const auto [id, hash] = cli.createCertificate();
    ASSERT_FALSE(id.isEmpty());
    const QString pdf = QFileInfo(logo).path() + QStringLiteral("/page.pdf");
    // No design options are passed here, so whatever the page shows must come from the saved
    // design.
    const Outcome written = cli.run({ QStringLiteral("pdf"), id, "--out", pdf, "--portrait" });
    ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
    const QString text = vexo::testing::pdfText(pdf);
    for (const QString &expected :
        { QStringLiteral("Northwind Institute"), QStringLiteral("Ada Byron"), QStringLiteral("Rector") })
        EXPECT_TRUE(text.contains(expected)) << text.toStdString();
    // 595 points is the width of upright A4, 210 mm at 72 points per inch.
    EXPECT_TRUE(
        vexo::testing::pdfInfo(pdf).value(QStringLiteral("Page size")).startsWith(QStringLiteral("595")));
    const QString images
        = vexo::testing::runTool(QStringLiteral("pdfimages"), { QStringLiteral("-list"), pdf }).out;
    // pdfimages -list prints two heading lines and then one per image, so three lines mean a
    // single image on the page.
    EXPECT_EQ(images.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 3) << images.toStdString();

    // The file is called seal.png but holds plain text, so the content decides and not the
    // extension.
    const Outcome refused = cli.run({ QStringLiteral("design"), "--seal",
        cli.write(QStringLiteral("seal.png"), "text"), "--institution", "Changed" });
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("is no PNG, JPEG or SVG picture")))
        << refused.err.toStdString();
    // An empty value clears a text field, while pictures are cleared by name with --remove; both
    // work in one call.
    const Outcome removed = cli.run({ QStringLiteral("design"), "--remove", "logo", "--institution", "" });
    ASSERT_EQ(removed.exitCode, 0) << removed.err.toStdString();
    EXPECT_TRUE(removed.out.startsWith(QStringLiteral("institution: \n"))) << removed.out.toStdString();
    EXPECT_TRUE(removed.out.contains(QStringLiteral("logo: \n")));
    // banner is not one of the removable pictures, which makes it a usage error.
    EXPECT_EQ(cli.run({ QStringLiteral("design"), "--remove", "banner" }).exitCode, 2);
}
