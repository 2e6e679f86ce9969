#include "content_provider.h"
#include "provider_test_support.h"
#include "services/content_service.h"
#include "utils/errors.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QUrl>

#include <gtest/gtest.h>

using namespace vexo;
using namespace vexo::testing;

namespace {

Json certificateData(const QString &recipient, const char *type = "degree")
{
    return Json { { "type", type }, { "recipient", recipient.toStdString() },
        { "issuer", "University of ABC" }, { "description", "Bachelor of Science" },
        { "date", "2025-06-30" } };
}

QVariantMap dialogResult(const QString &name, const QString &type = QStringLiteral("degree"))
{
    return { { "standard", "Z5-CERT-HASH" }, { "name", name }, { "description", "Course" }, { "type", type },
        { "recipient", "Jane Doe" }, { "issuer", "ABC" }, { "date", "07/01/2025" }, { "tags", "x,y" } };
}

// Stored through the store itself, so files, hashes and backups are real.
PortableContent createStored(const TemporaryStore &store, const QString &name, const Json &data)
{
    ContentService service(store.documentsDir());
    service.initialize();
    return service.createContent(
        name, QStringLiteral("description"), {}, QStringLiteral("Z5-CERT-HASH"), data);
}

class ProviderTest : public ::testing::Test {
protected:
    // n stored contents "Item 1".."Item n", each a minute newer than the one before.
    void store(int n)
    {
        for (int i = 1; i <= n; ++i) {
            const QString createdAt
                = QDateTime(QDate(2024, 1, 1), QTime(0, 0)).addSecs(60 * i).toString(Qt::ISODate);
            m_store.add({ QStringLiteral("Item %1").arg(i), createdAt });
        }
    }

    ContentProvider &load()
    {
        m_provider = loadedProvider(m_store);
        m_spy = std::make_unique<QSignalSpy>(m_provider.get(), &ContentProvider::changed);
        return *m_provider;
    }

    // Notifications since the last call.
    int notifications()
    {
        const int count = static_cast<int>(m_spy->count());
        m_spy->clear();
        return count;
    }

    bool waitForNotifications(int count)
    {
        return processEventsUntil([&] { return m_spy->count() >= count; });
    }

    TemporaryStore m_store;
    std::unique_ptr<ContentProvider> m_provider;
    std::unique_ptr<QSignalSpy> m_spy;
};

} // namespace

TEST_F(ProviderTest, ConstructionStartsTheLoadWithoutWaitingForIt)
{
    store(3);
    ContentProvider provider(m_store.documentsDir());
    QSignalSpy spy(&provider, &ContentProvider::changed);
    EXPECT_TRUE(provider.isLoading());
    EXPECT_EQ(provider.contentCount(), 0) << "the first frame shows an empty list";

    ASSERT_TRUE(processEventsUntil([&] { return !provider.isLoading(); }));
    EXPECT_EQ(spy.count(), 2) << "change, then idle";
    EXPECT_EQ(names(provider.contents()), (QStringList { "Item 3", "Item 2", "Item 1" }));
}

TEST_F(ProviderTest, PagingAt45Items)
{
    store(45);
    ContentProvider &provider = load();
    EXPECT_EQ(provider.totalItemCount(), 45);
    EXPECT_EQ(provider.totalPages(), 3);
    EXPECT_EQ(provider.contents().size(), 20);
    EXPECT_EQ(provider.contents().first().name(), "Item 45");
    EXPECT_TRUE(provider.hasMore());

    provider.goToPage(2);
    EXPECT_EQ(notifications(), 1);
    EXPECT_EQ(names(provider.contents()), (QStringList { "Item 5", "Item 4", "Item 3", "Item 2", "Item 1" }));
    EXPECT_FALSE(provider.hasMore());

    // Controls that cannot move stay silent.
    provider.loadNextPage();
    provider.goToPage(3);
    provider.goToPage(2);
    provider.setPageSize(0);
    provider.setPageSize(20);
    EXPECT_EQ(notifications(), 0);
    EXPECT_EQ(provider.currentPage(), 2);

    provider.loadPreviousPage();
    EXPECT_EQ(provider.currentPage(), 1);
    EXPECT_EQ(provider.contents().first().name(), "Item 25");
    EXPECT_EQ(notifications(), 1);
}

