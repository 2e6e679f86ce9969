/*
 * Drives the certificate provider, together with the filter, pages and selection built over it,
 * against real files in a temporary store. A test usually puts contents on disk, loads the
 * provider, calls an operation and waits for its finished signal or for idle, then compares the
 * list, the announced properties and sometimes the disk as read by a second service. Operations
 * run in order on a store thread and report back through the event loop, while some refusals are
 * reported before the call returns. Announcements are used up when read, so many checks rely on an
 * earlier one having emptied them. The later tests cover archives: export, import, the question
 * asked about an altered one, and failures passed on as values.
 */
#include "content_list.h"
#include "content_provider.h"
#include "core/archive_tools.h"
#include "provider_test_support.h"
#include "signing/signing_key.h"
#include "store/content_service.h"
#include "utils/errors.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace vexo;
using namespace vexo::testing;
using vexo::test::writeTamperedArchive;

namespace {

// "degree" is accepted on creation. Tests pass "diploma" to get a certificate that the standard's
// validation rejects.
Json certificateData(const QString &recipient, const char *type = "degree")
{
    return Json { { "type", type }, { "recipient", recipient.toStdString() },
        { "issuer", "University of ABC" }, { "description", "Bachelor of Science" },
        { "date", "2025-06-30" } };
}

// The date is written month first, as the form takes it. After creation it is stored as
// 2025-07-01, so the form's text and the stored text differ on purpose.
CertificateForm certificateForm(const QString &name, const QString &type = QStringLiteral("degree"))
{
    CertificateForm form;
    form.name = name;
    form.description = QStringLiteral("Course");
    form.type = type;
    form.recipient = QStringLiteral("Jane Doe");
    form.issuer = QStringLiteral("ABC");
    form.date = QStringLiteral("07/01/2025");
    form.tags = QStringList { "x", "y" };
    return form;
}

// The JSON type keeps its members in the order they were added, so comparing these names checks
// the order as well as which fields are present.
std::vector<std::string> memberNames(const Json &data)
{
    std::vector<std::string> keys;
    for (const auto &item : data.items())
        keys.push_back(item.key());
    return keys;
}

// Stored through the store itself, so files, hashes and backups are real.
PortableContent createStored(const TemporaryStore &store, const QString &name, const Json &data)
{
    // A service of its own, gone again on return. Call this before load(), since the provider
    // reads the store when it starts.
    ContentService service(store.documentsDir());
    service.initialize();
    return service.createContent(
        name, QStringLiteral("description"), {}, QStringLiteral("Z5-CERT-HASH"), data);
}

// Fill the store first, with store() or createStored(), then call load(). The accessors for
// filter, pages and selection go through the list and have nothing to point at before that.
class ProviderTest : public ::testing::Test {
protected:
    // n stored contents "Item 1".."Item n", each a minute newer than the one before.
    void store(int n)
    {
        // Adding seconds carries over into the hours, so n may go beyond 59. Item 45 is created at
        // 00:45 and, as the newest, comes first in the list.
        for (int i = 1; i <= n; ++i) {
            const QString createdAt
                = QDateTime(QDate(2024, 1, 1), QTime(0, 0)).addSecs(60 * i).toString(Qt::ISODate);
            m_store.add({ QStringLiteral("Item %1").arg(i), createdAt });
        }
    }

    // The provider with its load done, and the list the window shows over it.
    ContentProvider &load()
    {
        // The list refers to the provider, so it has to go before the provider is replaced. The
        // spy is created last and on a loaded provider: what the load itself announces is not in
        // the first notifications().
        m_list.reset();
        m_provider = loadedProvider(m_store);
        m_list = std::make_unique<ContentList>(*m_provider);
        m_notify = std::make_unique<NotifySpy>(m_provider.get());
        return *m_provider;
    }

    // Watchers first, provider last. Destroying the provider waits for the writes already queued,
    // which the shutdown test relies on.
    void unload()
    {
        m_notify.reset();
        m_list.reset();
        m_provider.reset();
    }

    ContentFilterModel &filter() { return m_list->filter; }
    ContentPageModel &pages() { return m_list->pages; }
    ContentSelection &selection() { return m_list->selection; }

    // The certificates on the page shown.
    QList<PortableContent> page() const
    {
        QList<PortableContent> shown;
        for (int row = 0; row < m_list->pages.rowCount(); ++row) {
            const QString id = m_list->pages.index(row, 0).data(ContentListModel::ContentIdRole).toString();
            shown.append(*m_provider->contentById(id));
        }
        return shown;
    }

    // The provider's property announcements since the last call.
    QStringList notifications() { return m_notify->take(); }

    bool idle()
    {
        return processEventsUntil([&] { return !m_provider->isLoading(); });
    }

    TemporaryStore m_store;
    std::unique_ptr<ContentProvider> m_provider;
    std::unique_ptr<ContentList> m_list;
    std::unique_ptr<NotifySpy> m_notify;
};

} // namespace

// Builds its provider by hand because load() returns only when loading is over, and the state
// before that is the point here.
TEST_F(ProviderTest, ConstructionStartsTheLoadWithoutWaitingForIt)
{
    store(3);
    ContentProvider provider(m_store.documentsDir());
    NotifySpy spy(&provider);
    EXPECT_TRUE(provider.isLoading());
    EXPECT_EQ(provider.contentCount(), 0) << "the first frame shows an empty list";

    ASSERT_TRUE(processEventsUntil([&] { return !provider.isLoading(); }));
    // The spy was attached after construction, so it sees "loading" once, for the end of the load.
    EXPECT_EQ(spy.take(), (QStringList { "availableStandards", "contentCount", "loading" }))
        << "the stored certificates carry no tags";
    // A list built after the load must pick up the contents already there, with no load signal to
    // wait for.
    ContentList list(provider);
    EXPECT_EQ(list.pages.index(0, 0).data(ContentListModel::NameRole), "Item 3");
}

