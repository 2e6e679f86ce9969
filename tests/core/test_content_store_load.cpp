/*
 * Builds small content stores in temporary folders, damages or changes them on disk, and checks
 * what the loading side of ContentService makes of them. The usual path is: create contents
 * through TempStore, alter files behind the service's back, then load and compare the cached
 * contents, the captured console lines and the bytes left on disk. The lower-level listing and
 * reading functions of metadataFiles are also called directly where order or timing matters. The
 * order of steps carries meaning: a StoreConsole is set up just before the load it observes, and a
 * SentinelFolder before the damage, so that a load that follows a link out of the store is
 * noticed.
 */
#include "store_test_support.h"

#include "store/metadata_files.h"
#include "store/store_entries.h"
#include "utils/sha256.h"

#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>

using namespace vexo;
using namespace vexo::test;

namespace {

// The length shows up again in the expected line "File exists, size: 3000 bytes", so changing it
// means changing that text too. The two contents must differ, because tests tell the parts of a
// content apart by their bytes.
const QByteArray firstBytes = QByteArray(3000, 'a');
const QByteArray secondBytes = QByteArray("second file\n").repeated(100);

// The listing decides the order of the load: names in the order of their texts, including those
// whose UTF-8 bytes order otherwise (a character beyond U+FFFF against one of U+E000..U+FFFF).
TEST(ContentStoreLoad, MetadataNamesAreListedInTheOrderOfTheirTexts)
{
    QTemporaryDir folder;
    // The byte escapes are U+FF21, U+1F600 and U+00E7. QString compares UTF-16 units, and U+1F600
    // starts with the surrogate D83D, which is below FF21, while in UTF-8 its first byte F0 is
    // above EF. The expected order is therefore A, a, b, U+00E7, U+1F600, U+FF21; a sort by bytes
    // would swap the last two.
    const QStringList written { QStringLiteral("b.json"), QString::fromUtf8("\xef\xbc\xa1.json"),
        QString::fromUtf8("\xf0\x9f\x98\x80.json"), QStringLiteral("A.json"),
        QString::fromUtf8("\xc3\xa7.json"), QStringLiteral("a.json") };
    // The text is not valid JSON, and the names are expected all the same: listing does not depend
    // on whether a file can be parsed.
    for (const QString &name : written)
        writeBytes(folder.filePath(name), "{");
    const metadataFiles::Names names = metadataFiles::names(folder.path());
    QStringList listed;
    for (qsizetype i = 0; i < names.size(); ++i)
        listed.append(names.at(i));
    QStringList expected = written;
    expected.sort(Qt::CaseSensitive);
    EXPECT_EQ(listed, expected);
}

TEST(ContentStoreLoad, FirstStartCreatesTheStoreAndLoadsNothing)
{
    // Nothing is created in the store beforehand, so the load has to make the contents folder
    // itself. The expected lines stop at the creation: a first start logs no "Finished loading
    // contents" and no total.
    TempStore store;
    StoreConsole console;
    ContentService service(store.documents());
    service.initialize();

    EXPECT_TRUE(service.allContents().isEmpty());
    EXPECT_TRUE(QFileInfo(store.root() + "/contents").isDir());
    EXPECT_EQ(console.lines(),
        QStringList({ "Loading contents from disk...", "Content directory: " + store.root() + "/contents",
            "Content directory does not exist, creating..." }));
}

TEST(ContentStoreLoad, IntactContentLoadsWithEveryLineOfItsCheck)
{
    TempStore store;
    const PortableContent content = store.create("Jane Doe", { firstBytes });
    const QString metadata = store.metadataFile(content.id());
    const QString folder = store.root() + "/files/" + content.id();
    const QString stored = store.storedFile(content, 0);
    const QString hash = Sha256::hex(firstBytes);

    // Set up after the content is created, so that the exact comparison below covers the load and
    // not the creation. The comparison includes the order of the lines and the leading line breaks
    // in two of them, so any change to the log text shows here.
    StoreConsole console;
    ContentService service(store.documents());
    service.initialize();

    EXPECT_EQ(console.lines(),
        QStringList({ "Loading contents from disk...", "Content directory: " + store.root() + "/contents",
            "\nLoading content from " + metadata, "Loaded content: Jane Doe (" + content.id() + ")",
            "Loading files from: " + folder, "Checking file: " + stored, "File exists, size: 3000 bytes",
            "Computed hash: " + hash, "Expected hash: " + hash, "File verified successfully",
            "Successfully loaded content with 1 files", "\nFinished loading contents",
            "Total contents loaded: 1" }));
    const std::optional<StoredContent> loaded = service.cachedContent(content.id());
    ASSERT_TRUE(loaded);
    // The whole JSON text is compared, so a field lost or changed between writing and loading
    // fails the test even if it has no check of its own.
    EXPECT_EQ(loaded->content.toJsonText(), content.toJsonText());
    EXPECT_EQ(loaded->files, QStringList { stored });
}

// The match on the extension is case-sensitive and looks at the end of the name: UPPER.JSON and a
// name ending in .json.tmp are passed over, and so is a folder whose name does end in .json. Two
// of the strays hold a lone brace, which would produce an error line if they were read as
// metadata.
TEST(ContentStoreLoad, StrayFilesAndFoldersInContentsAreIgnored)
{
    TempStore store;
    const PortableContent content = store.create("Jane Doe");
    writeBytes(store.root() + "/contents/notes.txt", "not metadata");
    writeBytes(store.root() + "/contents/UPPER.JSON", "{");
    writeBytes(store.root() + "/contents/" + content.id() + ".json.tmp", "{");
    QDir().mkpath(store.root() + "/contents/folder.json");

    StoreConsole console;
    EXPECT_EQ(store.loadedIds(), QStringList { content.id() });
    EXPECT_FALSE(console.hasStartingWith("Error loading content"));
}

TEST(ContentStoreLoad, UnreadableMetadataSkipsThatContentOnly)
{
    const QString id = "0b0f4d1e-6a57-4b2a-9c59-3f1e2d4c5b6a";
    // The fields of a part without its id, so that a case can put a hostile id in front and leave
    // the rest of the part well formed.
    const QString partFields = R"("name":"x.pdf","hash":"00","mimeType":"application/octet-stream","size":1)";
    // Gives a complete record, so that a case can spoil one thing and keep the rest. Both values
    // go in through a single arg call, which fills %1 and %2 in one pass; chained calls would also
    // replace markers that happen to occur in the first value.
    const auto metadata = [&](const QString &contentId, const QString &parts) {
        return QStringLiteral(
            R"({"id":"%1","name":"Bad","description":"","standardName":"Z5-CERT-HASH",)"
            R"("standardVersion":"1.0.0","standardData":{},"contentHash":"00","parts":[%2],)"
            R"("createdAt":"2024-06-15T10:00:00.000","updatedAt":"2024-06-15T10:00:00.000"})")
            .arg(contentId, parts)
            .toUtf8();
    };
    // The cases fall into three kinds: text that is no JSON object, a member of the wrong type,
    // and ids that must not become paths. The last case nests 100,000 arrays, which a reader that
    // recurses once per level could answer with a stack overflow instead of an exception.
    const struct {
        const char *label;
        QByteArray text;
    } cases[] = {
        { "truncated JSON", "{\"id\":\"" + id.toUtf8() },
        { "not an object", "[1,2]" },
        { "empty file", "" },
        { "member of the wrong type", metadata(id, {}).replace("\"name\":\"Bad\"", "\"name\":7") },
        { "id that climbs out of the store", metadata("../../outside", {}) },
        { "upper-case id", metadata(id.toUpper(), {}) },
        { "part id that is a path", metadata(id, "{\"id\":\"../../../x\"," + partFields + "}") },
        { "data nested 100,000 levels deep",
            metadata(id, {}).replace("\"standardData\":{}",
                "\"standardData\":{\"tags\":" + QByteArray(100000, '[') + QByteArray(100000, ']') + "}") },
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.label);
        TempStore store;
        const PortableContent good = store.create("Jane Doe");
        const QString badPath = store.root() + "/contents/bad.json";
        writeBytes(badPath, testCase.text);

        StoreConsole console;
        // Equality with the one good id checks two things at once: the bad record is not cached,
        // and its failure does not stop the load of its neighbour.
        EXPECT_EQ(store.loadedIds(), QStringList { good.id() });
        // The text after "Exception: " is left open, since it differs from case to case. The path
        // in front of it must be that of the bad file.
        EXPECT_TRUE(console.hasStartingWith("Error loading content from " + badPath + ": Exception: "))
            << console.lines().join('\n').toStdString();
        EXPECT_FALSE(QFileInfo::exists(store.documents() + "/outside"));
        EXPECT_FALSE(QFileInfo::exists(store.root() + "/files/x"));
    }
}

