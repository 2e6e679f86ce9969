/*
 * Checks that archives are read back into a store correctly, and that bad ones are refused without
 * changing it. The fixture creates content in an origin store, keeps its metadata as JSON, and
 * describes an archive as a list of entries that a test can alter, drop or repeat before it is
 * written out. Imports go into a separate target store, so content found there came from an
 * archive unless the test created it there itself. Tests then compare the cache, the files on disk
 * and the logged lines, and a sentinel check after each test covers the surroundings of the store.
 */
#include "archive_tools.h"
#include "store_test_support.h"

#include "archive/content_archive_import.h"
#include "utils/errors.h"
#include "utils/uuid.h"

#include <QDirIterator>
#include <QMap>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

using namespace vexo;
using namespace vexo::test;

namespace {

// A content made in one store and the pieces of its archive, ready to be tampered with.
class ArchiveImportTest : public ::testing::Test {
protected:
    // The metadata comes from the created content, so its ids, sizes and hashes fit part0 and
    // part1 until a test changes one side.
    void SetUp() override
    {
        source = origin.create("Jane Doe", { part0, part1 });
        metadata = source.toJson();
    }
    // Whatever an archive holds, nothing outside the store and the temporary folders changes.
    void TearDown() override { EXPECT_TRUE(sentinel.unchanged()); }

    // The positions matter: metadata is entry 0 and part i is entry i + 1, and tests remove or
    // overwrite entries by these indexes. Names and bytes come from the source content whatever
    // meta says, so changed metadata can be made to disagree with them. The parts use different
    // methods, bzip2 and stored, so that one import covers both.
    QList<PyEntry> entries(const Json &meta) const
    {
        return { { QStringLiteral("metadata.json"), QByteArray::fromStdString(toCompactJson(meta)) },
            { QStringLiteral("files/") + source.parts()[0].id(), part0, QStringLiteral("bzip2") },
            { QStringLiteral("files/") + source.parts()[1].id(), part1, QStringLiteral("stored") } };
    }

    // The counter gives each archive its own file, since one test may build many before importing
    // the first.
    QString archive(const QList<PyEntry> &list)
    {
        const QString path = work.filePath(QStringLiteral("%1.pcontent").arg(++archives));
        writePythonZip(path, list);
        return path;
    }

    // Imports into a freshly loaded store, as the application does.
    ImportedContent import(const QString &file)
    {
        store.initialize();
        return store.importContent(file);
    }

    // The metadata of a later version of the content: the same id and part ids, other bytes.
    Json laterVersion(const QList<QByteArray> &bytes) const
    {
        // Hash and size have to change along with the bytes, or the import would report a
        // mismatch. The contentHash is left at its old value, which does no harm because the
        // import computes that hash itself.
        Json later = metadata;
        later["name"] = "Replaced";
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            later["parts"][i]["hash"] = ContentService::computeHash(bytes[i]).toStdString();
            later["parts"][i]["size"] = bytes[i].size();
        }
        return later;
    }
    QList<PyEntry> laterEntries(const QList<QByteArray> &bytes) const
    {
        QList<PyEntry> list = entries(laterVersion(bytes));
        // Skips the metadata at index 0, so bytes[0] goes to entry 1.
        for (qsizetype i = 0; i < bytes.size(); ++i)
            list[i + 1].bytes = bytes[i];
        return list;
    }

    // Every file of the store folder and its bytes.
    QMap<QString, QByteArray> storeFiles() const
    {
        // Paths are kept relative to the store root, and hidden files are included, so two
        // snapshots are equal only when no file was added, removed or changed, leftovers with a
        // leading dot included.
        QMap<QString, QByteArray> files;
        QDirIterator it(target.root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(path.mid(target.root().size()), readBytes(path));
        }
        return files;
    }

    // 25 bytes repeated 4,000 times, so 100,000 bytes.
    const QByteArray part0 = QByteArray("%PDF-1.7 scanned diploma ").repeated(4000);
    const QByteArray part1 = "photo bytes";
    TempStore origin;
    // Must stay declared before sentinel and store, which are both initialized from it.
    TempStore target;
    const SentinelFolder sentinel { target.outside() };
    ContentService store { target.documents() };
    QTemporaryDir work;
    PortableContent source;
    Json metadata;
    int archives = 0;
};