// 45 items at 20 a page give pages of 20, 20 and 5. Going to the last page changes the number of
// rows on it, its first row and whether more follow, but not the number of pages, which is
// therefore not announced.
TEST_F(ProviderTest, PagingAt45Items)
{
    store(45);
    load();
    EXPECT_EQ(filter().count(), 45);
    EXPECT_EQ(pages().pageCount(), 3);
    EXPECT_EQ(page().size(), 20);
    EXPECT_EQ(page().first().name(), "Item 45");
    EXPECT_TRUE(pages().hasMore());

    NotifySpy paging(&pages());
    pages().setPage(2);
    EXPECT_EQ(paging.take(), (QStringList { "count", "firstRow", "hasMore", "page" }));
    EXPECT_EQ(names(page()), (QStringList { "Item 5", "Item 4", "Item 3", "Item 2", "Item 1" }));
    EXPECT_FALSE(pages().hasMore());

    // Controls that cannot move stay silent.
    pages().nextPage();
    // Past the end, the page already shown, an impossible size and the size already set: each is
    // ignored instead of being clamped or announced.
    pages().setPage(3);
    pages().setPage(2);
    pages().setPageSize(0);
    pages().setPageSize(20);
    EXPECT_EQ(paging.take(), QStringList());
    EXPECT_EQ(pages().page(), 2);

    pages().previousPage();
    EXPECT_EQ(pages().page(), 1);
    // The middle page skips the 20 newest, so it starts at 45 - 20 = 25.
    EXPECT_EQ(page().first().name(), "Item 25");
    EXPECT_EQ(paging.take(), (QStringList { "count", "firstRow", "hasMore", "page" }));
}

TEST_F(ProviderTest, SearchFilterAndPageSizeGoBackToTheFirstPage)
{
    store(45);
    load();
    // The changes to try, one per run of the loop. Some leave many rows, some none, and switching
    // the tag logic without a tag chosen leaves the rows as they are, yet the first page is
    // expected in each case.
    const std::function<void()> changes[] = {
        [&] { filter().setSearchText(QStringLiteral("item 4")); }, // Item 4 and Item 40..45
        [&] { filter().setSelectedTags({ QStringLiteral("none") }); },
        [&] { filter().setRegisteredOnly(true); },
        [&] { filter().setStandard(QStringLiteral("Z5-CERT-HASH")); },
        [&] { filter().setUseAndLogic(true); },
        [&] { pages().setPageSize(10); },
    };
    for (const auto &change : changes) {
        // clear() does not touch the and/or setting, so it is put back separately. Page 2 exists
        // only with all 45 items at 20 a page, which is why filters and size are restored before
        // going there.
        filter().clear();
        filter().setUseAndLogic(false);
        pages().setPageSize(20);
        pages().setPage(2);
        ASSERT_EQ(pages().page(), 2);
        change();
        EXPECT_EQ(pages().page(), 0);
        // Holds even when nothing matches the tag, because an empty result still counts as one
        // page.
        EXPECT_LT(pages().page(), pages().pageCount());
    }
    filter().clear();
    pages().setPageSize(20);
    filter().setSearchText(QStringLiteral("item 4"));
    EXPECT_EQ(filter().count(), 7);
    EXPECT_EQ(page().size(), 7);
}

// 21 items leave Item 1 alone on the second page. Deleting it removes the page being shown, and
// the model has to step back by itself.
TEST_F(ProviderTest, DeletingTheLastPagesItemsMovesBackToTheLastPage)
{
    store(21);
    ContentProvider &provider = load();
    pages().setPage(1);
    ASSERT_EQ(names(page()), QStringList { "Item 1" });
    provider.deleteContent(page().first().id());
    ASSERT_TRUE(idle());
    EXPECT_EQ(pages().pageCount(), 1);
    EXPECT_EQ(pages().page(), 0);
    EXPECT_EQ(page().size(), 20);
}

// Nothing is stored before load(). Page count minus one is then 0, the page already shown, so a
// "last page" button on an empty list does nothing.
TEST_F(ProviderTest, EmptyCollection)
{
    load();
    NotifySpy paging(&pages());
    EXPECT_EQ(pages().pageCount(), 1) << "one empty page, never 1/0";
    EXPECT_EQ(filter().count(), 0);
    EXPECT_TRUE(page().isEmpty());
    EXPECT_FALSE(pages().hasMore());
    pages().setPage(pages().pageCount() - 1);
    pages().nextPage();
    EXPECT_EQ(paging.take(), QStringList());
}

TEST_F(ProviderTest, AKeystrokeAndASelectionToggleAnnounceOnlyWhatChanged)
{
    store(45);
    load();
    // One spy for each of the three objects, besides the fixture's on the provider: a change in
    // one must not make bindings to the others run again.
    NotifySpy filtering(&filter()), paging(&pages()), picking(&selection());
    const auto nothingElse = [&] { return notifications().isEmpty(); };

    filter().setSearchText(QStringLiteral("item 4")); // 7 of 45
    EXPECT_EQ(filtering.take(), (QStringList { "count", "hasActiveFilters", "searchText" }));
    // From 45 matches to 7 the page goes from 20 rows to 7, three pages become one and nothing
    // follows. The next keystroke goes from 7 to 1, where only the number of rows differs.
    EXPECT_EQ(paging.take(), (QStringList { "count", "hasMore", "pageCount" }));
    EXPECT_TRUE(picking.take().isEmpty());
    EXPECT_TRUE(nothingElse());

    filter().setSearchText(QStringLiteral("item 45"));
    // A filter was already active, so only the text and the count are announced this time.
    EXPECT_EQ(filtering.take(), (QStringList { "count", "searchText" }));
    EXPECT_EQ(paging.take(), QStringList { "count" });

    const QString first = page().first().id();
    selection().toggle(first);
    EXPECT_EQ(picking.take(), (QStringList { "count", "ids", "multiSelectMode" }));
    // The selection takes any id, including one the store does not hold. The mode began with the
    // first toggle and is not announced a second time.
    selection().toggle(QStringLiteral("another"));
    EXPECT_EQ(picking.take(), (QStringList { "count", "ids" }));
    EXPECT_TRUE(filtering.take().isEmpty());
    EXPECT_TRUE(paging.take().isEmpty());
    EXPECT_TRUE(nothingElse());
}

