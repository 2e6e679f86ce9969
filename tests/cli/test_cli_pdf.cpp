// vexocert pdf: which certificates end up in the document, and what a wrong call leaves behind.

#include "cli/vexocert_run.h"
#include "print/pdf_tools.h"
#include "standards/z5_certificate_standard.h"
#include "store/content_service.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vexo;
using namespace vexo::testing;

namespace {

// Gives each test a fresh store with three certificates. ids and hashes run in parallel and in
// order of creation, so index 2 is Grace Hopper in both.
class CliPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The store object is local, so it is gone before a test starts the binary on the same
        // folder.
        ContentService store(documents.path());
        store.initialize();
        for (const char *recipient : { "Ada Lovelace", "Alan Turing", "Grace Hopper" }) {
            const PortableContent content = store.createContent(QString::fromUtf8(recipient),
                QStringLiteral("Mathematics"), {}, Z5CertificateStandard::standardName,
                Json { { "type", "degree" }, { "recipient", recipient }, { "issuer", "Example University" },
                    { "description", "Mathematics" }, { "date", "2024-06-15" } });
            ids.append(content.id());
            hashes.append(content.contentHash());
        }
    }

    // The document is written into the temporary folder and disappears with it.
    QString out(const QString &name = QStringLiteral("out.pdf")) const { return documents.filePath(name); }

    QTemporaryDir documents;
    QStringList ids;
    QStringList hashes;
};

} // namespace

TEST_F(CliPdf, WritesTheChosenCertificatesInTheLanguageAndPaperAsked)
{
    // Ids are given as third, then first. Pages must follow the order of the call, not that of the
    // store, and the second certificate must stay out.
    const ToolRun run = vexocert(documents,
        { QStringLiteral("pdf"), ids[2], ids[0], QStringLiteral("--out"), out(), QStringLiteral("--lang"),
            QStringLiteral("tr"), QStringLiteral("--paper"), QStringLiteral("letter") });
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QMap<QString, QString> info = pdfInfo(out());
    EXPECT_EQ(info.value(QStringLiteral("Pages")), QStringLiteral("2"));
    // Letter paper lying on its side: 11 by 8.5 inches at 72 points per inch is 792 by 612.
    EXPECT_TRUE(info.value(QStringLiteral("Page size")).startsWith(QStringLiteral("792 x 612")));
    const QString text = pdfText(out());
    EXPECT_LT(text.indexOf(QStringLiteral("Grace Hopper")), text.indexOf(QStringLiteral("Ada Lovelace")));
    EXPECT_FALSE(text.contains(QStringLiteral("Alan Turing")));
    EXPECT_TRUE(text.contains(QStringLiteral("Diploma"))) << text.toStdString();
    // Reads the code off the rendered first page, which is Grace Hopper's, so it must carry
    // hashes[2].
    EXPECT_TRUE(scanPage(out(), 1).contains(QStringLiteral("UR:VERIFY-PROFILE/") + hashes[2]));
}

TEST_F(CliPdf, AllWritesEveryStoredCertificateWithProgressOnRequest)
{
    // --progress still prints although --quiet is given. Only the end of stderr is compared, which
    // leaves room for earlier progress lines.
    const ToolRun run = vexocert(documents,
        { QStringLiteral("--quiet"), QStringLiteral("pdf"), QStringLiteral("--all"), QStringLiteral("--out"),
            out(), QStringLiteral("--progress") });
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(pdfInfo(out()).value(QStringLiteral("Pages")), QStringLiteral("3"));
    EXPECT_TRUE(run.err.endsWith(QStringLiteral("Processing: 3 of 3\n"))) << run.err.toStdString();
    for (const QString &hash : hashes)
        EXPECT_TRUE(pdfText(out()).contains(hash));
}

TEST_F(CliPdf, AWrongCallWritesNothing)
{
    {
        QFile earlier(out());
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    const QString unknown = QStringLiteral("00000000-0000-4000-8000-000000000000");
    struct Case {
        QStringList arguments;
        int exitCode;
        QString message;
    };
    // In the first case a valid id comes before the unknown one, so a document started before all
    // ids are looked up would show as a changed file. That failure gives 1; contradictory, absent
    // or unknown options give 2.
    const QList<Case> cases {
        { { ids[0], unknown }, 1, QStringLiteral("No content with id ") + unknown },
        { { ids[0], QStringLiteral("--all") }, 2, QStringLiteral("ids or --all") },
        { {}, 2, QStringLiteral("ids or --all") },
        { { ids[0], QStringLiteral("--lang"), QStringLiteral("de") }, 2,
            QStringLiteral("unknown language de") },
        { { ids[0], QStringLiteral("--paper"), QStringLiteral("a3") }, 2,
            QStringLiteral("unknown paper a3") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const ToolRun run = vexocert(
            documents, QStringList { QStringLiteral("pdf"), QStringLiteral("--out"), out() } + c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        QFile file(out());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("earlier"));
    }
    // Without --out the command does not choose a file name itself; the call is refused.
    const ToolRun missingOut = vexocert(documents, { QStringLiteral("pdf"), ids[0] });
    EXPECT_EQ(missingOut.exitCode, 2);
}
