/*
 * Runs saves, updates and deletes through a ContentService and checks each outcome twice: in the
 * service's cache, and in the bytes and folders under contents, files and backup. A second service
 * on the same documents folder plays the part of a restart, since what it knows can only have come
 * from disk. Order matters: records made through the TempStore helper reach a service only when it
 * runs initialize(), and updates and deletes act only on records that service has cached. Failures
 * are provoked with bad input, planted links, a full disk, a lock held by another process and
 * oversized records, and the tests then look for leftovers.
 */
#include "store_test_support.h"

#include "utils/errors.h"
#include "utils/sha256.h"
#include "utils/uuid.h"

#include <QProcess>
#include <QStorageInfo>
#include <QThread>

#include <atomic>
#include <thread>

#include <sys/stat.h>

using namespace vexo;
using namespace vexo::test;

namespace {

// Turns the outcome of an action into text, so a refusal can be compared in one expression. An
// action that goes through yields "(no error)", which matches no expected message, so a refusal
// that fails to happen fails the test too.
QString errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const std::exception &error) {
        return errorMessage(error);
    }
    return QStringLiteral("(no error)");
}

// Hidden entries are listed so that a leftover dot file counts as well. QDir also returns an empty
// list for a folder that does not exist, so an empty result alone does not prove the folder is
// there.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

TEST(ContentStoreSave, ContentWithoutFilesIsStoredCachedAndReadBack)
{
    TempStore store;
    ContentService service(store.documents());
    service.initialize();
    const PortableContent content = service.createContent(
        "Jane's diploma", "Physics", {}, Z5CertificateStandard::standardName, certificateData());

    EXPECT_TRUE(isCanonicalUuid(content.id()));
    EXPECT_EQ(content.standardVersion(), "1.0.0");
    EXPECT_EQ(content.standardData()["date"], "2024-06-15");
    EXPECT_EQ(content.standardData()["tags"], Json::parse(R"(["physics","2024"])"));
    // The hash has to cover the data as the content holds it, so it is recomputed from
    // standardData() and not from the input that was passed in.
    EXPECT_EQ(content.contentHash(), service.certificateStandard()->computeHash(content.standardData()));
    EXPECT_TRUE(content.parts().isEmpty());
    EXPECT_LE(content.createdAt(), content.updatedAt());

    // Compared as text, not as parsed JSON: the record on disk must be exactly what toJsonText()
    // gives, down to spacing and key order.
    EXPECT_EQ(readBytes(store.metadataFile(content.id())).toStdString(), content.toJsonText());
    for (const QString folder : { "/files/", "/backup/" }) {
        // Both folders are made even for a content with no parts. This check comes first because
        // the next one would also pass on a missing folder.
        EXPECT_TRUE(QFileInfo(store.root() + folder + content.id()).isDir());
        EXPECT_TRUE(entries(store.root() + folder + content.id()).isEmpty());
    }
    ASSERT_TRUE(service.cachedContent(content.id()));

    // A fresh service has an empty cache, so a match here shows that the record survives the trip
    // through the disk unchanged.
    ContentService restarted(store.documents());
    restarted.initialize();
    ASSERT_EQ(restarted.allContents().size(), 1);
    EXPECT_EQ(restarted.allContents().first().toJsonText(), content.toJsonText());
}

