/*
 * Tests the check of exported archives on ZIP files that Python's zipfile builds from the metadata
 * of a really created content. A test alters the metadata, the bytes of a file or the list of
 * entries, runs checkContentArchive and compares its findings, or the report archiveCheckReport
 * makes of them, with what was altered. The ids, names and hashes of the untouched content supply
 * the expected values. Further tests cover what the check leaves on disk, the extraction of a
 * single file, and how ids and names are set off inside report sentences.
 */
#include "archive_tools.h"
#include "store_test_support.h"

#include "check/archive_check_report.h"
#include "utils/sha256.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace vexo;
using namespace vexo::test;
using ::testing::HasSubstr;

namespace {

// GoogleTest builds a new fixture for each test, so the source content, the folders and the
// archive counter start afresh and no test sees another's files.
class ArchiveCheckTest : public ::testing::Test {
protected:
    void SetUp() override { source = origin.create("Jane Doe", { part0, part1 }); }

    // Builds an archive whose metadata is written exactly as given: no hash is recomputed, so a
    // change in meta or in the bytes stays visible to the check as a mismatch. A null bytes1
    // leaves the second file out while the metadata still lists it.
    QString archive(const Json &meta, const QByteArray &bytes0, const QByteArray *bytes1)
    {
        QList<PyEntry> entries { { QStringLiteral("metadata.json"),
                                     QByteArray::fromStdString(toCompactJson(meta)) },
            { QStringLiteral("files/") + source.parts()[0].id(), bytes0 } };
        // The second file uses another compression method than the first, so one archive makes the
        // check read both deflate and bzip2.
        if (bytes1)
            entries.append(
                { QStringLiteral("files/") + source.parts()[1].id(), *bytes1, QStringLiteral("bzip2") });
        // The counter gives 1.pcontent, 2.pcontent and so on, so a test can build several archives
        // without overwriting an earlier one.
        const QString path = work.filePath(QStringLiteral("%1.pcontent").arg(++archives));
        writePythonZip(path, entries);
        return path;
    }

    // Gives an empty text when the report has no step with this key, so a HasSubstr on the result
    // then fails instead of passing unnoticed.
    QString stepDetail(const ArchiveCheck &check, const QString &key) const
    {
        // The loop binds straight to a member of the temporary report, which keeps the report
        // alive until the loop ends.
        for (const CheckStep &step : archiveCheckReport(check, {}, false, std::nullopt).steps) {
            if (step.key == key)
                return step.detail;
        }
        return {};
    }

