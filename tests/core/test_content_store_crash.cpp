#include "archive_tools.h"
#include "store_test_support.h"

#include "utils/uuid.h"

#include <QDirIterator>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>

#include <chrono>

using namespace vexo;
using namespace vexo::test;

namespace {

// Starts the writer, lets it run for a random moment of up to maxMicroseconds once it printed
// its first line, kills it with SIGKILL and gives the lines it printed.
QStringList linesOfKilledWriter(const QStringList &arguments, QRandomGenerator &random, int maxMicroseconds)
{
    QProcess writer;
    writer.start(QStringLiteral(STORE_CRASH_WRITER), arguments);
    EXPECT_TRUE(writer.waitForStarted());
    EXPECT_TRUE(writer.waitForReadyRead(30000));
    QThread::usleep(random.bounded(0, maxMicroseconds));
    writer.kill();
    EXPECT_TRUE(writer.waitForFinished());
    return QString::fromLatin1(writer.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// How a crash writer run under strace ended, and the lines it printed.
struct WriterRun {
    bool killed = false;
    bool finished = false; // exited normally with status 0
    QStringList lines;
};

// Runs the crash writer under strace, which kills it at the n-th call of the system call named.
WriterRun runWriterKilledAt(const QString &strace, const QString &call, int n, const QStringList &arguments)
{
    QProcess writer;
    writer.start(strace,
        QStringList { QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"),
            QStringLiteral("/dev/null"), QStringLiteral("-e"), QStringLiteral("trace=") + call,
            QStringLiteral("-e"), QStringLiteral("inject=%1:signal=KILL:when=%2").arg(call).arg(n),
            QStringLiteral(STORE_CRASH_WRITER) }
            + arguments);
    EXPECT_TRUE(writer.waitForFinished(60000));
    WriterRun run;
    run.killed = writer.exitStatus() == QProcess::CrashExit;
    run.finished = !run.killed && writer.exitCode() == 0;
    EXPECT_TRUE(run.killed || run.finished) << writer.readAllStandardError().toStdString();
    run.lines = QString::fromLatin1(writer.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    return run;
}

// Loads the store as the next start would; that load must find nothing to warn about or repair.
void expectCleanLoad(ContentService &service)
{
    StoreConsole console;
    service.initialize();
    EXPECT_FALSE(console.hasStartingWith(QStringLiteral("Error loading content")));
    EXPECT_FALSE(console.hasStartingWith(QStringLiteral("Warning")));
}

// Writers that create (and rewrite) contents are killed with SIGKILL at random moments. The
// next start must find no damaged record, and every creation that returned must be there intact.
TEST(ContentStoreCrash, KilledWritersLeaveNoDamagedRecord)
{
    TempStore store;
    QByteArray scan(192 * 1024, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(scan.data()), scan.size() / 4);
    const QString source = store.source("scan.pdf", scan);

    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE("seed " + std::to_string(seed));
    QRandomGenerator random(seed);

    QStringList completed;
    int rounds = 0;
    int currentIndexes = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (; rounds < 100 && std::chrono::steady_clock::now() < deadline; ++rounds) {
        // A look-up by hash rewrites a stale index without repairing anything, so each writer
        // starts with a current one that its kill may leave stale, never wrong.
        ContentService(store.documents()).loadContentsWithHash(QString(64, QLatin1Char('0')));
        // Once the writer is in its loop, any moment may be in the middle of a save.
        for (const QString &line : linesOfKilledWriter({ store.documents(), source }, random, 300000)) {
            ASSERT_TRUE(isCanonicalUuid(line)) << line.toStdString();
            completed << line;
        }
        currentIndexes += indexCoversStore(store) ? 1 : 0;
    }
    EXPECT_GT(currentIndexes, 0) << "no kill left a current hash index to check";

    ContentService service(store.documents());
    expectCleanLoad(service);
    for (const QString &id : completed) {
        const std::optional<StoredContent> stored = service.cachedContent(id);
        ASSERT_TRUE(stored) << id.toStdString();
        EXPECT_TRUE(service.verifyContent(stored->content, stored->files)) << id.toStdString();
    }
    std::printf(
        "%d writers killed (%d left a current hash index), %lld creations completed, %lld contents loaded\n",
        rounds, currentIndexes, static_cast<long long>(completed.size()),
        static_cast<long long>(service.allContents().size()));
}

// A writer killed while it holds the store lock (it holds it through every creation) leaves
// nothing that stops the next one: the kernel drops the lock with the process.
TEST(ContentStoreCrash, TheLockOfAKilledWriterIsTakenOverAtOnce)
{
    TempStore store;
    const QString source = store.source("scan.pdf", QByteArray(64 * 1024, 'x'));
    QRandomGenerator random(7);
    for (int round = 0; round < 5; ++round)
        ASSERT_FALSE(linesOfKilledWriter({ store.documents(), source }, random, 50000).isEmpty());

    ContentService service(store.documents());
    service.setLockPatience(std::chrono::seconds(1));
    StoreConsole console;
    const auto start = std::chrono::steady_clock::now();
    service.initialize();
    const PortableContent created = service.createContent(QStringLiteral("After the kills"), {}, { source },
        Z5CertificateStandard::standardName, certificateData());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
    EXPECT_TRUE(service.cachedContent(created.id()));
    EXPECT_FALSE(console.hasStartingWith(QStringLiteral("Waiting for another program")));
}

// A stored content's metadata, files and backups, by path.
QMap<QString, QByteArray> storedVersion(const TempStore &store, const QString &id)
{
    QMap<QString, QByteArray> files { { store.metadataFile(id), readBytes(store.metadataFile(id)) } };
    for (const QString &folder : { QStringLiteral("/files/"), QStringLiteral("/backup/") }) {
        QDirIterator it(store.root() + folder + id, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(path, readBytes(path));
        }
    }
    return files;
}

// An import over a stored content with the same part ids and other bytes is killed at each
// rename, removal and flush it makes, one after the other (strace injects the kill). The next
// load must find the stored version exactly as it was, or the new one complete, file and backup.
TEST(ContentStoreCrash, ImportOverAStoredContentKilledAtEveryStepKeepsOneWholeVersion)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        GTEST_SKIP() << "strace is not installed (scripts/install-deps.sh)";
    TempStore origin;
    const PortableContent stored
        = origin.create("Jane Doe", { QByteArray("first scan ").repeated(900), "first photo" });
    QTemporaryDir work;
    const QString storedArchive = work.filePath(QStringLiteral("stored.pcontent"));
    ContentService(origin.documents()).exportContent(stored, storedArchive);

    const QList<QByteArray> later = { QByteArray("later scan ").repeated(700), "later photo" };
    Json laterMetadata = stored.toJson();
    laterMetadata["name"] = "Replaced";
    QList<PyEntry> entries;
    for (qsizetype i = 0; i < later.size(); ++i) {
        laterMetadata["parts"][i]["hash"] = ContentService::computeHash(later[i]).toStdString();
        laterMetadata["parts"][i]["size"] = later[i].size();
        entries.append({ QStringLiteral("files/") + stored.parts()[i].id(), later[i] });
    }
    entries.prepend(
        { QStringLiteral("metadata.json"), QByteArray::fromStdString(toCompactJson(laterMetadata)) });
    const QString laterArchive = work.filePath(QStringLiteral("later.pcontent"));
    writePythonZip(laterArchive, entries);

    int kills = 0;
    int keptStored = 0;
    for (const QString call : { "rename", "renameat", "renameat2", "unlink", "unlinkat", "rmdir", "syncfs",
             "fsync", "fdatasync" }) {
        for (int n = 1;; ++n) {
            SCOPED_TRACE(QStringLiteral("kill at %1 #%2").arg(call).arg(n).toStdString());
            TempStore target;
            {
                ContentService service(target.documents());
                service.initialize();
                service.importContent(storedArchive);
            }
            const QMap<QString, QByteArray> before = storedVersion(target, stored.id());

            const WriterRun run = runWriterKilledAt(
                strace, call, n, { QStringLiteral("--import"), target.documents(), laterArchive });
            ASSERT_TRUE(run.killed || run.finished);
            const bool killed = run.killed;

            indexCoversStore(target);
            ContentService service(target.documents());
            expectCleanLoad(service);
            const std::optional<StoredContent> loaded = service.cachedContent(stored.id());
            ASSERT_TRUE(loaded);
            EXPECT_FALSE(QFileInfo::exists(target.root() + QStringLiteral("/staging/") + stored.id()));
            if (loaded->content.name() == QStringLiteral("Replaced")) {
                for (int i = 0; i < 2; ++i) {
                    EXPECT_EQ(readBytes(target.storedFile(stored, i)), later[i]);
                    EXPECT_EQ(readBytes(target.backupFile(stored, i)), later[i]);
                }
            } else {
                EXPECT_TRUE(killed) << "a finished import is in the store";
                EXPECT_EQ(storedVersion(target, stored.id()), before);
                ++keptStored;
            }
            if (!killed)
                break;
            ++kills;
        }
    }
    EXPECT_GT(keptStored, 0) << "no kill landed before the commit";
    EXPECT_LT(keptStored, kills) << "no kill landed after the commit";
    std::printf("%d imports killed, %d of them before the commit\n", kills, keptStored);
}

// A deleter, and a deleter that then takes its deletion back, are killed at each removal, rename
// and flush they make once the store has loaded, one after the other (strace injects the kill).
// Each content is then whole (it loads and verifies) or gone; a deletion that returned never
// comes back, and a restore that returned is there.
TEST(ContentStoreCrash, DeletionAndItsUndoKilledAtEveryStepLeaveEachContentWholeOrGone)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        GTEST_SKIP() << "strace is not installed (scripts/install-deps.sh)";
    for (const QString mode : { "--delete", "--restore" }) {
        const bool restores = mode == QLatin1String("--restore");
        int kills = 0;
        for (const QString call : { "unlink", "unlinkat", "rmdir", "rename", "renameat", "renameat2", "fsync",
                 "fdatasync", "syncfs" }) {
            for (int n = 1;; ++n) {
                SCOPED_TRACE(QStringLiteral("%1 killed at %2 #%3").arg(mode, call).arg(n).toStdString());
                TempStore target;
                const QStringList ids = { target.create("Jane Doe", { "scan of Jane", "photo of Jane" }).id(),
                    target.create("John Roe", { "scan of John" }).id() };
                ContentService(target.documents()).initialize(); // writes the hash index the deleter keeps

                const WriterRun run = runWriterKilledAt(strace, call, n, { mode, target.documents() });
                ASSERT_TRUE(run.killed || run.finished);
                ASSERT_TRUE(run.lines.startsWith(QStringLiteral("loaded")))
                    << "the kill landed during the load";
                indexCoversStore(target);

                ContentService service(target.documents());
                expectCleanLoad(service);
                for (const QString &id : ids) {
                    const std::optional<StoredContent> stored = service.cachedContent(id);
                    const bool returned = run.lines.contains(id) || !run.killed;
                    if (returned)
                        EXPECT_EQ(bool(stored), restores) << id.toStdString();
                    if (stored)
                        EXPECT_TRUE(service.verifyContent(stored->content, stored->files))
                            << id.toStdString();
                }
                if (!run.killed)
                    break;
                ++kills;
            }
        }
        EXPECT_GT(kills, 0) << mode.toStdString();
        std::printf("%d runs of %s killed\n", kills, qPrintable(mode));
    }
}

// A CSV file of rows certificates, each with its own certificate_id ("{prefix}-{row}").
QString batchFile(const QTemporaryDir &folder, const QString &prefix, int rows)
{
    QByteArray text = "type,recipient,issuer,description,date,certificate_id\n";
    for (int i = 0; i < rows; ++i)
        text += QStringLiteral("attendance,Person %1,Example University,Talk,2024-06-15,%2-%1\n")
                    .arg(i)
                    .arg(prefix)
                    .toUtf8();
    const QString path = folder.filePath(prefix + QStringLiteral(".csv"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
}

// After a killed batch: the next start finds nothing to warn about or repair, and every row the
// creator told created is there and verifies. Gives how many certificates are stored.
qsizetype expectReportedBatchRowsStored(const TempStore &store, const QStringList &reported)
{
    ContentService service(store.documents());
    expectCleanLoad(service);
    QHash<QString, PortableContent> byCertificateId;
    for (const PortableContent &content : service.allContents())
        byCertificateId.insert(
            QString::fromStdString(content.standardData().value("certificate_id", "")), content);
    for (const QString &id : reported) {
        const auto found = byCertificateId.constFind(id);
        EXPECT_NE(found, byCertificateId.constEnd()) << id.toStdString();
        if (found != byCertificateId.constEnd())
            EXPECT_TRUE(service.verifyContent(*found, {})) << id.toStdString();
    }
    return service.allContents().size();
}

// Batches are killed with SIGKILL at random moments while they store their groups; the next
// start finds no damaged record and every certificate a batch told created.
TEST(ContentStoreCrash, KilledBatchesKeepEveryCertificateTheyReported)
{
    TempStore store;
    QTemporaryDir files;
    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE("seed " + std::to_string(seed));
    QRandomGenerator random(seed);

    QStringList reported;
    int rounds = 0;
    int currentIndexes = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    for (; rounds < 40 && std::chrono::steady_clock::now() < deadline; ++rounds) {
        ContentService(store.documents()).loadContentsWithHash(QString(64, QLatin1Char('0')));
        const QString csv = batchFile(files, QStringLiteral("R%1").arg(rounds), 3000);
        reported << linesOfKilledWriter(
            { QStringLiteral("--batch"), store.documents(), csv }, random, 300000);
        currentIndexes += indexCoversStore(store) ? 1 : 0;
    }
    EXPECT_GT(currentIndexes, 0) << "no kill left a current hash index to check";
    const qsizetype stored = expectReportedBatchRowsStored(store, reported);
    EXPECT_GE(stored, reported.size());
    std::printf("%d batches killed, %lld certificates told created, %lld stored\n", rounds,
        static_cast<long long>(reported.size()), static_cast<long long>(stored));
}

// A batch of six rows (three groups) is killed at each link, rename, removal and flush it makes,
// one after the other: what it told created is stored whole, and nothing is torn.
TEST(ContentStoreCrash, BatchKilledAtEveryStepKeepsWhatItReported)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        GTEST_SKIP() << "strace is not installed (scripts/install-deps.sh)";
    QTemporaryDir files;
    const QString csv = batchFile(files, QStringLiteral("B"), 6);
    int kills = 0;
    for (const QString call : { "linkat", "rename", "unlink", "syncfs", "fsync", "fdatasync" }) {
        for (int n = 1;; ++n) {
            SCOPED_TRACE(QStringLiteral("killed at %1 #%2").arg(call).arg(n).toStdString());
            TempStore target;
            target.create("Jane Doe", { "scan of Jane" });
            ContentService(target.documents()).initialize(); // writes the hash index the batch keeps
            const WriterRun run
                = runWriterKilledAt(strace, call, n, { QStringLiteral("--batch"), target.documents(), csv });
            ASSERT_TRUE(run.killed || run.finished);
            indexCoversStore(target);
            const qsizetype stored = expectReportedBatchRowsStored(target, run.lines);
            if (!run.killed) {
                EXPECT_EQ(run.lines.size(), 6);
                EXPECT_EQ(stored, 7);
                break;
            }
            ++kills;
        }
    }
    EXPECT_GT(kills, 0);
    std::printf("%d batches killed\n", kills);
}

} // namespace
