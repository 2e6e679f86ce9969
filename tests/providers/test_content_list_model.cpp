/*
 * Runs the certificate list over a temporary store of 45 contents and checks that its three
 * stacked models, source, filter and pages, stay in step. The provider loads and writes
 * asynchronously, so a test first runs the event loop until the provider is idle and then reads
 * rows through the pages or the filter. Changes go in through the provider, the selection or the
 * filter's setters and are followed upwards by the signals they cause, so that one changed
 * certificate shows up as one changed row and not as a reset. Signal counts and announcements are
 * used up when read, which makes the order of the checks within a test matter.
 */
#include "content_list.h"
#include "content_provider.h"
#include "provider_test_support.h"

#include <QAbstractItemModelTester>
#include <QMetaEnum>
#include <QSet>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using namespace vexo;
using namespace vexo::testing;

namespace {

// The fixed values here are read back one by one through the table's roles in the first test, so a
// change to issuer or date must be made there too.
Json certificateData(const QString &recipient)
{
    return Json { { "type", "degree" }, { "recipient", recipient.toStdString() }, { "issuer", "ABC" },
        { "description", "BSc" }, { "date", "2025-06-30" } };
}

// Item i's certificate: the six types in turn, issued by a university every fifth item and by an
// institute otherwise, dated the 15th of month i % 12 + 1 of 2024 (item 44 has no date).
Json itemData(int i)
{
    static const char *const types[]
        = { "degree", "attendance", "appreciation", "participation", "completion", "honor" };
    // Tags are stored as a plain string here, while the model hands them out as a list: "odd"
    // comes back as a list with that one entry.
    Json data { { "tags", i % 2 ? "odd" : "even" }, { "type", types[i % 6] },
        { "issuer", i % 5 == 0 ? "Ankara Üniversitesi" : "Işık Enstitüsü" },
        { "certificate_id", QStringLiteral("C-%1").arg(i).toStdString() } };
    // Item 44 would otherwise fall in September (44 % 12 + 1 = 9). Without the key it serves as
    // the undated certificate that every date range has to leave out.
    if (i != 44)
        data["date"] = QStringLiteral("2024-%1-15").arg(i % 12 + 1, 2, 10, QLatin1Char('0')).toStdString();
    return data;
}

// The list over a store of 45 contents: every model checked by a tester from construction on,
// the source's change signals counted.
class ListModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The minute of creation is i, so a higher number is newer and Item 45 stands in row 0 of
        // a newest-first list. Item 45 is also the one given a non-zero last value, which makes it
        // the single registered certificate.
        for (int i = 1; i <= 45; ++i) {
            m_store.add({ QStringLiteral("Item %1").arg(i),
                QStringLiteral("2024-01-01T00:%1:00.000").arg(i, 2, 10, QLatin1Char('0')), itemData(i),
                QStringLiteral("hash%1").arg(i), {}, QStringLiteral("Z5-CERT-HASH"), i == 45 ? 3 : 0 });
        }
        // Construction starts the load, but its result arrives through the event loop. The testers
        // and spies attached below are therefore in place before the first rows appear, and the
        // load's reset is counted.
        m_provider = std::make_unique<ContentProvider>(m_store.documentsDir());
        m_list = std::make_unique<ContentList>(*m_provider);
        // Each aborts on the first fault of its model's signals or answers.
        for (QAbstractItemModel *model :
            std::initializer_list<QAbstractItemModel *> { &m_list->source, &m_list->filter, &m_list->pages })
            m_testers.push_back(std::make_unique<QAbstractItemModelTester>(
                model, QAbstractItemModelTester::FailureReportingMode::Fatal));
        // The spies sit on the source alone. Tests that care how the filter or the pages pass a
        // change on create their own.
        const QAbstractItemModel *source = &m_list->source;
        m_inserted = std::make_unique<QSignalSpy>(source, &QAbstractItemModel::rowsInserted);
        m_removed = std::make_unique<QSignalSpy>(source, &QAbstractItemModel::rowsRemoved);
        m_reset = std::make_unique<QSignalSpy>(source, &QAbstractItemModel::modelReset);
        m_changed = std::make_unique<QSignalSpy>(source, &QAbstractItemModel::dataChanged);
        m_moved = std::make_unique<QSignalSpy>(source, &QAbstractItemModel::layoutChanged);
    }

    // Taken down from the top: the testers watch models owned by the list, and the list was built
    // on a reference to the provider.
    void TearDown() override
    {
        m_testers.clear();
        m_list.reset();
        m_provider.reset();
    }

    // The row counts within the page shown, not within the filter or the source: on the second
    // page of 20, row 0 is the filter's row 20.
    QVariant shown(int row, ContentListModel::Role role) const
    {
        return m_list->pages.index(row, 0).data(role);
    }

    // How the source told its views about the last changes: inserted, removed, reset, changed, moved.
    std::array<qsizetype, 5> sourceSignals()
    {
        std::array<qsizetype, 5> counts {};
        QSignalSpy *spies[]
            = { m_inserted.get(), m_removed.get(), m_reset.get(), m_changed.get(), m_moved.get() };
        // Reading a count also clears it, so each call reports only what happened since the
        // previous one. A check placed between two others takes their signals away.
        for (std::size_t i = 0; i < counts.size(); ++i) {
            counts[i] = spies[i]->count();
            spies[i]->clear();
        }
        return counts;
    }

    // Call it after whatever starts work in the provider. The provider is already busy when such a
    // call returns, so this does not come back early with the old rows.
    bool idle()
    {
        return processEventsUntil([&] { return !m_provider->isLoading(); });
    }

    // Declared first and so destroyed last: the folder outlives the provider that works in it.
    TemporaryStore m_store;
    std::unique_ptr<ContentProvider> m_provider;
    std::unique_ptr<ContentList> m_list;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
    std::unique_ptr<QSignalSpy> m_inserted, m_removed, m_reset, m_changed, m_moved;
};

} // namespace