TEST(ContentStoreSave, FilesAreCopiedToStoreAndBackupUnderPartIds)
{
    TempStore store;
    // The names cover two dots with an upper-case extension, no extension at all, a leading dot
    // only, and the plain case.
    const struct {
        QString sourceName;
    } sources[] = { { "scan.final.PDF" }, { "README" }, { ".profile" }, { "photo.jpeg" } };
    QStringList paths;
    QList<QByteArray> bytes;
    for (const auto &source : sources) {
        // Each file repeats its own name, so both bytes and size differ between sources and a
        // mix-up would show: "README " is 7 bytes, times 500 gives 3500, while ".profile " gives
        // 4500.
        bytes << (source.sourceName.toUtf8() + " ").repeated(500);
        paths << store.source(source.sourceName, bytes.last());
    }
    ContentService service(store.documents());
    // Has to exist before createContent(), whose output the loop below looks up.
    StoreConsole console;
    const PortableContent content
        = service.createContent("Jane", "", paths, Z5CertificateStandard::standardName, certificateData());

    ASSERT_EQ(content.parts().size(), 4);
    const std::optional<StoredContent> cached = service.cachedContent(content.id());
    ASSERT_TRUE(cached);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(sources[i].sourceName.toStdString());
        const ContentPart &part = content.parts()[i];
        EXPECT_TRUE(isCanonicalUuid(part.id()));
        EXPECT_EQ(part.name(), sources[i].sourceName);
        EXPECT_EQ(part.hash(), Sha256::hex(bytes[i]));
        EXPECT_EQ(part.size(), bytes[i].size());
        // The same generic type is expected for all four, photo.jpeg included: it is not derived
        // from the extension.
        EXPECT_EQ(part.mimeType(), "application/octet-stream");
        EXPECT_EQ(readBytes(store.storedFile(content, i)), bytes[i]);
        EXPECT_EQ(readBytes(store.backupFile(content, i)), bytes[i]);
        // The cached paths follow the order of the parts, which is the order in which the sources
        // were given; index i means the same file in all three lists.
        EXPECT_EQ(cached->files[i], store.storedFile(content, i));
        EXPECT_TRUE(console.has(
            QStringLiteral("File copied, size: %1 bytes, backup size: %1 bytes").arg(bytes[i].size())));
    }
    // Nothing but the copies is left beside them.
    EXPECT_EQ(entries(store.root() + "/files/" + content.id()).size(), 4);
    EXPECT_EQ(entries(store.root() + "/contents").size(), 1);
}

// All cases share one store, each with a fresh service that loads it first. A record left behind
// by one case would therefore also show up in the cache of the next.
TEST(ContentStoreSave, FailedCreationLeavesNoRecord)
{
    TempStore store;
    const QString emptySource = store.source("empty.pdf", {});
    const struct {
        const char *label;
        QString standardName;
        Json data;
        QStringList files;
        QString error;
        // Console line the case must also produce; left empty where none is checked.
        QString line;
    } cases[] = {
        { "unknown standard", "Other", certificateData(), {}, "Unknown standard: Other", {} },
        { "invalid data", Z5CertificateStandard::standardName,
            [] {
                Json data = certificateData();
                data.erase("issuer");
                return data;
            }(),
            {}, "Missing or empty required field: issuer", {} },
        { "null recipient", Z5CertificateStandard::standardName,
            [] {
                Json data = certificateData();
                // The key is present but null, and must be refused with the same message as an
                // absent one.
                data["recipient"] = nullptr;
                return data;
            }(),
            {}, "Missing or empty required field: recipient", {} },
        { "null description", Z5CertificateStandard::standardName,
            [] {
                Json data = certificateData();
                data["description"] = nullptr;
                return data;
            }(),
            {}, "Missing or empty required field: description", {} },
        { "missing source", Z5CertificateStandard::standardName, certificateData(),
            { store.documents() + "/nope.pdf" }, "Cannot read " + store.documents() + "/nope.pdf", {} },
        { "empty source", Z5CertificateStandard::standardName, certificateData(), { emptySource },
            "Source file is empty: " + emptySource, "ERROR: Source file is empty: " + emptySource },
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.label);
        ContentService service(store.documents());
        service.initialize();
        StoreConsole console;
        const QString error = errorOf(
            [&] { service.createContent("Jane", "", testCase.files, testCase.standardName, testCase.data); });
        // Only the start is compared, which leaves room for a reason after the path in the "Cannot
        // read" case.
        EXPECT_TRUE(error.startsWith(testCase.error)) << error.toStdString();
        if (!testCase.line.isEmpty())
            EXPECT_TRUE(console.has(testCase.line));
        EXPECT_TRUE(service.allContents().isEmpty());
        EXPECT_TRUE(entries(store.root() + "/contents").isEmpty());
    }
}