    // 25 bytes repeated 400 times make 10,000 bytes that compress well; the second file has just
    // 11 bytes.
    const QByteArray part0 = QByteArray("%PDF-1.7 scanned diploma ").repeated(400);
    const QByteArray part1 = "photo bytes";
    TempStore origin;
    ContentService standards { QString() };
    QTemporaryDir work;
    PortableContent source;
    int archives = 0;
};

// One archive carries both faults, a first file with other bytes and a second one left out, so a
// check that stopped at the first fault would fail here.
TEST_F(ArchiveCheckTest, EveryFaultyFileIsNamedAndTheDataStillChecked)
{
    const ArchiveCheck check = checkContentArchive(standards, archive(source.toJson(), "changed", nullptr));
    ASSERT_TRUE(check.readable()) << check.readError.toStdString();
    // A file missing from the archive still gets a finding, in the order of the metadata's parts.
    // This is an ASSERT because the lines below index the list.
    ASSERT_EQ(check.parts.size(), 2);
    EXPECT_EQ(check.parts[0].kind, PartFinding::Kind::Changed);
    EXPECT_EQ(check.parts[0].actualHash, Sha256::hex("changed"));
    EXPECT_EQ(check.parts[1].kind, PartFinding::Kind::Missing);
    const std::string files = stepDetail(check, QStringLiteral("files")).toStdString();
    // U+2068 and U+2069 open and close an isolate around the file name, so its characters cannot
    // reorder the sentence around it.
    EXPECT_THAT(files,
        HasSubstr(
            "\u2068" + source.parts()[0].name().toStdString() + "\u2069 does not match its recorded hash"));
    EXPECT_THAT(files,
        HasSubstr("\u2068" + source.parts()[1].name().toStdString() + "\u2069 is missing from the archive"));
    // The data is intact, so its hash still matches; the archive as a whole is not.
    EXPECT_TRUE(check.hashMatches());
    EXPECT_FALSE(check.intact());
    EXPECT_EQ(archiveCheckReport(check, {}, true, std::nullopt).verdict, CheckVerdict::Altered);
}

TEST_F(ArchiveCheckTest, FindingsPerStage)
{
    // The recorded content hash stays as it was, so the new recipient is still valid data but no
    // longer fits the hash.
    Json alteredData = source.toJson();
    alteredData["standardData"]["recipient"] = "Mallory";
    Json invalidData = source.toJson();
    invalidData["standardData"]["type"] = "diploma";
    // These members sit beside standardData, and the hash is expected to match in spite of them:
    // they are claims the hash does not cover.
    Json withProfile = source.toJson();
    withProfile["owner"] = "RXowner";
    withProfile["rps"] = 3;
    struct Case {
        const char *name;
        Json meta;
        bool dataValid;
        bool hashMatches;
        bool profileDropped;
    };
    const Case cases[] = {
        { "intact", source.toJson(), true, true, false },
        { "altered data", alteredData, true, false, false },
        { "invalid data", invalidData, false, false, false },
        { "profile claims", withProfile, true, true, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<ArchiveCheck::Stage> stages;
        // The callback gets the check as it stands after each stage; only the stage is kept, to
        // compare the order afterwards.
        const ArchiveCheck check = checkContentArchive(standards, archive(c.meta, part0, &part1),
            [&stages](const ArchiveCheck &partial) { stages << partial.stage; });
        // All four stages are reported in this order for every case, so invalid data or a wrong
        // hash does not end the check early.
        EXPECT_EQ(stages,
            (QList { ArchiveCheck::Stage::Read, ArchiveCheck::Stage::FilesProven,
                ArchiveCheck::Stage::DataChecked, ArchiveCheck::Stage::SignatureChecked }));
        EXPECT_TRUE(check.filesMatch());
        EXPECT_EQ(check.dataValid(), c.dataValid) << check.dataError.toStdString();
        EXPECT_EQ(check.hashMatches(), c.hashMatches);
        EXPECT_EQ(check.notice().profileDropped(), c.profileDropped);
        // Holds for the case that claims RXowner too: an owner named in the archive does not reach
        // the imported content.
        EXPECT_EQ(check.asImported().owner(), QString());
        // Only the altered data case gets here; its detail must show both the recorded and the
        // recomputed hash.
        if (c.dataValid && !c.hashMatches) {
            const std::string detail = stepDetail(check, QStringLiteral("hash")).toStdString();
            EXPECT_THAT(detail, HasSubstr(source.contentHash().toStdString()));
            EXPECT_THAT(detail, HasSubstr(check.recomputedHash.toStdString()));
        }
    }
}

// Three ways to be unreadable: no metadata entry, no ZIP at all, and an id that would climb out of
// a folder if used in a path.
TEST_F(ArchiveCheckTest, UnreadableArchivesStopAtTheFirstStep)
{
    Json badId = source.toJson();
    badId["id"] = "../../escape";
    const QString noMetadata = work.filePath(QStringLiteral("empty.pcontent"));
    writePythonZip(noMetadata, { { QStringLiteral("files/x"), "x" } });
    const QString notZip = work.filePath(QStringLiteral("not.pcontent"));
    writeBytes(notZip, "plain text");
    for (const QString &file : { noMetadata, notZip, archive(badId, part0, &part1) }) {
        SCOPED_TRACE(file.toStdString());
        QList<ArchiveCheck::Stage> stages;
        const ArchiveCheck check = checkContentArchive(
            standards, file, [&stages](const ArchiveCheck &partial) { stages << partial.stage; });
        EXPECT_FALSE(check.readable());
        EXPECT_FALSE(check.readError.isEmpty());
        // The callback runs once even on failure, so a caller showing progress still learns that
        // reading ended.
        EXPECT_EQ(stages, QList { ArchiveCheck::Stage::Read });
        EXPECT_EQ(archiveCheckReport(check, {}, true, std::nullopt).verdict, CheckVerdict::Altered);
    }
}

TEST_F(ArchiveCheckTest, NothingIsWrittenAnywhere)
{
    // Built before TMPDIR changes, because writePythonZip makes a staging folder of its own.
    const QString file = archive(source.toJson(), part0, &part1);
    // A temporary directory of its own, watched while the check runs.
    QTemporaryDir temporary;
    // Qt takes its temporary path from TMPDIR on Unix, so temporary files the check left behind
    // would land in the watched folder. The old value is put back before the results are looked
    // at.
    const QByteArray previous = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporary.path().toUtf8());
    const bool intact = checkContentArchive(standards, file).intact();
    qputenv("TMPDIR", previous);
    EXPECT_TRUE(intact);
    EXPECT_TRUE(QDir(temporary.path()).isEmpty());
    // The one file is the archive itself; anything more would have been written beside it by the
    // check.
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files).size(), 1);
}

} // namespace