TEST_F(ProviderTest, FilterSettingsAndTheirFlags)
{
    // Three shapes of tags: a comma-separated text with blanks and an empty entry, an array with a
    // number in it, and none at all. The first reads as "a" and "b", the second as "1" and "B".
    m_store.add(
        { QStringLiteral("Tagged"), QStringLiteral("2024-02-01T00:00:00"), Json { { "tags", " a , ,b" } } });
    m_store.add({ QStringLiteral("Listed"), QStringLiteral("2024-03-01T00:00:00"),
        Json { { "tags", Json::array({ 1, "B" }) } } });
    m_store.add({ QStringLiteral("Registered"), QStringLiteral("2024-04-01T00:00:00"), Json::object(), "ff",
        {}, QStringLiteral("Z5-CERT-HASH"), 1 });
    ContentProvider &provider = load();
    // Newest first the page reads Registered, Listed, Tagged, so the last row is the
    // comma-separated one and row 1 the array.
    EXPECT_EQ(provider.certificateTags(page().last().id()), (QStringList { "a", "b" }));
    EXPECT_EQ(provider.certificateTags(page().at(1).id()), (QStringList { "1", "B" }));

    NotifySpy filtering(&filter());
    // An empty text equals the unset one, and removing a tag that is not selected changes nothing.
    filter().setSearchText(QStringLiteral(""));
    filter().setSelectedTags({});
    filter().setRegisteredOnly(false);
    filter().setStandard({});
    filter().removeTag(QStringLiteral("a"));
    EXPECT_EQ(filtering.take(), QStringList()) << "setters that change nothing stay silent";
    EXPECT_FALSE(filter().hasActiveFilters());

    // With "or", Tagged passes by "a" and Listed by "B". With "and" neither does: Tagged has "b",
    // not "B", so the empty page also shows that tags differ by letter case.
    filter().toggleTag(QStringLiteral("a"));
    filter().toggleTag(QStringLiteral("B"));
    EXPECT_EQ(names(page()), (QStringList { "Listed", "Tagged" }));
    filter().setUseAndLogic(true);
    EXPECT_TRUE(page().isEmpty());
    filter().setUnified(false);
    filter().setRegisteredOnly(true);
    EXPECT_TRUE(filter().hasActiveFilters());

    filter().clear();
    // Clearing removes what is being filtered for but keeps how filters combine. Those two
    // settings do not count as active filters.
    EXPECT_TRUE(filter().useAndLogic());
    EXPECT_FALSE(filter().isUnified());
    EXPECT_FALSE(filter().hasActiveFilters());
    // Sorted by character code, so digits come first and capitals before small letters.
    EXPECT_EQ(provider.availableTags(), (QStringList { "1", "B", "a", "b" }));

    filter().setRegisteredOnly(true);
    EXPECT_EQ(names(page()), QStringList { "Registered" });
    EXPECT_TRUE(filter().hasActiveFilters());
}

TEST(CertificateFormTest, DataKeepsTheFormsOrderAndLeavesEmptyFieldsOut)
{
    CertificateForm form = certificateForm(QStringLiteral("Jane"));
    form.tags.clear();
    EXPECT_EQ(memberNames(form.certificateData()),
        (std::vector<std::string> { "name", "description", "type", "recipient", "issuer", "date" }));

    // Tags are joined by commas just as given, repeats included. A location of one blank counts as
    // filled in, while a really empty field would be left out.
    form.tags = QStringList { "a", "b", "a" };
    form.location = QStringLiteral(" ");
    form.certificateId = QStringLiteral("C-7");
    form.contentDescription = QStringLiteral("kept aside");
    const Json data = form.certificateData();
    EXPECT_EQ(memberNames(data),
        (std::vector<std::string> { "name", "description", "type", "recipient", "issuer", "date", "location",
            "certificate_id", "tags", "content_description" }));
    EXPECT_EQ(data["tags"], "a,b,a");
    EXPECT_EQ(data["location"], " ") << "nothing is trimmed before the standard's validation";
}

TEST_F(ProviderTest, CreateFromTheDialogsForm)
{
    ContentProvider &provider = load();
    // The signal carries success, the new id and the error text, in that order. The spy keeps
    // earlier emissions, so at(1) below belongs to the second call.
    QSignalSpy finished(&provider, &ContentProvider::createContentFinished);

    provider.createContent(certificateForm(QStringLiteral("Jane")));
    ASSERT_TRUE(finished.wait());
    EXPECT_EQ(notifications(),
        (QStringList { "availableStandards", "availableTags", "contentCount", "loading", "loading" }));
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    const PortableContent created = *provider.contentById(finished.at(0).at(1).toString());
    EXPECT_EQ(created.name(), "Jane");
    EXPECT_EQ(created.standardData()["date"], "2025-07-01");
    // The fields left empty in the form do not appear in the stored data, and the order of the
    // form survives the trip through the store.
    EXPECT_EQ(memberNames(created.standardData()),
        (std::vector<std::string> { "name", "description", "type", "recipient", "issuer", "date", "tags" }));

    provider.createContent(certificateForm(QStringLiteral("Bad"), QStringLiteral("diploma")));
    ASSERT_TRUE(finished.wait());
    // A refused creation leaves the count and the menus unannounced: nothing was added, only the
    // error is new.
    EXPECT_EQ(notifications(), (QStringList { "lastError", "loading", "loading" }));
    EXPECT_FALSE(finished.at(1).at(0).toBool());
    EXPECT_TRUE(finished.at(1).at(2).toString().startsWith("Exception: Invalid certificate type: diploma"));
    EXPECT_EQ(provider.lastError(), finished.at(1).at(2).toString());
    EXPECT_EQ(provider.contentCount(), 1);
}