// Two contents made from equal data share a hash but not an id, so neither the id nor the moment
// of creation may enter the hash.
TEST(ContentStoreSave, IdenticalDataGivesNewIdsAndTheSameHash)
{
    TempStore store;
    const PortableContent first = store.create("Jane Doe");
    const PortableContent second = store.create("Jane Doe");
    EXPECT_NE(first.id(), second.id());
    EXPECT_EQ(first.contentHash(), second.contentHash());
}

TEST(ContentStoreSave, UpdateRewritesTheRecordInPlace)
{
    TempStore store;
    const PortableContent first = store.create("Jane Doe", { "first file" });
    const PortableContent second = store.create("John Roe");
    ContentService service(store.documents());
    service.initialize();

    // Asks the service anew on each call, so the order before and after the update can be
    // compared.
    const auto idsInOrder = [&service] {
        QStringList ids;
        for (const PortableContent &content : service.allContents())
            ids << content.id();
        return ids;
    };
    const QStringList order = idsInOrder();
    PortableContent::Fields fields = first.fields();
    fields.name = "Renamed";
    fields.standardData["tags"] = "one, two";
    fields.rps = 5;
    service.updateContent(PortableContent(fields));

    // The updated record keeps its position; removing it and appending it again would put the
    // first content last and fail here.
    EXPECT_EQ(idsInOrder(), order);
    const PortableContent updated = service.cachedContent(first.id())->content;
    EXPECT_EQ(updated.name(), "Renamed");
    EXPECT_EQ(updated.rps(), 5);
    EXPECT_EQ(service.cachedContent(second.id())->content.name(), "John Roe");
    EXPECT_EQ(readBytes(store.metadataFile(first.id())).toStdString(), updated.toJsonText());
    EXPECT_EQ(readBytes(store.storedFile(first, 0)), "first file");
    EXPECT_EQ(readBytes(store.backupFile(first, 0)), "first file");

    // A record that was never cached is not written.
    fields.id = newUuid();
    // The id is new to the cache, so the call must return without an exception and without
    // creating a record; an update cannot serve as a save.
    service.updateContent(PortableContent(fields));
    EXPECT_FALSE(QFileInfo::exists(store.metadataFile(fields.id)));
    EXPECT_EQ(service.allContents().size(), 2);
}

TEST(ContentStoreSave, UpdateOfTheRecordAloneLeavesTheFilesUntouched)
{
    TempStore store;
    const PortableContent content = store.create("Jane Doe", { "original bytes" });
    ContentService service(store.documents());
    service.initialize();
    // Damaging the stored file after the load makes a needless copy visible: writing the files
    // again from the stored one would carry these bytes into the backup.
    writeBytes(store.storedFile(content, 0), "damaged since the load");
    // A file replaced by renaming a new one over it gets another inode even if its bytes are
    // equal, which comparing contents would miss. The result is 0 when the file cannot be
    // examined.
    const auto inodeOf = [](const QString &path) {
        struct stat status { };
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
    };
    const ino_t stored = inodeOf(store.storedFile(content, 0));
    const ino_t backup = inodeOf(store.backupFile(content, 0));

    PortableContent::Fields fields = content.fields();
    fields.name = "Renamed";
    fields.standardData["tags"] = "one";
    service.updateContent(PortableContent(fields));
    // The record is expected exactly as handed in: the update adds no changes of its own, such as
    // a new time stamp.
    EXPECT_EQ(
        readBytes(store.metadataFile(content.id())).toStdString(), PortableContent(fields).toJsonText());
    // Neither file was written again: the damage is not spread over the backup.
    EXPECT_EQ(inodeOf(store.storedFile(content, 0)), stored);
    EXPECT_EQ(inodeOf(store.backupFile(content, 0)), backup);
    EXPECT_EQ(readBytes(store.backupFile(content, 0)), "original bytes");
    // The next start repairs the file from the backup that was kept.
    EXPECT_EQ(store.loadedIds(), QStringList { content.id() });
    EXPECT_EQ(readBytes(store.storedFile(content, 0)), "original bytes");
}

