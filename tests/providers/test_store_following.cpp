// The window and other programs on one store: what vexocert (or any other writer) changes shows
// in the open window without a refresh, loading only what changed, and the window's own edits
// never write over a change made elsewhere after the edit was made on a certificate.
#include "provider_test_support.h"

#include "store/content_service.h"
#include "store/metadata_files.h"
#include "store_changes.h"

#include <gmock/gmock.h>

#include <QProcess>

#include <algorithm>

using namespace vexo;
using namespace vexo::testing;

namespace {

// Changes made elsewhere reach the window through the file system: generous for a loaded
// machine, where they usually take a few hundred milliseconds.
constexpr int followMs = 5000;

QString runVexocert(const TemporaryStore &store, const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(VEXOCERT_BINARY),
        QStringList { QStringLiteral("--documents"), store.documentsDir(), QStringLiteral("--quiet") }
            + arguments);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << arguments.join(' ').toStdString() << ": "
                                     << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

// Another program's tag edit: a store of its own on the same folder rewrites the metadata.
void retagElsewhere(const TemporaryStore &store, const QString &id, const QString &tags)
{
    ContentService elsewhere(store.documentsDir());
    ASSERT_TRUE(elsewhere.loadContent(id));
    PortableContent::Fields fields = elsewhere.cachedContent(id)->content.fields();
    fields.standardData["tags"] = tags.toStdString();
    fields.tags.clear();
    elsewhere.updateContent(PortableContent(std::move(fields)));
}

std::optional<PortableContent> storedNow(const TemporaryStore &store, const QString &id)
{
    ContentService reread(store.documentsDir());
    std::optional<StoredContent> stored = reread.loadContent(id);
    return stored ? std::optional(stored->content) : std::nullopt;
}

} // namespace

TEST(StoreFollowing, ChangesByAnotherProgramShowWithoutRefreshLoadingOnlyThem)
{
    TemporaryStore store;
    QTemporaryDir files;
    const auto create = [&](const QByteArray &recipient) {
        const QString data = writeFile(files, QStringLiteral("data.json"),
            R"({"type":"Degree","recipient":")" + recipient
                + R"(","issuer":"Example University","description":"BSc","date":"2024-06-15"})");
        const Json created = Json::parse(
            runVexocert(store, { QStringLiteral("create"), QStringLiteral("--data"), data }).toStdString());
        return QString::fromStdString(created["id"].get<std::string>());
    };
    const QString untouchedId = create("Untouched Person");
    const std::unique_ptr<ContentProvider> provider = loadedProvider(store);
    QSignalSpy resets(&provider->list(), &QAbstractItemModel::modelReset);
    QSignalSpy added(&provider->list(), &QAbstractItemModel::rowsInserted);
    QSignalSpy replaced(provider.get(), &ContentProvider::contentReplaced);
    QSignalSpy removed(provider.get(), &ContentProvider::contentRemoved);
    LogCapture log;
    const auto follows
        = [](const std::function<bool()> &condition) { return processEventsUntil(condition, followMs); };

    const QString createdId = create("Jane Doe");
    ASSERT_TRUE(follows([&] { return provider->contentById(createdId).has_value(); })) << "create";
    EXPECT_EQ(added.count(), 1);

    runVexocert(store,
        { QStringLiteral("import"),
            QStringLiteral(VEXO_TEST_DATA_DIR "/../ui/fixtures/certificate_with_files.pcontent") });
    const QString importedId = QStringLiteral("b9e42380-67d6-4c6d-ba2f-0974825323cb");
    ASSERT_TRUE(follows([&] { return provider->contentById(importedId).has_value(); })) << "import";

    const QString csv = writeFile(files, QStringLiteral("rows.csv"),
        "type,recipient,issuer,description,date\n"
        "Degree,Ayşe Yılmaz,Ankara Üniversitesi,BSc,2024-06-15\n"
        "Degree,Omar Haddad,Ankara Üniversitesi,MSc,2024-06-16\n");
    runVexocert(store, { QStringLiteral("batch"), csv });
    ASSERT_TRUE(follows([&] { return provider->contentCount() == 5; })) << "batch";

    retagElsewhere(store, createdId, QStringLiteral("honours, 2024"));
    ASSERT_TRUE(follows([&] {
        return provider->certificateTags(createdId) == QStringList({ "honours", "2024" });
    })) << "tag edit";
    EXPECT_EQ(replaced.count(), 1);

    runVexocert(store, { QStringLiteral("delete"), createdId });
    ASSERT_TRUE(follows([&] { return !provider->contentById(createdId); })) << "delete";
    EXPECT_EQ(removed.count(), 1);

    EXPECT_EQ(added.count(), 4);
    EXPECT_EQ(resets.count(), 0) << "never the whole collection again";
    EXPECT_FALSE(log.contains(QStringLiteral("Loading contents from disk...")));
    const QString untouchedFile = store.metadataPath(untouchedId);
    EXPECT_FALSE(log.contains(QStringLiteral("\nLoading content from ") + untouchedFile))
        << "only what changed is read";
    EXPECT_TRUE(log.contains(QStringLiteral("\nLoading content from ") + store.metadataPath(importedId)));
    ASSERT_TRUE(provider->contentById(untouchedId));
}

