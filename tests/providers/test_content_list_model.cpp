#include "content_list_model.h"
#include "content_provider.h"
#include "provider_test_support.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vexo;
using namespace vexo::testing;

namespace {

class ListModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 1; i <= 45; ++i) {
            m_store.add({ QStringLiteral("Item %1").arg(i),
                QStringLiteral("2024-01-01T00:%1:00.000").arg(i, 2, 10, QLatin1Char('0')),
                Json { { "tags", i % 2 ? "odd" : "even" } }, QStringLiteral("hash%1").arg(i), {},
                QStringLiteral("Z5-CERT-HASH"), i == 45 ? 3 : 0 });
        }
        m_provider = std::make_unique<ContentProvider>(m_store.documentsDir());
        m_model = m_provider->contentsModel();
        // Checks every signal the model emits from here on, and aborts on the first fault.
        m_tester = std::make_unique<QAbstractItemModelTester>(
            m_model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        m_inserted = std::make_unique<QSignalSpy>(m_model, &QAbstractItemModel::rowsInserted);
        m_removed = std::make_unique<QSignalSpy>(m_model, &QAbstractItemModel::rowsRemoved);
        m_reset = std::make_unique<QSignalSpy>(m_model, &QAbstractItemModel::modelReset);
        m_changed = std::make_unique<QSignalSpy>(m_model, &QAbstractItemModel::dataChanged);
    }

    QVariant value(int row, ContentListModel::Role role) const
    {
        return m_model->data(m_model->index(row), role);
    }

    // How the model told its views about the last changes: inserted, removed, reset, changed rows.
    std::array<qsizetype, 4> signalsSinceLastCall()
    {
        const std::array<qsizetype, 4> counts { m_inserted->count(), m_removed->count(), m_reset->count(),
            m_changed->count() };
        for (QSignalSpy *spy : { m_inserted.get(), m_removed.get(), m_reset.get(), m_changed.get() })
            spy->clear();
        return counts;
    }

    TemporaryStore m_store;
    std::unique_ptr<ContentProvider> m_provider;
    ContentListModel *m_model = nullptr;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    std::unique_ptr<QSignalSpy> m_inserted, m_removed, m_reset, m_changed;
};

} // namespace

TEST_F(ListModelTest, RowsFollowTheProviderWithExactSignals)
{
    EXPECT_EQ(m_model->rowCount(), 0) << "nothing before the load";
    ASSERT_TRUE(processEventsUntil([&] { return !m_provider->isLoading(); }));
    EXPECT_EQ(m_model->rowCount(), 20);
    EXPECT_EQ(signalsSinceLastCall(), (std::array<qsizetype, 4> { 1, 0, 0, 0 }))
        << "the first page is inserted";

    EXPECT_EQ(value(0, ContentListModel::NameRole), "Item 45");
    EXPECT_EQ(value(0, ContentListModel::CreatedAtRole), "2024-01-01 00:45:00.000");
    EXPECT_EQ(value(0, ContentListModel::TagsRole), QStringList { "odd" });
    EXPECT_EQ(value(0, ContentListModel::RegisteredRole), true);
    EXPECT_EQ(value(1, ContentListModel::RegisteredRole), false);
    EXPECT_EQ(value(0, ContentListModel::ContentRole).toMap().value("contentHash"), "hash45");
    const QString second = value(1, ContentListModel::ContentIdRole).toString();

    m_provider->toggleContentSelection(second);
    EXPECT_EQ(signalsSinceLastCall(), (std::array<qsizetype, 4> { 0, 0, 0, 1 })) << "one row changed";
    EXPECT_EQ(value(1, ContentListModel::SelectedRole), true);
    m_provider->toggleContentSelection(second);
    signalsSinceLastCall();

    m_provider->goToPage(2);
    EXPECT_EQ(signalsSinceLastCall(), (std::array<qsizetype, 4> { 0, 0, 1, 0 })) << "other contents: a reset";
    EXPECT_EQ(m_model->rowCount(), 5);

    const QString oldest = value(4, ContentListModel::ContentIdRole).toString();
    m_provider->deleteContent(oldest);
    ASSERT_TRUE(processEventsUntil([&] { return m_model->rowCount() == 4 && !m_provider->isLoading(); }));
    EXPECT_EQ(signalsSinceLastCall(), (std::array<qsizetype, 4> { 0, 1, 0, 0 })) << "the last row goes";

    m_provider->setSearchQuery(QStringLiteral("Item 4")); // seven results: page 2 lies beyond them
    EXPECT_EQ(m_model->rowCount(), 0);
    EXPECT_EQ(signalsSinceLastCall(), (std::array<qsizetype, 4> { 0, 1, 0, 0 }));
    m_provider->goToPage(0);
    EXPECT_EQ(m_model->rowCount(), 7);
    EXPECT_EQ(signalsSinceLastCall(), (std::array<qsizetype, 4> { 1, 0, 0, 0 }));

    m_provider->updateContentTags(value(0, ContentListModel::ContentIdRole).toString(), { "new" });
    ASSERT_TRUE(processEventsUntil([&] { return !m_provider->isLoading(); }));
    EXPECT_EQ(value(0, ContentListModel::TagsRole), QStringList { "new" });
    EXPECT_EQ(signalsSinceLastCall(), (std::array<qsizetype, 4> { 0, 0, 0, 1 }));
}