// This form of the call returns a future instead of relying on the finished signal. Both calls are
// queued before either ends, so the provider turns busy once and idle once, and the failure of the
// second must not disturb the first.
TEST_F(ProviderTest, CreateFromDataRaisesThroughItsFuture)
{
    ContentProvider &provider = load();
    QFuture<PortableContent> good = provider.createContent("A", "d", certificateData("A"));
    QFuture<PortableContent> bad = provider.createContent("B", "d", certificateData("B", "diploma"));
    ASSERT_TRUE(processEventsUntil([&] { return good.isFinished() && bad.isFinished(); }));
    EXPECT_EQ(good.result().name(), "A");
    // The exception raised on the store thread is kept in the future and thrown again here, on the
    // thread that waits.
    EXPECT_THROW(bad.waitForFinished(), VexoError);
    EXPECT_EQ(notifications(),
        (QStringList { "availableStandards", "contentCount", "lastError", "loading", "loading" }))
        << "busy once for both";
    EXPECT_EQ(provider.collection().contents().size(), 1);
}

TEST_F(ProviderTest, TagEditsAndDeletion)
{
    const PortableContent stored = createStored(m_store, QStringLiteral("Cert"), certificateData("Jane"));
    ContentProvider &provider = load();
    QSignalSpy tagsDone(&provider, &ContentProvider::updateContentTagsFinished);

    // Clearing the tags of one certificate stores an empty text under the key rather than removing
    // it. The batch call, tested further down, stores an empty array instead.
    const struct {
        QStringList tags;
        Json stored;
    } edits[] = { { { "a", "b" }, "a,b" }, { {}, "" } };
    for (const auto &edit : edits) {
        provider.updateContentTags(stored.id(), edit.tags);
        ASSERT_TRUE(tagsDone.wait());
        EXPECT_EQ(notifications(), (QStringList { "availableTags", "loading", "loading" }));
        EXPECT_EQ(provider.contentById(stored.id())->standardData()["tags"], edit.stored);
        // Tags are not part of what is hashed, so editing them must leave the certificate's hash
        // unchanged.
        EXPECT_EQ(provider.contentById(stored.id())->contentHash(), stored.contentHash());
    }
    // A second service reads the folder afresh, which shows that the edit is on disk and not just
    // in the provider's memory.
    ContentService reread(m_store.documentsDir());
    reread.initialize();
    EXPECT_EQ(reread.cachedContent(stored.id())->content.standardData()["tags"], "");

    provider.updateContentTags(QStringLiteral("missing"), { "a" });
    // Two edits went before, and the third signal is already there without waiting: an unknown id
    // is refused within the call. The signal carries the bare error, while lastError puts the
    // operation in front of it.
    ASSERT_EQ(tagsDone.count(), 3) << "a missing id fails at once";
    EXPECT_EQ(notifications(), (QStringList { "lastError", "loading", "loading" }));
    EXPECT_EQ(tagsDone.at(2).at(2).toString(), "Exception: Content not found");
    EXPECT_EQ(provider.lastError(), "Failed to update tags: Exception: Content not found");
    EXPECT_FALSE(provider.isLoading());

    provider.deleteContent(stored.id());
    ASSERT_TRUE(idle());
    EXPECT_EQ(provider.contentCount(), 0);
    EXPECT_FALSE(QFile::exists(m_store.metadataPath(stored.id())));
}

// The filter menus are announced when a value appears in or disappears from them, and only then.
TEST_F(ProviderTest, FilterMenusAnnouncedWhenAValueAppearsOrDisappears)
{
    const QString first = createStored(m_store, QStringLiteral("First"), certificateData("Jane")).id();
    const QString second = createStored(m_store, QStringLiteral("Second"), certificateData("Joe")).id();
    ContentProvider &provider = load();
    // Keeps only the menu announcements, since counts and busy changes come with nearly every
    // step. It also empties the spy for the next one.
    const auto menuNotifications = [this] { return notifications().filter(QStringLiteral("available")); };
    // The steps build on each other and cannot be reordered. After the first four, both
    // certificates hold "b" and "a" is gone. Deleting one then leaves the menu as it is, and
    // deleting the other empties both the tag menu and the standards menu.
    const struct {
        const char *label;
        std::function<void()> change;
        QStringList tags;
        QStringList announced;
    } changes[] = {
        { "a first tag", [&] { provider.updateContentTags(first, { "a" }); }, { "a" }, { "availableTags" } },
        { "a tag another holds", [&] { provider.updateContentTags(second, { "a" }); }, { "a" }, {} },
        { "a new tag, the old one still held", [&] { provider.updateContentTags(first, { "b" }); },
            { "a", "b" }, { "availableTags" } },
        { "the last holder of a tag", [&] { provider.updateContentTags(second, { "b" }); }, { "b" },
            { "availableTags" } },
        { "a reload of the same store", [&] { provider.refresh(); }, { "b" }, {} },
        { "one of two holders deleted", [&] { provider.deleteContent(first); }, { "b" }, {} },
        { "the last certificate deleted", [&] { provider.deleteContent(second); }, {},
            { "availableStandards", "availableTags" } },
    };
    for (const auto &c : changes) {
        c.change();
        ASSERT_TRUE(idle()) << c.label;
        EXPECT_EQ(menuNotifications(), c.announced) << c.label;
        EXPECT_EQ(provider.availableTags(), c.tags) << c.label;
    }
}

TEST_F(ProviderTest, StoreCallsRunInCallOrderAndFinishBeforeShutdown)
{
    const PortableContent stored = createStored(m_store, QStringLiteral("Cert"), certificateData("Jane"));
    {
        // Neither write is waited for. The busy flag confirms that work is still outstanding when
        // the provider is taken down.
        ContentProvider &provider = load();
        provider.updateContentTags(stored.id(), { "kept" });
        provider.createContent("Second", "d", certificateData("Joe"));
        EXPECT_EQ(provider.isLoading(), true);
        // Destroyed at once: the queued writes still reach the disk.
        unload();
    }
    // A new provider on the same folder finds both the edit and the second certificate, so
    // shutting down finished the queue instead of dropping it.
    ContentProvider &reloaded = load();
    EXPECT_EQ(reloaded.contentCount(), 2);
    EXPECT_EQ(reloaded.contentById(stored.id())->standardData()["tags"], "kept");
}

