#include "utils/slots_by_id.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QRandomGenerator>
#include <QUuid>

using namespace vexo;

// Random insertions (equal ids among them), removals and look-ups against a plain hash, over
// few enough ids that runs of full buckets meet, wrap around the end and are taken apart.
TEST(SlotsById, FindsWhatAPlainHashOfFirstSlotsFinds)
{
    QStringList ids { QStringLiteral("not-a-uuid"), QStringLiteral("ABCDEF01-2345-6789-ABCD-EF0123456789") };
    while (ids.size() < 40)
        ids.append(QUuid::createUuid().toString(QUuid::WithoutBraces));
    QRandomGenerator random(7);
    std::vector<PackedUuid> records;
    const auto idAt = [&records](qsizetype slot) -> const PackedUuid & {
        return records[static_cast<std::size_t>(slot)];
    };
    SlotsById firstSlots;
    QHash<QString, qsizetype> expected;
    for (int step = 0; step < 4000; ++step) {
        const QString &id = ids.at(random.bounded(ids.size()));
        if (random.bounded(3) != 0) {
            records.emplace_back(id);
            const auto slot = static_cast<qsizetype>(records.size()) - 1;
            const bool added = !expected.contains(id);
            if (added)
                expected.insert(id, slot);
            ASSERT_EQ(firstSlots.insert(slot, idAt), added) << step;
        } else {
            firstSlots.remove(PackedUuid(id), idAt);
            expected.remove(id);
        }
        ASSERT_EQ(firstSlots.size(), expected.size()) << step;
        for (const QString &one : std::as_const(ids))
            ASSERT_EQ(firstSlots.find(PackedUuid(one), idAt), expected.value(one, -1))
                << step << " " << one.toStdString();
    }
}