TEST_F(ListModelTest, RowsFollowTheStoreChangeByChange)
{
    EXPECT_EQ(m_list->pages.rowCount(), 0) << "nothing before the load";
    ASSERT_TRUE(idle());
    EXPECT_EQ(m_list->source.rowCount(), 45);
    EXPECT_EQ(m_list->pages.rowCount(), 20);
    // This also uses up the signals of the load, so the next comparison sees the toggle and
    // nothing else.
    EXPECT_EQ(sourceSignals()[2], 1) << "the load resets the source";

    EXPECT_EQ(shown(0, ContentListModel::NameRole), "Item 45");
    // Stored with a "T" between date and time, shown with a space.
    EXPECT_EQ(shown(0, ContentListModel::CreatedAtRole), "2024-01-01 00:45:00.000");
    EXPECT_EQ(shown(0, ContentListModel::TagsRole), QStringList { "odd" });
    EXPECT_EQ(shown(0, ContentListModel::RegisteredRole), true);
    EXPECT_EQ(shown(1, ContentListModel::RegisteredRole), false);
    EXPECT_EQ(shown(0, ContentListModel::ContentRole).toMap().value("contentHash"), "hash45");
    // The id is kept rather than the row, since the row of Item 44 moves from 1 to 2 once a newer
    // certificate is inserted above it.
    const QString second = shown(1, ContentListModel::ContentIdRole).toString();

    // The selection is kept outside the models, yet a toggle has to reach the view as a changed
    // row. The source reports it and the page must pass it on under its own row number.
    QSignalSpy pageChanged(&m_list->pages, &QAbstractItemModel::dataChanged);
    m_list->selection.toggle(second);
    EXPECT_EQ(sourceSignals(), (std::array<qsizetype, 5> { 0, 0, 0, 1, 0 })) << "one row changed";
    ASSERT_EQ(pageChanged.count(), 1);
    EXPECT_EQ(pageChanged.at(0).at(0).toModelIndex().row(), 1) << "the page maps it to its own row";
    EXPECT_EQ(shown(1, ContentListModel::SelectedRole), true);

    // Separate spies, because the shared ones give only counts, while here the first inserted row,
    // argument 1 of the signal, matters as well.
    QSignalSpy inserted(&m_list->source, &QAbstractItemModel::rowsInserted);
    QSignalSpy filterInserted(&m_list->filter, &QAbstractItemModel::rowsInserted);
    QSignalSpy filterReset(&m_list->filter, &QAbstractItemModel::modelReset);
    QSignalSpy filterMoved(&m_list->filter, &QAbstractItemModel::layoutChanged);
    m_provider->createContent("New", "d", certificateData("New"));
    ASSERT_TRUE(idle());
    EXPECT_EQ(sourceSignals(), (std::array<qsizetype, 5> { 1, 0, 0, 0, 0 }))
        << "one row inserted, nothing moved";
    ASSERT_EQ(inserted.count(), 1);
    // Rows 0 to 44 were taken, so the new one is appended at 45 in the source while the filter,
    // which sorts, puts the same certificate at 0.
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 45) << "the source keeps the order of arrival";
    ASSERT_EQ(filterInserted.count(), 1) << "the proxy inserts the one row too";
    EXPECT_EQ(filterInserted.at(0).at(1).toInt(), 0) << "the newest goes first";
    EXPECT_EQ(filterReset.count() + filterMoved.count(), 0);
    EXPECT_EQ(shown(0, ContentListModel::NameRole), "New") << "newest first";
    // What the table shows, read from the certificate data.
    EXPECT_EQ(shown(0, ContentListModel::CertificateTypeRole), "degree");
    EXPECT_EQ(shown(0, ContentListModel::RecipientRole), "New");
    EXPECT_EQ(shown(0, ContentListModel::IssuerRole), "ABC");
    EXPECT_EQ(shown(0, ContentListModel::CertificateDateRole), "2025-06-30");
    EXPECT_EQ(shown(0, ContentListModel::StandardDataRole).toMap().value("issuer"), "ABC");

    QSignalSpy filterRemoved(&m_list->filter, &QAbstractItemModel::rowsRemoved);
    m_provider->deleteContent(second);
    ASSERT_TRUE(idle());
    EXPECT_EQ(sourceSignals()[1], 1) << "one row removed";
    ASSERT_EQ(filterRemoved.count(), 1);
    EXPECT_EQ(filterRemoved.at(0).at(1).toInt(), 2) << "behind the new one";
    EXPECT_EQ(filterReset.count() + filterMoved.count(), 0);
    EXPECT_FALSE(m_list->selection.contains(second)) << "a deleted certificate leaves the selection";
    // 45 loaded, one created and one deleted.
    EXPECT_EQ(m_list->source.rowCount(), 45);
}