TEST(ContentStoreSave, DeleteRemovesMetadataAndFilesButKeepsTheBackup)
{
    TempStore store;
    const PortableContent content = store.create("Jane Doe", { "bytes" });
    const PortableContent other = store.create("John Roe", { "other bytes" });
    ContentService service(store.documents());
    service.initialize();

    service.deleteContent(content.id());
    EXPECT_FALSE(QFileInfo::exists(store.metadataFile(content.id())));
    EXPECT_FALSE(QFileInfo::exists(store.root() + "/files/" + content.id()));
    // The backup outlives the deletion because restoring a deleted content depends on it.
    EXPECT_EQ(readBytes(store.backupFile(content, 0)), "bytes");
    EXPECT_FALSE(service.cachedContent(content.id()));
    ASSERT_TRUE(service.cachedContent(other.id()));
    EXPECT_EQ(service.allContents().size(), 1);

    service.deleteContent(content.id()); // no longer cached: nothing happens
    ContentService unloaded(store.documents());
    // This service skipped initialize(), so its cache is empty and the delete finds nothing to act
    // on, although the record is on disk.
    unloaded.deleteContent(other.id()); // never loaded: nothing happens either
    EXPECT_TRUE(QFileInfo::exists(store.metadataFile(other.id())));
    EXPECT_EQ(store.loadedIds(), QStringList { other.id() });
}

// Links planted after the load: deleting removes each link itself, never what it points at.
TEST(ContentStoreSave, DeleteRemovesLinksNeverTheirTargets)
{
    // Each case names an entry inside the store to be replaced by a link, and the outside file or
    // folder that link leads to. The target's kind matches the entry's: a folder for a folder, a
    // file for a file.
    struct Case {
        const char *label;
        std::function<QString(const TempStore &, const PortableContent &)> link; // the entry a link replaces
        std::function<QString(const SentinelFolder &)> target;
    };
    const Case cases[] = {
        { "files folder", [](auto &s, auto &c) { return s.root() + "/files/" + c.id(); },
            [](auto &sentinel) { return sentinel.folder(); } },
        { "stored file", [](auto &s, auto &c) { return s.storedFile(c, 0); },
            [](auto &sentinel) { return sentinel.file(); } },
        { "metadata", [](auto &s, auto &c) { return s.metadataFile(c.id()); },
            [](auto &sentinel) { return sentinel.file(); } },
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.label);
        TempStore store;
        const SentinelFolder sentinel(store.outside());
        const PortableContent content = store.create("Jane Doe", { "bytes" });
        ContentService service(store.documents());
        service.initialize();
        const QString link = testCase.link(store, content);
        // Clears the path whichever kind it is: this call removes a file, the next one a folder
        // with its contents. The path must be free or the link cannot be created.
        QFile::remove(link);
        QDir(link).removeRecursively();
        ASSERT_TRUE(QFile::link(testCase.target(sentinel), link));

        service.deleteContent(content.id());
        // Checked apart from exists(), which follows links: a link whose target is gone would
        // count as not existing while still lying in the store.
        EXPECT_FALSE(QFileInfo(link).isSymLink());
        EXPECT_FALSE(QFileInfo::exists(store.metadataFile(content.id())));
        EXPECT_FALSE(QFileInfo::exists(store.root() + "/files/" + content.id()));
        EXPECT_TRUE(sentinel.unchanged());
    }
}