TEST_F(ArchiveImportTest, PythonArchiveWithEveryMethodImportsProvenAndStored)
{
    ArchiveConsole console;
    const ImportedContent imported = import(archive(entries(metadata)));

    EXPECT_EQ(imported.content.id(), source.id());
    EXPECT_EQ(imported.content.contentHash(), source.contentHash());
    EXPECT_EQ(imported.content.parts(), source.parts());
    // A copy, so the comparison below sets the returned paths against what the store itself has
    // cached.
    const std::optional<StoredContent> stored = store.cachedContent(source.id());
    ASSERT_TRUE(stored);
    EXPECT_EQ(imported.temporaryFiles, stored->files) << "the result names the store's own copies";
    // One part is checked at its main location and the other in the backup, so both kinds of copy
    // are covered.
    EXPECT_EQ(readBytes(target.storedFile(source, 0)), part0);
    EXPECT_EQ(readBytes(target.backupFile(source, 1)), part1);
    EXPECT_EQ(target.loadedIds(), QStringList { source.id() });

    const QString written = console.startingWith(QStringLiteral("Writing to temporary file: "));
    // The prefix searched for has 27 characters, which mid(27) cuts off to leave the path. Without
    // a matching line there would be no path, and the check for the removed folder would prove
    // nothing.
    ASSERT_FALSE(written.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(written.mid(27)).path())) << "temporary folder removed";
    // Three files are the metadata and two parts.
    for (const QString &line :
        { QStringLiteral("\n=== Starting Content Import ==="), QStringLiteral("Number of files: 3"),
            QStringLiteral("  Content size: %1 bytes").arg(part0.size()),
            QStringLiteral("Content decoded: Jane Doe (%1)").arg(source.id()),
            QStringLiteral("Hash verified successfully"),
            QStringLiteral("New content hash: %1").arg(source.contentHash()),
            QStringLiteral("\n=== Import Complete ===") })
        EXPECT_TRUE(console.has(line)) << line.toStdString();
}

TEST_F(ArchiveImportTest, InfoZipArchiveWithFolderEntriesImports)
{
    const QString tree = work.filePath(QStringLiteral("tree"));
    writeBytes(tree + QStringLiteral("/metadata.json"), QByteArray::fromStdString(toCompactJson(metadata)));
    writeBytes(tree + QStringLiteral("/files/") + source.parts()[0].id(), part0);
    writeBytes(tree + QStringLiteral("/files/") + source.parts()[1].id(), part1);
    const QString zipFile = work.filePath(QStringLiteral("infozip.pcontent"));
    // Running zip on "." from inside the tree also records the folders themselves, such as
    // "files/". The import has to pass over these entries, which carry no content, rather than
    // take them for parts.
    const ToolResult zip = runTool(QStringLiteral("zip"),
        { QStringLiteral("-r"), QStringLiteral("-X"), zipFile, QStringLiteral(".") }, tree);
    ASSERT_EQ(zip.exitCode, 0) << zip.output.toStdString();

    ArchiveConsole console;
    EXPECT_EQ(import(zipFile).content.id(), source.id());
    EXPECT_TRUE(console.has(QStringLiteral("\nFile: files/")));
    EXPECT_TRUE(console.has(QStringLiteral("  Content: null")));
    EXPECT_EQ(readBytes(target.storedFile(source, 0)), part0);
}

TEST_F(ArchiveImportTest, LaterDuplicatesWinAndTheRecordedHashAndProfileAreNotTakenOver)
{
    Json tampered = metadata;
    tampered["contentHash"] = std::string(64, '0');
    tampered["owner"] = "someone";
    tampered["creator"] = "someone else";
    tampered["rps"] = 7;
    QList<PyEntry> list = entries(metadata);
    // Placed before the genuine entry of the same name. If the first one won, part 0 would fail
    // its hash check; the tampered metadata goes last for the opposite reason, so that its values
    // are the ones really read.
    list.prepend({ QStringLiteral("files/") + source.parts()[0].id(), "stale bytes" });
    list.append({ QStringLiteral("metadata.json"), QByteArray::fromStdString(toCompactJson(tampered)) });

    const ImportedContent imported = import(archive(list));
    // The hash is computed from the content, so the wrong value in the metadata has no effect.
    // Owner, creator and rps come back empty or zero although the archive sets them.
    EXPECT_EQ(imported.content.contentHash(), source.contentHash());
    EXPECT_EQ(imported.content.owner(), QString());
    EXPECT_EQ(imported.content.creator(), QString());
    EXPECT_EQ(imported.content.rps(), 0);
    // The stored metadata is written from the imported content, so the tampered values do not
    // reach the disk either.
    EXPECT_EQ(readBytes(target.metadataFile(source.id())),
        QByteArray::fromStdString(imported.content.toJsonText()));
}