TEST_F(ProviderTest, FiltersAndPageSizesPastTheLastPage)
{
    store(45);
    ContentProvider &provider = load();
    provider.goToPage(2);

    provider.setPageSize(100);
    EXPECT_EQ(provider.currentPage(), 2) << "the page index is not moved";
    EXPECT_TRUE(provider.contents().isEmpty());
    EXPECT_FALSE(provider.hasMore());
    EXPECT_EQ(provider.totalPages(), 1);
    provider.setPageSize(20);

    provider.setSearchQuery(QStringLiteral("item 4")); // Item 4 and Item 40..45
    EXPECT_EQ(provider.currentPage(), 2);
    EXPECT_EQ(provider.totalItemCount(), 7);
    EXPECT_TRUE(provider.contents().isEmpty());
    EXPECT_FALSE(provider.hasMore());
    provider.loadNextPage();
    EXPECT_EQ(provider.currentPage(), 2);

    provider.goToPage(0);
    EXPECT_EQ(provider.contents().size(), 7);
    EXPECT_EQ(notifications(), 5);
}

TEST_F(ProviderTest, EmptyCollection)
{
    ContentProvider &provider = load();
    EXPECT_EQ(provider.totalPages(), 0);
    EXPECT_EQ(provider.totalItemCount(), 0);
    EXPECT_TRUE(provider.contents().isEmpty());
    EXPECT_FALSE(provider.hasMore());
    provider.goToPage(provider.totalPages() - 1);
    EXPECT_EQ(notifications(), 0);
}

TEST_F(ProviderTest, FilterOperationsNotifyOnceAndKeepTheirFlags)
{
    m_store.add(
        { QStringLiteral("Tagged"), QStringLiteral("2024-02-01T00:00:00"), Json { { "tags", " a , ,b" } } });
    m_store.add({ QStringLiteral("Listed"), QStringLiteral("2024-03-01T00:00:00"),
        Json { { "tags", Json::array({ 1, "B" }) } } });
    m_store.add({ QStringLiteral("Registered"), QStringLiteral("2024-04-01T00:00:00"), Json::object(), "ff",
        {}, QStringLiteral("Z5-CERT-HASH"), 1 });
    ContentProvider &provider = load();
    EXPECT_EQ(provider.getContentTags(provider.contentMap(provider.contents().last().id())),
        (QStringList { "a", "b" }));
    EXPECT_EQ(provider.getContentTags(provider.contents().at(1).id()), (QStringList { "1", "B" }));

    provider.setSearchQuery(QStringLiteral(""));
    provider.setSearchQuery(QStringLiteral(""));
    provider.setSelectedTags({});
    provider.setShowRegisteredOnly(false);
    provider.setSelectedStandard({});
    EXPECT_EQ(notifications(), 5) << "setters notify even when nothing changes";
    EXPECT_FALSE(provider.hasActiveFilters());

    provider.removeTagFilter(QStringLiteral("a"));
    EXPECT_EQ(notifications(), 0);
    provider.toggleTagFilter(QStringLiteral("a"));
    provider.toggleTagFilter(QStringLiteral("B"));
    EXPECT_EQ(names(provider.contents()), (QStringList { "Listed", "Tagged" }));
    provider.toggleTagFilterLogic();
    EXPECT_TRUE(provider.contents().isEmpty());
    provider.toggleIncludeContentInTagFilter();
    provider.setShowRegisteredOnly(true);
    EXPECT_TRUE(provider.hasActiveFilters());
    EXPECT_EQ(notifications(), 5);

    provider.clearFilters();
    EXPECT_EQ(notifications(), 1);
    EXPECT_TRUE(provider.useAndLogic());
    EXPECT_FALSE(provider.includeContentInTagFilter());
    EXPECT_FALSE(provider.hasActiveFilters());
    EXPECT_EQ(provider.availableTags(), (QStringList { "1", "B", "a", "b" }));

    provider.setShowRegisteredOnly(true);
    EXPECT_EQ(names(provider.contents()), QStringList { "Registered" });
    EXPECT_TRUE(provider.hasActiveFilters());
}