// A private attachment must not become readable by others once it is in the store.
TEST(ContentStoreSave, StoreIsPrivateWhateverTheUmask)
{
    // With a mask of 0 the system strips no permission bits, so a folder or file created with too
    // wide a mode shows it. The mask belongs to the whole process, hence it is put back right
    // after the save.
    const mode_t previous = ::umask(0);
    TempStore store;
    const QString source = store.source("private.pdf", "private bytes");
    QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ContentService service(store.documents());
    const PortableContent content = service.createContent(
        "Jane Doe", "", { source }, Z5CertificateStandard::standardName, certificateData());
    ::umask(previous);

    // Keeps only the permission bits and drops the file type. If stat fails, the zeroed struct
    // gives mode 0, so the comparison fails as well as the check inside.
    const auto mode = [](const QString &path) {
        struct stat status { };
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
        return status.st_mode & 0777;
    };
    for (const QString &folder : { store.root(), store.root() + "/contents", store.root() + "/files",
             store.root() + "/files/" + content.id(), store.root() + "/backup/" + content.id() })
        EXPECT_EQ(mode(folder), 0700u) << folder.toStdString();
    for (const QString &file :
        { store.metadataFile(content.id()), store.storedFile(content, 0), store.backupFile(content, 0) })
        EXPECT_EQ(mode(file), 0600u) << file.toStdString();
}

// The file and its backup both need room: a part of more than half the free space does not fit.
TEST(ContentStoreSave, SaveNeedsRoomForTheFileAndItsBackup)
{
    TempStore store;
    ContentService service(store.documents());
    service.initialize();
    const qint64 available = QStorageInfo(store.root()).bytesAvailable();
    ASSERT_GT(available, 0);
    const QString large = store.source("large.bin", {});
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // With 100 GiB free this makes 50 GiB plus 64 MiB: one copy fits, but two need 128 MiB more
    // than there is. The margin absorbs small changes in free space while the test runs.
    ASSERT_TRUE(file.resize(available / 2 + (qint64(64) << 20))); // sparse: costs no disk
    file.close();

    // Borrows the fields of a valid content, then gives them a new id and a single large part, so
    // that only the size stands in the way.
    PortableContent::Fields fields = store.create("Jane Doe").fields();
    fields.id = newUuid();
    fields.parts = { ContentPart(
        newUuid(), "large.bin", QString(64, '0'), "application/octet-stream", QFileInfo(large).size()) };
    const QString error = errorOf([&] { service.saveContent(PortableContent(fields), { large }); });
    EXPECT_TRUE(error.startsWith("Not enough free disk space in the store: ")) << error.toStdString();
    // Neither folder nor record may exist, so the refusal has to leave nothing behind.
    EXPECT_FALSE(QFileInfo::exists(store.root() + "/files/" + fields.id));
    EXPECT_FALSE(QFileInfo::exists(store.metadataFile(fields.id)));
}

TEST(ContentStoreSave, BatchDeleteGoesOnPastAContentItCannotDelete)
{
    TempStore store;
    const PortableContent first = store.create("Jane Doe", { "bytes" });
    const PortableContent stuck = store.create("John Roe", { "other bytes" });
    const PortableContent kept = store.create("Jan Poe", { "kept bytes" });
    ContentService service(store.documents());
    service.initialize();
    // A folder where the metadata file was cannot be removed as a file, even by root.
    QFile::remove(store.metadataFile(stuck.id()));
    // The folder is given a child so that it is not empty and cannot be removed as an empty folder
    // either.
    ASSERT_TRUE(QDir().mkpath(store.metadataFile(stuck.id()) + "/inside"));

    // Well formed but belonging to no content; the batch reports it as deleted, since nothing of
    // it is left to delete.
    const QString unknown = "00000000-0000-4000-8000-000000000000";
    const ContentDeletion deletion = service.deleteContents({ first.id(), stuck.id(), unknown });
    QStringList deleted = deletion.deleted;
    // The order of the reported ids is not part of what is tested, so both lists are sorted before
    // they are compared.
    deleted.sort();
    QStringList expected { first.id(), unknown };
    expected.sort();
    EXPECT_EQ(deleted, expected);
    ASSERT_EQ(deletion.failures.size(), 1U);
    EXPECT_EQ(deletion.failures[0].first, stuck.id());
    EXPECT_TRUE(
        deletion.failures[0].second.message().startsWith("Cannot delete " + store.metadataFile(stuck.id())));
    EXPECT_FALSE(QFileInfo::exists(store.root() + "/files/" + first.id()));
    // A content that could not be deleted stays whole: its files remain on disk and it remains in
    // the cache, so the two still agree.
    EXPECT_TRUE(QFileInfo::exists(store.root() + "/files/" + stuck.id()));
    EXPECT_FALSE(service.cachedContent(first.id()));
    EXPECT_TRUE(service.cachedContent(stuck.id()));
    EXPECT_TRUE(service.cachedContent(kept.id()));
}

