/*
 * Checks how a certificate list is ordered by sort key, direction and language, and that the order
 * survives searches, edits and a list built anew from stored preferences. The fixture fills a
 * store with five people, loads a provider from it and builds a ContentList, whose filter and
 * pages models the tests read through roles. Orders other than by creation time are computed
 * asynchronously, so a test sets the key, then the direction, and waits with sorted() before
 * comparing rows. The default QLocale belongs to the whole process, so TearDown puts it back.
 */
#include "content_list.h"
#include "list_preferences.h"
#include "models/content_order.h"
#include "preference_store.h"
#include "provider_test_support.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vexo;
using namespace vexo::testing;

namespace {

// The rows are chosen to collide: Zeynep and Çağla share a date, سارة has an empty certificate id,
// and the place of Ç depends on the language.
struct Person {
    const char *name;
    const char *recipient;
    const char *date;
    const char *certificateId;
};

// Oldest first: creation minute i + 1.
constexpr Person people[] = {
    { "Zeynep", "Şule Ak", "2024-03-01", "AU-10" },
    { "Cem", "ali", "2023-12-31", "AU-9" },
    { "سارة", "Çetin", "2025-01-15", "" },
    { "Çağla", "Zehra", "2024-03-01", "au-2" },
    { "Şule", "Bora", "2022-07-04", "AU-100" },
};

// The list over a store of those people, in the window's language.
class ListSortingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before the change, because a default-constructed QLocale copies whatever default
        // is set at that moment.
        m_defaultLocale = QLocale();
        QLocale::setDefault(QLocale(QStringLiteral("en")));
        int minute = 0;
        for (const Person &person : people) {
            m_store.add({ QString::fromUtf8(person.name),
                QStringLiteral("2024-01-01T00:%1:00.000").arg(++minute, 2, 10, QLatin1Char('0')),
                Json { { "recipient", person.recipient }, { "date", person.date },
                    { "certificate_id", person.certificateId } } });
        }
        // Loaded only after the store is filled, so the provider starts with the five rows.
        m_provider = loadedProvider(m_store);
        m_list = std::make_unique<ContentList>(*m_provider);
        // The testers stay attached for the whole test. In Fatal mode a model that breaks the item
        // model rules aborts the run instead of failing a single check.
        for (QAbstractItemModel *model :
            std::initializer_list<QAbstractItemModel *> { &m_list->filter, &m_list->pages })
            m_testers.push_back(std::make_unique<QAbstractItemModelTester>(
                model, QAbstractItemModelTester::FailureReportingMode::Fatal));
    }

    void TearDown() override
    {
        // Taken down from the outside in: the testers point at models inside the list, and the
        // list was built over the provider.
        m_testers.clear();
        m_list.reset();
        m_provider.reset();
        QLocale::setDefault(m_defaultLocale);
    }

    bool sorted()
    {
        // Runs events until no order is pending. Callers assert the result, since a comparison
        // made earlier could read the old order.
        return processEventsUntil([this] { return !m_list->filter.isSorting(); });
    }

    // Reads the filter and not the pages model, so rows of later pages are included.
    QStringList shown() const
    {
        QStringList result;
        for (int row = 0; row < m_list->filter.rowCount(); ++row)
            result.append(m_list->filter.index(row, 0).data(ContentListModel::NameRole).toString());
        return result;
    }

    // Takes the first match and returns an empty string if there is none, so it suits only names
    // that occur once.
    QString idOf(const QString &name) const
    {
        for (const PortableContent &content : m_provider->collection().contents()) {
            if (content.name() == name)
                return content.id();
        }
        return {};
    }

    QLocale m_defaultLocale;
    TemporaryStore m_store;
    std::unique_ptr<ContentProvider> m_provider;
    std::unique_ptr<ContentList> m_list;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
};

} // namespace

