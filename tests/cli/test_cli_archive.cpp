/*
 * Runs the vexocert binary as a child process and judges its export, import and verify-archive
 * commands by exit code, standard output and standard error. Before each test the fixture creates
 * one certificate in the store "origin" and keeps the id and content hash that create prints as
 * JSON. The tests export that certificate to an archive, damage the store or rewrite the archive
 * where the case needs it, and hand the result to another store that does not exist yet. Stores
 * and archives live in the fixture's temporary directory, so no test sees what another left
 * behind.
 */
#include "core/archive_tools.h"

#include "archive/zip_archive.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Output stays as raw bytes so that tests can compare it exactly, final newline included.
struct CliRun {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

CliRun vexocert(const QStringList &arguments)
{
    // The child gets this process's environment without USERPROFILE, so its result cannot depend
    // on that variable; callers name the store with --documents.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("USERPROFILE"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VEXOCERT_BINARY), QStringList { QStringLiteral("--quiet") } + arguments);
    process.waitForFinished(120000);
    // An exit code means nothing after a crash, so -1 takes its place. No test expects -1, and a
    // crash therefore fails the checks for 0, 1 or 2.
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        process.readAllStandardOutput(), process.readAllStandardError() };
}

QJsonObject jsonOf(const QByteArray &line)
{
    // Text that is not a JSON object gives an empty object. Looking up a key in it gives an empty
    // string or array, so the comparison fails instead of the test crashing.
    return QJsonDocument::fromJson(line).object();
}

class CliArchiveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString data = work.filePath(QStringLiteral("data.json"));
        QFile file(data);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"type":"degree","recipient":"Jane Doe","issuer":"Example University",)"
                   R"("description":"BSc Physics","date":"2024-06-15"})");
        // Closing flushes QFile's buffer, which has to happen before the child process opens the
        // file.
        file.close();
        const QString scan = work.filePath(QStringLiteral("scan.pdf"));
        QFile part(scan);
        ASSERT_TRUE(part.open(QIODevice::WriteOnly));
        // 25 bytes repeated 1000 times make 25,000 bytes. The repair test builds the same array
        // again to compare with, so change both together.
        part.write(QByteArray("%PDF scanned certificate ").repeated(1000));
        part.close();

        const CliRun created = vexocert({ QStringLiteral("--documents"), origin(), QStringLiteral("create"),
            QStringLiteral("--data"), data, QStringLiteral("--file"), scan });
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with an
        // empty id or hash.
        ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
        id = jsonOf(created.out)[QStringLiteral("id")].toString();
        hash = jsonOf(created.out)[QStringLiteral("contentHash")].toString();
    }

    QString origin() const { return work.filePath(QStringLiteral("origin")); }
    QString other() const { return work.filePath(QStringLiteral("other")); }

    // The archive has one fixed path, and a test may call this more than once, directly or through
    // tampered(); --force lets the later calls replace the earlier file.
    QString exported()
    {
        const QString file = work.filePath(QStringLiteral("jane.pcontent"));
        const CliRun run = vexocert({ QStringLiteral("--documents"), origin(), QStringLiteral("export"), id,
            QStringLiteral("--out"), file, QStringLiteral("--force") });
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, file.toUtf8() + '\n');
        return file;
    }

    // The word selects the kind of change and also names the copy, so "part" gives part.pcontent
    // and jane.pcontent stays as exported.
    QString tampered(const QString &what)
    {
        const QString file = work.filePath(what + QStringLiteral(".pcontent"));
        vexo::test::writeTamperedArchive(exported(), file, what);
        return file;
    }

    QTemporaryDir work;
    QString id;
    QString hash;
};

TEST_F(CliArchiveTest, ExportWithoutOutGoesToTheExportFolderUnderTheNameRule)
{
    const CliRun run = vexocert({ QStringLiteral("--documents"), origin(), QStringLiteral("export"), id });
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Jane Doe and 2024-06-15 from the certificate data become Jane_Doe_-_2024-06-15, with
    // underscores where spaces would be, in the VexoCertifier folder below the --documents one.
    const QString expected = origin() + QStringLiteral("/VexoCertifier/Jane_Doe_-_2024-06-15.pcontent");
    EXPECT_EQ(run.out, expected.toUtf8() + '\n');
    EXPECT_TRUE(QFileInfo(expected).isFile());

    // Another certificate of the same name must not silently take the archive's place.
    const CliRun again = vexocert({ QStringLiteral("--documents"), origin(), QStringLiteral("export"), id });
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.err, "error: " + expected.toUtf8() + " already exists; give --force to replace it\n");
    const CliRun forced = vexocert(
        { QStringLiteral("--documents"), origin(), QStringLiteral("export"), id, QStringLiteral("--force") });
    EXPECT_EQ(forced.exitCode, 0) << forced.err.toStdString();
}