TEST_F(ArchiveImportTest, ExistingIdIsReplacedInPlace)
{
    target.create("Before");
    target.create("Jane Doe", { "an older part" });
    // A service of its own shows the order in which the two contents are loaded, which need not be
    // the order in which they were created.
    ContentService first(target.documents());
    first.initialize();
    const QList<PortableContent> earlier = first.allContents();
    // The archive carries the id of the first cached content.
    Json replacing = metadata;
    // Only the content id changes. The part ids remain those of the source, so the entry names
    // still match the metadata.
    replacing["id"] = earlier[0].id().toStdString();
    replacing["name"] = "Replaced";

    import(archive(entries(replacing)));
    const QList<PortableContent> after = store.allContents();
    ASSERT_EQ(after.size(), earlier.size());
    // The replaced content keeps its place at the front and the other one stays second, so nothing
    // was appended or reordered.
    EXPECT_EQ(after[0].id(), earlier[0].id());
    EXPECT_EQ(after[0].name(), QStringLiteral("Replaced"));
    EXPECT_EQ(after[1].id(), earlier[1].id());
    EXPECT_EQ(target.loadedIds().size(), 2);
}

TEST_F(ArchiveImportTest, PartNameIsNeverUsedAsAPath)
{
    // The new UUID keeps a file from an earlier run from being mistaken for one written here. The
    // name itself passes through the import unchanged, as plain data.
    const QString escapeName = QStringLiteral("../escaped-%1.txt").arg(newUuid());
    Json named = metadata;
    named["parts"][0]["name"] = escapeName.toStdString();
    EXPECT_EQ(import(archive(entries(named))).content.parts()[0].name(), escapeName);
    EXPECT_FALSE(QFile::exists(QDir::tempPath() + QLatin1Char('/') + escapeName));
}

TEST_F(ArchiveImportTest, EmptyPartListImportsAsContentWithoutParts)
{
    Json bare = metadata;
    bare["parts"] = Json::array();
    // With no parts listed, an archive holding nothing but metadata is complete, and the content
    // is stored all the same.
    const ImportedContent imported = import(
        archive({ { QStringLiteral("metadata.json"), QByteArray::fromStdString(toCompactJson(bare)) } }));
    EXPECT_TRUE(imported.content.parts().isEmpty());
    EXPECT_TRUE(imported.temporaryFiles.isEmpty());
    EXPECT_EQ(target.loadedIds(), QStringList { source.id() });
}

