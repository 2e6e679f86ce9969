/*
 * Creates contents in a temporary store, loads them with a new service, damages either the files
 * on disk or the fields in memory, and checks the verdict, the reason and the logged lines.
 * Verification of a content takes the file paths from the caller, while the files check works from
 * the content's own folder under the store root. Each console is made after the load, so the lines
 * compared are those of the check itself.
 */
#include "store_test_support.h"

#include "standards/z5_certificate_standard.h"
#include "utils/sha256.h"

#include <functional>

using namespace vexo;
using namespace vexo::test;

namespace {

// A stored content with one file, loaded by a fresh store as at start-up.
struct LoadedContent {
    // Declared before the service, so it is destroyed after it and the documents folder outlives
    // the service that reads it.
    TempStore store;
    std::unique_ptr<ContentService> service;
    StoredContent stored;

    explicit LoadedContent(const QList<QByteArray> &files = { "certificate scan" })
    {
        const PortableContent content = store.create("Jane Doe", files);
        // The content must be created first: initialize() loads what is on disk, and the lookup
        // below is dereferenced without a test for a missing entry.
        service = std::make_unique<ContentService>(store.documents());
        service->initialize();
        stored = *service->cachedContent(content.id());
    }
};

// Each case changes one thing and expects a verdict, a log line and a reason text. Editing the
// tags still verifies while editing the issuer does not, because the tags have no part in the
// content hash.
TEST(ContentVerification, VerifiesFilesDataAndCertificateHashAndSaysWhatFailed)
{
    using Tamper = std::function<void(LoadedContent &, PortableContent::Fields &)>;
    using Reason = std::function<QString(const PortableContent &stored)>;
    const auto none = [](const PortableContent &) { return QString(); };
    const struct {
        const char *label;
        // Gets the loaded content, for changes to files on disk, and a copy of its fields, for
        // changes to the data that is passed to the check.
        Tamper tamper;
        bool verified;
        QString line; // logged by the verification, or a prefix of it ending in ": "
        // Gets the content as stored, before the field edits, so that it can quote the recorded
        // names and hashes.
        Reason reason;
    } cases[] = {
        { "untouched", [](auto &, auto &) {}, true, "Content verification successful", none },
        { "tags edited", [](auto &, auto &fields) { fields.standardData["tags"] = "new, tags"; }, true,
            "Content verification successful", none },
        { "file altered since the load",
            [](auto &loaded, auto &) { writeBytes(loaded.stored.files[0], "altered"); }, false,
            "ERROR: Hash mismatch",
            [](const PortableContent &c) {
                // The recorded hash comes from the stored part, the computed one from the bytes
                // just written over the file.
                return "File " + c.parts()[0].name() + " was changed: recorded hash " + c.parts()[0].hash()
                    + ", computed hash " + Sha256::hex("altered");
            } },
        { "file deleted since the load", [](auto &loaded, auto &) { QFile::remove(loaded.stored.files[0]); },
            false, "Verification error: Exception: ",
            [](const PortableContent &c) { return "File " + c.parts()[0].name() + " is missing"; } },
        { "type no longer allowed", [](auto &, auto &fields) { fields.standardData["type"] = "diploma"; },
            false,
            "Standard data validation failed: Exception: Invalid certificate type: diploma. Allowed types: "
            "degree, "
            "attendance, appreciation, participation, completion, honor",
            [](const PortableContent &) {
                // The reason leaves out the "Exception: " that the logged line carries before the
                // same message.
                return QStringLiteral(
                    "The certificate data is no longer valid: Invalid certificate type: diploma. "
                    "Allowed types: degree, attendance, appreciation, participation, completion, honor");
            } },
        { "data gives another hash",
            [](auto &, auto &fields) { fields.standardData["issuer"] = "Other University"; }, false,
            "Content hash verification failed",
            [](const PortableContent &c) {
                // The tampering touched only the copied fields, so the same edit is repeated here
                // to work out the hash the check should compute. The data goes through
                // validateData before it is hashed.
                Json data = c.standardData();
                data["issuer"] = "Other University";
                const Z5CertificateStandard standard;
                return "The certificate data no longer matches its hash: recorded hash " + c.contentHash()
                    + ", computed hash " + standard.computeHash(standard.validateData(data));
            } },
        { "unknown standard", [](auto &, auto &fields) { fields.standardName = "Other"; }, false,
            "Verification failed: Unknown standard: Other",
            [](const PortableContent &) { return QStringLiteral("Unknown standard: Other"); } },
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.label);
        // Loaded anew for each case, since some of them alter or delete a file on disk.
        LoadedContent loaded;
        PortableContent::Fields fields = loaded.stored.content.fields();
        testCase.tamper(loaded, fields);

        StoreConsole console;
        const VerificationReport report
            = loaded.service->checkContent(PortableContent(fields), loaded.stored.files);
        EXPECT_EQ(report.verified(), testCase.verified);
        EXPECT_EQ(report.text(), testCase.reason(loaded.stored.content));
        // A line ending in ": " is followed by exception text that the test does not pin, so only
        // its start is compared.
        EXPECT_TRUE(testCase.line.endsWith(": ") ? console.hasStartingWith(testCase.line)
                                                 : console.has(testCase.line))
            << console.lines().join('\n').toStdString();
        // The plain yes-or-no call must agree with the report when given the same input again.
        EXPECT_EQ(
            loaded.service->verifyContent(PortableContent(fields), loaded.stored.files), testCase.verified);
    }
}

