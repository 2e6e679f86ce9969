// Batch creation from a CSV file of ROWS new certificates (no files), in process: the file read
// a block at a time and the certificates stored in groups, as `vexocert batch` does, into an
// empty store and into one that already holds ROWS certificates (its duplicate checks go
// through the store's hash index). The reference, measured in the same run on the same file
// system: the same record files written anew one file each, then one sync of the file system.
// Prints each time and the ratios (targets: <= 3 against the reference, <= 1.5 for the full store).
//
//   bench_batch [ROWS] [FOLDER]     ROWS: 10000 (default), 100000, 1000000; FOLDER: $TMPDIR

#include "csv/batch_certificate_creator.h"
#include "csv/certificate_csv_reader.h"
#include "store/atomic_file.h"
#include "store/content_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

using namespace vexo;

namespace {

QString writeCsv(const QString &path, int rows, const char *recipientPrefix)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::exit(1);
    file.write("type,recipient,issuer,description,date,tags,duration,event,location,certificate_id");
    for (int i = 0; i < rows; ++i) {
        file.write(
            QStringLiteral("\r\ncompletion,%1 %2,Institute of Examples,\"Course %3, with distinction\","
                           "15/06/2024,\"online,2024\",3 weeks,Summer School,Campus,C-%2")
                .arg(QLatin1String(recipientPrefix))
                .arg(i)
                .arg(i % 50)
                .toUtf8());
    }
    return path;
}

// Seconds to create the certificates of csv in the store under documents, as the command does.
double batchSeconds(const QString &documents, const QString &csv, qsizetype expected)
{
    ContentService store(documents);
    QDir().mkpath(documents);
    syncFileSystem(documents);
    QElapsedTimer timer;
    timer.start();
    const auto reader = CertificateCsvReader::open(csv, {});
    BatchCertificateCreator creator(store);
    creator.setCaching(false);
    const BatchCreationResult result = creator.processStream(
        [&](Json &row) {
            for (CsvRecord record; reader->next(record);) {
                if (!record.problem) {
                    row = std::move(record.certificate);
                    return true;
                }
            }
            return false;
        },
        reader->reading().certificateCount, {}, {});
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    if (result.failed() || result.created() != expected) {
        std::fprintf(stderr, "the batch created %lld of %lld: %s\n", static_cast<long long>(result.created()),
            static_cast<long long>(expected), qPrintable(result.error));
        std::exit(1);
    }
    return seconds;
}

// Seconds to write the records of a store's contents folder anew into target, one file each,
// and sync them once.
double referenceSeconds(const QString &contentsFolder, const QString &target)
{
    QList<QByteArray> records;
    for (const QString &name : QDir(contentsFolder).entryList({ QStringLiteral("*.json") }, QDir::Files)) {
        QFile file(QDir(contentsFolder).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            std::exit(1);
        records.append(file.readAll());
    }
    QDir().mkpath(target);
    syncFileSystem(target);
    QElapsedTimer timer;
    timer.start();
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QByteArray path = QFile::encodeName(target + QStringLiteral("/%1.json").arg(i));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 || ::write(fd, records[i].constData(), size_t(records[i].size())) != records[i].size()
            || ::close(fd) != 0)
            std::exit(1);
    }
    syncFileSystem(target);
    return double(timer.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The store and the standard trace every step of every creation; that would swamp the figures.
    QLoggingCategory::setFilterRules(QStringLiteral("vexo.*=false"));
    const int rows = argc > 1 ? std::atoi(argv[1]) : 10'000;
    const QString parent = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::tempPath();
    if (rows <= 0) {
        std::fprintf(stderr, "usage: bench_batch [ROWS] [FOLDER]\n");
        return 2;
    }
    QTemporaryDir work(parent + QStringLiteral("/bench_batch-XXXXXX"));
    const QString empty = work.filePath(QStringLiteral("empty"));
    const QString full = work.filePath(QStringLiteral("full"));
    const QString newRows = writeCsv(work.filePath(QStringLiteral("new.csv")), rows, "Recipient");

    const double intoEmpty = batchSeconds(empty, newRows, rows);
    const double reference
        = referenceSeconds(empty + QStringLiteral("/pcontent/contents"), work.filePath("reference"));
    batchSeconds(full, writeCsv(work.filePath(QStringLiteral("stored.csv")), rows, "Stored"), rows);
    ContentService(full).loadContentsWithHash(QString(64, QLatin1Char('0'))); // a current hash index
    const double intoFull = batchSeconds(full, newRows, rows);

    std::printf("batch of %d rows into an empty store: %.2f s; write the same files, then one sync: %.2f s; "
                "ratio %.2f x (target <= 3)\n",
        rows, intoEmpty, reference, intoEmpty / reference);
    std::printf("the same into a store of %d: %.2f s = %.2f x the empty store (target <= 1.5)\n", rows,
        intoFull, intoFull / intoEmpty);
    return 0;
}