// Another thread asks the store through its thread, behind the jobs already queued, and gets "no"
// once the provider is gone instead of reaching a stopped store.
TEST_F(ProviderTest, AStoreQuestionFromAnotherThreadWaitsForTheStoreThread)
{
    const PortableContent stored = createStored(m_store, QStringLiteral("Cert"), certificateData("Jane"));
    ContentProvider &provider = load();
    // The question is a copy that does not need the provider to stay alive, which is what lets it
    // be asked once more after unload().
    const StoreQuestion inStore = provider.storeQuestion();
    // result() blocks this thread, so no events run here meanwhile. The answer has to come from
    // the store thread alone, without the main thread's event loop.
    const auto ask = [&inStore](const QString &hash) { return QtConcurrent::run(inStore, hash).result(); };
    provider.createContent("Second", "d", certificateData("Joe"));
    EXPECT_TRUE(ask(stored.contentHash()));
    EXPECT_FALSE(ask(QString(64, u'0')));
    unload();
    EXPECT_FALSE(ask(stored.contentHash()));
}

TEST_F(ProviderTest, MultiSelectionAndBatchDeleteWithOneFailure)
{
    store(4);
    ContentProvider &provider = load();
    // Kept from before the deletion, because the page no longer has these rows afterwards. The
    // order is Item 4, 3, 2, 1.
    const QList<PortableContent> shown = page();

    selection().toggle(shown[0].id());
    EXPECT_TRUE(selection().isMultiSelectMode());
    selection().toggle(shown[0].id());
    EXPECT_FALSE(selection().isMultiSelectMode()) << "removing the last one ends the mode";
    // Picked out of list order on purpose: the ids must come back in the order they were chosen.
    for (int i : { 2, 0, 1 })
        selection().toggle(shown[i].id());
    EXPECT_EQ(selection().ids(), (QStringList { shown[2].id(), shown[0].id(), shown[1].id() }));

    // A folder where the metadata file should be cannot be removed as a file.
    const QString blocked = m_store.metadataPath(shown[1].id());
    ASSERT_TRUE(QFile::remove(blocked));
    ASSERT_TRUE(QDir().mkpath(blocked + "/inside"));

    QSignalSpy finished(&provider, &ContentProvider::deleteContentsFinished);
    provider.deleteContents(selection().ids());
    ASSERT_TRUE(finished.wait());
    // Two deleted and one failed. A certificate that cannot be removed does not stop the ones
    // after it, and the run as a whole still counts as successful.
    EXPECT_EQ(finished.at(0).at(0).toInt(), 2);
    EXPECT_EQ(finished.at(0).at(1).toInt(), 1);
    EXPECT_FALSE(finished.at(0).at(2).value<OperationFailure>().failed()) << "the run itself went through";
    // The blocked certificate stays in the list beside the one that was never selected.
    EXPECT_EQ(names(page()), (QStringList { shown[1].name(), shown[3].name() }));
    notifications();

    // Selects one so that the mode is certainly on. Switching it off must then also drop the
    // chosen ids.
    selection().toggle(shown[3].id());
    selection().toggleMultiSelectMode();
    EXPECT_TRUE(selection().ids().isEmpty());
    EXPECT_FALSE(selection().isMultiSelectMode());
    provider.deleteContents(selection().ids());
    EXPECT_EQ(notifications(), QStringList()) << "nothing selected: nothing to delete";
}

TEST_F(ProviderTest, BatchTagsReplaceAndKeepHashes)
{
    const PortableContent a = createStored(m_store, QStringLiteral("A"), certificateData("Ann"));
    const PortableContent b = createStored(m_store, QStringLiteral("B"), certificateData("Ben"));
    ContentProvider &provider = load();
    // The third id belongs to nothing. It neither stops the update nor empties the common tags
    // below, so ids without a certificate are passed over.
    const QStringList ids { a.id(), b.id(), QStringLiteral("gone") };
    EXPECT_EQ(provider.commonTags(ids), QStringList());

    provider.updateTags(ids, { "t1", "t2" });
    // Waits for the tags themselves, since they can be seen only after the store has been written
    // and read again.
    ASSERT_TRUE(processEventsUntil([&] {
        return provider.commonTags(ids) == QStringList { "t1", "t2" };
    })) << "the store is read again";
    provider.updateTags(ids, {});
    ASSERT_TRUE(
        processEventsUntil([&] { return provider.commonTags(ids).isEmpty() && !provider.isLoading(); }));
    // The hashes taken before both updates must still match, as with a single edit.
    for (const PortableContent &content : { a, b }) {
        const PortableContent reloaded = *provider.contentById(content.id());
        EXPECT_EQ(reloaded.standardData()["tags"], Json::array());
        EXPECT_EQ(reloaded.contentHash(), content.contentHash());
    }
}