TEST_F(ProviderTest, CreateFromTheDialogResult)
{
    ContentProvider &provider = load();
    QSignalSpy finished(&provider, &ContentProvider::createContentFinished);

    provider.createContentFromDialogResult({});
    EXPECT_EQ(notifications(), 0) << "a dismissed dialog changes nothing";

    provider.createContentFromDialogResult(dialogResult(QStringLiteral("Jane")));
    ASSERT_TRUE(finished.wait());
    EXPECT_EQ(notifications(), 3) << "busy, change, idle";
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    const PortableContent created = *provider.getContentById(finished.at(0).at(1).toString());
    EXPECT_EQ(created.name(), "Jane");
    EXPECT_EQ(created.standardData()["date"], "2025-07-01");
    std::vector<std::string> keys;
    for (const auto &item : created.standardData().items())
        keys.push_back(item.key());
    EXPECT_EQ(keys,
        (std::vector<std::string> { "name", "description", "type", "recipient", "issuer", "date", "tags" }))
        << "the dialog's order, without \"standard\"";
    EXPECT_EQ(provider.computeContentHash(certificateData(QStringLiteral("Jane Doe"))).size(), 64);

    provider.createContentFromDialogResult(dialogResult(QStringLiteral("Bad"), QStringLiteral("diploma")));
    ASSERT_TRUE(finished.wait());
    EXPECT_EQ(notifications(), 3) << "busy, failure, idle";
    EXPECT_FALSE(finished.at(1).at(0).toBool());
    EXPECT_TRUE(finished.at(1).at(2).toString().startsWith("Exception: Invalid certificate type: diploma"));
    EXPECT_EQ(provider.lastError(), finished.at(1).at(2).toString());
    EXPECT_EQ(provider.contentCount(), 1);
    EXPECT_THROW(provider.computeContentHash(certificateData(QStringLiteral("X"), "diploma")), VexoError);
}

TEST_F(ProviderTest, CreateDirectRaisesThroughItsFuture)
{
    ContentProvider &provider = load();
    QFuture<PortableContent> good = provider.createContentDirect("A", "d", {}, certificateData("A"));
    QFuture<PortableContent> bad
        = provider.createContentDirect("B", "d", {}, certificateData("B", "diploma"));
    ASSERT_TRUE(processEventsUntil([&] { return good.isFinished() && bad.isFinished(); }));
    EXPECT_EQ(good.result().name(), "A");
    EXPECT_THROW(bad.waitForFinished(), VexoError);
    EXPECT_EQ(notifications(), 6);
    EXPECT_EQ(provider.getAllContents().size(), 1);
}

TEST_F(ProviderTest, SelectionTagEditsAndDeletion)
{
    const PortableContent stored = createStored(m_store, QStringLiteral("Cert"), certificateData("Jane"));
    ContentProvider &provider = load();
    QSignalSpy tagsDone(&provider, &ContentProvider::updateContentTagsFinished);

    provider.selectContent(QStringLiteral("no-such-id"));
    EXPECT_EQ(notifications(), 0);
    provider.selectContent(stored.id());
    EXPECT_EQ(notifications(), 1);
    EXPECT_EQ(provider.selectedContentId(), stored.id());

    const struct {
        QStringList tags;
        Json stored;
    } edits[] = { { { "a", "b" }, "a,b" }, { {}, "" } };
    for (const auto &edit : edits) {
        provider.updateContentTags(stored.id(), edit.tags);
        ASSERT_TRUE(tagsDone.wait());
        EXPECT_EQ(notifications(), 3);
        EXPECT_EQ(provider.getContentById(stored.id())->standardData()["tags"], edit.stored);
        EXPECT_EQ(provider.selectedContent()->standardData()["tags"], edit.stored) << "the selection follows";
        EXPECT_EQ(provider.getContentById(stored.id())->contentHash(), stored.contentHash());
    }
    ContentService reread(m_store.documentsDir());
    reread.initialize();
    EXPECT_EQ(reread.getContent(stored.id())->content.standardData()["tags"], "");

    provider.updateContentTags(QStringLiteral("missing"), { "a" });
    ASSERT_EQ(tagsDone.count(), 3) << "a missing id fails at once";
    EXPECT_EQ(notifications(), 3) << "busy, failure, idle";
    EXPECT_EQ(tagsDone.at(2).at(2).toString(), "Exception: Content not found");
    EXPECT_EQ(provider.lastError(), "Failed to update tags: Exception: Content not found");
    EXPECT_FALSE(provider.isLoading());

    provider.deleteContent(stored.id());
    ASSERT_TRUE(waitForNotifications(3));
    EXPECT_EQ(provider.contentCount(), 0);
    EXPECT_FALSE(provider.selectedContent());
    EXPECT_FALSE(QFile::exists(m_store.metadataPath(stored.id())));
}

TEST_F(ProviderTest, StoreCallsRunInCallOrderAndFinishBeforeShutdown)
{
    const PortableContent stored = createStored(m_store, QStringLiteral("Cert"), certificateData("Jane"));
    {
        ContentProvider &provider = load();
        provider.updateContentTags(stored.id(), { "kept" });
        provider.createContentDirect("Second", "d", {}, certificateData("Joe"));
        EXPECT_EQ(provider.isLoading(), true);
        // Destroyed at once: the queued writes still reach the disk.
        m_provider.reset();
    }
    ContentProvider &reloaded = load();
    EXPECT_EQ(reloaded.contentCount(), 2);
    EXPECT_EQ(reloaded.getContentById(stored.id())->standardData()["tags"], "kept");
}