// The rule: an edit is written only over the version it was made on. Another program's change
// in between wins: nothing is written, the window shows the stored version and says why.
TEST(StoreFollowing, AnEditNeverWritesOverAChangeMadeElsewhereMeanwhile)
{
    enum class Edit { Tags, Profile, TagsOfSeveral };
    struct Case {
        const char *name;
        Edit edit;
        bool deletedElsewhere;
        const char *message;
    };
    const Case cases[] = {
        { "tags after a tag edit elsewhere", Edit::Tags, false, "was changed by another program meanwhile" },
        { "tags after a deletion elsewhere", Edit::Tags, true, "was deleted by another program meanwhile" },
        { "profile after a tag edit elsewhere", Edit::Profile, false,
            "was changed by another program meanwhile" },
        { "tags of several, one changed elsewhere", Edit::TagsOfSeveral, false,
            "were changed or deleted by another program" },
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        TemporaryStore store;
        // Its own certificate hash: a found profile goes to the newest certificate of that hash.
        const PortableContent target
            = store.add({ .name = QStringLiteral("Jane Doe"), .contentHash = QStringLiteral("aa") });
        const PortableContent other = store.add({ QStringLiteral("John Roe") });
        const std::unique_ptr<ContentProvider> provider = loadedProvider(store);
        QSignalSpy refusals(provider.get(), &ContentProvider::changedElsewhere);
        QSignalSpy tagsDone(provider.get(), &ContentProvider::updateContentTagsFinished);

        // The edit is handed in at once, before the window could have seen the change.
        if (test.deletedElsewhere)
            QFile::remove(store.metadataPath(target.id()));
        else
            retagElsewhere(store, target.id(), QStringLiteral("elsewhere"));
        const std::optional<PortableContent> outside = storedNow(store, target.id());
        switch (test.edit) {
        case Edit::Tags:
            provider->updateContentTags(target.id(), { QStringLiteral("mine") });
            break;
        case Edit::Profile:
            ASSERT_TRUE(
                provider->recordProfile(target.contentHash(), Json::parse(R"({"owner":"O1","rps":12})")));
            break;
        case Edit::TagsOfSeveral:
            provider->updateTags({ target.id(), other.id() }, { QStringLiteral("mine") });
            break;
        }
        ASSERT_TRUE(processEventsUntil([&] { return refusals.count() == 1; }));
        EXPECT_THAT(refusals.first().at(0).toStringList(), ::testing::ElementsAre(target.id()));
        EXPECT_THAT(refusals.first().at(1).toString().toStdString(), ::testing::HasSubstr(test.message));
        if (test.edit == Edit::Tags) {
            ASSERT_TRUE(processEventsUntil([&] { return tagsDone.count() == 1; }));
            EXPECT_FALSE(tagsDone.first().at(0).toBool());
            EXPECT_EQ(tagsDone.first().at(2).toString(), refusals.first().at(1).toString());
        }
        ASSERT_TRUE(processEventsUntil([&] { return !provider->isLoading(); }));

        // The store keeps the other program's version; the window shows it.
        const std::optional<PortableContent> stored = storedNow(store, target.id());
        EXPECT_EQ(stored.has_value(), outside.has_value());
        if (stored) {
            EXPECT_TRUE(sameVersion(*stored, *outside));
            EXPECT_EQ(provider->certificateTags(target.id()), QStringList({ "elsewhere" }));
            EXPECT_EQ(provider->contentById(target.id())->rps(), 0);
        } else {
            EXPECT_FALSE(provider->contentById(target.id()));
        }
        if (test.edit == Edit::TagsOfSeveral) {
            ASSERT_TRUE(processEventsUntil(
                [&] { return provider->certificateTags(other.id()) == QStringList({ "mine" }); }));
            EXPECT_EQ(storedNow(store, other.id())->standardData()["tags"], Json::array({ "mine" }))
                << "the others are written";
        }
    }
}