TEST_F(ProviderTest, CsvExportOfTheSelection)
{
    // Unset for the whole process, not just this test: the default export folder is expected
    // inside the temporary store, whatever the machine's environment says.
    qunsetenv("USERPROFILE");
    const PortableContent older = createStored(m_store, QStringLiteral("Old"), certificateData("Ann"));
    const PortableContent newer = createStored(m_store, QStringLiteral("New"), certificateData("Ben"));
    ContentProvider &provider = load();
    QSignalSpy finished(&provider, &ContentProvider::csvExportFinished);

    // An export with no ids ends through the same signal as a successful one, with the reason as
    // its third argument.
    provider.exportCertificatesToCsvFile({});
    ASSERT_TRUE(finished.wait());
    EXPECT_EQ(finished.at(0).at(2).toString(), "Exception: No certificates selected for export");

    // Oldest first, the reverse of the order expected in the file.
    const QStringList ids { older.id(), newer.id() };
    // Without a file chosen: the usual name in the export folder, given as a full path.
    provider.exportCertificatesToCsvFile(ids);
    ASSERT_TRUE(finished.wait());
    const QFileInfo defaultFile(finished.at(1).at(1).toString());
    QFile defaultText(defaultFile.filePath());
    ASSERT_TRUE(defaultText.open(QIODevice::ReadOnly));
    const QByteArray text = defaultText.readAll();
    const QList<QByteArray> rows = text.split('\n');
    // One heading and two certificates. The text has no line break at its end, which would have
    // given a fourth, empty piece.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[1].startsWith("degree,Ben,")) << "newest first, whatever the order of the ids";
    EXPECT_EQ(defaultFile.absolutePath(), QDir(m_store.documentsDir()).filePath("VexoCertifier"));
    EXPECT_TRUE(
        defaultFile.fileName().startsWith("certificates_export_") && defaultFile.fileName().endsWith(".csv"))
        << defaultFile.filePath().toStdString();
    // Where the save dialog said, given as a file URL.
    const QString chosen = QDir(m_store.documentsDir()).filePath("chosen.csv");
    provider.exportCertificatesToCsvFile(ids, QUrl::fromLocalFile(chosen).toString());
    ASSERT_TRUE(finished.wait());
    EXPECT_EQ(finished.at(2).at(1).toString(), chosen);
    // The way the target was chosen must not change the content, so both files are compared with
    // the first text byte for byte.
    for (const QString &path : { defaultFile.filePath(), chosen }) {
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ(written.readAll(), text);
    }

    provider.deleteContent(older.id());
    provider.deleteContent(newer.id());
    // Waits for the count and for idle together, so that neither deletion is still under way when
    // the next export starts.
    ASSERT_TRUE(processEventsUntil([&] { return provider.contentCount() == 0 && !provider.isLoading(); }));
    // The ids are the same as before but nothing answers to them now, which gives a different
    // message from an empty selection.
    provider.exportCertificatesToCsvFile(ids);
    ASSERT_TRUE(finished.wait());
    EXPECT_EQ(finished.at(3).at(2).toString(), "Exception: No certificates found for export");
}

TEST_F(ProviderTest, ExportImportAndVerify)
{
    qunsetenv("USERPROFILE");
    const PortableContent stored
        = createStored(m_store, QStringLiteral("Jane Doe - 2024-06-15"), certificateData("Jane"));
    ContentProvider &provider = load();
    QSignalSpy exported(&provider, &ContentProvider::exportContentFinished);
    QSignalSpy imported(&provider, &ContentProvider::importContentFinished);
    QSignalSpy verified(&provider, &ContentProvider::verifyContentFinished);

    // Verifying an unknown id fails within the call, so the signal is counted without waiting and
    // the provider never turns busy.
    provider.verify(QStringLiteral("no-such-id"));
    ASSERT_EQ(verified.count(), 1);
    EXPECT_FALSE(verified.at(0).at(0).toBool());
    EXPECT_EQ(verified.at(0).at(1).toString(), "no-such-id");
    EXPECT_EQ(notifications(), QStringList { "lastError" }) << "a failure, no busy notification";
    EXPECT_EQ(provider.lastError(), "No content to verify");

    filter().setSearchText(QStringLiteral("nothing like it"));
    provider.exportContent(stored.id());
    ASSERT_TRUE(exported.wait());
    const QString archive = exported.at(0).at(2).toString();
    // The blanks of the name become underscores in the file name: "Jane Doe - 2024-06-15" gives
    // "Jane_Doe_-_2024-06-15".
    EXPECT_EQ(archive, m_store.documentsDir() + "/VexoCertifier/Jane_Doe_-_2024-06-15.pcontent")
        << "found by id although the filter hides it";
    filter().setSearchText({});

    // Any letter case of the extension; an existing id is replaced, profile fields dropped.
    const QString upperCase = m_store.documentsDir() + "/Cert.PCONTENT";
    ASSERT_TRUE(QFile::copy(archive, upperCase));
    // Gives the certificate in the provider an rps the archive does not have. Importing the same
    // id must replace it, so the value is back to 0 while the number of certificates stays 1.
    PortableContent::Fields registered = stored.fields();
    registered.rps = 9;
    provider.updateCertificate(PortableContent(registered));
    provider.importContent(QUrl::fromLocalFile(upperCase).toString());
    ASSERT_TRUE(imported.wait());
    EXPECT_TRUE(imported.at(0).at(0).toBool()) << imported.at(0).at(3).toString().toStdString();
    EXPECT_EQ(provider.contentCount(), 1);
    EXPECT_EQ(provider.contentById(stored.id())->rps(), 0);
    EXPECT_EQ(imported.at(0).at(1).toString(), stored.id());
    notifications();

    provider.verify(stored.id());
    ASSERT_TRUE(verified.wait());
    EXPECT_TRUE(verified.at(1).at(0).toBool());
    EXPECT_EQ(verified.at(1).at(1).toString(), stored.id());
    EXPECT_EQ(notifications(), (QStringList { "loading", "loading" })) << "busy, idle";

    const struct {
        QString file;
        QString message;
    } refused[] = { { {}, "No file selected" },
        { m_store.documentsDir() + "/cert.zip", "Please select a .pcontent file" } };
    for (const auto &r : refused) {
        // Both are turned down by name alone before any work is queued, so the announcements can
        // be read straight after the call.
        provider.importContent(r.file);
        EXPECT_TRUE(notifications().contains("lastError"));
        EXPECT_EQ(provider.lastError(), "Failed to import content: Exception: " + r.message);
        EXPECT_FALSE(provider.isLoading());
    }
    EXPECT_EQ(provider.contentCount(), 1);
}