TEST_F(ArchiveImportTest, RejectedArchivesLeaveTheStoreUntouched)
{
    const QString part0Entry = QStringLiteral("files/") + source.parts()[0].id();
    // These helpers change a copy, so each case differs from valid metadata in one value and
    // cannot be refused because of another case's change.
    auto with = [&](const char *key, Json value) {
        Json changed = metadata;
        changed[key] = std::move(value);
        return changed;
    };
    auto partId = [&](const std::string &value) {
        Json changed = metadata;
        changed["parts"][0]["id"] = value;
        return changed;
    };
    auto withData = [&](const char *key, const std::string &value) {
        Json changed = metadata;
        changed["standardData"][key] = value;
        return changed;
    };
    QList<PyEntry> missingPart = entries(metadata);
    missingPart.removeAt(1);
    QList<PyEntry> alteredPart = entries(metadata);
    // Byte 100 is the "%" that opens the fifth repetition, as 4 times 25 is 100. Replacing it
    // keeps the size, so only the hash can tell.
    alteredPart[1].bytes[100] = 'X';
    QList<PyEntry> badUtf8 = entries(metadata);
    // 0xC3 starts a two-byte sequence and needs a byte from 0x80 to 0xBF after it; 0x28 is a plain
    // "(".
    badUtf8[0].bytes.replace("Jane Doe", "Jane \xC3\x28oe");
    QList<PyEntry> deepData = entries(metadata);
    // The search text has no space after the colon, so it is found only because the metadata is
    // written as compact JSON. The 100,000 brackets go far past the limit of 64 levels, which has
    // to stop the parser before deep recursion can exhaust the stack.
    deepData[0].bytes.replace("\"standardData\":{",
        "\"standardData\":{\"x\":" + QByteArray(100000, '[') + QByteArray(100000, ']') + ",");
    QList<PyEntry> bomb = entries(metadata);
    // 24 << 20 is 25,165,824 zero bytes, which bzip2 shrinks to almost nothing; the import has to
    // refuse the rate of expansion.
    bomb[1] = { part0Entry, QByteArray(24 << 20, '\0'), QStringLiteral("bzip2") };
    QList<PyEntry> traversalEntry = entries(partId("../../evil"));
    // An entry matching the forged id is supplied, with bytes that fit the recorded hash, so the
    // case cannot fail as a missing or altered part and has to be stopped by the id check.
    traversalEntry.append({ QStringLiteral("files/../../evil"), part0 });
    const QString notZip = work.filePath(QStringLiteral("plain.pcontent"));
    writeBytes(notZip, "certificate, but not a ZIP archive");

    struct Case {
        const char *what;
        QString file;
        // Matched as a substring, so an entry may give just the telling part of the error.
        std::string message;
    };
    const Case cases[] = {
        { "no metadata", archive(entries(metadata).mid(1)),
            "Invalid pcontent file: metadata.json not found" },
        { "missing part", archive(missingPart),
            "Invalid pcontent file: missing file " + source.parts()[0].id().toStdString() },
        { "altered part", archive(alteredPart),
            "Hash mismatch for file " + source.parts()[0].name().toStdString() },
        { "not allowed type", archive(entries(withData("type", "diploma"))),
            "Invalid certificate type: diploma" },
        { "unknown standard", archive(entries(with("standardName", "Other"))), "Unknown standard: Other" },
        { "not a zip", notZip, "Cannot decode ZIP archive" },
        { "id not a uuid", archive(entries(with("id", "../../outside"))),
            "Content id is not a canonical UUID: ../../outside" },
        { "part id not a uuid", archive(traversalEntry), "Part id is not a canonical UUID: ../../evil" },
        { "upper-case id", archive(entries(with("id", source.id().toUpper().toStdString()))),
            "Content id is not a canonical UUID" },
        { "malformed UTF-8", archive(badUtf8), "Invalid pcontent file: metadata.json is not valid UTF-8" },
        { "data nested 100,000 levels deep", archive(deepData), "JSON is nested more than 64 levels deep" },
        { "zip bomb", archive(bomb), "expands too far" },
        { "unreadable file", work.filePath(QStringLiteral("absent.pcontent")), "Cannot read" },
    };
    // Loaded once for all cases. As the cache is not refreshed in between, anything a refused
    // import added to it would still be there for the check.
    store.initialize();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ArchiveConsole console;
        try {
            store.importContent(c.file);
            ADD_FAILURE() << "imported";
        } catch (const std::exception &error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(c.message));
            EXPECT_TRUE(console.has(QStringLiteral("ERROR in _importContent: ") + errorText(error)));
        }
        // Both the cache and the disk are checked, since a failed import could leave traces in
        // either.
        EXPECT_TRUE(store.allContents().isEmpty());
        EXPECT_FALSE(QFile::exists(target.metadataFile(source.id())));
    }
}