// Walks the enum itself instead of a written list, so a role added without a name fails here.
// Comparing the set of names with the number of entries then catches two roles sharing one name,
// which would leave a view unable to tell them apart.
TEST_F(ListModelTest, EveryRoleHasItsOwnName)
{
    const QHash<int, QByteArray> names = m_list->source.roleNames();
    const QMetaEnum roles = QMetaEnum::fromType<ContentListModel::Role>();
    for (int i = 0; i < roles.keyCount(); ++i)
        EXPECT_TRUE(names.contains(roles.value(i))) << roles.key(i);
    const QList<QByteArray> distinct = names.values();
    EXPECT_EQ(QSet<QByteArray>(distinct.begin(), distinct.end()).size(), names.size());
}

TEST_F(ListModelTest, FilterAndPagesAgreeWithTheirSource)
{
    ASSERT_TRUE(idle());
    m_list->filter.setSelectedTags({ QStringLiteral("even") });
    // The even numbers from 2 to 44 are 22 items, which makes one page of 20 and one of 2.
    EXPECT_EQ(m_list->filter.count(), 22);
    EXPECT_EQ(m_list->pages.pageCount(), 2);
    // Takes each filtered row down to the source and back up. Both directions must agree, and the
    // filter's own test of the source row must say the same as its presence in the list.
    for (int row = 0; row < m_list->filter.rowCount(); ++row) {
        const QModelIndex source = m_list->filter.mapToSource(m_list->filter.index(row, 0));
        EXPECT_TRUE(m_list->filter.filterAcceptsRow(source.row()));
        EXPECT_EQ(m_list->filter.mapFromSource(source).row(), row);
        EXPECT_EQ(source.data(ContentListModel::TagsRole), QStringList { "even" });
    }
    // Pages count from 0, so this is the second one. Newest first it holds Item 4 and Item 2.
    m_list->pages.setPage(1);
    EXPECT_EQ(m_list->pages.rowCount(), 2);
    EXPECT_EQ(shown(1, ContentListModel::NameRole), "Item 2");

    // Ascending, the even items start with Item 2 and Item 4, so row 1 changes its content as well
    // as the page going back to 0.
    m_list->filter.setSortOrder(Qt::AscendingOrder);
    EXPECT_EQ(m_list->pages.page(), 0) << "a new order starts from its first page";
    EXPECT_EQ(shown(1, ContentListModel::NameRole), "Item 4");
}

