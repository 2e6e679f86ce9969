/*
 * Runs lists of certificate rows through the batch creator and checks what ends up in a content
 * store kept in a temporary directory. Each row is created, skipped as a duplicate of something
 * stored before the run, or refused as invalid, and the result reports the last two by row
 * position. Most tests run the creator twice on one store, because duplicates show up only against
 * what an earlier run left behind. Some open a second store object on the same directory to see
 * what was really written to disk.
 */
#include "csv/batch_certificate_creator.h"
#include "csv/csv_service.h"
#include "store/content_service.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vexo;

namespace {

// Builds a valid row for a known type, then lays the keys of extra over it. A key that is already
// there is replaced and a new one is added, so a test names just what sets its row apart.
Json row(const char *type, const char *recipient, const char *extra = "{}")
{
    Json data = Json::parse(R"({"type":"","recipient":"","issuer":"Example University",
                               "description":"Course","date":"2024-06-15"})");
    data["type"] = type;
    data["recipient"] = recipient;
    data.update(Json::parse(extra));
    return data;
}

class BatchCreation : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLoggingCategory::setFilterRules(QStringLiteral("vexo.*=false"));
        ASSERT_TRUE(m_documents.isValid());
        m_store.initialize();
    }
    void TearDown() override { QLoggingCategory::setFilterRules(QString()); }

    BatchCreationResult run(const QList<Json> &rows, const QStringList &commonTags = {})
    {
        // A new creator for each run keeps nothing from the one before, so duplicates found in a
        // second run must come from the store.
        return BatchCertificateCreator(m_store).processCertificates(rows, commonTags);
    }
    QStringList names() const
    {
        QStringList list;
        for (const PortableContent &content : m_store.allContents())
            list.append(content.name());
        return list;
    }

    // The order of these two members matters: the store is constructed from the directory's path,
    // and being declared later it is also destroyed first, while the directory still exists.
    QTemporaryDir m_documents;
    ContentService m_store { m_documents.path() };
};

} // namespace