// The home screen's import asks before it writes an archive that fails its check; an intact one
// imports without a question (above).
TEST_F(ProviderTest, AnAlteredArchiveIsWrittenOnlyOnceConfirmed)
{
    qunsetenv("USERPROFILE");
    const PortableContent stored = createStored(m_store, QStringLiteral("Jane Doe"), certificateData("Jane"));
    ContentProvider &provider = load();
    QSignalSpy exported(&provider, &ContentProvider::exportContentFinished);
    QSignalSpy imported(&provider, &ContentProvider::importContentFinished);
    provider.exportContent(stored.id());
    ASSERT_TRUE(exported.wait());
    const QString altered = m_store.documentsDir() + "/altered.pcontent";
    // Made from a real export, so the archive is whole except for the one thing altered.
    writeTamperedArchive(exported.at(0).at(2).toString(), altered, QStringLiteral("hash"));
    // The store must be empty before the import, otherwise a certificate written too early could
    // not be told from the original.
    provider.deleteContent(stored.id());
    ASSERT_TRUE(processEventsUntil([&] { return provider.contentCount() == 0 && !provider.isLoading(); }));
    notifications();

    provider.importContent(altered);
    ASSERT_TRUE(imported.wait());
    EXPECT_FALSE(imported.at(0).at(0).toBool());
    // The failure's kind tells the screen to ask instead of showing an error, and its argument
    // holds the failed check in words.
    const OperationFailure asked = imported.at(0).at(3).value<OperationFailure>();
    EXPECT_EQ(asked.kind(), OperationFailure::ArchiveAltered);
    ASSERT_EQ(asked.arguments().size(), 1) << asked.arguments().join('\n').toStdString();
    EXPECT_THAT(
        asked.arguments().first().toStdString(), ::testing::HasSubstr(stored.contentHash().toStdString()))
        << "the hash step, in the check report's words";
    EXPECT_EQ(provider.contentCount(), 0);
    EXPECT_TRUE(provider.contentById(stored.id()) == std::nullopt);
    EXPECT_FALSE(notifications().contains("lastError")) << "a question, not an error";

    // The second argument is the user's "yes". The same archive is now written, and the finding
    // comes along as a note in the third value of the signal.
    provider.importContent(altered, true);
    ASSERT_TRUE(imported.wait());
    EXPECT_TRUE(imported.at(1).at(0).toBool()) << imported.at(1).at(3).toString().toStdString();
    EXPECT_EQ(provider.contentCount(), 1);
    EXPECT_THAT(imported.at(1).at(2).toStringList().join('\n').toStdString(),
        ::testing::HasSubstr("this is not the certificate that was registered"));
}

namespace {

// Every file under the store, so that what a refused import left there shows.
QStringList storeListing(const TemporaryStore &store)
{
    QStringList found;
    // Hidden and system files are included so that leftover temporary files count too. The
    // iterator promises no order, hence the sort. The paths are compared, not what is in the
    // files.
    QDirIterator it(store.documentsDir() + QStringLiteral("/pcontent"),
        QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    found.sort();
    return found;
}

} // namespace

// Each step that can fail while the import would take the archive is asked about, in the check
// report's words, from the import's own reading of the archive; until it is confirmed, the store
// is left exactly as it was.
TEST_F(ProviderTest, EachFailedStepIsAskedAboutBeforeAnythingIsCommitted)
{
    qunsetenv("USERPROFILE");
    // An attached file, so that the archive holds more than the certificate data.
    const QString scan = m_store.documentsDir() + "/scan.pdf";
    {
        QFile file(scan);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.7 scanned diploma");
    }
    const QString exported = m_store.documentsDir() + "/signed.pcontent";
    {
        // The service lives only in this block: it creates, exports and deletes, leaving the
        // archive behind and the store without the certificate before the provider opens it.
        ContentService service(m_store.documentsDir());
        service.initialize();
        // Set before the certificate is created, so that the archive carries an issuer signature
        // for the "part-name" case to break.
        service.setSigningKey(SigningKey::generate());
        const PortableContent stored = service.createContent(QStringLiteral("Jane Doe"),
            QStringLiteral("description"), { scan }, QStringLiteral("Z5-CERT-HASH"), certificateData("Jane"));
        service.exportContent(stored, exported);
        service.deleteContent(stored.id());
    }
    // What is altered, and the step of the check that must notice it. Three kinds of damage lead
    // to three different steps, but to the same kind of question.
    const struct {
        const char *tampering;
        const char *asked; // the failed step's title
    } cases[] = {
        { "hash", "Certificate hash: " },
        { "part-name", "Issuer signature: " },
        { "duplicate", "Readable archive: Other programs would read this archive differently" },
    };
    ContentProvider &provider = load();
    QSignalSpy imported(&provider, &ContentProvider::importContentFinished);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tampering);
        const QString altered = m_store.documentsDir() + "/altered.pcontent";
        // The same file name serves every case, so the archive of the case before is removed
        // first.
        QFile::remove(altered);
        writeTamperedArchive(exported, altered, QString::fromLatin1(c.tampering));
        // Taken anew for each case and compared after the refusal. The empty count alone would not
        // show files left on disk.
        const QStringList before = storeListing(m_store);
        imported.clear();
        provider.importContent(altered);
        ASSERT_TRUE(imported.wait());
        ASSERT_FALSE(imported.at(0).at(0).toBool());
        const OperationFailure asked = imported.at(0).at(3).value<OperationFailure>();
        EXPECT_EQ(asked.kind(), OperationFailure::ArchiveAltered) << asked.text().toStdString();
        EXPECT_THAT(asked.arguments().join('\n').toStdString(), ::testing::HasSubstr(c.asked));
        EXPECT_EQ(storeListing(m_store), before);
        EXPECT_EQ(provider.contentCount(), 0);
    }
}

namespace {

// What this process has read through read(2) and its kin so far, as the kernel counts it.
qint64 bytesReadByThisProcess()
{
    // The rchar line counts what read calls delivered, including data that came from the page
    // cache. A second pass over a file just read therefore still shows, which a count of disk
    // reads would miss.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        // "rchar: " is seven characters long, so "rchar: 2048" gives 2048.
        if (line.startsWith("rchar: "))
            return line.mid(7).toLongLong();
    }
    return -1;
}

} // namespace

