// Taking a deletion back: the same ids in the same places, the metadata and every file byte for
// byte, and never a file from a backup that no longer has its part's hash.
#include "store_test_support.h"

#include "utils/errors.h"

using namespace vexo;
using namespace vexo::test;

namespace {

QStringList idsOf(const QList<PortableContent> &contents)
{
    QStringList ids;
    for (const PortableContent &content : contents)
        ids << content.id();
    return ids;
}

} // namespace

TEST(ContentStoreRestore, SingleAndBulkDeletesComeBackByteForByteInTheirPlaces)
{
    TempStore temp;
    const QList<PortableContent> created { temp.create("Ayşe Yılmaz",
                                               { "%PDF first\r\n", QByteArray(70000, '\x01') }),
        temp.create("Omar", { "scan" }), temp.create("No Files"), temp.create("Stays", { "kept" }) };
    // Metadata written by another tool, laid out otherwise than the store writes it.
    writeBytes(temp.metadataFile(created[0].id()),
        QByteArray::fromStdString(Json::parse(created[0].toJsonText()).dump(2)) + '\n');
    ContentService store(temp.documents());
    store.initialize();
    const QStringList order = idsOf(store.allContents());
    const QMap<QString, QString> before = storeSnapshot(temp.root());

    for (const QStringList &ids :
        { QStringList { created[1].id() }, QStringList { created[2].id(), created[0].id() } }) {
        SCOPED_TRACE(ids.join(' ').toStdString());
        const RestorableDeletion deletion = store.deleteRestorably(ids);
        EXPECT_EQ(deletion.deletion.deleted, ids);
        ASSERT_EQ(deletion.deleted.size(), ids.size());
        for (const QString &id : ids)
            EXPECT_FALSE(store.cachedContent(id));
        EXPECT_NE(storeSnapshot(temp.root()), before);

        const ContentRestoration restoration = store.restoreContents(deletion.deleted);
        EXPECT_TRUE(restoration.refused.empty());
        EXPECT_EQ(idsOf(restoration.restored), ids);
        EXPECT_EQ(storeSnapshot(temp.root()), before);
        EXPECT_EQ(idsOf(store.allContents()), order);
        EXPECT_TRUE(indexCoversStore(temp));
    }

    // The next start finds every one of them whole, with nothing to repair.
    StoreConsole console;
    ContentService restarted(temp.documents());
    restarted.initialize();
    EXPECT_FALSE(console.hasStartingWith(QStringLiteral("Warning")));
    EXPECT_EQ(restarted.allContents().size(), created.size());
    for (const PortableContent &content : created) {
        const std::optional<StoredContent> stored = restarted.cachedContent(content.id());
        ASSERT_TRUE(stored);
        EXPECT_TRUE(restarted.verifyContent(stored->content, stored->files));
    }
}

TEST(ContentStoreRestore, APutBackTakesItsOldPlaceBeforeWhatArrivedSince)
{
    TempStore temp;
    for (const char *name : { "First", "Second", "Third", "Fourth" })
        temp.create(name);
    ContentService store(temp.documents());
    store.initialize();
    const QStringList loaded = idsOf(store.allContents());
    ASSERT_EQ(loaded.size(), 4);

    // The second and the last leave; one arrives after them; a refresh reads the store again.
    const RestorableDeletion deletion = store.deleteRestorably({ loaded[3], loaded[1] });
    ASSERT_EQ(deletion.deleted.size(), 2);
    const QString later = store
                              .createContent(QStringLiteral("Later"), QStringLiteral("A certificate"), {},
                                  Z5CertificateStandard::standardName, certificateData("Later"))
                              .id();
    store.initialize();
    EXPECT_EQ(idsOf(store.allContents()), (QStringList { loaded[0], loaded[2], later }));

    EXPECT_EQ(store.restoreContents(deletion.deleted).restored.size(), 2);
    EXPECT_EQ(idsOf(store.allContents()), loaded + QStringList { later });

    // Deleted and stored again under its id, a content arrives anew: last, and listed once.
    const StoredContent third = *store.cachedContent(loaded[2]);
    const RestorableDeletion again = store.deleteRestorably({ loaded[2] });
    store.saveContent(third.content, {});
    const QStringList readded { loaded[0], loaded[1], loaded[3], later, loaded[2] };
    EXPECT_EQ(idsOf(store.allContents()), readded);
    EXPECT_EQ(store.restoreContents(again.deleted).refused.size(), 1u);
    EXPECT_EQ(idsOf(store.allContents()), readded);
}

TEST(ContentStoreRestore, AContentWithASpoiledBackupStaysDeletedAndIsNamed)
{
    TempStore temp;
    const PortableContent spoiled = temp.create("Jane Doe", { "good bytes", "second file" });
    const PortableContent missing = temp.create("John Roe", { "scan of John" });
    const PortableContent intact = temp.create("Omar", { "scan of Omar" });
    ContentService store(temp.documents());
    store.initialize();
    const RestorableDeletion deletion = store.deleteRestorably({ spoiled.id(), missing.id(), intact.id() });

    writeBytes(temp.backupFile(spoiled, 1), "tampered");
    QFile::remove(temp.backupFile(missing, 0));
    const ContentRestoration restoration = store.restoreContents(deletion.deleted);

    EXPECT_EQ(idsOf(restoration.restored), QStringList { intact.id() });
    ASSERT_EQ(restoration.refused.size(), 2u);
    EXPECT_EQ(restoration.refused[0].content.id(), spoiled.id());
    EXPECT_EQ(restoration.refused[0].spoiledParts, QStringList { spoiled.parts()[1].name() });
    EXPECT_EQ(restoration.refused[0].error.message(),
        "Cannot restore Jane Doe: the backup of " + spoiled.parts()[1].name()
            + " is missing or no longer matches its recorded hash");
    EXPECT_EQ(restoration.refused[1].spoiledParts, QStringList { missing.parts()[0].name() });
    for (const PortableContent &content : { spoiled, missing }) {
        EXPECT_FALSE(store.cachedContent(content.id()));
        EXPECT_FALSE(QFileInfo::exists(temp.metadataFile(content.id())));
        EXPECT_FALSE(QFileInfo::exists(temp.root() + "/files/" + content.id()));
    }
    // The other file of the spoiled content is as it was: not written back on its own.
    EXPECT_EQ(readBytes(temp.backupFile(spoiled, 0)), "good bytes");
    EXPECT_EQ(temp.loadedIds(), QStringList { intact.id() });

    // Once back, a second restore of the same deletion leaves the stored content alone.
    const ContentRestoration again = store.restoreContents(deletion.deleted);
    EXPECT_TRUE(again.restored.isEmpty());
    ASSERT_EQ(again.refused.size(), 3u);
    EXPECT_EQ(again.refused[2].error.message(), "Cannot restore Omar: it is in the store again");
    EXPECT_EQ(readBytes(temp.storedFile(intact, 0)), "scan of Omar");
}