TEST(ContentStoreLoad, MetadataThatIsNoBoundedRegularFileIsSkipped)
{
    struct Case {
        const char *label;
        // Puts the object under test at the given path. It returns void because the ASSERT macros
        // need that; a failing one leaves the lambda and not the test around it.
        std::function<void(const QString &path, const TempStore &)> make;
        QString reason;
    };
    // Simply opening and reading these could hang the load: the random device has no end, and
    // opening a pipe for reading waits for a writer. So the kind and size of the file have to be
    // settled before its content is read. The expected size message spells out the bound as a
    // number, so a change of maxMetadataBytes must be made there too.
    const Case cases[] = {
        { "link to an endless device", [](auto &path, auto &) { QFile::link("/dev/urandom", path); },
            "it is a symbolic link" },
        { "link to a file outside", [](auto &path, auto &s) { QFile::link(s.outside() + "/file.txt", path); },
            "it is a symbolic link" },
        { "named pipe",
            [](auto &path, auto &) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
            "it is not a regular file" },
        { "larger than the archive reader's bound",
            [](auto &path, auto &) {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                // One byte over the bound is the smallest size that must be refused: 16777217
                // against a limit of 16777216.
                ASSERT_TRUE(file.resize(storeEntries::maxMetadataBytes + 1)); // sparse: costs no disk
            },
            "it is larger than 16777216 bytes" },
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.label);
        TempStore store;
        const SentinelFolder sentinel(store.outside());
        const PortableContent good = store.create("Jane Doe");
        const QString badPath = store.root() + "/contents/bad.json";
        testCase.make(badPath, store);

        StoreConsole console;
        EXPECT_EQ(store.loadedIds(), QStringList { good.id() });
        EXPECT_TRUE(console.has("Error loading content from " + badPath + ": Exception: Cannot read "
            + badPath + ": " + testCase.reason))
            << console.lines().join('\n').toStdString();
        EXPECT_TRUE(sentinel.unchanged());
    }
}

