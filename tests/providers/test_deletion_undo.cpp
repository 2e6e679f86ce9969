// Undo after a delete, as the window drives it: the offer, the certificates back under their ids
// and in their places with the same bytes, a spoiled backup reported, and the offer running out
// or replaced by a later deletion.
#include "content_list.h"
#include "content_provider.h"
#include "deletion_undo.h"

#include "core/store_test_support.h"
#include "qt_event_loop.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vexo;
using namespace vexo::test;
using namespace vexo::testing;

namespace {

// Works on a store of four certificates with two files each: a short text and 5000 equal bytes.
// The store's contents and the shown order are recorded before the test begins, and the tests
// compare against both after deleting and undoing.
class DeletionUndoTest : public ::testing::Test {
protected:
    // The certificates must be on disk before start(), since the provider reads them while
    // loading. The snapshot comes after the load, so whatever a start itself may write already
    // belongs to the state compared with later.
    void SetUp() override
    {
        for (const char *recipient : { "Ayşe Yılmaz", "Omar", "Jane Doe", "John Roe" })
            m_created.append(
                m_temp.create(recipient, { QByteArray("%PDF ") + recipient, QByteArray(5000, '\x7f') }));
        start();
        m_before = storeSnapshot(m_temp.root());
        m_shownBefore = shownIds();
    }

    // Also serves as a restart in the middle of a test. The list was built on a reference to the
    // provider, so it has to go before the provider is replaced, and the new one is made once
    // loading has ended.
    void start()
    {
        m_list.reset();
        m_provider = std::make_unique<ContentProvider>(m_temp.documents());
        ASSERT_TRUE(processEventsUntil([&] { return !m_provider->isLoading(); }));
        m_list = std::make_unique<ContentList>(*m_provider);
    }

    // The ids of the list as the window shows it, in order.
    QStringList shownIds() const
    {
        QStringList ids;
        for (int row = 0; row < m_list->pages.rowCount(); ++row)
            ids << m_list->pages.index(row, 0).data(ContentListModel::ContentIdRole).toString();
        return ids;
    }

    DeletionUndo &undo() { return *m_provider->deletionUndo(); }

    void deleteOne(const QString &id)
    {
        // The spy is set up before the call, and wait() runs the event loop until the signal
        // comes. Its first argument is the success flag, its third the text printed on failure.
        QSignalSpy finished(m_provider.get(), &ContentProvider::deleteContentFinished);
        m_provider->deleteContent(id);
        ASSERT_TRUE(finished.wait());
        EXPECT_TRUE(finished.at(0).at(0).toBool()) << finished.at(0).at(2).toString().toStdString();
    }

    void deleteSeveral(const QStringList &ids)
    {
        QSignalSpy finished(m_provider.get(), &ContentProvider::deleteContentsFinished);
        m_provider->deleteContents(ids);
        ASSERT_TRUE(finished.wait());
        // The bulk signal carries a number in place of a flag; it must equal the number of ids
        // asked for, so a partial deletion fails here.
        EXPECT_EQ(finished.at(0).at(0).toInt(), ids.size());
    }

    // undoDelete's outcome: how many came back, and what was refused.
    std::pair<int, QVariantList> undoAndWait()
    {
        QSignalSpy finished(m_provider.get(), &ContentProvider::undoDeleteFinished);
        m_provider->undoDelete();
        EXPECT_TRUE(finished.wait());
        // The EXPECT above does not leave the function, so without this check a missing signal
        // would lead to reading an element that is not there.
        if (finished.isEmpty())
            return {};
        const QList<QVariant> outcome = finished.at(0);
        EXPECT_EQ(outcome.at(0).toBool(), outcome.at(2).toList().isEmpty())
            << "ok unless something was refused";
        // The fourth argument stays empty even when certificates were refused; those are described
        // in the list before it.
        EXPECT_EQ(outcome.at(3).toString(), "");
        return { outcome.at(1).toInt(), outcome.at(2).toList() };
    }

    TempStore m_temp;
    QList<PortableContent> m_created;
    // Members are destroyed in reverse order: first the list, then the provider it refers to, and
    // the store's directory after both.
    std::unique_ptr<ContentProvider> m_provider;
    std::unique_ptr<ContentList> m_list;
    QMap<QString, QString> m_before;
    QStringList m_shownBefore;
};

} // namespace