TEST_F(ListSortingTest, EachKeyAndOrderInTheWindowsLanguage)
{
    // In English Çağla precedes Cem, because Ç counts as a C and a comes before e; in Turkish Ç
    // follows C. By date, Çağla and Zeynep tie, and Çağla, created at minute 4 against minute 1,
    // comes first both ways. By certificate id the order is none, 2, 9, 10, 100, where plain text
    // comparison would put AU-10 before AU-9.
    const struct {
        const char *locale;
        const char *key;
        Qt::SortOrder order;
        QStringList names;
    } cases[] = {
        { "en", "created", Qt::DescendingOrder, { "Şule", "Çağla", "سارة", "Cem", "Zeynep" } },
        { "en", "created", Qt::AscendingOrder, { "Zeynep", "Cem", "سارة", "Çağla", "Şule" } },
        { "en", "name", Qt::AscendingOrder, { "Çağla", "Cem", "Şule", "Zeynep", "سارة" } },
        { "tr", "name", Qt::AscendingOrder, { "Cem", "Çağla", "Şule", "Zeynep", "سارة" } },
        { "tr", "name", Qt::DescendingOrder, { "سارة", "Zeynep", "Şule", "Çağla", "Cem" } },
        { "ar", "name", Qt::AscendingOrder, { "سارة", "Çağla", "Cem", "Şule", "Zeynep" } },
        { "tr", "recipient", Qt::AscendingOrder, { "Cem", "Şule", "سارة", "Zeynep", "Çağla" } },
        { "en", "recipient", Qt::DescendingOrder, { "Çağla", "Zeynep", "سارة", "Şule", "Cem" } },
        // Equal dates keep the newest first in both orders.
        { "en", "date", Qt::AscendingOrder, { "Şule", "Cem", "Çağla", "Zeynep", "سارة" } },
        { "en", "date", Qt::DescendingOrder, { "سارة", "Çağla", "Zeynep", "Cem", "Şule" } },
        // Numbers in ids by value, letters in any case; none first.
        { "tr", "certificate-id", Qt::AscendingOrder, { "سارة", "Çağla", "Cem", "Zeynep", "Şule" } },
    };
    for (const auto &c : cases) {
        // Set before the key changes, because an order is computed in the language that is the
        // default at that time.
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        // Through another key, so that each case computes its order afresh.
        m_list->filter.setSortKey(QLatin1String(c.key) == QLatin1String("date") ? "name" : "date");
        ASSERT_TRUE(sorted());
        m_list->filter.setSortKey(QString::fromLatin1(c.key));
        // Set after the key, because choosing a new key resets the direction to that key's own.
        m_list->filter.setSortOrder(c.order);
        ASSERT_TRUE(sorted());
        EXPECT_EQ(shown(), c.names) << c.locale << " " << c.key << " " << c.order;
    }
}

TEST_F(ListSortingTest, AKeyStartsInItsOwnOrderAndAnnouncesOnce)
{
    NotifySpy notified(&m_list->filter);
    m_list->filter.setSortKey(QStringLiteral("name"));
    EXPECT_EQ(m_list->filter.sortOrder(), Qt::AscendingOrder);
    ASSERT_TRUE(sorted());
    // Going from created, descending, to name, ascending, changes both properties once; sorting is
    // announced at its start and at its end.
    EXPECT_EQ(notified.take(), (QStringList { "sortKey", "sortOrder", "sorting", "sorting" }));

    m_list->filter.setSortKey(QStringLiteral("height"));
    m_list->filter.setSortKey(QStringLiteral("name"));
    EXPECT_EQ(notified.take(), QStringList()) << "an unknown key and the same key change nothing";

    m_list->filter.setSortKey(QStringLiteral("created"));
    EXPECT_EQ(m_list->filter.sortOrder(), Qt::DescendingOrder);
    EXPECT_FALSE(m_list->filter.isSorting()) << "the creation time needs no computation";
    EXPECT_EQ(shown().first(), "Şule");
}

