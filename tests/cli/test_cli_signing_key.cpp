// vexocert key and trust, run by run_with_keyring.sh: once against a throw-away Secret Service
// (WithKeyring), once with no session bus to reach (WithoutKeyring).

#include "core/archive_tools.h"
#include "core/store_test_support.h"
#include "utils/json.h"

#include <QDirIterator>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace vexo;
using namespace vexo::test;
using ::testing::HasSubstr;

namespace {

struct Outcome {
    int exitCode;
    QString out;
    QString err;
};

// vexocert with preferences and a store of its own; the credential store is the session's.
class Desk {
public:
    Outcome run(const QStringList &arguments, const QByteArray &input = {}) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VEXOCERT_BINARY),
            QStringList { QStringLiteral("--documents"), documents() } + arguments);
        process.write(input);
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(60000));
        return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()).trimmed(),
            QString::fromUtf8(process.readAllStandardError()) };
    }
    Outcome ok(const QStringList &arguments, const QByteArray &input = {}) const
    {
        const Outcome outcome = run(arguments, input);
        EXPECT_EQ(outcome.exitCode, 0)
            << arguments.join(' ').toStdString() << ": " << outcome.err.toStdString();
        return outcome;
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString config() const { return path(QStringLiteral("config")); }
    QString documents() const { return path(QStringLiteral("docs")); }

    // A certificate with one attached file, created here.
    QString createCertificate() const
    {
        const QString data = path(QStringLiteral("data.json"));
        writeBytes(data, QByteArray::fromStdString(toCompactJson(certificateData())));
        const QString scan = path(QStringLiteral("scan.pdf"));
        writeBytes(scan, "%PDF transcript");
        const Outcome created = ok(
            { QStringLiteral("create"), QStringLiteral("--data"), data, QStringLiteral("--file"), scan });
        return QString::fromStdString(parseJson(created.out.toStdString())["id"]);
    }

private:
    QTemporaryDir m_dir;
};

Json checkOf(const Desk &desk, const QString &archive)
{
    return parseJson(
        desk.run({ QStringLiteral("verify-archive"), archive, QStringLiteral("--json") }).out.toStdString());
}

std::string statusOf(const Json &report, const char *key)
{
    for (const Json &step : report["steps"]) {
        if (step["key"] == key)
            return step["status"];
    }
    return {};
}

// Every file under `folder` that holds the secret in any of the forms a careless program writes.
QStringList filesHolding(const QString &folder, const QByteArray &secret)
{
    const QList<QByteArray> forms { secret, secret.toBase64(), secret.toHex(), secret.toHex().toUpper(),
        secret.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals) };
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QByteArray bytes = readBytes(file);
        if (std::any_of(forms.cbegin(), forms.cend(),
                [&bytes](const QByteArray &form) { return bytes.contains(form); }))
            found << file;
    }
    return found;
}

