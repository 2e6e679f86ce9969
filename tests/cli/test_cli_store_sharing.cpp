// Several programs writing one store at once: the store lock makes their operations take turns.
#include "utils/json.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <sys/stat.h>

using vexo::Json;

namespace {

// Runs the built vexocert binary as several real processes against one temporary store and checks
// what their overlapping writes leave behind. Each test owns a SharedStore, whose folder holds
// both the store and the input files. A single command makes the store first; then the competing
// processes are launched without waiting, and their exit codes and output are collected once they
// end. The checks combine those replies with a fresh JSON listing or with a direct look at the
// files in the store.
class SharedStore {
public:
    QString documents() const { return m_dir.path() + QStringLiteral("/docs"); }
    QString root() const { return documents() + QStringLiteral("/pcontent"); }
    QString path(const QString &name) const { return m_dir.path() + '/' + name; }

    // The QFile closes on return, which flushes it, so a process started afterwards reads the
    // complete bytes. An existing file of that name is replaced.
    QString write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return file.fileName();
    }

    // Returns while the process is still running, so two calls in a row give two programs
    // competing for the store. The caller must keep the pointer until finished() has read it,
    // because destroying a running QProcess kills the program.
    std::unique_ptr<QProcess> start(const QStringList &arguments) const
    {
        auto process = std::make_unique<QProcess>();
        process->start(QStringLiteral(VEXOCERT_BINARY),
            QStringList { QStringLiteral("--documents"), documents() } + arguments);
        // A command that reads standard input gets end of file at once instead of hanging until
        // the timeout.
        process->closeWriteChannel();
        return process;
    }

    // Runs a command; its exit code (-1 for a crash), standard output and error.
    std::tuple<int, QString, QString> run(const QStringList &arguments) const
    {
        const auto process = start(arguments);
        process->waitForFinished(120000);
        return finished(*process);
    }

    static std::tuple<int, QString, QString> finished(QProcess &process)
    {
        // After run() has already waited, this returns false at once, so the result says nothing
        // about success and is not checked. QProcess buffers both output channels during the wait,
        // so they can be read afterwards.
        process.waitForFinished(120000);
        return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError()) };
    }

    // Parses standard output alone; messages on the error channel do not disturb the JSON.
    Json list() const { return Json::parse(std::get<1>(run({ "list", "--json" })).toStdString()); }

private:
    // The destructor deletes the whole folder. Tests declare the store before their processes, so
    // the processes are destroyed first.
    QTemporaryDir m_dir;
};

// The recipient goes into the JSON unescaped, so it must hold no quote or backslash. It is the one
// field that varies, which is what gives certificates different content hashes.
QByteArray certificateData(const QString &recipient)
{
    return QStringLiteral(
        R"({"type":"degree","recipient":"%1","issuer":"Uni","description":"BSc","date":"2024-06-15"})")
        .arg(recipient)
        .toUtf8();
}

// A file system error as the C library words it, which the user should never see bare.
bool hasRawFileSystemError(const QString &text)
{
    return text.contains(QStringLiteral("filesystem error")) || text.contains(QStringLiteral("std::"));
}