// Damage done to a stored content of two parts between two starts.
struct Damage {
    const char *label;
    std::function<void(const TempStore &, const PortableContent &)> apply;
    bool loads; // cached by the load that finds the damage
    // Further placeholders are {folder}, {backup} and {backupFolder}. The paths contain the
    // content's id, which is known only after the content is created, so they are filled in for
    // each case in the loop.
    QString warning; // a line that the load logs about it ({file} is the second stored file)
};

TEST(ContentStoreLoad, DamagedFilesAreRepairedFromIntactBackupsInTheSameLoad)
{
    // Index 1 is the second part. The first stays intact in the cases that damage a single file,
    // which shows that one bad part is enough to keep the whole content from loading.
    const auto file = [](const TempStore &s, const PortableContent &c) { return s.storedFile(c, 1); };
    // QFile::link does not overwrite, so the path has to be cleared first. The remove call deals
    // with a file and removeRecursively with a folder; the one that does not apply has no effect.
    // The remove comes first so that an existing link is itself deleted before anything is removed
    // recursively.
    const auto plantLink = [](const QString &target, const QString &link) {
        QFile::remove(link);
        QDir(link).removeRecursively();
        ASSERT_TRUE(QFile::link(target, link)) << link.toStdString();
    };
    // A case loads exactly when the damaged parts have intact backups. A backup is held to the
    // same checks as the file it replaces: one that is altered, empty, missing or reached through
    // a link is not used.
    const Damage damages[] = {
        { "altered file", [&](auto &s, auto &c) { writeBytes(file(s, c), "tampered"); }, true,
            "Warning: Hash mismatch for file: {file}" },
        { "emptied file", [&](auto &s, auto &c) { writeBytes(file(s, c), ""); }, true,
            "Warning: File is empty: {file}" },
        { "deleted file", [&](auto &s, auto &c) { QFile::remove(file(s, c)); }, true,
            "Warning: File does not exist: {file}" },
        { "files folder gone",
            [](auto &s, auto &c) { QDir(s.root() + "/files/" + c.id()).removeRecursively(); }, true,
            "Warning: Files directory does not exist: {folder}" },
        { "emptied file, no backup",
            [&](auto &s, auto &c) {
                // Removes the backups of both parts. The first part still verifies from its stored
                // file, and the content is rejected because of the second alone.
                writeBytes(file(s, c), "");
                QDir(s.root() + "/backup/" + c.id()).removeRecursively();
            },
            false, "Warning: File is empty: {file}" },
        { "altered file, backup altered too",
            [&](auto &s, auto &c) {
                // The replacement text is not empty on purpose: an empty file is reported with its
                // own warning, so the hash mismatch would not be reached.
                writeBytes(file(s, c), "tampered");
                writeBytes(s.backupFile(c, 1), "backup tampered");
            },
            false, "Warning: Hash mismatch for file: {file}" },
        { "altered file, backup emptied",
            [&](auto &s, auto &c) {
                writeBytes(file(s, c), "tampered");
                writeBytes(s.backupFile(c, 1), "");
            },
            false, "Warning: Hash mismatch for file: {file}" },
        // A link where a stored file or folder should be is never followed: the repair replaces it.
        { "file is a link to a file outside",
            [&](auto &s, auto &c) { plantLink(s.outside() + "/file.txt", file(s, c)); }, true,
            "Warning: Symbolic link in the store: {file}" },
        { "files folder is a link to a folder outside",
            [&](auto &s, auto &c) { plantLink(s.outside() + "/folder", s.root() + "/files/" + c.id()); },
            true, "Warning: Symbolic link in the store: {folder}" },
        { "altered file, backup is a link to a file outside",
            [&](auto &s, auto &c) {
                // The stored file is altered as well because the backup has to be needed for the
                // link in its place to matter. The warning expected here names the backup, not the
                // stored file.
                writeBytes(file(s, c), "tampered");
                plantLink(s.outside() + "/file.txt", s.backupFile(c, 1));
            },
            false, "Warning: Symbolic link in the store: {backup}" },
        { "altered file, backup folder is a link to a folder outside",
            [&](auto &s, auto &c) {
                writeBytes(file(s, c), "tampered");
                plantLink(s.outside() + "/folder", s.root() + "/backup/" + c.id());
            },
            false, "Warning: Symbolic link in the store: {backupFolder}" },
    };
    for (const Damage &damage : damages) {
        SCOPED_TRACE(damage.label);
        TempStore store;
        const SentinelFolder sentinel(store.outside());
        const PortableContent content = store.create("Jane Doe", { firstBytes, secondBytes });
        damage.apply(store, content);
        // Works on a copy, since replace changes the string in place and the table is const. The
        // closing brace is part of each placeholder, so {backup} does not match inside
        // {backupFolder}.
        const QString warning = QString(damage.warning)
                                    .replace("{file}", store.storedFile(content, 1))
                                    .replace("{folder}", store.root() + "/files/" + content.id())
                                    .replace("{backupFolder}", store.root() + "/backup/" + content.id())
                                    .replace("{backup}", store.backupFile(content, 1));

        StoreConsole console;
        const QStringList firstLoad = store.loadedIds();
        EXPECT_TRUE(console.has(warning)) << console.lines().join('\n').toStdString();
        EXPECT_EQ(firstLoad.size(), damage.loads ? 1 : 0);
        if (damage.loads) {
            EXPECT_TRUE(console.has("Recovered file from backup: " + content.parts()[1].name()));
            // The first part is checked too because the cases that remove or replace the whole
            // files folder take both parts away, and the repair must bring both back.
            EXPECT_EQ(readBytes(store.storedFile(content, 0)), firstBytes);
            EXPECT_EQ(readBytes(store.storedFile(content, 1)), secondBytes);
        } else {
            EXPECT_FALSE(console.has("Recovered file from backup: " + content.parts()[1].name()));
            // With no usable backup, the damaged file must not end up looking repaired.
            EXPECT_NE(readBytes(store.storedFile(content, 1)), secondBytes);
        }
        // The next start agrees, and a repaired store no longer warns.
        console.clear();
        EXPECT_EQ(store.loadedIds(), firstLoad);
        // A repair has to last: after one that worked, the second load finds nothing to warn
        // about. A content that could not be repaired warns again on the next load.
        EXPECT_EQ(console.hasStartingWith("Warning"), !damage.loads);
        EXPECT_TRUE(sentinel.unchanged());
        if (damage.loads) {
            // Reading the bytes back would follow a link and could not tell a real file from one
            // reached through it. These checks show that the repair put a real file and folder in
            // place of the link.
            EXPECT_FALSE(QFileInfo(store.storedFile(content, 1)).isSymLink());
            EXPECT_FALSE(QFileInfo(store.root() + "/files/" + content.id()).isSymLink());
        }
    }
}