TEST(WithKeyring, TheKeySignsExportsTravelsAsAProtectedFileAndIsNeverInAFileInClear)
{
    Desk desk;
    EXPECT_THAT(desk.run({ QStringLiteral("key"), QStringLiteral("show") }).err.toStdString(),
        HasSubstr("No signing key is set up"));
    const QString fingerprint
        = desk.ok({ QStringLiteral("key"), QStringLiteral("create"), QStringLiteral("--label"),
                      QStringLiteral("Example University, registrar") })
              .out;
    EXPECT_THAT(fingerprint.toStdString(), ::testing::MatchesRegex("([0-9A-F]{4} ){4}[0-9A-F]{4}"));
    EXPECT_EQ(desk.ok({ QStringLiteral("key"), QStringLiteral("show") }).out, fingerprint);
    EXPECT_THAT(desk.run({ QStringLiteral("key"), QStringLiteral("create") }).err.toStdString(),
        HasSubstr("--force replaces it"));
    // The institution's own key is on its list of trusted issuers.
    EXPECT_EQ(desk.ok({ QStringLiteral("trust"), QStringLiteral("list") }).out,
        fingerprint + QStringLiteral("\tExample University, registrar"));

    const QString id = desk.createCertificate();
    const QString archive = desk.path(QStringLiteral("signed.pcontent"));
    desk.ok({ QStringLiteral("export"), id, QStringLiteral("--out"), archive });
    Json report = checkOf(desk, archive);
    EXPECT_EQ(report["signer"], fingerprint.toStdString());
    EXPECT_EQ(statusOf(report, "signature"), "passed");
    EXPECT_EQ(statusOf(report, "files"), "passed");

    // The key pair as a passphrase-protected file, and back.
    const QString keyFile = desk.path(QStringLiteral("institution.key"));
    EXPECT_THAT(
        desk.run({ QStringLiteral("key"), QStringLiteral("export"), keyFile }, "\n").err.toStdString(),
        HasSubstr("needs a passphrase"));
    desk.ok({ QStringLiteral("key"), QStringLiteral("export"), keyFile }, "long passphrase\n");
    EXPECT_TRUE(readBytes(keyFile).startsWith("-----BEGIN ENCRYPTED PRIVATE KEY-----"));
    const ToolResult der = runTool(QStringLiteral("openssl"),
        { QStringLiteral("pkey"), QStringLiteral("-in"), keyFile, QStringLiteral("-passin"),
            QStringLiteral("pass:long passphrase"), QStringLiteral("-outform"), QStringLiteral("DER"),
            QStringLiteral("-out"), desk.path(QStringLiteral("key.der")) });
    ASSERT_EQ(der.exitCode, 0) << der.output.toStdString();
    const QByteArray seed
        = readBytes(desk.path(QStringLiteral("key.der"))).right(32); // PKCS#8 ends with the seed
    QFile::remove(desk.path(QStringLiteral("key.der")));

    desk.ok({ QStringLiteral("key"), QStringLiteral("remove") });
    const Outcome wrong = desk.run({ QStringLiteral("key"), QStringLiteral("import"), keyFile }, "not it\n");
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_THAT(wrong.err.toStdString(), HasSubstr("The passphrase is wrong, or the key file is damaged"));
    EXPECT_EQ(desk.ok({ QStringLiteral("key"), QStringLiteral("import"), keyFile }, "long passphrase\n").out,
        fingerprint);

    const QString publicFile = desk.path(QStringLiteral("institution.pub"));
    desk.ok({ QStringLiteral("key"), QStringLiteral("export-public"), publicFile });
    const ToolResult publicKey = runTool(QStringLiteral("openssl"),
        { QStringLiteral("pkey"), QStringLiteral("-pubin"), QStringLiteral("-in"), publicFile,
            QStringLiteral("-noout"), QStringLiteral("-text") });
    EXPECT_EQ(publicKey.exitCode, 0) << publicKey.output.toStdString();
    EXPECT_THAT(publicKey.output.toStdString(), HasSubstr("ED25519"));

    // A receiver trusts the published key file; the same archive is then fully proven there.
    Desk receiver;
    EXPECT_EQ(statusOf(checkOf(receiver, archive), "files"), "partial");
    receiver.ok({ QStringLiteral("trust"), QStringLiteral("add"), publicFile, QStringLiteral("--label"),
        QStringLiteral("Example University") });
    EXPECT_EQ(statusOf(checkOf(receiver, archive), "files"), "passed");
    receiver.ok({ QStringLiteral("trust"), QStringLiteral("remove"), fingerprint.toLower() });
    EXPECT_EQ(receiver.ok({ QStringLiteral("trust"), QStringLiteral("list") }).out, QString());

    // Neither the preferences, nor the store, nor anything else in this home holds the key in clear.
    ASSERT_EQ(seed.size(), 32);
    QTemporaryDir control; // the scan finds the key where it is
    writeBytes(control.filePath(QStringLiteral("leak.ini")), "key=" + seed.toBase64());
    ASSERT_EQ(filesHolding(control.path(), seed).size(), 1);
    EXPECT_EQ(filesHolding(desk.config(), seed), QStringList());
    EXPECT_EQ(filesHolding(desk.documents(), seed), QStringList());
    EXPECT_EQ(filesHolding(qEnvironmentVariable("HOME"), seed), QStringList());
}

TEST(WithoutKeyring, NoKeyCanBeSetUpAndExportsStayUnsigned)
{
    Desk desk;
    const Outcome created = desk.run({ QStringLiteral("key"), QStringLiteral("create") });
    EXPECT_EQ(created.exitCode, 1);
    EXPECT_THAT(created.err.toStdString(), HasSubstr("The signing key cannot be saved"));
    EXPECT_THAT(desk.run({ QStringLiteral("key"), QStringLiteral("show") }).err.toStdString(),
        HasSubstr("No signing key is set up"));
    const QString archive = desk.path(QStringLiteral("plain.pcontent"));
    const Outcome exported
        = desk.ok({ QStringLiteral("export"), desk.createCertificate(), QStringLiteral("--out"), archive });
    EXPECT_EQ(exported.err, QString());
    EXPECT_EQ(statusOf(checkOf(desk, archive), "signature"), "partial");
}

} // namespace