TEST_F(ListSortingTest, SearchAndStoreChangesKeepTheOrderWithoutSortingAgain)
{
    QLocale::setDefault(QLocale(QStringLiteral("tr")));
    m_list->filter.setSortKey(QStringLiteral("name"));
    ASSERT_TRUE(sorted());

    // Lower-case "ze" finds Zeynep by name and Çağla by "Zehra"; both keep their relative places
    // from the Turkish order.
    m_list->filter.setSearchText(QStringLiteral("ze"));
    EXPECT_FALSE(m_list->filter.isSorting()) << "a keystroke picks rows out of the kept order";
    EXPECT_EQ(shown(), (QStringList { "Çağla", "Zeynep" })) << "Çağla matches through her recipient";
    m_list->filter.setSearchText({});

    m_provider->deleteContent(idOf(QStringLiteral("Cem")));
    ASSERT_TRUE(processEventsUntil([this] { return m_list->filter.rowCount() == 4; }));
    EXPECT_EQ(shown(), (QStringList { "Çağla", "Şule", "Zeynep", "سارة" })) << "a removal needs no new order";

    m_provider->createContent(QStringLiteral("Deniz"), {},
        Json { { "type", "degree" }, { "recipient", "x" }, { "issuer", "ABC" }, { "description", "BSc" },
            { "date", "2025-06-30" } });
    ASSERT_TRUE(processEventsUntil([this] { return m_list->filter.rowCount() == 5; }));
    ASSERT_TRUE(sorted());
    EXPECT_EQ(shown(), (QStringList { "Çağla", "Deniz", "Şule", "Zeynep", "سارة" }));
}

// Creations and replacements while sorted take their place in the kept order, by the rule and in
// the language the order was computed in: the list shows what sorting the whole collection again
// would give, without sorting again.
TEST_F(ListSortingTest, ChangedCertificatesTakeTheirPlaceWithoutSortingAgain)
{
    // A certificate given the lowest or highest value has a known place at one end: "0" sorts
    // before letters, and the Arabic text after Latin names and after سارة.
    const struct {
        const char *key;
        Qt::SortOrder order;
        const char *lowest;
        const char *highest;
    } cases[] = {
        { "name", Qt::AscendingOrder, "0", "يييي" },
        { "name", Qt::DescendingOrder, "0", "يييي" },
        { "recipient", Qt::AscendingOrder, "0", "يييي" },
        { "recipient", Qt::DescendingOrder, "0", "يييي" },
        { "date", Qt::AscendingOrder, "0001-01-01", "9999-12-31" },
        { "date", Qt::DescendingOrder, "0001-01-01", "9999-12-31" },
    };
    const QLocale english(QStringLiteral("en"));
    // Compares ids, since names repeat: each case adds another Cem.
    const auto shownIds = [this] {
        QStringList ids;
        for (int row = 0; row < m_list->filter.rowCount(); ++row)
            ids.append(m_list->filter.index(row, 0).data(ContentListModel::ContentIdRole).toString());
        return ids;
    };
    // The expected order, computed from scratch: sortedPositions() gives positions in contents,
    // which are turned into ids. The key name is dereferenced unchecked, so it must be a known
    // one.
    const auto resortedIds = [this, &english](const QString &key, Qt::SortOrder order) {
        const QList<PortableContent> contents = m_provider->collection().contents();
        QStringList ids;
        for (const qsizetype position :
            sortedPositions(contents, *contentSortKeyFromName(key), order, english))
            ids.append(contents.at(position).id());
        return ids;
    };
    // Counts across all cases, giving Çaka 1 to Çaka 6, because the collection is kept and grows
    // by two per case, from 5 to 17.
    int created = 0;
    for (const auto &c : cases) {
        const QString key = QString::fromLatin1(c.key);
        QLocale::setDefault(english);
        m_list->filter.setSortKey(key == QLatin1String("date") ? "name" : "date");
        ASSERT_TRUE(sorted());
        m_list->filter.setSortKey(key);
        m_list->filter.setSortOrder(c.order);
        ASSERT_TRUE(sorted());
        // Ç is a letter of its own after C in Turkish, an accented C in English.
        QLocale::setDefault(QLocale(QStringLiteral("tr")));
        // Created after the setup sorts have finished, so a signal counted from here on means that
        // the list sorted again.
        QSignalSpy sorting(&m_list->filter, &ContentFilterModel::sortingChanged);
        const auto agrees = [&](const char *step) {
            EXPECT_EQ(shownIds(), resortedIds(key, c.order)) << c.key << ' ' << c.order << ": " << step;
        };

        // The key of "Cem" (name, recipient, date): equal keys put the newest first.
        QFuture<PortableContent> tie = m_provider->createContent(QStringLiteral("Cem"), {},
            Json { { "type", "degree" }, { "recipient", "ali" }, { "issuer", "ABC" },
                { "description", "BSc" }, { "date", "2023-12-31" } });
        ASSERT_TRUE(waitForFuture(tie));
        agrees("a tie");
        const QString name = QStringLiteral("Çaka %1").arg(++created);
        QFuture<PortableContent> accented = m_provider->createContent(name, {},
            Json { { "type", "degree" }, { "recipient", name.toStdString() }, { "issuer", "ABC" },
                { "description", "BSc" }, { "date", "2024-03-01" } });
        ASSERT_TRUE(waitForFuture(accented));
        // In the first case English puts Çaka 1 between Çağla and Cem, while the Turkish default
        // now in force would put Cem ahead of both.
        agrees("in the order's language");

        // The first moves to the end.
        const QString firstId = shownIds().first();
        PortableContent::Fields fields = m_provider->contentById(firstId)->fields();
        // The end of the list holds the highest value when ascending and the lowest when
        // descending. In the first case Çağla is renamed to the Arabic text and moves behind سارة.
        const char *last = c.order == Qt::AscendingOrder ? c.highest : c.lowest;
        if (key == QLatin1String("name"))
            fields.name = QString::fromUtf8(last);
        else
            fields.standardData[c.key] = last;
        ASSERT_TRUE(waitForFuture(m_provider->updateCertificate(PortableContent(std::move(fields)))));
        EXPECT_EQ(shownIds().last(), firstId) << c.key << ' ' << c.order;
        agrees("first to last");

        // Tags take no part in these sort keys, so the edited row must keep its place.
        m_provider->updateContentTags(shownIds().at(2), { QStringLiteral("edited") });
        agrees("a tag edit");
        EXPECT_EQ(sorting.count(), 0) << c.key << ' ' << c.order;
    }
}