TEST_F(ListModelTest, TypeIssuerAndDateFiltersCombineWithTheOthers)
{
    ASSERT_TRUE(idle());
    ContentFilterModel &filter = m_list->filter;
    // Repeats the rule of itemData, with 0 for the undated item so that it lies below every range
    // tested.
    const auto month = [](int i) { return i == 44 ? 0 : i % 12 + 1; };
    const auto inSearch = [](int i) { return i == 4 || i >= 40; }; // "item 4"
    // Every case sets filters on a cleared model and states separately, by item number, what
    // should pass. The expectation never asks the filter itself.
    const struct {
        const char *label;
        std::function<void()> set;
        std::function<bool(int)> passes;
    } cases[] = {
        { "type in another letter case", [&] { filter.setCertificateType(QStringLiteral("Honor")); },
            [](int i) { return i % 6 == 5; } },
        { "issuer part, case and diacritics folded",
            [&] { filter.setIssuer(QStringLiteral(" universitesi ")); }, [](int i) { return i % 5 == 0; } },
        { "issuer with a Turkish dotless i", [&] { filter.setIssuer(QStringLiteral("ISIK")); },
            [](int i) { return i % 5 != 0; } },
        { "date range, both ends included",
            [&] {
                // March to May, where every date is the 15th, so both limits fall exactly on
                // certificates and an exclusive comparison would lose March or May.
                filter.setDateFrom(QStringLiteral("2024-03-15"));
                filter.setDateTo(QStringLiteral("2024-05-15"));
            },
            [&](int i) { return month(i) >= 3 && month(i) <= 5; } },
        { "an open range leaves out the undated", [&] { filter.setDateFrom(QStringLiteral("2024-01-01")); },
            [](int i) { return i != 44; } },
        { "a range the wrong way round holds nothing",
            [&] {
                filter.setDateFrom(QStringLiteral("2024-06-01"));
                filter.setDateTo(QStringLiteral("2024-05-01"));
            },
            [](int) { return false; } },
        { "type and issuer",
            [&] {
                // Types repeat every 6 items and the university every 5, so both hold for
                // multiples of 30: only Item 30.
                filter.setCertificateType(QStringLiteral("degree"));
                filter.setIssuer(QStringLiteral("ankara"));
            },
            [](int i) { return i % 30 == 0; } },
        { "tag and date",
            [&] {
                filter.setSelectedTags({ QStringLiteral("odd") });
                filter.setDateFrom(QStringLiteral("2024-06-01"));
            },
            [&](int i) { return i % 2 == 1 && month(i) >= 6; } },
        { "registered only and type",
            [&] {
                filter.setRegisteredOnly(true);
                filter.setCertificateType(QStringLiteral("participation"));
            },
            [](int i) { return i == 45; } },
        { "standard and date",
            [&] {
                // All 45 items carry this standard, so it narrows nothing and the date decides. An
                // upper limit alone must still leave out the undated item.
                filter.setStandard(QStringLiteral("Z5-CERT-HASH"));
                filter.setDateTo(QStringLiteral("2024-02-28"));
            },
            [&](int i) { return month(i) >= 1 && month(i) <= 2; } },
        { "Unified search or tag, then the type",
            [&] {
                // Search and tag are joined by "or", the type by "and". Completion falls on 4, 10,
                // 16 and so on, all even, so the odd tag adds nothing and only Items 4 and 40
                // remain. Joining the type by "or" as well would let every odd item through.
                filter.setSearchText(QStringLiteral("item 4"));
                filter.setSelectedTags({ QStringLiteral("odd") });
                filter.setCertificateType(QStringLiteral("completion"));
            },
            [&](int i) { return (inSearch(i) || i % 2 == 1) && i % 6 == 4; } },
        { "a type no certificate has", [&] { filter.setCertificateType(QStringLiteral("diploma")); },
            [](int) { return false; } },
    };
    for (const auto &c : cases) {
        filter.clear();
        c.set();
        EXPECT_TRUE(filter.hasActiveFilters()) << c.label;
        QSet<int> shownItems;
        // Cutting off the five characters of "Item " leaves the number. A set would hide a
        // certificate listed twice, which is why the count is compared as well.
        for (int row = 0; row < filter.rowCount(); ++row)
            shownItems.insert(
                filter.index(row, 0).data(ContentListModel::NameRole).toString().mid(5).toInt());
        QSet<int> expected;
        for (int i = 1; i <= 45; ++i) {
            if (c.passes(i))
                expected.insert(i);
        }
        EXPECT_EQ(shownItems, expected) << c.label;
        EXPECT_EQ(filter.count(), expected.size()) << c.label;
    }

    filter.clear();
    EXPECT_FALSE(filter.hasActiveFilters());
    EXPECT_EQ(filter.count(), 45);
    NotifySpy announced(&filter);
    // The first has the wrong layout, the second the right one but a day February does not have.
    // Both leave the limits as they were.
    filter.setDateFrom(QStringLiteral("15/06/2024"));
    filter.setDateTo(QStringLiteral("2024-02-30"));
    filter.setIssuer({});
    EXPECT_EQ(announced.take(), QStringList()) << "what is not a yyyy-MM-dd date changes nothing";
    filter.setCertificateType(QStringLiteral("degree"));
    EXPECT_EQ(announced.take(), (QStringList { "certificateType", "count", "hasActiveFilters" }));
    // The seven degrees shrink to Item 30 through the issuer, and its July date lies inside both
    // limits. Three setters therefore change the count once, and the active flag, already set, is
    // not announced again.
    filter.setIssuer(QStringLiteral("a"));
    filter.setDateFrom(QStringLiteral("2024-01-01"));
    filter.setDateTo(QStringLiteral("2024-12-31"));
    EXPECT_EQ(announced.take(), (QStringList { "count", "dateFrom", "dateTo", "issuer" }));
    filter.clear();
    EXPECT_EQ(announced.take(),
        (QStringList { "certificateType", "count", "dateFrom", "dateTo", "hasActiveFilters", "issuer" }));
    // Joined together, the four texts are empty only if each one is.
    EXPECT_EQ(filter.certificateType() + filter.issuer() + filter.dateFrom() + filter.dateTo(), QString());
}