// The check that comes before the question is the import's own reading of the archive: a large
// attached file is decompressed once, not once for the check and again for the import.
TEST_F(ProviderTest, AnImportReadsTheArchiveOnce)
{
    const QString scan = m_store.documentsDir() + "/scan.bin";
    {
        // 64 blocks of 1 MiB. Random bytes hardly compress, so the archive ends up about as large
        // as the file, and reading it twice cannot hide behind a small size.
        QFile file(scan);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (int i = 0; i < 64; ++i) {
            QRandomGenerator::global()->fillRange(
                reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
            file.write(block);
        }
    }
    const QString archive = m_store.documentsDir() + "/large.pcontent";
    {
        ContentService service(m_store.documentsDir());
        service.initialize();
        const PortableContent stored = service.createContent(QStringLiteral("Jane Doe"),
            QStringLiteral("description"), { scan }, QStringLiteral("Z5-CERT-HASH"), certificateData("Jane"));
        service.exportContent(stored, archive);
        service.deleteContent(stored.id());
    }
    ContentProvider &provider = load();
    QSignalSpy imported(&provider, &ContentProvider::importContentFinished);

    // Taken after the load, so the store's own start is not counted. What remains is the import
    // and whatever else the process reads meanwhile.
    const qint64 before = bytesReadByThisProcess();
    provider.importContent(archive);
    ASSERT_TRUE(imported.wait(120000));
    const qint64 read = bytesReadByThisProcess() - before;
    ASSERT_TRUE(imported.at(0).at(0).toBool()) << imported.at(0).at(3).toString().toStdString();
    const qint64 size = QFileInfo(archive).size();
    ::testing::Test::RecordProperty("archiveBytes", QString::number(size).toStdString());
    ::testing::Test::RecordProperty("bytesRead", QString::number(read).toStdString());
    // One pass reads about the size of the archive, two passes about twice that. The limit of one
    // and a half lies between: for 64 MiB it is 96 MiB.
    EXPECT_LT(read, size * 3 / 2) << read << " bytes read for an archive of " << size;
}

TEST_F(ProviderTest, ProfileIsRecordedByHashWhateverPageIsShown)
{
    const PortableContent first = createStored(m_store, QStringLiteral("First"), certificateData("Jane"));
    createStored(m_store, QStringLiteral("Second"), certificateData("John"));
    ContentProvider &provider = load();
    // With one certificate a page only the newest is shown, so the older one must be found by its
    // hash in the whole collection.
    pages().setPageSize(1);
    ASSERT_NE(page().first().id(), first.id()) << "the newest is on the first page";
    EXPECT_FALSE(provider.recordProfile(QStringLiteral("unknown"), Json::object()));

    // Returns at once whether the hash is known. The new values are waited for below, and a
    // service of its own then reads them from disk.
    EXPECT_TRUE(provider.recordProfile(first.contentHash(), Json { { "owner", "O1" }, { "rps", 12 } }));
    ASSERT_TRUE(processEventsUntil([&] { return provider.contentById(first.id())->rps() == 12; }));
    EXPECT_EQ(provider.contentById(first.id())->owner(), "O1");
    ContentService reread(m_store.documentsDir());
    reread.initialize();
    EXPECT_EQ(reread.cachedContent(first.id())->content.rps(), 12) << "written to the store";
}

// Failures the provider recognises arrive as their kind and facts, for the screens to word; the
// English text stays what the console shows.
TEST_F(ProviderTest, RecognisedFailuresArriveAsValues)
{
    const PortableContent stored = createStored(m_store, QStringLiteral("Cert"), certificateData("Jane"));
    ContentProvider &provider = load();
    QSignalSpy csv(&provider, &ContentProvider::csvExportFinished);
    QSignalSpy imported(&provider, &ContentProvider::importContentFinished);
    QSignalSpy exported(&provider, &ContentProvider::exportContentFinished);
    // Looks at the latest emission. The position differs by signal: the failure is the third
    // argument of the CSV export and the fourth of import and export.
    const auto failure
        = [](const QSignalSpy &spy, int at) { return spy.last().at(at).value<OperationFailure>(); };

    // Each case names the call, the signal that ends it, where the failure sits in it, and the
    // kind and text expected. The spies are held by reference so that the loop sees the emissions
    // as they come.
    const struct {
        std::function<void()> start;
        const QSignalSpy &spy;
        int at;
        OperationFailure::Kind kind;
        QString text;
    } cases[] = {
        { [&] { provider.exportCertificatesToCsvFile({}); }, csv, 2,
            OperationFailure::NothingSelectedForExport, "Exception: No certificates selected for export" },
        { [&] { provider.exportCertificatesToCsvFile({ QStringLiteral("gone") }); }, csv, 2,
            OperationFailure::NothingFoundForExport, "Exception: No certificates found for export" },
        { [&] { provider.importContent({}); }, imported, 3, OperationFailure::NoFileSelected,
            "Exception: No file selected" },
        { [&] { provider.importContent(m_store.documentsDir() + "/cert.zip"); }, imported, 3,
            OperationFailure::NotAnArchiveName, "Exception: Please select a .pcontent file" },
        { [&] { provider.exportContent(QStringLiteral("gone")); }, exported, 3,
            OperationFailure::ContentNotFound, "Exception: Content not found" },
    };
    for (const auto &c : cases) {
        // Some of these calls fail before they return, others through the event loop. Comparing
        // with the count from before catches both, while wait() would miss a signal already sent.
        const qsizetype before = c.spy.count();
        c.start();
        ASSERT_TRUE(processEventsUntil([&] { return c.spy.count() > before; })) << c.text.toStdString();
        EXPECT_FALSE(c.spy.last().at(0).toBool());
        EXPECT_EQ(failure(c.spy, c.at).kind(), c.kind) << c.text.toStdString();
        EXPECT_EQ(failure(c.spy, c.at).text(), c.text);
        EXPECT_EQ(c.spy.last().at(c.at).toString(), c.text) << "reads as its English text";
    }

    // A failure of the store itself carries its message.
    const QString notAZip = m_store.documentsDir() + "/broken.pcontent";
    QFile broken(notAZip);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not an archive");
    broken.close();
    provider.importContent(notAZip);
    ASSERT_TRUE(imported.wait());
    EXPECT_EQ(failure(imported, 3).kind(), OperationFailure::Exception);
    // For a failure without a kind of its own, the first argument is the message itself, and the
    // text is that message behind "Exception: ".
    EXPECT_EQ(failure(imported, 3).text(), "Exception: " + failure(imported, 3).arguments().value(0));
    EXPECT_EQ(provider.lastError(), "Failed to import content: " + failure(imported, 3).text());
    // The certificate that was there before is untouched by the failed import.
    EXPECT_EQ(provider.contentCount(), 1);
    EXPECT_TRUE(provider.contentById(stored.id()));
}