TEST_F(ProviderTest, MultiSelectionAndBatchDeleteWithOneFailure)
{
    store(4);
    ContentProvider &provider = load();
    const QList<PortableContent> page = provider.contents();

    provider.toggleContentSelection(page[0].id());
    EXPECT_TRUE(provider.isMultiSelectMode());
    provider.toggleContentSelection(page[0].id());
    EXPECT_FALSE(provider.isMultiSelectMode()) << "removing the last one ends the mode";
    for (int i : { 2, 0, 1 })
        provider.toggleContentSelection(page[i].id());
    EXPECT_EQ(provider.selectedContentIds(), (QStringList { page[2].id(), page[0].id(), page[1].id() }));
    EXPECT_EQ(notifications(), 5);

    // A folder where the metadata file should be cannot be removed as a file.
    const QString blocked = m_store.metadataPath(page[1].id());
    ASSERT_TRUE(QFile::remove(blocked));
    ASSERT_TRUE(QDir().mkpath(blocked + "/inside"));

    QSignalSpy finished(&provider, &ContentProvider::deleteMultipleContentsFinished);
    provider.deleteMultipleContents();
    ASSERT_TRUE(finished.wait());
    EXPECT_EQ(finished.at(0).at(0).toInt(), 2);
    EXPECT_EQ(finished.at(0).at(1).toInt(), 1);
    EXPECT_EQ(finished.at(0).at(2).toString(), "2 certificates deleted, 1 failed");
    EXPECT_EQ(notifications(), 3) << "busy, change, idle";
    EXPECT_TRUE(provider.selectedContentIds().isEmpty());
    EXPECT_FALSE(provider.isMultiSelectMode());
    EXPECT_EQ(names(provider.contents()), (QStringList { page[1].name(), page[3].name() }));

    provider.toggleContentSelection(page[3].id());
    provider.toggleMultiSelectMode();
    EXPECT_TRUE(provider.selectedContentIds().isEmpty());
    EXPECT_FALSE(provider.isMultiSelectMode());
    provider.deleteMultipleContents();
    EXPECT_EQ(notifications(), 2) << "nothing selected: nothing to delete";
}

TEST_F(ProviderTest, BatchTagsReplaceAndKeepHashes)
{
    const PortableContent a = createStored(m_store, QStringLiteral("A"), certificateData("Ann"));
    const PortableContent b = createStored(m_store, QStringLiteral("B"), certificateData("Ben"));
    ContentProvider &provider = load();
    provider.toggleContentSelection(a.id());
    provider.toggleContentSelection(b.id());
    provider.toggleContentSelection(QStringLiteral("gone"));
    EXPECT_EQ(provider.commonTagsOfSelectedContents(), QStringList());
    notifications();

    provider.updateTagsForSelectedContents({ "t1", "t2" });
    ASSERT_TRUE(waitForNotifications(3)) << "the reload: busy, change, idle";
    EXPECT_EQ(provider.commonTagsOfSelectedContents(), (QStringList { "t1", "t2" }));
    provider.updateTagsForSelectedContents({});
    ASSERT_TRUE(waitForNotifications(6));
    for (const PortableContent &content : { a, b }) {
        const PortableContent reloaded = *provider.getContentById(content.id());
        EXPECT_EQ(reloaded.standardData()["tags"], Json::array());
        EXPECT_EQ(reloaded.contentHash(), content.contentHash());
    }
    EXPECT_EQ(provider.selectedContentIds().size(), 3) << "the selection stays";
}