// One verified part out of two gives the count 1/2, and the content is then left out as a whole
// instead of being cached with the part that passed. With the backup folder gone, no recovery may
// be announced.
TEST(ContentStoreLoad, PartlyVerifiedContentCountsItsFiles)
{
    TempStore store;
    const PortableContent content = store.create("Jane Doe", { firstBytes, secondBytes });
    writeBytes(store.storedFile(content, 1), "tampered");
    QDir(store.root() + "/backup/" + content.id()).removeRecursively();

    StoreConsole console;
    EXPECT_TRUE(store.loadedIds().isEmpty());
    EXPECT_TRUE(console.has("Warning: Not all files were verified (1/2)"));
    EXPECT_FALSE(console.has("Found backup directory, attempting recovery..."));
}

TEST(ContentStoreLoad, ContentWithoutPartsNeedsNoFilesFolder)
{
    TempStore store;
    const PortableContent content = store.create("Jane Doe");
    // For a content with parts, a missing files folder is damage that needs a repair. With no
    // parts there is nothing to verify, so the same state has to count as intact.
    QDir(store.root() + "/files/" + content.id()).removeRecursively();

    ContentService service(store.documents());
    service.initialize();
    const std::optional<StoredContent> loaded = service.cachedContent(content.id());
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->files.isEmpty());
}

