// The content list under load (bench_provider_filter [CERTIFICATES], 100,000 by default): one
// keystroke in the search field over a tenth of them and over all of them (set the query, then
// read the page, the total and the page count, as a list rebuild does), against the plain
// recompute-at-every-read filter as reference; the same keystroke with each sort key active, and
// with the type, issuer and date filters set, against the keystroke in the default order; a
// change of the sort key, until the new order is in place, against sorting the same contents on
// the spot; one create, tag edit or delete while sorted by name, until the order is in place,
// against the same change in creation order and against the full sort by name; the window
// thread's processor time of such a change against the 4 ms budget and against recomputing the
// filter menus over the whole collection; and the start-up with 50,000 stored contents, where
// construction must return long before the load has finished.

#include "content_list.h"
#include "content_provider.h"
#include "models/content_order.h"
#include "models/portable_content.h"
#include "recording_reporter.h"
#include "utils/sha256.h"
#include "utils/uuid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <time.h>

using namespace vexo;

namespace {

const QStringList tagPool { "academic", "online", "2024", "2025", "science", "history", "art", "Music",
    "sports", "honor", "staff", "guest", "remote", "campus", "workshop" };

// A store as a long-used installation leaves it: metadata files of certificates without files.
class GeneratedStore {
public:
    explicit GeneratedStore(int count)
    {
        QDir().mkpath(m_dir.path() + "/pcontent/contents");
        QRandomGenerator random(count);
        for (int i = 0; i < count; ++i) {
            const QString recipient = QStringLiteral("Recipient %1").arg(i);
            Json tags = Json::array();
            for (int t = 0; t < 3; ++t)
                tags.push_back(tagPool.at(random.bounded(tagPool.size())).toStdString());
            PortableContent::Fields fields;
            fields.id = newUuid();
            fields.name = recipient + QStringLiteral(" - 2024-06-15");
            fields.description = QStringLiteral("Completion of course %1 with distinction").arg(i % 500);
            fields.standardName = QStringLiteral("Z5-CERT-HASH");
            fields.standardVersion = QStringLiteral("1.0.0");
            fields.standardData = Json { { "type", "completion" }, { "recipient", recipient.toStdString() },
                { "issuer", "Institute of Examples" }, { "description", fields.description.toStdString() },
                { "date", "2024-06-15" }, { "tags", tags } };
            const QByteArray seed = QByteArray::number(i);
            fields.contentHash = Sha256::hex(seed);
            const qint64 seconds = 1'577'836'800 + random.bounded(150'000'000);
            fields.createdAt = *DateTime::fromIso8601(
                QDateTime::fromSecsSinceEpoch(seconds).toString(Qt::ISODateWithMs).toStdString());
            fields.updatedAt = fields.createdAt;
            fields.rps = i % 7 == 0 ? 1 : 0;
            QFile file(m_dir.path() + "/pcontent/contents/" + fields.id + ".json");
            file.open(QIODevice::WriteOnly);
            file.write(QByteArray::fromStdString(PortableContent(std::move(fields)).toJsonText()));
        }
    }
    QString documentsDir() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

std::unique_ptr<ContentProvider> loaded(const QString &documentsDir)
{
    auto provider = std::make_unique<ContentProvider>(documentsDir);
    while (provider->isLoading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return provider;
}

// One loaded provider and its list per collection size, made once and dropped before the
// application ends.
struct LoadedList {
    std::unique_ptr<GeneratedStore> store;
    std::unique_ptr<ContentProvider> provider;
    std::unique_ptr<ContentList> list;
};
std::map<int, LoadedList> loadedLists;

LoadedList &listWith(int count)
{
    LoadedList &entry = loadedLists[count];
    if (!entry.provider) {
        entry.store = std::make_unique<GeneratedStore>(count);
        entry.provider = loaded(entry.store->documentsDir());
        entry.list = std::make_unique<ContentList>(*entry.provider);
    }
    return entry;
}

// What a list view reads after a change: every row of the page.
void readPage(const ContentPageModel &pages)
{
    for (int row = 0; row < pages.rowCount(); ++row)
        benchmark::DoNotOptimize(pages.index(row, 0).data(ContentListModel::ContentRole));
}

// Two queries typed in turn: a name being typed, text that no field holds (every field scanned),
// or the start of a certificate hash, a few of which hold it at an even and at an odd length.
const QString typedQueries[3][2]
    = { { "recipient 12", "recipient 123" }, { "zqx", "zqxj" }, { "5a3f", "5a3f0" } };
const char *const queryNames[3] = { "a name", "no match", "hex" };

void BM_Keystroke(benchmark::State &state)
{
    ContentList &list = *listWith(static_cast<int>(state.range(0))).list;
    const auto &queries = typedQueries[state.range(1)];
    int turn = 0;
    for (auto _ : state) {
        list.filter.setSearchText(queries[turn++ % 2]); // the filter and page models reset
        readPage(list.pages);
        benchmark::DoNotOptimize(list.filter.count());
        benchmark::DoNotOptimize(list.pages.pageCount());
    }
    state.counters["shown"] = static_cast<double>(list.filter.count());
}

// Reference: the view recomputed at every read, lower-casing each field on the way, for each of
// the three reads a rebuild makes.
void BM_KeystrokeRecomputedAtEachRead(benchmark::State &state)
{
    const QList<PortableContent> collection
        = listWith(static_cast<int>(state.range(0))).provider->collection().contents();
    const auto &queries = typedQueries[state.range(1)];
    int turn = 0;
    const auto filtered = [&collection](const QString &query) {
        const QString lower = query.toLower();
        QList<PortableContent> kept;
        for (const PortableContent &content : collection) {
            if (content.name().toLower().contains(lower) || content.contentHash().toLower().contains(lower)
                || content.standardName().toLower().contains(lower)
                || content.description().toLower().contains(lower))
                kept.append(content);
        }
        std::stable_sort(kept.begin(), kept.end(),
            [](const PortableContent &a, const PortableContent &b) { return a.createdAt() > b.createdAt(); });
        return kept;
    };
    for (auto _ : state) {
        const QString &query = queries[turn++ % 2];
        benchmark::DoNotOptimize(filtered(query).mid(0, 20));
        benchmark::DoNotOptimize(filtered(query).size());
        benchmark::DoNotOptimize(filtered(query).size() / 20);
    }
}

// With the type and date range set, all of which every certificate passes: a name being typed
// in the search (issuer set too), or the issuer being typed, which every certificate holds, so that
// each one is tested against them all and all are shown. Reference for the latter: the standard
// chosen and unchosen without them, which shows every certificate as well.
void BM_KeystrokeWithCertificateFilters(benchmark::State &state)
{
    ContentList &list = *listWith(static_cast<int>(state.range(0))).list;
    const int typed = static_cast<int>(state.range(1));
    if (typed == 2) {
        const QString standards[2] = { "Z5-CERT-HASH", "" };
        int turn = 0;
        for (auto _ : state) {
            list.filter.setStandard(standards[turn++ % 2]);
            readPage(list.pages);
            benchmark::DoNotOptimize(list.filter.count());
            benchmark::DoNotOptimize(list.pages.pageCount());
        }
        list.filter.clear();
        return;
    }
    const bool typingIssuer = typed == 1;
    list.filter.setCertificateType(QStringLiteral("Completion"));
    list.filter.setDateFrom(QStringLiteral("2024-01-01"));
    list.filter.setDateTo(QStringLiteral("2024-12-31"));
    list.filter.setIssuer(QStringLiteral("examples"));
    const QString issuers[2] = { "institute of", "institute of e" };
    const auto &queries = typedQueries[0];
    int turn = 0;
    for (auto _ : state) {
        if (typingIssuer)
            list.filter.setIssuer(issuers[turn++ % 2]);
        else
            list.filter.setSearchText(queries[turn++ % 2]);
        readPage(list.pages);
        benchmark::DoNotOptimize(list.filter.count());
        benchmark::DoNotOptimize(list.pages.pageCount());
    }
    state.counters["shown"] = static_cast<double>(list.filter.count());
    list.filter.clear();
}

const QString sortKeys[] = { "created", "name", "date", "recipient" };

// Sorts the list by that key and waits until the order is in place.
void sortBy(ContentList &list, const QString &key)
{
    list.filter.setSortKey(key);
    while (list.filter.isSorting())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// A name being typed while the list is sorted by a key: the accepted rows are picked out of the
// kept order, never sorted again.
void BM_KeystrokeSorted(benchmark::State &state)
{
    ContentList &list = *listWith(static_cast<int>(state.range(0))).list;
    sortBy(list, sortKeys[state.range(1)]);
    const auto &queries = typedQueries[0];
    int turn = 0;
    for (auto _ : state) {
        list.filter.setSearchText(queries[turn++ % 2]);
        readPage(list.pages);
        benchmark::DoNotOptimize(list.filter.count());
        benchmark::DoNotOptimize(list.pages.pageCount());
    }
    list.filter.setSearchText({});
    sortBy(list, sortKeys[0]);
}

// From the choice of a key until its order is in place; ui_ms is what of it the window's thread
// spends (the setter's return), the rest runs on a pool thread.
void BM_SortKeyChange(benchmark::State &state)
{
    ContentList &list = *listWith(static_cast<int>(state.range(0))).list;
    const QString &key = sortKeys[state.range(1)];
    double uiMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        sortBy(list, sortKeys[0]);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        list.filter.setSortKey(key);
        uiMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        while (list.filter.isSorting())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        readPage(list.pages);
    }
    state.counters["ui_ms"] = uiMs;
}

// Reference: the same order computed on the spot, as a window sorting on its own thread would.
void BM_SortOnTheSpot(benchmark::State &state)
{
    const QList<PortableContent> contents
        = listWith(static_cast<int>(state.range(0))).provider->collection().contents();
    const ContentSortKey key = *contentSortKeyFromName(sortKeys[state.range(1)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(sortedPositions(contents, key, defaultSortOrder(key), QLocale()));
}

const char *const changeNames[] = { "create", "tag edit", "delete" };
// Enough changes that one that waits behind the store following the previous ones does not stand
// for them all.
constexpr int changeIterations = 50;

// The processor time the calling thread has used: the window's own work, without the waits for
// the store and pool threads.
double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// One certificate created, the tags of one edited, or one deleted, while the list is sorted by a key: from
// the call until the store has it and the list's order is in place again. A tag edit changes the
// list before the call returns; ui_ms is that part, spent on the window's thread. ui_cpu_ms is
// all the processor time the window's thread spends on the change.
void BM_ChangeWhileSorted(benchmark::State &state)
{
    LoadedList &loaded = listWith(static_cast<int>(state.range(0)));
    ContentList &list = *loaded.list;
    ContentProvider &provider = *loaded.provider;
    sortBy(list, sortKeys[state.range(1)]);
    const int change = static_cast<int>(state.range(2));
    int turn = 0;
    double uiMs = 0;
    double uiCpuMs = 0;
    for (auto _ : state) {
        ++turn;
        const double cpuStart = threadCpuMs();
        if (change == 0) {
            const QString recipient = QStringLiteral("Recipient new %1").arg(turn);
            provider.createContent(recipient, {},
                Json { { "type", "completion" }, { "recipient", recipient.toStdString() },
                    { "issuer", "Institute of Examples" }, { "description", "Course" },
                    { "date", "2024-06-15" } });
        } else if (change == 2) {
            provider.deleteContent(provider.collection().at((turn * 7919) % provider.contentCount()).id());
        } else {
            const PortableContent &edited = provider.collection().at((turn * 7919) % provider.contentCount());
            const auto start = std::chrono::steady_clock::now();
            provider.updateContentTags(edited.id(), { tagPool.at(turn % tagPool.size()) });
            uiMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                        .count();
        }
        while (provider.isLoading() || list.filter.isSorting())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        readPage(list.pages);
        uiCpuMs += threadCpuMs() - cpuStart;
    }
    if (change == 1)
        state.counters["ui_ms"] = uiMs / static_cast<double>(state.iterations());
    state.counters["ui_cpu_ms"] = uiCpuMs / static_cast<double>(state.iterations());
    sortBy(list, sortKeys[0]);
}

// Reference: the filter menus (sorted distinct tags and standards) computed over the whole
// collection, as a change once did on the window's thread to learn whether they had changed.
void BM_FilterMenusRecomputed(benchmark::State &state)
{
    const ContentCollection &collection = listWith(static_cast<int>(state.range(0))).provider->collection();
    const auto sortedDistinct = [](const QSet<QString> &values) {
        QStringList list(values.begin(), values.end());
        std::sort(list.begin(), list.end());
        return list;
    };
    for (auto _ : state) {
        QSet<QString> tags;
        QSet<QString> standards;
        for (qsizetype position = 0; position < collection.size(); ++position) {
            for (const QString &tag : collection.tagsAt(position))
                tags.insert(tag);
            standards.insert(collection.at(position).standardName());
        }
        benchmark::DoNotOptimize(sortedDistinct(tags));
        benchmark::DoNotOptimize(sortedDistinct(standards));
    }
}

// Construction against the whole start-up load, 50,000 stored contents.
void BM_StartUp(benchmark::State &state)
{
    static GeneratedStore store(static_cast<int>(state.range(0)));
    double constructionMs = 0;
    double loadMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto provider = std::make_unique<ContentProvider>(store.documentsDir());
        const auto constructed = std::chrono::steady_clock::now();
        while (provider->isLoading())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const auto done = std::chrono::steady_clock::now();
        if (provider->contentCount() != state.range(0))
            state.SkipWithError("not every content loaded");
        constructionMs = std::chrono::duration<double, std::milli>(constructed - start).count();
        loadMs = std::chrono::duration<double, std::milli>(done - start).count();
    }
    state.counters["construct_ms"] = constructionMs;
    state.counters["load_ms"] = loadMs;
    state.counters["load_per_construct"] = loadMs / constructionMs;
}

// Registered once the number of certificates is known: the large collection, and a tenth of it
// for the keystroke's growth.
void registerBenchmarks(int large)
{
    benchmark::RegisterBenchmark("BM_Keystroke", BM_Keystroke)
        ->ArgsProduct({ { large / 10, large }, { 0, 1, 2 } })
        ->ArgNames({ "contents", "query" })
        ->Unit(benchmark::kMillisecond);

    benchmark::RegisterBenchmark("BM_KeystrokeRecomputedAtEachRead", BM_KeystrokeRecomputedAtEachRead)
        ->ArgsProduct({ { large }, { 0, 1, 2 } })
        ->ArgNames({ "contents", "query" })
        ->Unit(benchmark::kMillisecond);

    benchmark::RegisterBenchmark("BM_KeystrokeWithCertificateFilters", BM_KeystrokeWithCertificateFilters)
        ->ArgsProduct({ { large }, { 0, 1, 2 } })
        ->ArgNames({ "contents", "typed" })
        ->Unit(benchmark::kMillisecond);

    benchmark::RegisterBenchmark("BM_KeystrokeSorted", BM_KeystrokeSorted)
        ->ArgsProduct({ { large }, { 0, 1, 2, 3 } })
        ->ArgNames({ "contents", "key" })
        ->Unit(benchmark::kMillisecond);

    benchmark::RegisterBenchmark("BM_SortKeyChange", BM_SortKeyChange)
        ->ArgsProduct({ { large }, { 1, 2, 3 } })
        ->ArgNames({ "contents", "key" })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();

    benchmark::RegisterBenchmark("BM_SortOnTheSpot", BM_SortOnTheSpot)
        ->ArgsProduct({ { large }, { 1, 2, 3 } })
        ->ArgNames({ "contents", "key" })
        ->Unit(benchmark::kMillisecond);

    benchmark::RegisterBenchmark("BM_ChangeWhileSorted", BM_ChangeWhileSorted)
        ->ArgsProduct({ { large }, { 0, 1 }, { 0, 1, 2 } })
        ->ArgNames({ "contents", "key", "change" })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(changeIterations)
        ->UseRealTime();

    benchmark::RegisterBenchmark("BM_FilterMenusRecomputed", BM_FilterMenusRecomputed)
        ->Arg(large)
        ->ArgName("contents")
        ->Unit(benchmark::kMillisecond);

    benchmark::RegisterBenchmark("BM_StartUp", BM_StartUp)
        ->Arg(50'000)
        ->ArgName("stored")
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

// The machine's load average as /proc/loadavg gives it: other work running beside the figures.
std::string loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readLine().toStdString() : std::string("unknown\n");
}

// Prints what each run measured, then the ratios the targets are stated in.
void printRatios(const vexo::bench::RecordingReporter &times, int large)
{
    // With --benchmark_repetitions, the median of the repetitions.
    const auto timeOf = [&times](const std::string &name) {
        const double median = times.time(name + "_median");
        return median > 0 ? median : times.time(name);
    };
    const auto counterOf = [&times](const std::string &name, const std::string &counter) {
        const double median = times.counter(name + "_median", counter);
        return median > 0 ? median : times.counter(name, counter);
    };
    const std::string n = std::to_string(large);
    const std::string tenth = std::to_string(large / 10);
    const std::string label = large % 1'000'000 == 0 ? std::to_string(large / 1'000'000) + "M"
        : large % 1000 == 0                          ? std::to_string(large / 1000) + "k"
                                                     : n;
    const char *const at = label.c_str();
    for (int query = 0; query < 3; ++query) {
        const std::string mode = std::to_string(query);
        const double small = timeOf("BM_Keystroke/contents:" + tenth + "/query:" + mode); // ms
        const double whole = timeOf("BM_Keystroke/contents:" + n + "/query:" + mode);
        const double reference = timeOf("BM_KeystrokeRecomputedAtEachRead/contents:" + n + "/query:" + mode);
        if (small <= 0 || whole <= 0)
            continue;
        std::printf("keystroke (%s): %s %.2f ms = %.2f x the 16 ms frame; %s/a tenth = %.1f (linear: 10)",
            queryNames[query], at, whole, whole / 16.0, at, whole / small);
        if (reference > 0)
            std::printf(
                "; recompute-at-each-read reference %.1f ms = %.1f x slower", reference, reference / whole);
        std::printf("\n");
    }
    const double unsorted = timeOf("BM_Keystroke/contents:" + n + "/query:0");
    const char *const typed[] = { "search keystroke", "issuer keystroke (all shown)" };
    const double allShown = timeOf("BM_KeystrokeWithCertificateFilters/contents:" + n + "/typed:2");
    for (int mode = 0; mode < 2; ++mode) {
        const double filtered
            = timeOf("BM_KeystrokeWithCertificateFilters/contents:" + n + "/typed:" + std::to_string(mode));
        if (filtered > 0 && unsorted > 0)
            std::printf(
                "%s with type, issuer and dates set: %s %.2f ms = %.2f x the 16 ms frame = %.2f x the "
                "search keystroke without them (%.2f ms)\n",
                typed[mode], at, filtered, filtered / 16.0, filtered / unsorted, unsorted);
    }
    const double issuerTyped = timeOf("BM_KeystrokeWithCertificateFilters/contents:" + n + "/typed:1");
    if (issuerTyped > 0 && allShown > 0)
        std::printf(
            "issuer keystroke (all shown): %.2f x a standard change that shows them all without the new "
            "filters (%.2f ms)\n",
            issuerTyped / allShown, allShown);
    for (int key = 0; key < 4; ++key) {
        const std::string args = "/contents:" + n + "/key:" + std::to_string(key);
        const double keystroke = timeOf("BM_KeystrokeSorted" + args);
        if (keystroke > 0 && unsorted > 0)
            std::printf("keystroke sorted by %s: %s %.2f ms = %.2f x the keystroke in the default order "
                        "(%.2f ms)\n",
                sortKeys[key].toUtf8().constData(), at, keystroke, keystroke / unsorted, unsorted);
        const double change = timeOf("BM_SortKeyChange" + args + "/real_time");
        const double onTheSpot = timeOf("BM_SortOnTheSpot" + args);
        if (change > 0 && onTheSpot > 0)
            std::printf(
                "sort key change to %s: %s %.0f ms until in place = %.2f x sorting on the spot (%.0f ms)\n",
                sortKeys[key].toUtf8().constData(), at, change, change / onTheSpot, onTheSpot);
    }
    const double resort = timeOf("BM_SortOnTheSpot/contents:" + n + "/key:1");
    for (int change = 0; change < 3; ++change) {
        const std::string args = "/change:" + std::to_string(change)
            + "/iterations:" + std::to_string(changeIterations) + "/real_time";
        const double byName = timeOf("BM_ChangeWhileSorted/contents:" + n + "/key:1" + args);
        const double byCreation = timeOf("BM_ChangeWhileSorted/contents:" + n + "/key:0" + args);
        if (byName <= 0 || byCreation <= 0)
            continue;
        std::printf("%s at %s sorted by name: %.2f ms until in place = %.2f x the same sorted by creation "
                    "time (%.2f ms)",
            changeNames[change], at, byName, byName / byCreation, byCreation);
        if (resort > 0)
            std::printf("; a full sort by name %.0f ms", resort);
        std::printf("\n");
    }
    const double menus = timeOf("BM_FilterMenusRecomputed/contents:" + n);
    for (int change = 0; change < 3; ++change) {
        for (int key = 0; key < 2; ++key) {
            const std::string name = "BM_ChangeWhileSorted/contents:" + n + "/key:" + std::to_string(key)
                + "/change:" + std::to_string(change) + "/iterations:" + std::to_string(changeIterations)
                + "/real_time";
            const double cpu = counterOf(name, "ui_cpu_ms");
            if (cpu <= 0 || menus <= 0)
                continue;
            std::printf(
                "%s at %s sorted by %s: %.2f ms of the window thread's processor time = %.2f x the 4 "
                "ms budget = %.2f x recomputing the filter menus over the whole collection (%.2f ms)\n",
                changeNames[change], at, sortKeys[key].toUtf8().constData(), cpu, cpu / 4.0, cpu / menus,
                menus);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The store traces every content it loads; hundreds of thousands of lines would swamp the figures.
    QLoggingCategory::setFilterRules(QStringLiteral("vexo.*=false"));
    benchmark::Initialize(&argc, argv);
    // What is left once the benchmark's own flags are taken: the number of certificates.
    const int large = argc > 1 ? std::atoi(argv[1]) : 100'000;
    if (large < 10) {
        std::fprintf(stderr, "usage: %s [CERTIFICATES, default 100000] [--benchmark_...]\n", argv[0]);
        return 2;
    }
    registerBenchmarks(large);
    vexo::bench::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("load average %s", loadAverage().c_str());
    printRatios(reporter, large);
    loadedLists.clear();
    benchmark::Shutdown();
    return 0;
}