TEST_F(ProviderTest, CsvExportOfTheSelection)
{
    qunsetenv("USERPROFILE");
    const PortableContent older = createStored(m_store, QStringLiteral("Old"), certificateData("Ann"));
    const PortableContent newer = createStored(m_store, QStringLiteral("New"), certificateData("Ben"));
    ContentProvider &provider = load();
    QSignalSpy finished(&provider, &ContentProvider::csvExportFinished);

    provider.exportSelectedCertificatesToCSVFile();
    ASSERT_TRUE(finished.wait());
    EXPECT_EQ(finished.at(0).at(2).toString(), "Exception: No certificates selected for export");

    provider.toggleContentSelection(older.id());
    provider.toggleContentSelection(newer.id());
    provider.contents(); // the list's read puts the collection newest first
    QFuture<QByteArray> text = provider.exportSelectedCertificatesToCSV();
    ASSERT_TRUE(processEventsUntil([&] { return text.isFinished(); }));
    const QList<QByteArray> rows = text.result().split('\n');
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[1].startsWith("degree,Ben,")) << "collection order, newest first";

    provider.exportSelectedCertificatesToCSVFile();
    ASSERT_TRUE(finished.wait());
    const QString fileName = finished.at(1).at(1).toString();
    EXPECT_TRUE(fileName.startsWith("certificates_export_") && fileName.endsWith(".csv"))
        << fileName.toStdString();
    QFile written(m_store.documentsDir() + "/VexoCertifier/" + fileName);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), text.result());

    provider.deleteContent(older.id());
    provider.deleteContent(newer.id());
    ASSERT_TRUE(processEventsUntil([&] { return provider.contentCount() == 0 && !provider.isLoading(); }));
    provider.exportSelectedCertificatesToCSVFile();
    ASSERT_TRUE(finished.wait());
    EXPECT_EQ(finished.at(2).at(2).toString(), "Exception: No certificates found for export");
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

    provider.verifyContent();
    ASSERT_EQ(verified.count(), 1);
    EXPECT_FALSE(verified.at(0).at(0).toBool());
    EXPECT_EQ(notifications(), 1) << "a failure, no busy notification";
    EXPECT_EQ(provider.lastError(), "No content to verify");

    provider.setSearchQuery(QStringLiteral("nothing like it"));
    provider.exportContent(stored.id());
    ASSERT_TRUE(exported.wait());
    const QString archive = exported.at(0).at(2).toString();
    EXPECT_EQ(archive, m_store.documentsDir() + "/VexoCertifier/Jane_Doe_-_2024-06-15.pcontent")
        << "found by id although the filter hides it";
    provider.clearSearch();
    notifications();

    // Any letter case of the extension; an existing id is replaced, profile fields dropped.
    const QString upperCase = m_store.documentsDir() + "/Cert.PCONTENT";
    ASSERT_TRUE(QFile::copy(archive, upperCase));
    PortableContent::Fields registered = stored.fields();
    registered.rps = 9;
    provider.updateCertificate(PortableContent(registered));
    provider.importContent(QUrl::fromLocalFile(upperCase).toString());
    ASSERT_TRUE(imported.wait());
    EXPECT_TRUE(imported.at(0).at(0).toBool()) << imported.at(0).at(2).toString().toStdString();
    EXPECT_EQ(notifications(), 4) << "profile change; busy, change, idle";
    EXPECT_EQ(provider.contentCount(), 1);
    EXPECT_EQ(provider.getContentById(stored.id())->rps(), 0);
    EXPECT_EQ(provider.selectedContentId(), stored.id());

    provider.verifyContent();
    ASSERT_TRUE(verified.wait());
    EXPECT_TRUE(verified.at(1).at(0).toBool());
    EXPECT_EQ(notifications(), 2) << "busy, idle";

    const struct {
        QString file;
        QString message;
    } refused[] = { { {}, "No file selected" },
        { m_store.documentsDir() + "/cert.zip", "Please select a .pcontent file" } };
    for (const auto &r : refused) {
        provider.importContent(r.file);
        EXPECT_EQ(notifications(), 3) << "busy, failure, idle";
        EXPECT_EQ(provider.lastError(), "Failed to import content: Exception: " + r.message);
    }
    EXPECT_EQ(provider.contentCount(), 1);
}

TEST_F(ProviderTest, ProfileUpdatesTheCardOnThePage)
{
    const PortableContent stored = createStored(m_store, QStringLiteral("Cert"), certificateData("Jane"));
    ContentProvider &provider = load();
    EXPECT_FALSE(provider.updateCertificateFromProfile(QStringLiteral("unknown"), {}));

    EXPECT_TRUE(
        provider.updateCertificateFromProfile(stored.contentHash(), { { "owner", "O1" }, { "rps", "12" } }));
    ASSERT_TRUE(waitForNotifications(1));
    notifications();
    PortableContent updated = *provider.getContentById(stored.id());
    EXPECT_EQ(updated.owner(), "O1");
    EXPECT_EQ(updated.rps(), 12);

    const struct {
        QVariant rps;
        qint64 expected;
    } values[] = { { " 0x1f ", 31 }, { "-3", -3 }, { "12.0", -3 }, { 12.5, -3 }, { "abc", -3 }, { 7, 7 } };
    for (const auto &v : values) {
        provider.updateCertificateFromProfile(stored.contentHash(), { { "rps", v.rps } });
        ASSERT_TRUE(processEventsUntil([&] { return m_spy->count() == 1; }));
        notifications();
        EXPECT_EQ(provider.getContentById(stored.id())->rps(), v.expected) << v.rps.toString().toStdString();
    }
    EXPECT_EQ(provider.getContentById(stored.id())->owner(), "O1") << "absent keys keep the old value";
}