namespace {

TEST_F(ArchiveCheckTest, OnlyProvenBytesAreWrittenOutUnderTheFilesOwnName)
{
    const QString file = archive(source.toJson(), part0, &part1);
    QTemporaryDir folder;
    const QString written = extractProvenPart(file, source.parts()[0], folder.path());
    EXPECT_EQ(QFileInfo(written).fileName(), QFileInfo(source.parts()[0].name()).fileName());
    EXPECT_EQ(readBytes(written), part0);
    // Neither the group nor others may read the extracted file.
    EXPECT_EQ(QFileInfo(written).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);

    // Bytes that no longer match the recorded hash are refused, and nothing is left behind.
    QTemporaryDir other;
    const QString changed = archive(source.toJson(), "changed", &part1);
    EXPECT_THROW(extractProvenPart(changed, source.parts()[0], other.path()), VexoError);
    EXPECT_TRUE(QDir(other.path()).isEmpty());
    // A name from outside never becomes a path.
    const ContentPart escaping(source.parts()[1].id(), QStringLiteral("../../../etc/x.png"),
        source.parts()[1].hash(), QStringLiteral("image/png"), part1.size());
    // Id, hash and size are the second file's real ones, so its bytes pass and only the name is
    // odd: of ../../../etc/x.png just x.png is kept. This must follow the check that the folder is
    // empty, since it writes a file there.
    EXPECT_EQ(extractProvenPart(file, escaping, other.path()),
        QDir(other.path()).filePath(QStringLiteral("x.png")));
}

} // namespace