TEST(ContentStoreLoad, LaterListedDuplicateIdReplacesTheEarlier)
{
    TempStore store;
    const PortableContent content = store.create("Jane Doe");
    // The copy keeps the id and changes the name, so the two files compete for one place in the
    // cache and the name tells which of them won.
    Json renamed = content.toJson();
    renamed["name"] = "Renamed copy";
    // The name starts with z and so sorts after the original, whose name is a UUID in lower-case
    // hex and starts with at most f. It also shows that a metadata file need not be named after
    // the id it holds.
    writeBytes(store.root() + "/contents/zzz-copy.json", QByteArray::fromStdString(toCompactJson(renamed)));

    ContentService service(store.documents());
    service.initialize();
    const QList<PortableContent> all = service.allContents();
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all.first().name(), "Renamed copy");
}

// Each file read is stamped with the file it opened, before its first byte: what another program
// replaced or removed between the listing and the read gives the stamp of what was read, or none.
TEST(ContentStoreLoad, EachFileReadCarriesTheStampOfWhatWasRead)
{
    TempStore store;
    const PortableContent kept = store.create("Kept Person");
    const PortableContent rewritten = store.create("Jane Doe");
    const PortableContent removed = store.create("John Roe");
    const PortableContent broken = store.create("Broken Record");
    writeBytes(store.metadataFile(broken.id()), "{ broken");
    ContentService elsewhere(store.documents());
    elsewhere.initialize();
    const QString folder = store.root() + "/contents";
    // The listing is taken before the changes below and read after them, which reproduces a change
    // by another program between the two steps. Moving this line down would leave the test without
    // its subject.
    const metadataFiles::Names names = metadataFiles::names(folder);

    PortableContent::Fields fields = rewritten.fields();
    fields.name = QStringLiteral("Jane Roe");
    elsewhere.updateContent(PortableContent(std::move(fields)));
    QFile::remove(store.metadataFile(removed.id()));
    const std::vector<metadataFiles::ReadResult> read = metadataFiles::readAll(folder, names);

    // There is one result for each listed name, in the same order, even for the file that is gone
    // by now. The loop relies on that when it pairs read[i] with names.at(i).
    ASSERT_EQ(read.size(), 4U);
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(names.at(static_cast<qsizetype>(i)).toStdString());
        const QString id = metadataFiles::idOf(names.at(static_cast<qsizetype>(i)));
        struct stat now { };
        const bool exists = ::lstat(QFile::encodeName(store.metadataFile(id)).constData(), &now) == 0;
        // The removed file gives no stamp. The broken one does have a stamp although it also has
        // an error, because it was opened before its text failed to parse.
        EXPECT_EQ(read[i].stamp, exists ? std::optional(FileStamp::of(now)) : std::nullopt);
        // Two of the four fail, for different reasons: one file no longer exists, the other holds
        // no valid JSON. The rewritten one is no failure; it gives the new name, as the read came
        // after the update.
        EXPECT_EQ(read[i].error != nullptr, id == removed.id() || id == broken.id());
        if (id == rewritten.id())
            EXPECT_EQ(read[i].content.name(), "Jane Roe");
    }
}