// The window knows each file as its load read it: what another program writes once the files are
// read (a rewrite, a deletion, a certificate added after the listing) is loaded at the next look,
// and only that.
TEST(StoreFollowing, NothingWrittenDuringTheLoadIsMissed)
{
    TemporaryStore store;
    store.add({ QStringLiteral("Untouched Person") });
    const PortableContent rewritten = store.add({ QStringLiteral("Jane Doe") });
    const PortableContent removed = store.add({ QStringLiteral("John Roe") });
    QTemporaryDir files;
    ContentService service(store.documentsDir());
    StoreChanges changes;
    changes.prepareLoad(service);
    PortableContent added;
    // Written straight to the folder: the load holds the store's lock, which other writers wait for.
    changes.load(
        service, [&](const metadataFiles::Names &names, const std::vector<metadataFiles::ReadResult> &) {
            EXPECT_EQ(names.size(), 3);
            PortableContent::Fields fields = rewritten.fields();
            fields.name = QStringLiteral("Jane Roe");
            const QString path = store.metadataPath(rewritten.id());
            writeFile(files, QStringLiteral("new.json"),
                QByteArray::fromStdString(PortableContent(std::move(fields)).toJsonText()));
            EXPECT_TRUE(
                QFile::remove(path) && QFile::rename(files.filePath(QStringLiteral("new.json")), path));
            QFile::remove(store.metadataPath(removed.id()));
            added = store.add({ QStringLiteral("Added Person") });
        });
    EXPECT_TRUE(changes.folderChangedSinceLoad()) << "a watch begun after the load would miss them";

    QList<ReloadedContent> reloaded = changes.reloadChanged(service);
    std::sort(reloaded.begin(), reloaded.end(),
        [](const ReloadedContent &a, const ReloadedContent &b) { return a.id < b.id; });
    QStringList expected { rewritten.id(), removed.id(), added.id() };
    expected.sort();
    ASSERT_EQ(reloaded.size(), 3);
    for (qsizetype i = 0; i < reloaded.size(); ++i) {
        SCOPED_TRACE(reloaded.at(i).id.toStdString());
        EXPECT_EQ(reloaded.at(i).id, expected.at(i));
        const std::optional<PortableContent> now = storedNow(store, reloaded.at(i).id);
        ASSERT_EQ(reloaded.at(i).content.has_value(), now.has_value());
        if (now)
            EXPECT_TRUE(sameVersion(*reloaded.at(i).content, *now));
        if (reloaded.at(i).id == rewritten.id())
            EXPECT_EQ(reloaded.at(i).content->name(), "Jane Roe");
    }
    EXPECT_TRUE(changes.reloadChanged(service).isEmpty());
}