// The duplicate notices are summed over both outputs, so it does not matter which run got the lock
// first: 0 + 50 passes as well as 50 + 0.
TEST(StoreSharing, TwoBatchesOfTheSameCsvCreateEachCertificateOnce)
{
    SharedStore store;
    QByteArray csv = "type,recipient,issuer,description,date,certificate_id,tags\n";
    for (int i = 0; i < 50; ++i)
        csv += QStringLiteral("attendance,Person %1,Uni,Talk,2024-01-15,,\n").arg(i).toUtf8();
    const QString file = store.write(QStringLiteral("rows.csv"), csv);
    ASSERT_EQ(std::get<0>(store.run({ "list" })), 0); // the store exists before both start

    auto first = store.start({ "batch", file });
    auto second = store.start({ "batch", file });
    const auto [firstCode, firstOut, firstErr] = SharedStore::finished(*first);
    const auto [secondCode, secondOut, secondErr] = SharedStore::finished(*second);
    EXPECT_EQ(firstCode, 0) << firstErr.toStdString();
    EXPECT_EQ(secondCode, 0) << secondErr.toStdString();

    const Json listed = store.list();
    EXPECT_EQ(listed.size(), 50U);
    // The entry count alone would also accept 49 different certificates with one stored twice; 50
    // distinct hashes rule that out.
    QSet<std::string> hashes;
    for (const Json &entry : listed)
        hashes.insert(entry["contentHash"].get<std::string>());
    EXPECT_EQ(hashes.size(), 50);
    // One run created them all, the other found each a duplicate.
    EXPECT_EQ(firstOut.count(QStringLiteral("Duplicate of an existing certificate"))
            + secondOut.count(QStringLiteral("Duplicate of an existing certificate")),
        50);
}

TEST(StoreSharing, FourCreatorsLeaveAHashIndexThatAnswersEveryHash)
{
    SharedStore store;
    constexpr int creators = 4;
    constexpr int each = 8;
    // Makes c0-0.json to c3-7.json, 32 files with different recipients: c = 2 and i = 5 gives "P 2
    // 5".
    for (int c = 0; c < creators; ++c) {
        for (int i = 0; i < each; ++i)
            store.write(QStringLiteral("c%1-%2.json").arg(c).arg(i),
                certificateData(QStringLiteral("P %1 %2").arg(c).arg(i)));
    }
    ASSERT_EQ(std::get<0>(store.run({ "list" })), 0);

    // Each creator is a shell loop of separate runs, so that their writes interleave.
    std::vector<std::unique_ptr<QProcess>> loops;
    for (int c = 0; c < creators; ++c) {
        auto loop = std::make_unique<QProcess>();
        // After -c and the script, sh takes the next arguments as $0, $1 and $2: the binary, the
        // documents folder and the input folder. With %1 as 7 and %2 as 2, the loop creates from
        // c2-0.json to c2-7.json. The first failing create ends the loop with exit code 1, which
        // the test sees as the shell's own.
        loop->start(QStringLiteral("/bin/sh"),
            { QStringLiteral("-c"),
                QStringLiteral("for i in $(seq 0 %1); do \"$0\" --documents \"$1\" create --data "
                               "\"$2/c%2-$i.json\" || exit 1; done")
                    .arg(each - 1)
                    .arg(c),
                QStringLiteral(VEXOCERT_BINARY), store.documents(), store.path({}) });
        loops.push_back(std::move(loop));
    }
    QMap<std::string, std::string> created; // hash -> id
    for (const auto &loop : loops) {
        ASSERT_TRUE(loop->waitForFinished(120000));
        EXPECT_EQ(loop->exitCode(), 0) << loop->readAllStandardError().toStdString();
        for (const QByteArray &line : loop->readAllStandardOutput().split('\n')) {
            // Splitting after the final newline leaves an empty last piece, which is not JSON.
            if (line.isEmpty())
                continue;
            const Json reply = Json::parse(line.toStdString());
            created.insert(reply["contentHash"].get<std::string>(), reply["id"].get<std::string>());
        }
    }
    // Keyed by hash, so two replies with the same hash would collapse into one entry and miss the
    // 32.
    ASSERT_EQ(created.size(), creators * each);

    // The index ends with the stamp of the contents folder as it is, so it counts as current...
    QFile index(store.root() + QStringLiteral("/hash-index"));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = index.readAll().split('\n');
    struct stat status { };
    ASSERT_EQ(::lstat(QFile::encodeName(store.root() + QStringLiteral("/contents")).constData(), &status), 0);
    // Built as "= device:inode:seconds.nanoseconds", the nanoseconds without leading zeros. Adding
    // or removing an entry in the folder changes its modification time, so a stamp taken before
    // the last such change would differ.
    const QByteArray stamp = "= " + QByteArray::number(quint64(status.st_dev)) + ':'
        + QByteArray::number(quint64(status.st_ino)) + ':' + QByteArray::number(qint64(status.st_mtim.tv_sec))
        + '.' + QByteArray::number(qint64(status.st_mtim.tv_nsec));
    // The file ends in a newline, so the last piece is empty and the stamp is the one before it;
    // this keeps that index in range.
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.at(lines.size() - 2), stamp);
    // ... and then it must name every certificate under its hash.
    for (auto it = created.cbegin(); it != created.cend(); ++it)
        EXPECT_TRUE(lines.contains(QByteArray("+ ") + it.key().c_str() + ' ' + it.value().c_str()))
            << it.key();
}

