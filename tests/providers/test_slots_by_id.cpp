#include "slots_by_id.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QRandomGenerator>
#include <QUuid>

using namespace vexo;

namespace {

PortableContent withId(const QString &id)
{
    PortableContent::Fields fields;
    fields.id = id;
    fields.name = id;
    return PortableContent(std::move(fields));
}

} // namespace

// Random insertions (equal ids among them), removals and look-ups against a plain hash, over
// few enough ids that runs of full buckets meet, wrap around the end and are taken apart.
TEST(SlotsById, FindsWhatAPlainHashOfFirstSlotsFinds)
{
    QStringList ids { QStringLiteral("not-a-uuid"), QStringLiteral("ABCDEF01-2345-6789-ABCD-EF0123456789") };
    while (ids.size() < 40)
        ids.append(QUuid::createUuid().toString(QUuid::WithoutBraces));
    QRandomGenerator random(7);
    QList<PortableContent> contents;
    SlotsById firstSlots;
    QHash<QString, qsizetype> expected;
    for (int step = 0; step < 4000; ++step) {
        const QString &id = ids.at(random.bounded(ids.size()));
        if (random.bounded(3) != 0) {
            contents.append(withId(id));
            const bool added = !expected.contains(id);
            if (added)
                expected.insert(id, contents.size() - 1);
            ASSERT_EQ(firstSlots.insert(contents.size() - 1, contents), added) << step;
        } else {
            firstSlots.remove(PackedUuid(id), contents);
            expected.remove(id);
        }
        ASSERT_EQ(firstSlots.size(), expected.size()) << step;
        for (const QString &one : std::as_const(ids))
            ASSERT_EQ(firstSlots.find(PackedUuid(one), contents), expected.value(one, -1))
                << step << " " << one.toStdString();
    }
}