// Another program changes the store while it is open: a reload, whole or of one id, leaves the
// cache as a fresh start would, dropping what was deleted or can no longer be verified.
TEST(ContentStoreLoad, ReloadFollowsWhatAnotherProgramChanged)
{
    TempStore store;
    const PortableContent spoiled = store.create("Jane Doe", { firstBytes });
    const PortableContent deleted = store.create("Deleted Elsewhere");
    const PortableContent kept = store.create("Kept Person");
    ContentService service(store.documents());
    service.initialize();

    // The backup has to go as well, or the reload would restore the file and keep the content.
    QFile::remove(store.storedFile(spoiled, 0));
    QDir(store.root() + "/backup/" + spoiled.id()).removeRecursively();
    QFile::remove(store.metadataFile(deleted.id()));
    const PortableContent added = store.create("John Roe");
    // A second call on the same service is the whole reload: it must drop what is gone and also
    // pick up the content created since the first call.
    service.initialize();

    QStringList ids;
    for (const PortableContent &content : service.allContents())
        ids << content.id();
    EXPECT_EQ(ids, QStringList({ kept.id(), added.id() }));

    for (const QString &goneNow : { kept.id(), added.id() }) {
        // The entry has to be in the cache before its file is spoiled, otherwise its absence
        // afterwards would prove nothing.
        const std::optional<StoredContent> cached = service.cachedContent(goneNow);
        ASSERT_TRUE(cached);
        if (goneNow == kept.id())
            writeBytes(store.metadataFile(goneNow), "{ broken");
        else
            QFile::remove(store.metadataFile(goneNow));
        // A failed load of one id has two effects: it returns nothing, and it removes the entry
        // cached earlier. Both a broken and a deleted metadata file are tried.
        EXPECT_FALSE(service.loadContent(goneNow));
        EXPECT_FALSE(service.cachedContent(goneNow));
    }
}