TEST(ContentStoreSave, SaveRefusesIdsThatAreNoSafeFileNames)
{
    TempStore store;
    const PortableContent valid = store.create("Jane Doe", { "bytes" });
    ContentService service(store.documents());

    // Used as part of a path, this id would climb out of the store, so it must be refused before
    // any path is built from it.
    PortableContent::Fields climbing = valid.fields();
    climbing.id = "../../escaped";
    EXPECT_EQ(
        errorOf([&] { service.saveContent(PortableContent(climbing), { store.storedFile(valid, 0) }); }),
        "Content id is not a canonical UUID: ../../escaped");

    PortableContent::Fields badPart = valid.fields();
    // A fresh valid content id leaves the part id as the only thing wrong.
    badPart.id = newUuid();
    badPart.parts = { ContentPart("../part", "x", valid.parts()[0].hash(), "application/octet-stream", 5) };
    EXPECT_EQ(errorOf([&] { service.saveContent(PortableContent(badPart), { store.storedFile(valid, 0) }); }),
        "Part id is not a canonical UUID: ../part");

    // Keeps the one part of the valid content but is saved with an empty file list, so the counts
    // differ: 0 files for 1 part.
    PortableContent::Fields twoFiles = valid.fields();
    twoFiles.id = newUuid();
    EXPECT_EQ(
        errorOf([&] { service.saveContent(PortableContent(twoFiles), {}); }), "0 files given for 1 parts");

    EXPECT_FALSE(QFileInfo::exists(store.documents() + "/escaped"));
    // Only the record of the valid content is there; none of the three refused saves added one.
    EXPECT_EQ(entries(store.root() + "/contents").size(), 1);
}

// The window reads the cache on its own thread while the store's worker writes it.
TEST(ContentStoreSave, CacheCanBeReadWhileContentsAreSaved)
{
    TempStore store;
    ContentService service(store.documents());
    service.initialize();
    std::atomic<bool> done = false;
    std::atomic<int> reads = 0;
    std::thread reader([&] {
        qsizetype seen = 0;
        while (!done) {
            const QList<PortableContent> all = service.allContents();
            // Contents are only added while the reader runs, so a list shorter than the one before
            // would mean it saw a half-made state.
            EXPECT_GE(all.size(), seen);
            seen = all.size();
            if (!all.isEmpty())
                EXPECT_TRUE(service.cachedContent(all.last().id()));
            ++reads;
        }
    });
    for (int i = 0; i < 40; ++i)
        service.createContent(
            QString::number(i), "", {}, Z5CertificateStandard::standardName, certificateData());
    // Must be set before join(), because the reader loops until it sees it.
    done = true;
    reader.join();
    EXPECT_EQ(service.allContents().size(), 40);
    // Guards against a vacuous pass: had the reader made no round at all, its checks would have
    // proved nothing.
    EXPECT_GT(reads, 0);
}

} // namespace