namespace {

// Readers may pick the first or the last of two equal names, so an archive with such a pair can
// show different contents to different programs. The check must read it, yet fail it.
TEST_F(ArchiveCheckTest, AnArchiveOtherReadersReadDifferentlyIsNeverCalledIntact)
{
    const QByteArray meta = QByteArray::fromStdString(toCompactJson(source.toJson()));
    QByteArray hiddenParts = meta;
    // Drops the closing brace and appends a second parts member as text, because a Json object
    // holds only one value per name.
    hiddenParts.chop(1);
    hiddenParts += R"(,"parts":[]})";
    const QString fileEntry = QStringLiteral("files/") + source.parts()[0].id();
    const QString otherFile = QStringLiteral("files/") + source.parts()[1].id();
    struct Case {
        const char *name;
        QList<PyEntry> entries;
        const char *named;
    };
    // In the first two cases the last duplicate is the genuine one, so a reader that lets later
    // entries win would find nothing wrong.
    const Case cases[] = {
        { "two metadata entries",
            { { QStringLiteral("metadata.json"), "{}" }, { QStringLiteral("metadata.json"), meta },
                { fileEntry, part0 }, { otherFile, part1 } },
            "the archive holds 2 entries named metadata.json" },
        { "a file twice",
            { { QStringLiteral("metadata.json"), meta }, { fileEntry, "other" }, { fileEntry, part0 },
                { otherFile, part1 } },
            "entries named files/" },
        { "a second parts member",
            { { QStringLiteral("metadata.json"), hiddenParts }, { fileEntry, part0 }, { otherFile, part1 } },
            "metadata.json has the member \"parts\" twice in one object" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = work.filePath(QStringLiteral("ambiguous-%1.pcontent").arg(++archives));
        writePythonZip(path, c.entries);
        const ArchiveCheck check = checkContentArchive(standards, path);
        ASSERT_TRUE(check.readable()) << check.readError.toStdString();
        EXPECT_FALSE(check.intact());
        const CheckReport report = archiveCheckReport(check, {}, true, std::nullopt);
        EXPECT_EQ(report.verdict, CheckVerdict::Altered);
        EXPECT_EQ(report.steps[0].status, CheckStep::Status::Failed);
        EXPECT_THAT(report.steps[0].detail.toStdString(), HasSubstr(c.named));
    }
    // The same content without duplicates passes, so the failures above come from the duplicates.
    EXPECT_TRUE(checkContentArchive(standards, archive(source.toJson(), part0, &part1)).unambiguous());
}

} // namespace

namespace {

TEST_F(ArchiveCheckTest, TextThatReordersItselfIsIsolatedAndNamed)
{
    Json meta = source.toJson();
    // U+202E shows the text after it from right to left until U+202C: the recipient appears as
    // "Alice missing Smith", and the file name below as "transcriptexe.pdf".
    meta["standardData"]["recipient"] = "Alice \u202Egnissim\u202C Smith";
    meta["parts"][0]["name"] = "transcript\u202Efdp.exe";
    const ArchiveCheck check = checkContentArchive(standards, archive(meta, "changed", &part1));
    const CheckReport report = archiveCheckReport(check, {}, false, std::nullopt);
    // A name from the archive sits in an isolate of its own inside the sentence.
    EXPECT_THAT(report.steps[1].detail.toStdString(),
        HasSubstr("\u2068transcript\u202Efdp.exe\u2069 does not match its recorded hash"));
    const QStringList named = report.labelWarnings.filter(QStringLiteral("The certified field recipient"));
    // One warning for the field, though it holds two such characters; they are listed in the order
    // they occur.
    ASSERT_EQ(named.size(), 1) << report.labelWarnings.join('\n').toStdString();
    EXPECT_THAT(named[0].toStdString(), HasSubstr("(U+202E, U+202C)"));
}

// Every text of the report in a right-to-left sentence, its places kept, as the Arabic catalogue
// has them.
class RightToLeftTranslator : public QTranslator {
public:
    // A QTranslator with no catalogue loaded calls itself empty; this one makes its texts in code.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // The leading Arabic word makes the whole text count as right to left, while the places
        // for values stay in it. The null text for other contexts means no translation.
        return QLatin1String(context) == QLatin1String("ArchiveCheckReport")
            ? QStringLiteral("نص ") + QString::fromUtf8(source)
            : QString();
    }
};

// Ids, hashes and the standard's name keep their left-to-right order inside a right-to-left
// sentence; an English sentence stays plain text, as the command line prints it.
TEST_F(ArchiveCheckTest, IdsAndHashesAreIsolatedInsideARightToLeftSentence)
{
    // A recorded hash that differs from the recomputed one makes the hash step print both.
    Json meta = source.toJson();
    meta["contentHash"] = std::string(64, '0');
    const ArchiveCheck check = checkContentArchive(standards, archive(meta, part0, &part1));
    const QString lri(QChar(0x2066));
    const QString pdi(QChar(0x2069));
    const std::pair<QString, QStringList> expected[] = {
        { QStringLiteral("archive"), { source.id() } },
        { QStringLiteral("data"), { QStringLiteral("Z5-CERT-HASH") } },
        { QStringLiteral("hash"), { QString(64, u'0'), source.contentHash() } },
    };
    static const QRegularExpression controls(QStringLiteral("[\\x{2066}-\\x{2069}\\x{202a}-\\x{202e}]"));
    // Runs before the translator is installed, so these are the plain English sentences.
    for (const auto &[key, values] : expected) {
        const QString english = stepDetail(check, key);
        EXPECT_FALSE(english.contains(controls)) << english.toStdString();
        for (const QString &value : values)
            EXPECT_TRUE(english.contains(value)) << english.toStdString();
    }

    int argc = 1;
    char name[] = "test_archive_check";
    char *argv[] = { name, nullptr };
    // Translators are installed on the application object, which keeps references to argc and
    // argv; both are declared before it and so outlive it.
    QCoreApplication application(argc, argv);
    RightToLeftTranslator arabic;
    QCoreApplication::installTranslator(&arabic);
    for (const auto &[key, values] : expected) {
        const QString detail = stepDetail(check, key);
        ASSERT_TRUE(detail.isRightToLeft()) << detail.toStdString();
        for (const QString &value : values)
            EXPECT_TRUE(detail.contains(lri + value + pdi))
                << key.toStdString() << ": " << detail.toStdString();
    }
    // A line per node begins with the node's address, which then leaves the line right to left.
    ChainQuorum chain;
    chain.answers = { { ChainAnswer::Status::Found, QStringLiteral("a.example:50002"), {},
                          QStringLiteral("RXo"), QStringLiteral("RXc"), 3, {} },
        { ChainAnswer::Status::NotFound, QStringLiteral("b.example:50002"), {}, {}, {}, 0, {} } };
    const QStringList lines = chainStep(source.contentHash(), chain).detail.split(u'\n');
    // One line comes before the two for the nodes, so lines[1] belongs to the first answer.
    ASSERT_EQ(lines.size(), 3) << lines.join(u'\n').toStdString();
    for (const QString &line : lines)
        EXPECT_TRUE(line.isRightToLeft()) << line.toStdString();
    EXPECT_TRUE(lines[1].startsWith(lri + QStringLiteral("a.example:50002") + pdi)) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(lri + QStringLiteral("RXo") + pdi)) << lines[1].toStdString();
    QCoreApplication::removeTranslator(&arabic);
}

} // namespace