TEST(ContentStoreLoad, UnavailableFoldersEndTheLoadWithOneLine)
{
    TempStore store;
    writeBytes(store.documents(), "a file where the documents folder should be");
    TempStore contentsIsAFile;
    writeBytes(contentsIsAFile.root() + "/contents", "a file where the contents folder should be");
    // Three ways to have no usable folder: the documents path is a file, the path is a null
    // string, or the contents path inside the store is a file. In each the service must stay
    // usable and empty, with the exception turned into the last console line.
    for (const QString &documents : { store.documents(), QString(), contentsIsAFile.documents() }) {
        SCOPED_TRACE(documents.toStdString());
        StoreConsole console;
        ContentService service(documents);
        service.initialize();
        EXPECT_TRUE(service.allContents().isEmpty());
        EXPECT_EQ(console.lines().first(), "Loading contents from disk...");
        EXPECT_TRUE(console.lines().last().startsWith("Error loading contents: Exception: "))
            << console.lines().join('\n').toStdString();
    }
}

} // namespace

namespace {

// One certificate is read, verified and repaired from its backup as the full load would do it;
// the other metadata files are never opened (a broken one would be reported if they were).
TEST(ContentStoreLoad, SingleContentLoadReadsOnlyThatContentAndRepairsIt)
{
    TempStore store;
    const PortableContent wanted = store.create("Jane Doe", { firstBytes, secondBytes });
    const PortableContent other = store.create("John Roe", { firstBytes });
    writeBytes(store.metadataFile(other.id()), "{ broken");
    writeBytes(store.storedFile(wanted, 1), "damaged");

    StoreConsole console;
    ContentService service(store.documents());
    // There is no initialize call before this: loading a single content has to work on a service
    // that has loaded nothing yet.
    const std::optional<StoredContent> loaded = service.loadContent(wanted.id());
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(service.verifyContent(loaded->content, loaded->files));
    EXPECT_EQ(readBytes(store.storedFile(wanted, 1)), secondBytes);
    EXPECT_TRUE(console.has("Recovered file from backup: " + wanted.parts()[1].name()));
    EXPECT_FALSE(console.hasStartingWith("Error loading content"));
    // The single load puts its result into the cache and nothing else with it, so the total is 1
    // although the store holds two contents.
    EXPECT_EQ(service.allContents().size(), 1);

    // An id without a file, a text that is a path and not an id, and the content whose metadata
    // was broken above. The last one is tried after the check for error lines, so that a report
    // about it cannot disturb that check.
    for (const QString &missing : { QStringLiteral("0b0f4d1e-6a57-4b2a-9c59-3f1e2d4c5b6a"),
             QStringLiteral("../contents/x"), other.id() })
        EXPECT_FALSE(service.loadContent(missing)) << missing.toStdString();
}

TEST(ContentStoreLoad, LookupByHashLoadsOnlyTheContentsWithThatHash)
{
    TempStore store;
    const PortableContent first = store.create("Jane Doe", { firstBytes });
    const PortableContent twin = store.create("Jane Doe", { secondBytes });
    const PortableContent other = store.create("John Roe", { firstBytes });
    // The test depends on this: two contents with the same name and different files share one
    // content hash, so a lookup can return more than one content.
    ASSERT_EQ(first.contentHash(), twin.contentHash());
    // The hash in another content's text is no match; a broken file is passed over.
    PortableContent::Fields quoting = other.fields();
    // A plain text search for the hash would find this file too. The lookup has to compare the
    // contentHash member itself.
    quoting.description = first.contentHash();
    {
        ContentService writer(store.documents());
        writer.initialize();
        writer.updateContent(PortableContent(quoting));
    }
    // The broken text contains the hash as well, so a search of the raw text would pick this file
    // out. It must then be skipped when it fails to parse, without ending the lookup.
    writeBytes(store.metadataFile(store.create("Jan Poe").id()), "{ broken " + first.contentHash().toUtf8());

    ContentService service(store.documents());
    QStringList found;
    for (const StoredContent &stored : service.loadContentsWithHash(first.contentHash()))
        found << stored.content.id();
    // Both lists are sorted because the order of the results is not part of what is checked here.
    found.sort();
    QStringList expected { first.id(), twin.id() };
    expected.sort();
    EXPECT_EQ(found, expected);
    // The argument has 64 characters, the length of a SHA-256 in hex, so it is well formed and
    // simply matches no content. The answer is an empty list.
    EXPECT_TRUE(service.loadContentsWithHash(QString(64, QLatin1Char('0'))).isEmpty());
}

} // namespace