TEST_F(DeletionUndoTest, SingleAndBulkDeletesComeBackWhereTheyWereWithTheSameBytes)
{
    ASSERT_EQ(m_shownBefore.size(), 4);
    EXPECT_EQ(undo().timeoutMs(), 10000);
    EXPECT_FALSE(undo().isAvailable());

    deleteOne(m_shownBefore[1]);
    EXPECT_TRUE(undo().isAvailable());
    EXPECT_EQ(undo().count(), 1);
    EXPECT_EQ(m_provider->contentCount(), 3);
    EXPECT_EQ(undoAndWait(), std::make_pair(1, QVariantList()));
    EXPECT_FALSE(undo().isAvailable());
    EXPECT_EQ(shownIds(), m_shownBefore);
    EXPECT_EQ(storeSnapshot(m_temp.root()), m_before);

    // The ids are given out of list order (rows 3, 0, 2), while the result is compared with the
    // order shown before, so the undo has to put each one back in its own place.
    deleteSeveral({ m_shownBefore[3], m_shownBefore[0], m_shownBefore[2] });
    EXPECT_EQ(undo().count(), 3);
    EXPECT_EQ(shownIds(), QStringList { m_shownBefore[1] });
    EXPECT_EQ(undoAndWait(), std::make_pair(3, QVariantList()));
    EXPECT_EQ(shownIds(), m_shownBefore);
    EXPECT_EQ(storeSnapshot(m_temp.root()), m_before);
    EXPECT_TRUE(indexCoversStore(m_temp));

    // The next start finds them all, verified and in the same order.
    start();
    EXPECT_EQ(shownIds(), m_shownBefore);
}

TEST_F(DeletionUndoTest, ALaterDeletionReplacesTheOfferAndAnOfferThatRanOutDoesNothing)
{
    deleteOne(m_shownBefore[0]);
    deleteOne(m_shownBefore[1]);
    // One, not two: the offer covers the latest deletion and does not add up.
    EXPECT_EQ(undo().count(), 1);
    EXPECT_EQ(undoAndWait(), std::make_pair(1, QVariantList()));
    EXPECT_EQ(shownIds(), m_shownBefore.mid(1)) << "the first deletion stands";

    // Set before the deletion, so that the offer it makes already runs for 30 ms.
    undo().setTimeout(std::chrono::milliseconds(30));
    deleteOne(m_shownBefore[2]);
    ASSERT_TRUE(processEventsUntil([&] { return !undo().isAvailable(); }));
    QSignalSpy finished(m_provider.get(), &ContentProvider::undoDeleteFinished);
    m_provider->undoDelete();
    // Gives a late signal time to arrive; without running the event loop the count below would
    // prove little.
    QTest::qWait(50);
    EXPECT_EQ(finished.count(), 0) << "nothing left to undo";

    // Nothing else is left behind: the store is what the two deletions alone would leave.
    QMap<QString, QString> expected;
    // Paths holding the id of a certificate that stayed deleted (rows 0 and 2) are expected only
    // under /backup/. Row 1 was deleted too, but was brought back, so all its entries must be
    // there unchanged.
    for (auto it = m_before.cbegin(); it != m_before.cend(); ++it) {
        const bool deleted = it.key().contains(m_shownBefore[0]) || it.key().contains(m_shownBefore[2]);
        if (!deleted || it.key().startsWith("/backup/"))
            expected.insert(it.key(), it.value());
    }
    EXPECT_EQ(storeSnapshot(m_temp.root()), expected);
    start();
    EXPECT_EQ(shownIds(), (QStringList { m_shownBefore[1], m_shownBefore[3] }));
}

TEST_F(DeletionUndoTest, ACertificateWithASpoiledBackupIsReportedAndStaysDeleted)
{
    // Copied before the deletion, because its name, parts and id are needed for the checks once
    // the provider no longer holds it.
    const PortableContent spoiled = *m_provider->contentById(m_shownBefore[0]);
    deleteSeveral({ m_shownBefore[0], m_shownBefore[1] });
    // The change has to fall between the deletion and the undo. It hits the file with index 1, so
    // the report must name parts()[1] and nothing else.
    writeBytes(m_temp.backupFile(spoiled, 1), "changed since");

    const auto [restored, refused] = undoAndWait();
    EXPECT_EQ(restored, 1);
    ASSERT_EQ(refused.size(), 1);
    const QVariantMap report = refused.first().toMap();
    EXPECT_EQ(report.value("name").toString(), spoiled.name());
    EXPECT_EQ(report.value("files").toStringList(), QStringList { spoiled.parts()[1].name() });
    EXPECT_TRUE(m_provider->lastError().startsWith("Failed to restore content: "));
    // The refusal does not hold back the other certificate of the same deletion: rows 1 to 3 are
    // shown again.
    EXPECT_EQ(shownIds(), m_shownBefore.mid(1));
    EXPECT_FALSE(QFileInfo::exists(m_temp.metadataFile(spoiled.id())));
}