// The certificate is already in the store when the four imports of its own export begin, so each
// meets an existing id. All must exit with 0 and leave one entry that still verifies, with no
// staging folder for that id.
TEST(StoreSharing, FourImportersOfTheSameIdAllSucceed)
{
    SharedStore store;
    const QString data = store.write(QStringLiteral("c.json"), certificateData(QStringLiteral("Jane")));
    const QString part = store.write(QStringLiteral("scan.pdf"), QByteArray(200000, 'x'));
    const auto [code, out, err] = store.run({ "create", "--data", data, "--file", part });
    ASSERT_EQ(code, 0) << err.toStdString();
    const QString id = QString::fromStdString(Json::parse(out.toStdString())["id"].get<std::string>());
    const QString archive = store.path(QStringLiteral("c.pcontent"));
    ASSERT_EQ(std::get<0>(store.run({ "export", id, "--out", archive })), 0);

    // All four are started before the first is waited for; waiting inside the loop would run them
    // one after another.
    std::vector<std::unique_ptr<QProcess>> importers;
    for (int i = 0; i < 4; ++i)
        importers.push_back(store.start({ "import", archive }));
    for (const auto &importer : importers) {
        const auto [importCode, importOut, importErr] = SharedStore::finished(*importer);
        EXPECT_EQ(importCode, 0) << importErr.toStdString();
        EXPECT_FALSE(hasRawFileSystemError(importErr)) << importErr.toStdString();
    }
    const Json listed = store.list();
    ASSERT_EQ(listed.size(), 1U);
    EXPECT_EQ(listed[0]["id"], id.toStdString());
    EXPECT_EQ(std::get<0>(store.run({ "verify", id })), 0);
    EXPECT_FALSE(QDir(store.root() + QStringLiteral("/staging/") + id).exists());
}

TEST(StoreSharing, AWriterWaitsForTheLockAndSaysSo)
{
    SharedStore store;
    ASSERT_EQ(std::get<0>(store.run({ "list" })), 0);
    // Another program holds the store for two seconds.
    QProcess holder;
    // With -o the sleep does not inherit the lock's descriptor, so flock alone holds the lock and
    // releases it when it exits after the sleep.
    holder.start(QStringLiteral("flock"),
        { QStringLiteral("-o"), store.root() + QStringLiteral("/store.lock"), QStringLiteral("sleep"),
            QStringLiteral("2") });
    ASSERT_TRUE(holder.waitForStarted());
    // waitForStarted() only says that flock is running; the pause gives it time to take the lock.
    QThread::msleep(200);
    QElapsedTimer timer;
    timer.start();
    const auto [code, out, err] = store.run({ "create", "--data",
        store.write(QStringLiteral("c.json"), certificateData(QStringLiteral("Jane"))) });
    EXPECT_EQ(code, 0) << err.toStdString();
    // About 1800 of the 2000 ms remain when the timer starts, so 1500 proves the wait with some
    // 300 ms to spare.
    EXPECT_GE(timer.elapsed(), 1500);
    EXPECT_TRUE(err.contains(QStringLiteral("Waiting for another program to finish with the store")))
        << err.toStdString();
    EXPECT_TRUE(holder.waitForFinished());
    EXPECT_EQ(store.list().size(), 1U);
}

} // namespace