// The listings are compared in the order of the ids' texts: a change is found wherever its id
// falls (before, among or after those listed before), each id once, in that order.
TEST(StoreFollowing, EveryChangeIsFoundWhereverItsIdFalls)
{
    TemporaryStore store;
    // The last digit group's first digit sets the variant, which orders ids as Qt's comparison
    // does but not as their texts do.
    const auto id = [](char first, char variant = '8') {
        return QString(8, QLatin1Char(first)) + QStringLiteral("-0000-4000-") + QLatin1Char(variant)
            + QStringLiteral("000-000000000000");
    };
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile file(store.contentsFolder() + QLatin1Char('/') + name + QStringLiteral(".json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    const auto writeRecord = [&](const QString &contentId, const QString &name) {
        PortableContent::Fields fields = makeContent({ name }).fields();
        fields.id = contentId;
        write(contentId, QByteArray::fromStdString(PortableContent(std::move(fields)).toJsonText()));
    };
    for (const char first : { '1', '3', '5', '7' })
        writeRecord(id(first), QStringLiteral("Before"));
    const QString notCanonical = id('A');
    write(notCanonical, "{}");
    ContentService service(store.documentsDir());
    StoreChanges changes;
    changes.prepareLoad(service);
    changes.load(service);

    ASSERT_TRUE(QFile::remove(store.metadataPath(id('1'))) && QFile::remove(store.metadataPath(id('7'))));
    writeRecord(id('5'), QStringLiteral("Rewritten"));
    for (const QString &added : { id('0'), id('9'), id('f', '0') })
        writeRecord(added, QStringLiteral("Added"));
    write(notCanonical, "{ }");

    const QList<ReloadedContent> reloaded = changes.reloadChanged(service);
    QStringList ids;
    for (const ReloadedContent &one : reloaded) {
        ids.append(one.id);
        const bool gone = one.id == id('1') || one.id == id('7');
        EXPECT_EQ(one.content.has_value(), !gone) << one.id.toStdString();
        if (one.content)
            EXPECT_EQ(one.content->name(), one.id == id('5') ? "Rewritten" : "Added");
    }
    EXPECT_EQ(ids, (QStringList { id('0'), id('1'), id('5'), id('7'), id('9'), id('f', '0') }));
    EXPECT_TRUE(changes.reloadChanged(service).isEmpty());
}

// The list is prepared while the store checks what it read; when the store keeps something else
// (a later file with the same id replaces the earlier one, a refresh keeps the order it had), the
// window shows what the store keeps, in its order.
TEST(StoreFollowing, TheListIsWhatTheStoreKeeps)
{
    TemporaryStore store;
    const PortableContent first = store.add({ QStringLiteral("First Person") });
    const PortableContent second = store.add({ QStringLiteral("Second Person") });
    Json copy = first.toJson();
    copy["name"] = "Renamed copy";
    QFile file(store.contentsFolder() + QStringLiteral("/zzz-copy.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(toCompactJson(copy)));
    file.close();
    const auto shown = [](const ContentProvider &provider) {
        QStringList names;
        for (const PortableContent &content : provider.collection().contents())
            names << content.name();
        return names;
    };
    const std::unique_ptr<ContentProvider> provider = loadedProvider(store);
    const QStringList loaded = first.id() < second.id()
        ? QStringList { QStringLiteral("Renamed copy"), QStringLiteral("Second Person") }
        : QStringList { QStringLiteral("Second Person"), QStringLiteral("Renamed copy") };
    EXPECT_EQ(shown(*provider), loaded);

    QFile::remove(file.fileName());
    // Listed before the others, kept after them.
    PortableContent added = makeContent({ QStringLiteral("Added Person") });
    PortableContent::Fields fields = added.fields();
    fields.id = QStringLiteral("00000000-0000-4000-8000-000000000000");
    added = PortableContent(std::move(fields));
    QFile addedFile(store.metadataPath(added.id()));
    ASSERT_TRUE(addedFile.open(QIODevice::WriteOnly));
    addedFile.write(QByteArray::fromStdString(added.toJsonText()));
    addedFile.close();
    provider->refresh();
    ASSERT_TRUE(processEventsUntil([&] { return !provider->isLoading(); }));
    QStringList refreshed = loaded;
    refreshed.replace(refreshed.indexOf(QStringLiteral("Renamed copy")), QStringLiteral("First Person"));
    EXPECT_EQ(shown(*provider), refreshed + QStringList { QStringLiteral("Added Person") });
}