TEST_F(ArchiveImportTest, ImportOverTheSameIdAndPartIdsReplacesFilesAndBackups)
{
    import(archive(entries(metadata)));
    // These are the same ids with different bytes, so the new files belong at the very paths the
    // first import filled.
    const QList<QByteArray> later = { QByteArray("a later scan ").repeated(100), "a later photo" };
    import(archive(laterEntries(later)));

    EXPECT_EQ(store.cachedContent(source.id())->content.name(), QStringLiteral("Replaced"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(readBytes(target.storedFile(source, i)), later[i]);
        EXPECT_EQ(readBytes(target.backupFile(source, i)), later[i]);
    }
    // The staging folder for this id must be gone once the replacement is complete.
    EXPECT_FALSE(QFileInfo::exists(target.root() + QStringLiteral("/staging/") + source.id()));
    // Set up before loadedIds, so that warnings given while the store is loaded again are caught.
    StoreConsole console;
    EXPECT_EQ(target.loadedIds(), QStringList { source.id() });
    EXPECT_FALSE(console.hasStartingWith(QStringLiteral("Warning")));
}

// A write that fails half-way through the new version (here: the second part is larger than
// the process may write) leaves the stored version exactly as it was.
TEST_F(ArchiveImportTest, FailedWriteDuringReplacementKeepsTheStoredVersion)
{
    import(archive(entries(metadata)));
    const QMap<QString, QByteArray> before = storeFiles();
    // Built before the limit is set, because part 1 is stored uncompressed and an archive of more
    // than 64 KiB could not be written under it.
    const QString later = archive(laterEntries({ "a later scan", QByteArray(64 * 1024, 'x') }));

    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the import can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previousLimit {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previousLimit), 0);
    rlimit limit = previousLimit;
    // 16 KiB lets the 12-byte first part through and stops the 64 KiB second one. Only the soft
    // limit is lowered, as a process may raise that again up to the hard limit without special
    // rights.
    limit.rlim_cur = 16 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    try {
        store.importContent(later);
        ADD_FAILURE() << "the import succeeded";
    } catch (const VexoError &error) {
        EXPECT_THAT(error.message().toStdString(), ::testing::HasSubstr("Cannot write"));
    }
    // Limit and signal handler apply to the whole process, so they are put back before the checks
    // and before other tests run.
    setrlimit(RLIMIT_FSIZE, &previousLimit);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(storeFiles(), before);
    EXPECT_EQ(store.cachedContent(source.id())->content.name(), QStringLiteral("Jane Doe"));
    StoreConsole console;
    EXPECT_EQ(target.loadedIds(), QStringList { source.id() });
    EXPECT_FALSE(console.hasStartingWith(QStringLiteral("Warning")));
}

TEST_F(ArchiveImportTest, MissingPartListsEveryEntryBeforeFailing)
{
    QList<PyEntry> list = entries(metadata);
    // Index 2 is part 1, so metadata and part 0 are left to be listed.
    list.removeAt(2);
    ArchiveConsole console;
    EXPECT_THROW(import(archive(list)), VexoError);
    const QStringList &lines = console.lines();
    const qsizetype dump = lines.indexOf(QStringLiteral("\nDumping all archive paths:"));
    ASSERT_GE(dump, 0);
    // Each entry takes two lines, its name and its size. The metadata size is compared with
    // itself, which leaves it open, while part 0 must show its 100,000 bytes.
    EXPECT_EQ(lines.mid(dump + 1, 4),
        (QStringList { QStringLiteral("- metadata.json"), lines[dump + 2],
            QStringLiteral("- files/") + source.parts()[0].id(),
            QStringLiteral("  Content size: %1 bytes").arg(part0.size()) }));
}

TEST_F(ArchiveImportTest, DecodingAloneWritesNothingIntoTheStore)
{
    Json recorded = metadata;
    recorded["contentHash"] = std::string(64, 'a');
    QTemporaryDir folder;
    // Decodes without importing, into a folder the test owns. The recorded content keeps the hash
    // written in the archive, while the imported one carries the computed hash.
    const DecodedArchive decoded = decodeContentArchive(store, archive(entries(recorded)), folder.path());
    EXPECT_EQ(decoded.recorded.contentHash(), QString(64, QLatin1Char('a')));
    EXPECT_EQ(decoded.imported.content.contentHash(), source.contentHash());
    EXPECT_EQ(readBytes(decoded.imported.temporaryFiles[0]), part0);
    // Temporary files are named by part id, not by the name given in the metadata.
    EXPECT_EQ(QFileInfo(decoded.imported.temporaryFiles[1]).fileName(), source.parts()[1].id());
    // The store was never initialized here, so its root folder must not even exist.
    EXPECT_FALSE(QFileInfo::exists(target.root()));
}

// Stored files and peers may hold a null required member: imported as before, with a warning.
TEST_F(ArchiveImportTest, NullRequiredMemberIsImportedWithAWarning)
{
    Json withNull = metadata;
    // The key stays present with a null value. That is accepted with a warning, unlike a wrong
    // value such as an unknown certificate type, which stops the import.
    withNull["standardData"]["recipient"] = nullptr;
    ArchiveConsole console;
    const ImportedContent imported = import(archive(entries(withNull)));
    EXPECT_FALSE(imported.content.standardData().contains("recipient")); // validation drops a null member
    EXPECT_TRUE(console.has(QStringLiteral("Warning: Required field is null: recipient")));
    EXPECT_EQ(target.loadedIds(), QStringList { source.id() });
}

} // namespace