TEST_F(ListSortingTest, ASortChangeShowsTheFirstPage)
{
    m_list->pages.setPageSize(2);
    // Five rows at two a page make pages 0 to 2, so this is the last one, with a single row.
    m_list->pages.setPage(2);
    m_list->filter.setSortKey(QStringLiteral("recipient"));
    // The page goes back at the change itself, before waiting for the new order.
    EXPECT_EQ(m_list->pages.page(), 0);
    ASSERT_TRUE(sorted());

    m_list->pages.setPage(1);
    m_list->filter.setSortOrder(Qt::DescendingOrder);
    EXPECT_EQ(m_list->pages.page(), 0);
    ASSERT_TRUE(sorted());
    EXPECT_EQ(m_list->pages.index(0, 0).data(ContentListModel::NameRole).toString(), "Çağla");
}

TEST_F(ListSortingTest, TheSortAndTheViewAreRemembered)
{
    QTemporaryDir dir;
    PreferenceStore preferences(dir.filePath(QStringLiteral("preferences.ini")));
    {
        ListPreferences remembered(preferences, m_list->filter);
        EXPECT_EQ(m_list->filter.sortKey(), "created") << "nothing stored yet";
        EXPECT_FALSE(remembered.tableView());
        m_list->filter.setSortKey(QStringLiteral("recipient"));
        m_list->filter.setSortOrder(Qt::DescendingOrder);
        remembered.setTableView(true);
    }
    // The first ListPreferences is gone by now and this list has a filter of its own, so the
    // values below can only come from the preferences.
    ContentList next(*m_provider);
    ListPreferences restored(preferences, next.filter);
    EXPECT_EQ(next.filter.sortKey(), "recipient");
    EXPECT_EQ(next.filter.sortOrder(), Qt::DescendingOrder);
    EXPECT_TRUE(restored.tableView());
    ASSERT_TRUE(processEventsUntil([&] { return !next.filter.isSorting(); }));
}
