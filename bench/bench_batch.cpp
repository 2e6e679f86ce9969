// Batch creation from a CSV file: 10,000 rows into an empty store and into a store that already
// holds 10,000 certificates, and 1,000 rows into an empty store to show the cost per row is flat.
// Duplicate detection hashes the stored certificates once per run, so the stored ones should add
// one pass over them, not rows x stored hash computations.

#include "csv/batch_certificate_creator.h"
#include "csv/csv_service.h"
#include "recording_reporter.h"
#include "store/content_service.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

using namespace vexo;

namespace {

// Every save syncs its metadata file and folder; on a disk shared with other work those syncs
// swing by orders of magnitude and would drown the figures, so the store lives in memory where
// the machine offers it (/dev/shm) and the figures show the work itself.
std::unique_ptr<QTemporaryDir> documentsDir()
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    if (shm.isDir() && shm.isWritable())
        return std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/bench_batch-XXXXXX"));
    return std::make_unique<QTemporaryDir>();
}

// A filled-in template of count rows, read as the batch screen reads it.
QList<Json> csvRows(int count, const char *recipientPrefix)
{
    QByteArray text = "type,recipient,issuer,description,date,tags,duration,event,location,certificate_id";
    for (int i = 0; i < count; ++i) {
        text += QStringLiteral("\r\ncompletion,%1 %2,Institute of Examples,\"Course %3, with distinction\","
                               "06/15/2024,\"online,2024\",3 weeks,Summer School,Campus,C-%2")
                    .arg(QLatin1String(recipientPrefix))
                    .arg(i)
                    .arg(i % 50)
                    .toUtf8();
    }
    return CSVService().parseCertificateText(text).certificates;
}

void BM_BatchCreate(benchmark::State &state)
{
    const int rows = static_cast<int>(state.range(0));
    const int stored = static_cast<int>(state.range(1));
    const QList<Json> newRows = csvRows(rows, "Recipient");
    for (auto _ : state) {
        state.PauseTiming();
        auto documents = documentsDir();
        if (stored > 0) {
            ContentService filler(documents->path());
            filler.initialize();
            BatchCertificateCreator(filler).processCertificates(csvRows(stored, "Stored"), {});
        }
        // A fresh start over what is on disk, as the window would have it.
        auto store = std::make_unique<ContentService>(documents->path());
        store->initialize();
        state.ResumeTiming();

        const BatchCreationResult result = BatchCertificateCreator(*store).processCertificates(newRows, {});

        state.PauseTiming();
        if (result.failed() || result.created() != rows || store->allContents().size() != rows + stored)
            state.SkipWithError("the batch did not create every row");
        store.reset();
        documents.reset(); // removing 20,000 files is no part of the figure
        state.ResumeTiming();
    }
    state.counters["us_per_row"] = benchmark::Counter(
        rows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BatchCreate)
    ->Args({ 1'000, 0 })
    ->Args({ 10'000, 0 })
    ->Args({ 10'000, 10'000 })
    ->ArgNames({ "rows", "stored" })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Prints what each run measured, then the ratios the targets are stated in.
void printRatios(const vexo::bench::RecordingReporter &times)
{
    const double small = times.time("BM_BatchCreate/rows:1000/stored:0/iterations:1");
    const double empty = times.time("BM_BatchCreate/rows:10000/stored:0/iterations:1");
    const double full = times.time("BM_BatchCreate/rows:10000/stored:10000/iterations:1");
    if (small <= 0 || empty <= 0 || full <= 0)
        return;
    std::printf(
        "batch 10k rows: into an empty store %.0f ms, into 10k stored %.0f ms = %.2f x (target <= 1.5); "
        "1k rows %.0f ms, 10k/1k = %.1f (linear: 10)\n",
        empty, full, full / empty, small, empty / small);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The store and the standard trace every step of every creation; that would swamp the figures.
    QLoggingCategory::setFilterRules(QStringLiteral("vexo.*=false"));
    benchmark::Initialize(&argc, argv);
    vexo::bench::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
