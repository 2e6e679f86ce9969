// The start-up load of the store, which hashes every stored file.
//
// 1. 2,000 contents with one 256 KiB file each: the load against `openssl dgst -sha256` over the
//    same files in the same run (the hashing floor), and the load's peak memory against the
//    largest file and the sum of the files.
// 2. 50,000 contents without files: load time per content and memory per cached content.
//
//   bench_store_load [--contents N] [--file-kib K] [--small N] [--runs R]   (--contents 0: only 2.)
// 3. With --deletes N K: deleting K certificates spread over a store of N (and of N/10), one
//    delete at a time as the window's multiple selection does; the time per delete should not
//    grow with the store.
//
//   bench_store_load --generate DOCUMENTS N    (only writes a store of N contents without files)
//   bench_store_load --deletes N K
//
// Figures are the fastest of R runs (median beside it); the files are in the page cache for
// both sides, so the ratio compares the work, not the disk. On a machine shared with other work
// the wall times swing; the CPU time (user + system) beside them does not.

#include "standards/z5_certificate_standard.h"
#include "store/content_service.h"
#include "utils/uuid.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace vexo;

namespace {

struct Options {
    int contents = 2000;
    int fileKib = 256;
    int smallContents = 50000;
    int runs = 5;
};

std::unique_ptr<QTemporaryDir> workDir()
{
    // Memory-backed where the machine offers it: the figures are about the work, not the disk.
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    if (shm.isDir() && shm.isWritable())
        return std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/bench_store_load-XXXXXX"));
    return std::make_unique<QTemporaryDir>();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A store as the application leaves it: metadata, stored file and backup per content. Gives the
// stored files' paths.
QStringList generateStore(const QString &documents, int count, qsizetype fileSize)
{
    const QString root = documents + QStringLiteral("/pcontent");
    QDir().mkpath(root + QStringLiteral("/contents"));
    const Z5CertificateStandard standard;
    QByteArray bytes(fileSize, Qt::Uninitialized);
    QStringList storedFiles;
    for (int i = 0; i < count; ++i) {
        PortableContent::Fields fields;
        fields.id = newUuid();
        fields.name = QStringLiteral("Recipient %1 - 2024-06-15").arg(i);
        fields.description = QStringLiteral("Course %1, with distinction").arg(i % 50);
        fields.standardName = Z5CertificateStandard::standardName;
        fields.standardVersion = QStringLiteral("1.0.0");
        fields.standardData = standard.validateData(Json { { "type", "completion" },
            { "recipient", "Recipient " + std::to_string(i) }, { "issuer", "Institute of Examples" },
            { "description", "Course, with distinction" }, { "date", "2024-06-15" },
            { "certificate_id", "C-" + std::to_string(i) }, { "tags", "online, 2024" } });
        fields.contentHash = standard.computeHash(fields.standardData);
        fields.createdAt = fields.updatedAt = DateTime::currentLocal();
        const QString files = root + QStringLiteral("/files/") + fields.id;
        const QString backup = root + QStringLiteral("/backup/") + fields.id;
        QDir().mkpath(files);
        QDir().mkpath(backup);
        if (fileSize > 0) {
            QRandomGenerator::global()->fillRange(
                reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
            const ContentPart part(newUuid(), newUuid() + QStringLiteral(".pdf"),
                ContentService::computeHash(bytes), QStringLiteral("application/octet-stream"), bytes.size());
            fields.parts = { part };
            writeFile(files + '/' + part.id(), bytes);
            writeFile(backup + '/' + part.id(), bytes);
            storedFiles << files + '/' + part.id();
        }
        const PortableContent content(std::move(fields));
        writeFile(root + QStringLiteral("/contents/") + content.id() + QStringLiteral(".json"),
            QByteArray::fromStdString(content.toJsonText()));
    }
    return storedFiles;
}

struct Timing {
    double fastest;
    double median;
    double cpuFastest; // user + system seconds, of this process and of the children it waited for
};

double cpuSeconds()
{
    double total = 0;
    for (const int who : { RUSAGE_SELF, RUSAGE_CHILDREN }) {
        rusage usage {};
        getrusage(who, &usage);
        for (const timeval &t : { usage.ru_utime, usage.ru_stime })
            total += static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    }
    return total;
}

template <typename Run> Timing timeRuns(int runs, Run run)
{
    std::vector<double> seconds;
    double cpuFastest = 1e300;
    for (int i = 0; i < runs; ++i) {
        const double cpuBefore = cpuSeconds();
        QElapsedTimer timer;
        timer.start();
        run();
        seconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        cpuFastest = std::min(cpuFastest, cpuSeconds() - cpuBefore);
    }
    std::sort(seconds.begin(), seconds.end());
    return { seconds.front(), seconds[seconds.size() / 2], cpuFastest };
}

// The trace lines are formatted as always and then dropped, as a console nobody reads would.
qsizetype traceLines = 0;
void countTrace(QtMsgType, const QMessageLogContext &, const QString &)
{
    ++traceLines;
}

qint64 statusKib(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Linux lets a process reset its peak resident size.
bool resetPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

std::size_t heapInUse()
{
    malloc_trim(0);
    return mallinfo2().uordblks;
}

void loadWithFiles(const Options &options)
{
    const auto dir = workDir();
    const qsizetype fileSize = qsizetype(options.fileKib) * 1024;
    std::printf("Generating %d contents with one %d KiB file each in %s ...\n", options.contents,
        options.fileKib, qPrintable(dir->path()));
    const QStringList files = generateStore(dir->path(), options.contents, fileSize);
    const double totalMib = static_cast<double>(fileSize) * options.contents / (1024.0 * 1024.0);

    const Timing floor = timeRuns(options.runs, [&files] {
        QProcess openssl;
        openssl.setStandardOutputFile(QProcess::nullDevice());
        openssl.start(QStringLiteral("openssl"),
            QStringList { QStringLiteral("dgst"), QStringLiteral("-sha256") } + files);
        if (!openssl.waitForFinished(-1) || openssl.exitCode() != 0)
            qFatal("openssl dgst failed; is openssl installed?");
    });

    qsizetype loaded = 0;
    traceLines = 0;
    const Timing load = timeRuns(options.runs, [&] {
        ContentService store(dir->path());
        store.initialize();
        loaded = store.allContents().size();
    });

    // Peak memory in a fresh process, so that nothing freed by the runs above hides it.
    QProcess peakRun;
    peakRun.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--peak-of"), dir->path() });
    peakRun.waitForFinished(-1);
    const QList<QByteArray> peak = peakRun.readAllStandardOutput().trimmed().split(' ');

    std::printf(
        "\nStart-up load, %d contents x %d KiB (%.0f MiB hashed), %lld cached, %lld trace lines per load\n",
        options.contents, options.fileKib, totalMib, static_cast<long long>(loaded),
        static_cast<long long>(traceLines / options.runs));
    std::printf("  openssl dgst -sha256 (floor) %8.3f s  (median %.3f s)  %6.0f MiB/s  cpu %.3f s\n",
        floor.fastest, floor.median, totalMib / floor.fastest, floor.cpuFastest);
    std::printf("  store load                   %8.3f s  (median %.3f s)  %6.0f MiB/s  cpu %.3f s\n",
        load.fastest, load.median, totalMib / load.fastest, load.cpuFastest);
    std::printf("  ratio load / floor           %8.2f    (median %.2f, cpu %.2f; target <= 1.30)\n",
        load.fastest / floor.fastest, load.median / floor.median, load.cpuFastest / floor.cpuFastest);
    if (peak.size() == 3) {
        const double peakKib = peak[1].toDouble() - peak[0].toDouble();
        const double cacheKib = peak[2].toDouble() / 1024;
        std::printf(
            "  peak memory of a load        %8.0f KiB above the process before it (cache %.0f KiB, the rest "
            "%.0f KiB); largest file %d KiB, sum of files %.0f KiB\n",
            peakKib, cacheKib, peakKib - cacheKib, options.fileKib, totalMib * 1024);
    }
}

// Run in a child process: resident size before a load, its peak during the load, and the heap
// the cache keeps afterwards.
int reportPeakOfLoad(const QString &documents)
{
    qInstallMessageHandler(countTrace);
    {
        // Page in the code of a load first: its pages count as resident but are no memory a
        // larger store would need more of.
        const auto warmUp = workDir();
        generateStore(warmUp->path(), 1, 4096);
        ContentService(warmUp->path()).initialize();
    }
    const std::size_t heapBefore = heapInUse();
    const qint64 before = statusKib("VmRSS:");
    if (!resetPeakMemory())
        return 1;
    ContentService store(documents);
    store.initialize();
    const qint64 peak = statusKib("VmHWM:");
    std::printf("%lld %lld %zu\n", static_cast<long long>(before), static_cast<long long>(peak),
        heapInUse() - heapBefore);
    return 0;
}

void loadWithoutFiles(const Options &options)
{
    const auto dir = workDir();
    std::printf("\nGenerating %d contents without files ...\n", options.smallContents);
    generateStore(dir->path(), options.smallContents, 0);
    const qint64 metadataBytes = QFileInfo(
        QDir(dir->path() + QStringLiteral("/pcontent/contents")).entryInfoList(QDir::Files).first())
                                     .size();

    // The floor: reading and hashing every metadata file, single-threaded. The names go to
    // openssl through xargs in as few runs as the command line allows.
    const QString contentsFolder = dir->path() + QStringLiteral("/pcontent/contents");
    const QStringList names = QDir(contentsFolder).entryList(QDir::Files);
    const QByteArray nameList = names.join(QLatin1Char('\0')).toUtf8();
    const Timing floor = timeRuns(std::max(1, options.runs / 2), [&] {
        QProcess xargs;
        xargs.setWorkingDirectory(contentsFolder);
        xargs.setStandardOutputFile(QProcess::nullDevice());
        xargs.start(QStringLiteral("xargs"),
            { QStringLiteral("-0"), QStringLiteral("-s"), QStringLiteral("1900000"),
                QStringLiteral("openssl"), QStringLiteral("dgst"), QStringLiteral("-sha256") });
        xargs.write(nameList);
        xargs.closeWriteChannel();
        if (!xargs.waitForFinished(-1) || xargs.exitCode() != 0)
            qFatal("xargs openssl dgst failed; is openssl installed?");
    });
    const Timing load = timeRuns(std::max(1, options.runs / 2), [&] {
        ContentService store(dir->path());
        store.initialize();
    });

    const std::size_t heapBefore = heapInUse();
    ContentService store(dir->path());
    store.initialize();
    const std::size_t heapAfter = heapInUse();
    const qsizetype cached = store.allContents().size();
    const double perContent = static_cast<double>(heapAfter - heapBefore) / static_cast<double>(cached);

    std::printf("Start-up load, %d contents without files, %lld cached\n", options.smallContents,
        static_cast<long long>(cached));
    std::printf("  openssl dgst -sha256 (floor) %8.3f s  (median %.3f s)  %6.1f us per content  cpu %.3f s\n",
        floor.fastest, floor.median, floor.fastest * 1e6 / options.smallContents, floor.cpuFastest);
    std::printf("  store load                   %8.3f s  (median %.3f s)  %6.1f us per content  cpu %.3f s\n",
        load.fastest, load.median, load.fastest * 1e6 / options.smallContents, load.cpuFastest);
    std::printf("  ratio load / floor           %8.2f    (median %.2f; target <= 1.30)\n",
        load.fastest / floor.fastest, load.median / floor.median);
    std::printf("  memory per cached content    %8.0f bytes  (%.2fx its %lld-byte metadata file)\n",
        perContent, perContent / static_cast<double>(metadataBytes), static_cast<long long>(metadataBytes));
}

// Seconds per delete of k certificates spread evenly over a loaded store of n.
double secondsPerDelete(int n, int k)
{
    const auto dir = workDir();
    generateStore(dir->path(), n, 0);
    ContentService store(dir->path());
    store.initialize();
    const QList<PortableContent> all = store.allContents();
    QStringList ids;
    for (int i = 0; i < k; ++i)
        ids << all.at(static_cast<qsizetype>(i) * all.size() / k).id();
    QElapsedTimer timer;
    timer.start();
    for (const QString &id : ids)
        store.deleteContent(id);
    return static_cast<double>(timer.nsecsElapsed()) / 1e9 / k;
}

void deletes(int n, int k)
{
    const double small = secondsPerDelete(n / 10, k);
    const double large = secondsPerDelete(n, k);
    std::printf("Deleting %d certificates one by one\n", k);
    std::printf("  from %7d (reference)       %8.3f ms per delete\n", n / 10, small * 1e3);
    std::printf("  from %7d                   %8.3f ms per delete, %.3f s for all %d\n", n, large * 1e3,
        large * k, k);
    std::printf(
        "  ratio                        %8.2f    (target: about 1, the store's size does not count)\n",
        large / small);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Options options;
    const QStringList arguments = app.arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--peak-of"))
        return reportPeakOfLoad(arguments[2]);
    if (arguments.size() == 4 && arguments[1] == QLatin1String("--generate")) {
        QLoggingCategory::setFilterRules(QStringLiteral("vexo.standard=false"));
        generateStore(arguments[2], arguments[3].toInt(), 0);
        return 0;
    }
    if (arguments.size() == 4 && arguments[1] == QLatin1String("--deletes")) {
        QLoggingCategory::setFilterRules(QStringLiteral("vexo.*=false"));
        deletes(arguments[2].toInt(), arguments[3].toInt());
        return 0;
    }
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        const int value = arguments[i + 1].toInt();
        if (arguments[i] == QLatin1String("--contents"))
            options.contents = value;
        else if (arguments[i] == QLatin1String("--file-kib"))
            options.fileKib = value;
        else if (arguments[i] == QLatin1String("--small"))
            options.smallContents = value;
        else if (arguments[i] == QLatin1String("--runs"))
            options.runs = std::max(1, value);
    }
    // Generation runs the certificate standard, whose trace is no part of the figures.
    QLoggingCategory::setFilterRules(QStringLiteral("vexo.standard=false"));
    qInstallMessageHandler(countTrace);

    if (options.contents > 0)
        loadWithFiles(options);
    loadWithoutFiles(options);
    return 0;
}