TEST_F(BatchCreation, FilledTemplateCreatesOneCertificateThenIsADuplicate)
{
    const QString path = m_documents.filePath(QStringLiteral("template.csv"));
    QFile file(CSVService().createCertificateTemplate(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The sample row itself is never imported; filled in with a real name, it is.
    const QList<Json> rows
        = CSVService().parseCertificateText(file.readAll().replace("John Doe", "Jane Roe")).certificates;

    const BatchCreationResult first = run(rows);
    EXPECT_EQ(first.message(), "Successfully created 1 certificate(s)");
    // The content name is put together from recipient and date, which is how the tests recognise
    // what was created.
    ASSERT_EQ(names(), QStringList { "Jane Roe - 2025-06-30" });
    const PortableContent created = m_store.allContents().first();
    EXPECT_EQ(created.description(), "Bachelor of Science in Computer Science");
    EXPECT_EQ(created.standardData()["tags"], Json::parse(R"(["academic","computer science","2025"])"));

    const BatchCreationResult second = run(rows);
    EXPECT_EQ(second.message(), "No certificate was created, skipped 1 duplicate(s)");
    // Duplicates are listed by position in the input, counted from zero, so 0 is the single row of
    // this run.
    EXPECT_EQ(second.duplicates, QList<qsizetype> { 0 });
    EXPECT_EQ(m_store.allContents().size(), 1);
}

// Equal rows in one group and in the groups after it (the first group is one row): what the run
// stored itself is no duplicate, while the store's index keeps every one of them.
TEST_F(BatchCreation, EqualRowsOfOneFileAreAllCreated)
{
    EXPECT_EQ(run(QList<Json>(4, row("degree", "Ann"))).message(), "Successfully created 4 certificate(s)");
    EXPECT_EQ(m_store.allContents().size(), 4);
    // A second service on the same directory looks the hash up from what is on disk, so the four
    // equal certificates must have been stored separately and not merely counted.
    EXPECT_EQ(ContentService(m_documents.path())
                  .loadContentsWithHash(m_store.allContents()[0].contentHash())
                  .size(),
        4);
}

TEST_F(BatchCreation, DuplicatesAreJudgedByTheCertificateHashAlone)
{
    // Row 0 differs in tags and an extra column, which the hash leaves out. Row 1 differs in case
    // and outer spaces, which validation removes. Both equal the stored one. In row 2 the id "7"
    // is another text than "007", since ids are not compared as numbers, so it is created.
    run({ row("degree", "Ann", R"({"certificate_id":"007"})") });
    const BatchCreationResult result = run({
        row("degree", "Ann", R"({"certificate_id":"007","tags":["other"],"notes":"extra column"})"),
        row(" DEGREE ", " Ann ", R"({"certificate_id":"007 "})"),
        row("degree", "Ann", R"({"certificate_id":"7"})"),
    });
    EXPECT_EQ(result.duplicates, (QList<qsizetype> { 0, 1 }));
    EXPECT_EQ(result.message(), "Successfully created 1 certificate(s), skipped 2 duplicate(s)");
}

TEST_F(BatchCreation, DuplicatesAreFoundWithoutLoadingTheStoreWithOrWithoutItsHashIndex)
{
    run({ row("degree", "Ann") });
    for (const bool indexRemoved : { false, true }) {
        SCOPED_TRACE(indexRemoved);
        if (indexRemoved)
            ASSERT_TRUE(QFile::remove(m_documents.filePath(QStringLiteral("pcontent/hash-index"))));
        // This service is used without initialize(), so its contents have not been loaded when the
        // creator asks for duplicates. The second pass needs a new name, Cid, because Bea was
        // stored by the first and would now be a duplicate as well.
        ContentService unloaded(m_documents.path());
        const BatchCreationResult result = BatchCertificateCreator(unloaded).processCertificates(
            { row("degree", "Ann"), row("degree", indexRemoved ? "Cid" : "Bea") }, {});
        EXPECT_EQ(result.duplicates, QList<qsizetype> { 0 });
        EXPECT_EQ(result.created(), 1);
    }
}

TEST_F(BatchCreation, AnInvalidRowIsRefusedAndTheRunGoesOn)
{
    const QList<Json> rows { row("degree", "Ann"), row("diploma", "Bob"), row("honor", "Cy") };
    const BatchCreationResult first = run(rows);
    EXPECT_FALSE(first.failed());
    // The refused row counts as processed, so this is the number of rows gone through and not of
    // certificates made.
    EXPECT_EQ(first.processed, 3);
    ASSERT_EQ(first.refused.size(), 1);
    EXPECT_EQ(first.refused[0].index, 1);
    EXPECT_EQ(first.refused[0].error,
        "Invalid certificate type: diploma. "
        "Allowed types: degree, attendance, appreciation, participation, completion, honor");
    EXPECT_EQ(first.message(), "Successfully created 2 certificate(s), refused 1 row(s)");
    EXPECT_EQ(names(), (QStringList { "Ann - 2024-06-15", "Cy - 2024-06-15" }));

    // Nothing created is never told as a success.
    const BatchCreationResult second = run(rows);
    EXPECT_EQ(second.duplicates, (QList<qsizetype> { 0, 2 }));
    EXPECT_EQ(second.created(), 0);
    EXPECT_EQ(second.message(), "No certificate was created, skipped 2 duplicate(s), refused 1 row(s)");
    EXPECT_EQ(m_store.allContents().size(), 2);
}

TEST_F(BatchCreation, CommonTagsFollowTheRowsOwnWithoutRepeats)
{
    run({ row("degree", "Ann", R"({"tags":["y","z"]})"), row("degree", "Bob", R"({"tags":"z, ,w"})"),
            row("degree", "Cy") },
        { "x", "y" });
    // With the common tags x and y, Ann's y, z gains just x. Bob's text is split at the commas,
    // its blank part dropped, and both tags follow. Cy has none of his own and gets x, y.
    QList<Json> tags;
    for (const PortableContent &content : m_store.allContents())
        tags.append(content.standardData()["tags"]);
    EXPECT_EQ(tags,
        (QList<Json> { Json::parse(R"(["y","z","x"])"), Json::parse(R"(["z","w","x","y"])"),
            Json::parse(R"(["x","y"])") }));
}

// A stored certificate whose data no longer validates has no hash a row could equal: it is
// passed over, and stops no run.
TEST_F(BatchCreation, StoredCertificateThatFailsValidationStopsNothing)
{
    run({ row("degree", "Before"), row("degree", "Broken"), row("degree", "After") });
    // The store is given the broken data through an update, past the validation that the creator
    // applies to rows. It sits between two good certificates, so the check for duplicates has to
    // get beyond it to find "After".
    PortableContent::Fields broken = m_store.allContents()[1].fields();
    broken.standardData["type"] = "diploma";
    m_store.updateContent(PortableContent(broken));

    const BatchCreationResult result
        = run({ row("degree", "Before"), row("degree", "New"), row("degree", "After") });
    EXPECT_FALSE(result.failed());
    EXPECT_EQ(result.duplicates, (QList<qsizetype> { 0, 2 }));
    EXPECT_EQ(result.created(), 1);
    // The three from the first run, the broken one among them, plus "New".
    EXPECT_EQ(m_store.allContents().size(), 4);
}

// Progress comes once a group is stored; the first group is a single row, so it comes at once.
TEST_F(BatchCreation, ReportsProgressAfterEveryGroup)
{
    QList<std::pair<qsizetype, qsizetype>> calls;
    BatchCertificateCreator(m_store).processCertificates(
        { row("degree", "Ann"), row("degree", "Ann"), row("degree", "Bob") }, {},
        [&](qsizetype processed, qsizetype total) {
            calls.append({ processed, total });
        });
    // Three rows make two groups, one row and then two, so the callback runs twice. The first
    // number is the running total of rows, not the size of the group.
    EXPECT_EQ(calls, (QList<std::pair<qsizetype, qsizetype>> { { 1, 3 }, { 3, 3 } }));
}

TEST_F(BatchCreation, NothingToProcess)
{
    EXPECT_EQ(run({}).message(), "No certificates to process");
}