// The export reads each stored file once, proving it as it writes it; a damaged one is repaired
// from its backup first, as every command's load does, and one that cannot be is refused.
TEST_F(CliArchiveTest, ExportRepairsADamagedFileFromItsBackupOrRefusesIt)
{
    const QString files = origin() + QStringLiteral("/pcontent/files/") + id;
    // The certificate was created with a single --file, so the first entry in its folder is the
    // scan.
    const QString stored = files + '/' + QDir(files).entryList(QDir::Files).value(0);
    // The backup has the same id folder and file name: pcontent/files/<id>/<name> becomes
    // pcontent/backup/<id>/<name>.
    const QString backup = QString(stored).replace(QStringLiteral("/files/"), QStringLiteral("/backup/"));
    const QByteArray original = QByteArray("%PDF scanned certificate ").repeated(1000);
    // Truncating leaves just the seven bytes written here. The file is flushed and closed when the
    // lambda returns, before vexocert reads it.
    const auto damage = [](const QString &path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("damaged");
    };
    // Joins the blocks of the entries below files/ in reading order. With one attached file, the
    // result is that file's content.
    const auto entry = [](const QString &archive) {
        const vexo::ZipReader reader(archive);
        QByteArray bytes;
        for (const vexo::ZipReader::Entry &e : reader.entries())
            if (e.name.startsWith(QStringLiteral("files/")))
                reader.read(e, [&](QByteArrayView block) { bytes.append(block); });
        return bytes;
    };

    // With only the stored file damaged, the export must carry the original bytes, and the file in
    // the store must hold them again afterwards.
    damage(stored);
    EXPECT_EQ(entry(exported()), original);
    QFile repaired(stored);
    ASSERT_TRUE(repaired.open(QIODevice::ReadOnly));
    EXPECT_EQ(repaired.readAll(), original);

    // The export above repaired the stored file, so it is damaged again together with its backup,
    // which leaves no good copy to restore from.
    damage(stored);
    damage(backup);
    const QString file = work.filePath(QStringLiteral("refused.pcontent"));
    const CliRun run = vexocert({ QStringLiteral("--documents"), origin(), QStringLiteral("export"), id,
        QStringLiteral("--out"), file });
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith("error: No content with id " + id.toUtf8())) << run.err.toStdString();
    // A refused export must not leave a partly written archive at the path given with --out.
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(CliArchiveTest, ImportIntoAnotherStorePrintsIdAndHash)
{
    const CliRun run
        = vexocert({ QStringLiteral("--documents"), other(), QStringLiteral("import"), exported() });
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // %2 fills both hash fields, so the recorded and the recomputed hash must both equal the one
    // create printed. The whole line is compared, including the order of the members.
    EXPECT_EQ(run.out,
        QStringLiteral("{\"id\":\"%1\",\"contentHash\":\"%2\",\"recordedHash\":\"%2\",\"hashMatches\":true,"
                       "\"droppedProfile\":null,\"warnings\":[]}\n")
            .arg(id, hash)
            .toUtf8());
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const CliRun verify = vexocert({ QStringLiteral("--documents"), other(), QStringLiteral("verify"), id });
    EXPECT_EQ(verify.exitCode, 0) << verify.err.toStdString();
}

