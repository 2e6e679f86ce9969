#include "csv/batch_certificate_creator.h"
#include "store/content_service.h"
#include "csv/csv_service.h"

#include <QLoggingCategory>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vexo;

namespace {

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
        return BatchCertificateCreator(m_store).processCertificates(rows, commonTags);
    }
    QStringList names() const
    {
        QStringList list;
        for (const PortableContent &content : m_store.allContents())
            list.append(content.name());
        return list;
    }

    QTemporaryDir m_documents;
    ContentService m_store{m_documents.path()};
};

} // namespace

TEST_F(BatchCreation, TemplateCreatesOneCertificateThenIsADuplicate)
{
    const QString path = m_documents.filePath(QStringLiteral("template.csv"));
    const QList<Json> rows = CSVService().parseCertificateCSV(CSVService().createCertificateTemplate(path)).certificates;

    const BatchCreationResult first = run(rows);
    EXPECT_EQ(first.message(), "Successfully created 1 certificate(s)");
    ASSERT_EQ(names(), QStringList{"John Doe - 2025-06-30"});
    const PortableContent created = m_store.allContents().first();
    EXPECT_EQ(created.description(), "Bachelor of Science in Computer Science");
    EXPECT_EQ(created.standardData()["tags"], Json::parse(R"(["academic","computer science","2025"])"));

    const BatchCreationResult second = run(rows);
    EXPECT_EQ(second.message(), "Successfully created 0 certificate(s), skipped 1 duplicate(s)");
    EXPECT_EQ(second.duplicates, QList<qsizetype>{0});
    EXPECT_EQ(m_store.allContents().size(), 1);
}

TEST_F(BatchCreation, EqualRowsOfOneFileAreBothCreated)
{
    EXPECT_EQ(run({row("degree", "Ann"), row("degree", "Ann")}).message(), "Successfully created 2 certificate(s)");
    EXPECT_EQ(m_store.allContents().size(), 2);
}

TEST_F(BatchCreation, DuplicatesAreJudgedByTheCertificateHashAlone)
{
    run({row("degree", "Ann", R"({"certificate_id":"007"})")});
    const BatchCreationResult result = run({
        row("degree", "Ann", R"({"certificate_id":"007","tags":["other"],"notes":"extra column"})"),
        row(" DEGREE ", " Ann ", R"({"certificate_id":"007 "})"),
        row("degree", "Ann", R"({"certificate_id":"7"})"),
    });
    EXPECT_EQ(result.duplicates, (QList<qsizetype>{0, 1}));
    EXPECT_EQ(result.message(), "Successfully created 1 certificate(s), skipped 2 duplicate(s)");
}

TEST_F(BatchCreation, InvalidRowStopsTheRunAndKeepsWhatWasCreated)
{
    const QList<Json> rows{row("degree", "Ann"), row("diploma", "Bob"), row("honor", "Cy")};
    const BatchCreationResult first = run(rows);
    EXPECT_TRUE(first.failed());
    EXPECT_EQ(first.processed, 1);
    EXPECT_EQ(first.message(), "Failed to create certificates: Exception: Invalid certificate type: diploma. "
                               "Allowed types: degree, attendance, appreciation, participation, completion, honor");
    EXPECT_EQ(names(), QStringList{"Ann - 2024-06-15"});

    const BatchCreationResult second = run(rows);
    EXPECT_EQ(second.error, first.error);
    EXPECT_EQ(second.duplicates, QList<qsizetype>{0});
    EXPECT_EQ(m_store.allContents().size(), 1);
}

TEST_F(BatchCreation, CommonTagsFollowTheRowsOwnWithoutRepeats)
{
    run({row("degree", "Ann", R"({"tags":["y","z"]})"), row("degree", "Bob", R"({"tags":"z, ,w"})"),
         row("degree", "Cy")},
        {"x", "y"});
    QList<Json> tags;
    for (const PortableContent &content : m_store.allContents())
        tags.append(content.standardData()["tags"]);
    EXPECT_EQ(tags, (QList<Json>{Json::parse(R"(["y","z","x"])"), Json::parse(R"(["z","w","x","y"])"),
                                 Json::parse(R"(["x","y"])")}));
}

// Row by row, each row hashes the stored certificates in order, stops at the first equal one
// and fails at the first whose data does not validate; hashing them once must agree.
TEST_F(BatchCreation, StoredCertificateThatFailsValidationGivesTheRowByRowOutcome)
{
    run({row("degree", "Before"), row("degree", "Broken"), row("degree", "After")});
    PortableContent::Fields broken = m_store.allContents()[1].fields();
    broken.standardData["type"] = "diploma";
    m_store.updateContent(PortableContent(broken));

    const QString brokenError = "Failed to create certificates: Exception: Invalid certificate type: diploma. "
                                "Allowed types: degree, attendance, appreciation, participation, completion, honor";
    struct Case {
        QList<Json> rows;
        QList<qsizetype> duplicates;
        QString error;
    };
    const QList<Case> cases{
        {{row("degree", "Before")}, {0}, {}},
        {{row("degree", "Before"), row("degree", "After")}, {0}, brokenError},
        {{row("degree", "New")}, {}, brokenError},
        {{row("degree", "Before"), row("nope", "Bad")}, {0},
         "Failed to create certificates: Exception: Invalid certificate type: nope. "
         "Allowed types: degree, attendance, appreciation, participation, completion, honor"},
    };
    for (const Case &c : cases) {
        const BatchCreationResult result = run(c.rows);
        EXPECT_EQ(result.duplicates, c.duplicates);
        EXPECT_EQ(result.error, c.error);
    }
    EXPECT_EQ(m_store.allContents().size(), 3);
}

TEST_F(BatchCreation, ReportsProgressAfterEveryRow)
{
    QList<std::pair<qsizetype, qsizetype>> calls;
    BatchCertificateCreator(m_store).processCertificates(
        {row("degree", "Ann"), row("degree", "Ann"), row("degree", "Bob")}, {},
        [&](qsizetype processed, qsizetype total) { calls.append({processed, total}); });
    EXPECT_EQ(calls, (QList<std::pair<qsizetype, qsizetype>>{{1, 3}, {2, 3}, {3, 3}}));
}

TEST_F(BatchCreation, NothingToProcess)
{
    EXPECT_EQ(run({}).message(), "No certificates to process");
}