TEST(ContentVerification, ContentWithoutPartsVerifiesOnItsData)
{
    // An explicit empty list replaces the default single file, which leaves the content with no
    // parts.
    LoadedContent loaded(QList<QByteArray> {});
    StoreConsole console;
    EXPECT_TRUE(loaded.service->verifyContent(loaded.stored.content, {}));
    // Only the six opening lines are pinned, in their order; what is logged after them is left
    // open.
    EXPECT_EQ(console.lines().mid(0, 6),
        QStringList({ "Starting content verification...", "Content ID: " + loaded.stored.content.id(),
            "Standard: Z5-CERT-HASH", "Number of parts: 0", "Number of files: 0",
            "Content data: "
                + QString::fromStdString(toCompactJson(loaded.stored.content.standardData())) }));
}

TEST(ContentVerification, EveryPartNeedsItsFile)
{
    LoadedContent loaded({ "first", "second" });
    StoreConsole console;
    // Two parts but only the first path: the second part has no file to be compared with, and this
    // ends as a logged exception and a false result.
    EXPECT_FALSE(loaded.service->verifyContent(loaded.stored.content, loaded.stored.files.mid(0, 1)));
    EXPECT_TRUE(console.hasStartingWith("Verification error: Exception: "));
}

TEST(ContentFilesCheck, ListsTheFolderAndChecksEveryPart)
{
    LoadedContent loaded({ "first", "second" });
    const PortableContent &content = loaded.stored.content;
    const QString folder = loaded.store.root() + "/files/" + content.id();
    StoreConsole console;
    EXPECT_TRUE(loaded.service->verifyContentFiles(content));

    EXPECT_TRUE(console.has("Content directory exists: true"));
    // The text "first" is 5 bytes long, and the part's id is what the listing shows as the file
    // name.
    EXPECT_TRUE(console.has("- " + content.parts()[0].id() + " (File, 5 bytes)"));
    EXPECT_TRUE(console.has("  Hash: " + Sha256::hex("first")));
    // One success line for each of the two parts, so a check that stopped after the first would be
    // noticed.
    EXPECT_EQ(console.count("Part verification: SUCCESS"), 2);
    EXPECT_EQ(console.lines().last(), "\n=== Content Verification Complete ===");
}

TEST(ContentFilesCheck, StopsAtTheFirstFailingPart)
{
    const struct {
        const char *label;
        // Damages the whole folder or the first part's file. The second part's file is never the
        // target by itself, so the error always arises before that part is reached.
        std::function<void(const QString &folder, const QString &firstFile)> damage;
        QString error;
    } cases[] = {
        { "folder missing", [](auto &folder, auto &) { QDir(folder).removeRecursively(); },
            "ERROR: Content directory not found" },
        { "file missing", [](auto &, auto &file) { QFile::remove(file); }, "ERROR: File not found" },
        { "file emptied", [](auto &, auto &file) { writeBytes(file, ""); }, "ERROR: File is empty" },
        { "file altered", [](auto &, auto &file) { writeBytes(file, "other"); }, "ERROR: Hash mismatch" },
    };
    // The altered file holds "other", as long as the original "first", so its size gives nothing
    // away and the hash has to catch it.
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.label);
        LoadedContent loaded({ "first", "second" });
        const PortableContent &content = loaded.stored.content;
        testCase.damage(loaded.store.root() + "/files/" + content.id(), loaded.stored.files[0]);
        StoreConsole console;
        EXPECT_FALSE(loaded.service->verifyContentFiles(content));
        // The error must be the last line: nothing is logged after the failure.
        EXPECT_EQ(console.lines().last(), testCase.error);
        // The missing heading of the second part shows that the loop ended at the first one.
        EXPECT_FALSE(console.has("\nChecking part: " + content.parts()[1].name()));
        // The folder is tested before it is listed, so a missing one gets no listing heading at
        // all.
        if (testCase.error == "ERROR: Content directory not found")
            EXPECT_FALSE(console.has("\nContent directory structure:"));
    }
}

TEST(ContentFilesCheck, DirectoryListingIndentsNestedFolders)
{
    TempStore store;
    const QString folder = store.documents() + "/tree";
    writeBytes(folder + "/a.txt", "abc");
    writeBytes(folder + "/sub/b.bin", "");
    // Printing a folder needs no loaded contents, so initialize() is not called here.
    ContentService service(store.documents());
    StoreConsole console;
    service.printDirectoryStructure(folder);
    // Each level adds two blanks, and a hash line stands two blanks deeper than its file. An empty
    // file is listed with the hash of no bytes.
    EXPECT_EQ(console.lines(),
        QStringList({ "- a.txt (File, 3 bytes)", "  Hash: " + Sha256::hex("abc"), "+ sub (Directory)",
            "  - b.bin (File, 0 bytes)", "    Hash: " + Sha256::hex("") }));
}

} // namespace