// An archive other readers would read differently is imported as the later entry or member
// reads, and the import says so.
TEST_F(CliArchiveTest, ImportOfAnAmbiguousArchiveKeepsTheLaterReadingAndWarns)
{
    const QString source = exported();
    struct Case {
        // Also names the rewritten archive and the store it is imported into.
        const char *what; // as the script below builds it
        // Expected in the warning on standard error and in the JSON warnings alike.
        const char *named;
        const char *storedName;
    };
    const Case cases[] = {
        { "file-twice", "the archive holds 2 entries named files/", "Jane Doe" },
        { "member-twice", "metadata.json has the member \"name\" twice in one object", "Forged label" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = work.filePath(QString::fromLatin1(c.what) + QStringLiteral(".pcontent"));
        // For file-twice a different file is written under the same name before the genuine one,
        // so the later entry is the genuine one. For member-twice the closing brace of
        // metadata.json is cut off and a second "name" is appended before a new brace, so the
        // later member is the forged label.
        vexo::test::runPython(QStringLiteral(R"PY(
import sys, zipfile
source, target, what = sys.argv[1:4]
with zipfile.ZipFile(source) as z, zipfile.ZipFile(target, 'w') as out:
    for info in z.infolist():
        data = z.read(info.filename)
        if info.filename.startswith('files/') and what == 'file-twice':
            out.writestr(info.filename, b'an earlier, different file')
        if info.filename == 'metadata.json' and what == 'member-twice':
            data = data.rstrip()[:-1] + b',"name":"Forged label"}'
        out.writestr(info.filename, data)
)PY"),
            { source, file, QString::fromLatin1(c.what) });
        // Both archives carry the same certificate id, so each case imports into a store of its
        // own.
        const QString store = work.filePath(QStringLiteral("store-") + QString::fromLatin1(c.what));
        const CliRun run = vexocert({ QStringLiteral("--documents"), store, QStringLiteral("import"), file });
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_THAT(run.err.toStdString(),
            ::testing::HasSubstr(
                std::string("warning: Other programs would read this archive differently (") + c.named));
        EXPECT_THAT(jsonOf(run.out)[QStringLiteral("warnings")].toArray().first().toString().toStdString(),
            ::testing::HasSubstr(c.named));
        const CliRun shown = vexocert({ QStringLiteral("--documents"), store, QStringLiteral("show"), id });
        EXPECT_THAT(shown.out.toStdString(), ::testing::HasSubstr(c.storedName));
        // Verification must pass for the forged label too: a changed name in metadata.json is not
        // a hash mismatch.
        const CliRun verify
            = vexocert({ QStringLiteral("--documents"), store, QStringLiteral("verify"), id });
        EXPECT_EQ(verify.exitCode, 0) << verify.err.toStdString();
    }
}

TEST_F(CliArchiveTest, VerifyArchiveReportsWithoutTouchingTheStore)
{
    const CliRun good = vexocert({ QStringLiteral("--documents"), other(), QStringLiteral("verify-archive"),
        exported(), QStringLiteral("--json") });
    EXPECT_EQ(good.exitCode, 0) << good.err.toStdString();
    const QJsonObject report = jsonOf(good.out);
    EXPECT_EQ(report[QStringLiteral("id")].toString(), id);
    EXPECT_EQ(report[QStringLiteral("recordedHash")].toString(), hash);
    EXPECT_EQ(report[QStringLiteral("recomputedHash")].toString(), hash);

    const CliRun wrongHash = vexocert({ QStringLiteral("--documents"), other(),
        QStringLiteral("verify-archive"), tampered(QStringLiteral("hash")), QStringLiteral("--json") });
    EXPECT_EQ(wrongHash.exitCode, 1);
    // This change sets the recorded hash to 64 zeros and leaves the content alone, so the
    // recomputed hash is still the real one.
    EXPECT_EQ(
        jsonOf(wrongHash.out)[QStringLiteral("recordedHash")].toString(), QString(64, QLatin1Char('0')));
    EXPECT_EQ(jsonOf(wrongHash.out)[QStringLiteral("recomputedHash")].toString(), hash);

    const CliRun wrongPart = vexocert({ QStringLiteral("--documents"), other(),
        QStringLiteral("verify-archive"), tampered(QStringLiteral("part")) });
    EXPECT_EQ(wrongPart.exitCode, 1);
    // U+2069 ends a Unicode directional isolate. It stands between the file name and the rest of
    // the sentence, so the match needs it.
    EXPECT_THAT(
        wrongPart.out.toStdString(), ::testing::HasSubstr(".pdf\u2069 does not match its recorded hash"));

    // The three calls named this store, yet its content folder must not have been created.
    EXPECT_FALSE(QFileInfo::exists(other() + QStringLiteral("/pcontent")));
}

TEST_F(CliArchiveTest, FailuresAndUsageErrors)
{
    struct Case {
        QStringList arguments;
        int exitCode;
        const char *error;
    };
    const QString absent = work.filePath(QStringLiteral("absent.pcontent"));
    // Exit code 2 is for a wrong number of arguments, here none or two where one is expected. Exit
    // code 1 is for a well-formed command that fails.
    const Case cases[] = {
        { { QStringLiteral("import") }, 2, "error: expected one archive FILE" },
        { { QStringLiteral("verify-archive"), absent, absent }, 2, "error: expected one archive FILE" },
        { { QStringLiteral("export") }, 2, "error: expected one content ID" },
        { { QStringLiteral("export"), QStringLiteral("00000000-0000-4000-8000-000000000000") }, 1,
            "error: No content with id" },
        { { QStringLiteral("import"), absent }, 1, "error: Cannot read" },
        { { QStringLiteral("import"), tampered(QStringLiteral("part")) }, 1,
            "error: Hash mismatch for file" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CliRun run = vexocert(QStringList { QStringLiteral("--documents"), other() } + c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_THAT(run.err.toStdString(), ::testing::StartsWith(c.error));
    }
    // The last case gets as far as comparing file hashes before it fails, and even then no
    // certificate may remain in the store.
    EXPECT_TRUE(QDir(other() + QStringLiteral("/pcontent/contents")).isEmpty());
}

} // namespace