TEST_F(ListModelTest, TheTableShowsTheCertificateId)
{
    ASSERT_TRUE(idle());
    EXPECT_EQ(shown(0, ContentListModel::CertificateIdRole), "C-45");
    EXPECT_EQ(m_list->source.roleNames().value(ContentListModel::CertificateIdRole), "certificateId");
}

// A tag edit under a tag filter: the certificate leaves the filtered rows as one removed row, and
// comes back as one inserted row; the pages follow.
TEST_F(ListModelTest, AnEditThatChangesWhatPassesMovesOneRow)
{
    ASSERT_TRUE(idle());
    m_list->filter.setSelectedTags({ QStringLiteral("even") });
    // Newest first, the even items begin 44, 42, 40, 38, so row 3 is Item 38.
    const QString edited = m_list->filter.index(3, 0).data(ContentListModel::ContentIdRole).toString();
    QSignalSpy removed(&m_list->filter, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&m_list->filter, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&m_list->filter, &QAbstractItemModel::modelReset);

    m_provider->updateContentTags(edited, { QStringLiteral("odd") });
    ASSERT_TRUE(idle());
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(1).toInt(), 3);
    EXPECT_EQ(m_list->filter.count(), 21);

    // Rows are ordered by creation time, which a tag edit leaves alone, so the certificate returns
    // to row 3 and not to the top.
    m_provider->updateContentTags(edited, { QStringLiteral("even") });
    ASSERT_TRUE(idle());
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 3) << "back in its place, newest first";
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(m_list->pages.index(3, 0).data(ContentListModel::ContentIdRole), edited);
}