// Another program keeps the store past the patience: the save gives up with a clear message and
// writes nothing, and once the other program is done the same service saves.
TEST(ContentStoreSave, ASaveGivesUpOnAStoreAnotherProgramKeeps)
{
    TempStore store;
    ContentService service(store.documents());
    service.initialize();
    // Short enough to run out while the lock is held: 300 ms of waiting below plus 600 ms of
    // patience is 900 ms, against the 3 s of the sleep.
    service.setLockPatience(std::chrono::milliseconds(600));
    QProcess holder;
    // The flock tool takes the lock and then runs sleep. With -o the child does not inherit the
    // lock's descriptor, so killing flock frees the lock at once; otherwise the surviving sleep
    // would go on holding it.
    holder.start(QStringLiteral("flock"),
        { QStringLiteral("-o"), store.root() + QStringLiteral("/store.lock"), QStringLiteral("sleep"),
            QStringLiteral("3") });
    ASSERT_TRUE(holder.waitForStarted());
    // waitForStarted() only tells that the process runs, not that it has the lock yet; the pause
    // gives it time to take it.
    QThread::msleep(300);
    // Built without being saved, so the refused attempt and the later one use the same content and
    // id.
    const PortableContent content = service.buildContent(
        QStringLiteral("Waits"), {}, {}, Z5CertificateStandard::standardName, certificateData());
    try {
        service.saveContent(content, {});
        FAIL() << "saved while another program held the store";
    } catch (const VexoError &error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Another program has been using the store")))
            << error.message().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(store.metadataFile(content.id())));
    holder.kill();
    // Waits until the holder is really gone, and its lock with it, before saving again.
    holder.waitForFinished();
    service.saveContent(content, {});
    EXPECT_TRUE(QFileInfo::exists(store.metadataFile(content.id())));
}

// The load reads records of up to 16 MiB; a profile of any size must not make one larger, and its
// fields are bounded well below that: nothing is written and the stored record stays as it was.
TEST(ContentStoreSave, ARecordTheLoadWouldRefuseIsNeverWritten)
{
    TempStore store;
    ContentService service(store.documents());
    service.initialize();
    const PortableContent stored = service.createContent(
        QStringLiteral("Kept"), {}, {}, Z5CertificateStandard::standardName, certificateData());
    const QByteArray before = readBytes(store.metadataFile(stored.id()));
    // An empty owner or description leaves that field as stored. 513 is one byte past the owner's
    // bound; the array is 1 + 3 × 3,500,000 + 3 = 10,500,004 bytes and must be refused as an
    // owner; 17 << 20 is 17 MiB, so the description alone exceeds the 16 MiB a load reads.
    const struct {
        const char *label;
        QString owner;
        QString description;
        QString error;
    } cases[] = {
        { "owner beyond its bound", QString(513, 'a'), {}, "The profile's owner is 513 bytes long" },
        { "owner as a huge array",
            QStringLiteral("[") + QStringLiteral("\"\",").repeated(3'500'000) + "\"\"]", {},
            "The profile's owner is" },
        { "record beyond the read bound", {}, QString(17 << 20, 'd'), "The certificate's record would be" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // Starts from the stored fields again in each round, so one case's oversized value does
        // not leak into the next.
        PortableContent::Fields fields = stored.fields();
        if (!c.owner.isEmpty())
            fields.owner = c.owner;
        if (!c.description.isEmpty())
            fields.description = c.description;
        try {
            service.updateContent(PortableContent(std::move(fields)));
            // Records the failure without leaving the test, so the remaining cases still run and
            // the bytes on disk are still compared.
            ADD_FAILURE() << "written";
        } catch (const VexoError &error) {
            EXPECT_TRUE(error.message().startsWith(c.error)) << error.message().toStdString();
        }
        EXPECT_EQ(readBytes(store.metadataFile(stored.id())), before);
    }
    PortableContent::Fields fields = stored.fields();
    // Exactly at the bound, one byte less than the refused case: this must be written, and a fresh
    // service must be able to load it.
    fields.owner = QString(512, 'a');
    service.updateContent(PortableContent(std::move(fields)));
    ContentService reloaded(store.documents());
    reloaded.initialize();
    ASSERT_TRUE(reloaded.cachedContent(stored.id()));
    EXPECT_EQ(reloaded.cachedContent(stored.id())->content.owner(), QString(512, 'a'));
}
