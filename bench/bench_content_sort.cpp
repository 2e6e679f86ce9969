// usage: bench_content_sort [COUNT] [--benchmark_...]
//
// Ordering COUNT certificates (100,000 unless given) as the list does when the user picks a
// sort: by name and by recipient through the language's collation (one collation key per
// certificate), by certificate date and by creation time; against a sort that asks the collator
// at every comparison and a plain code-unit sort, both measured in the same run. Also one
// certificate placed into the order of the others, as after a create, against the whole sort.

#include "models/content_order.h"
#include "recording_reporter.h"

#include <QCollator>
#include <QCoreApplication>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace vexo;

namespace {

const QStringList givenNames { "Ayşe", "Çağla", "İbrahim", "Işıl", "Ömer", "Şule", "Zeynep", "Emre", "أحمد",
    "إبراهيم", "ياسر", "زينب", "Jane", "Émile", "Omar", "Ünal" };
const QStringList familyNames { "Yılmaz", "Öztürk", "Şahin", "Çelik", "Kaya", "الحسن", "العلي", "Doe",
    "Smith", "Ğökçe", "Aydın", "Nasser" };

int certificateCount = 100'000;

const QList<PortableContent> &certificates()
{
    static const QList<PortableContent> contents = [] {
        QList<PortableContent> list;
        QRandomGenerator random(100'000);
        for (int i = 0; i < certificateCount; ++i) {
            const QString recipient = givenNames.at(random.bounded(givenNames.size())) + QLatin1Char(' ')
                + familyNames.at(random.bounded(familyNames.size()));
            const QString date = QDate(2000, 1, 1).addDays(random.bounded(9000)).toString(Qt::ISODate);
            PortableContent::Fields fields;
            fields.id = QString::number(i);
            fields.name = recipient + QStringLiteral(" - ") + date;
            fields.standardData
                = Json { { "recipient", recipient.toStdString() }, { "date", date.toStdString() } };
            fields.createdAt = *DateTime::fromIso8601(
                QDateTime::fromSecsSinceEpoch(1'577'836'800 + random.bounded(150'000'000))
                    .toString(Qt::ISODateWithMs)
                    .toStdString());
            list.append(PortableContent(std::move(fields)));
        }
        return list;
    }();
    return contents;
}

void BM_Sort(benchmark::State &state)
{
    const auto key = static_cast<ContentSortKey>(state.range(0));
    const QLocale turkish(QStringLiteral("tr_TR"));
    for (auto _ : state)
        benchmark::DoNotOptimize(sortedPositions(certificates(), key, defaultSortOrder(key), turkish));
}
BENCHMARK(BM_Sort)
    ->ArgsProduct({ { int(ContentSortKey::Created), int(ContentSortKey::Name), int(ContentSortKey::Date),
        int(ContentSortKey::Recipient) } })
    ->ArgName("key")
    ->Unit(benchmark::kMillisecond);

// One certificate put into the kept order of the others by a binary search, as the list does after
// a create: a collation key for each certificate probed only.
void BM_PlaceOne(benchmark::State &state)
{
    const auto key = static_cast<ContentSortKey>(state.range(0));
    const ContentOrder order(key, defaultSortOrder(key), QLocale(QStringLiteral("tr_TR")));
    const QList<PortableContent> &contents = certificates();
    const qsizetype placedAt = contents.size() / 2;
    QList<qsizetype> others
        = sortedPositions(contents, key, defaultSortOrder(key), QLocale(QStringLiteral("tr_TR")));
    others.removeOne(placedAt);
    for (auto _ : state) {
        const ContentOrder::Item placed = order.item(contents[placedAt], placedAt);
        benchmark::DoNotOptimize(std::partition_point(others.begin(), others.end(),
            [&](qsizetype p) { return order.before(order.item(contents[p], p), placed); }));
    }
}
BENCHMARK(BM_PlaceOne)
    ->ArgsProduct(
        { { int(ContentSortKey::Name), int(ContentSortKey::Date), int(ContentSortKey::Recipient) } })
    ->ArgName("key")
    ->Unit(benchmark::kMicrosecond);

// Reference: the collator asked at every comparison.
void BM_SortComparingThroughTheCollator(benchmark::State &state)
{
    QCollator collator(QLocale(QStringLiteral("tr_TR")));
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (auto _ : state) {
        QList<PortableContent> sorted = certificates();
        std::stable_sort(
            sorted.begin(), sorted.end(), [&collator](const PortableContent &a, const PortableContent &b) {
                return collator.compare(a.name(), b.name()) < 0;
            });
        benchmark::DoNotOptimize(sorted);
    }
}
BENCHMARK(BM_SortComparingThroughTheCollator)->Unit(benchmark::kMillisecond);

// Reference: names by UTF-16 code units, which puts Ç, Ş and every Arabic name after Z.
void BM_SortByCodeUnits(benchmark::State &state)
{
    for (auto _ : state) {
        QList<PortableContent> sorted = certificates();
        std::stable_sort(sorted.begin(), sorted.end(),
            [](const PortableContent &a, const PortableContent &b) { return a.name() < b.name(); });
        benchmark::DoNotOptimize(sorted);
    }
}
BENCHMARK(BM_SortByCodeUnits)->Unit(benchmark::kMillisecond);

void printRatios(const vexo::bench::RecordingReporter &times)
{
    const double collator = times.time("BM_SortComparingThroughTheCollator");
    const double codeUnits = times.time("BM_SortByCodeUnits");
    const char *keyNames[] = { "created", "name", "date", "recipient" };
    for (int key = 0; key < 4; ++key) {
        const double sort = times.time("BM_Sort/key:" + std::to_string(key));
        if (sort <= 0)
            continue;
        std::printf("sort %d by %s: %.1f ms", certificateCount, keyNames[key], sort);
        if (collator > 0)
            std::printf("; collator at each comparison %.1f ms = %.1f x slower", collator, collator / sort);
        if (codeUnits > 0)
            std::printf("; code-unit sort %.1f ms = %.2f x", codeUnits, sort / codeUnits);
        if (const double place = times.time("BM_PlaceOne/key:" + std::to_string(key)); place > 0)
            std::printf(
                "; one certificate placed instead %.1f us = 1/%.0f of the sort", place, sort * 1000 / place);
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // What the benchmark library leaves of the arguments: the count, if given.
    if (argc > 1)
        certificateCount = std::max(1, std::atoi(argv[1]));
    certificates(); // made once before timing, so the first benchmark does not pay for it
    vexo::bench::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
