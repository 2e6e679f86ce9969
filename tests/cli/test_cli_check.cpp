// vexocert check on what recipients are sent, made and changed by tools no one here wrote: the
// PDF's archives saved by pdfdetach, pages drawn by pdftoppm and photographed by ImageMagick,
// a page forged with qpdf, a PDF made by ghostscript, and a folder of archives.

#include "cli/vexocert_run.h"
#include "csv/csv_codec.h"
#include "net/fake_electrum_server.h"
#include "print/pdf_tools.h"
#include "qt_event_loop.h"
#include "standards/z5_certificate_standard.h"
#include "store/content_service.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vexo;
using namespace vexo::testing;

namespace {

// One JSON object per line of vexocert check --json.
QList<QJsonObject> rowsOf(const ToolRun &run)
{
    // The empty piece after the last newline is dropped. A line that is not a JSON object still
    // adds an empty row, so the callers' row counts notice it.
    QList<QJsonObject> rows;
    for (const QString &line : run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        rows.append(QJsonDocument::fromJson(line.toUtf8()).object());
    return rows;
}

// Returns the first step with this key, or an empty object if there is none. A missing step then
// reads as an empty status or detail, which fails the callers' comparisons.
QJsonObject stepOf(const QJsonObject &row, const QString &key)
{
    for (const QJsonValue &step : row[QStringLiteral("steps")].toArray()) {
        if (step[QStringLiteral("key")].toString() == key)
            return step.toObject();
    }
    return {};
}

// Builds the expected text of the data code from the certificate data alone: the canonical form in
// base64 with the URL alphabet and no "=" padding, after the fixed prefix. The tests compare it
// with what is read off the rendered page.
QString dataPayloadOf(const Json &data)
{
    const std::string canonical = Z5CertificateStandard().computeCanonicalHash(data).canonical;
    return QStringLiteral("UR:CERT-DATA/")
        + QString::fromLatin1(QByteArray::fromStdString(canonical).toBase64(
            QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Keeps the certificate store and the working files in separate temporary directories, so PDFs,
// pictures and reports never land inside the store that vexocert opens. A test usually adds
// certificates in this process, prints them with pdf(), changes or converts the result with
// outside tools, and passes it to check().
class CliCheck : public ::testing::Test {
protected:
    PortableContent add(const Json &data)
    {
        // The service is local, so it is gone before the test starts vexocert on the same folder.
        ContentService store(documents.path());
        store.initialize();
        // The title follows the pattern "Jane Doe - 2024-06-15". The date is fixed and equals the
        // date in the sample certificates; data with another date would get a title that disagrees
        // with it.
        return store.createContent(
            QString::fromStdString(data["recipient"].get<std::string>()) + QStringLiteral(" - 2024-06-15"),
            {}, {}, Z5CertificateStandard::standardName, data);
    }

    // Several ids go into one PDF. A failure is recorded but the path is still returned, because a
    // fatal assertion cannot be used in a function that returns a value.
    QString pdf(const QStringList &ids, const QString &language, const QString &name)
    {
        const QString out = work.filePath(name);
        const ToolRun run = vexocert(documents,
            QStringList { QStringLiteral("pdf") } + ids
                + QStringList { QStringLiteral("--out"), out, QStringLiteral("--lang"), language });
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return out;
    }

    // Asks for JSON because rowsOf() reads one object per line; the CSV report test calls vexocert
    // directly instead.
    ToolRun check(const QStringList &arguments)
    {
        return vexocert(
            documents, QStringList { QStringLiteral("check"), QStringLiteral("--json") } + arguments);
    }

    QString file(const QString &name) const { return work.filePath(name); }

    QTemporaryDir documents;
    QTemporaryDir work;
};

// The three samples cover plain Latin letters, Turkish letters outside ASCII and right-to-left
// Arabic. Only this one has a certificate_id, so the others also cover data without that optional
// member.
const Json janeDoe { { "type", "completion" }, { "recipient", "Jane Doe" },
    { "issuer", "Example University" }, { "description", "Advanced Physics" }, { "date", "2024-06-15" },
    { "certificate_id", "EU-2024-0042" } };
const Json cagri { { "type", "degree" }, { "recipient", "Çağrı Öztürk" },
    { "issuer", "İstanbul Üniversitesi" }, { "description", "Fizik" }, { "date", "2024-06-15" } };
const Json layla { { "type", "completion" }, { "recipient", "ليلى حسن" }, { "issuer", "جامعة القاهرة" },
    { "description", "الفيزياء المتقدمة" }, { "date", "2024-06-15" } };

} // namespace

TEST_F(CliCheck, EveryArchiveAPdfCarriesIsSavedByPdfdetachPassesVerifyArchiveAndMatchesItsPage)
{
    const QList<PortableContent> contents { add(janeDoe), add(cagri), add(layla) };
    const QString document = pdf({ contents[0].id(), contents[1].id(), contents[2].id() },
        QStringLiteral("en"), QStringLiteral("three.pdf"));

    const QList<std::pair<QString, QByteArray>> carried = pdfAttachments(document);
    ASSERT_EQ(carried.size(), 3);
    // The map is looked up by hash, so the test does not depend on the order in which the PDF
    // lists its attachments.
    QMap<QString, QJsonArray> verifiedSteps; // by recomputed hash
    for (const auto &[name, bytes] : carried) {
        EXPECT_TRUE(name.endsWith(QStringLiteral("_-_2024-06-15.pcontent"))) << name.toStdString();
        const QString saved = file(QStringLiteral("saved.pcontent"));
        // The same file is reused for each attachment. Opening it write-only empties it first, and
        // it is closed again before vexocert reads it.
        QFile out(saved);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        const ToolRun verified
            = vexocert(documents, { QStringLiteral("verify-archive"), saved, QStringLiteral("--json") });
        EXPECT_EQ(verified.exitCode, 0) << verified.out.toStdString();
        const QJsonObject report = QJsonDocument::fromJson(verified.out.toUtf8()).object();
        verifiedSteps.insert(
            report[QStringLiteral("recomputedHash")].toString(), report[QStringLiteral("steps")].toArray());
    }
    // Three attachments were counted above, so finding the three different hashes here also shows
    // that no archive is carried twice or missing.
    for (const PortableContent &content : contents)
        EXPECT_TRUE(verifiedSteps.contains(content.contentHash()));

    const ToolRun run = check({ document });
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    const QList<QJsonObject> rows = rowsOf(run);
    ASSERT_EQ(rows.size(), 3);
    for (const QJsonObject &row : rows) {
        EXPECT_EQ(row[QStringLiteral("foundAs")].toString(), QStringLiteral("attachment"));
        EXPECT_EQ(row[QStringLiteral("verdict")].toString(), QStringLiteral("intact"));
        EXPECT_EQ(stepOf(row, QStringLiteral("page"))[QStringLiteral("detail")].toString(),
            QStringLiteral("The printed page matches the certificate data"))
            << row[QStringLiteral("recipient")].toString().toStdString();
        // The archive's own steps, each with what it is anchored by, as verify-archive gives them.
        QJsonArray archiveSteps;
        // A check of a PDF adds a "page" step to those of the archive. With that step left out,
        // the remaining ones must equal the verify-archive result in content and in order.
        for (const QJsonValue &step : row[QStringLiteral("steps")].toArray()) {
            if (step[QStringLiteral("key")].toString() != QLatin1String("page"))
                archiveSteps.append(step);
        }
        EXPECT_EQ(archiveSteps, verifiedSteps.value(row[QStringLiteral("contentHash")].toString()))
            << QJsonDocument(archiveSteps).toJson().toStdString();
    }
}

TEST_F(CliCheck, BothCodesReadFromScansAndPhotosOfThePageInEachLanguage)
{
    struct Case {
        QString language;
        Json data;
    };
    for (const Case &c : { Case { QStringLiteral("en"), janeDoe }, Case { QStringLiteral("tr"), cagri },
             Case { QStringLiteral("ar"), layla } }) {
        SCOPED_TRACE(c.language.toStdString());
        const PortableContent content = add(c.data);
        const QString document = pdf({ content.id() }, c.language, c.language + QStringLiteral(".pdf"));
        // Listed in sorted order, since "UR:CERT-DATA/" comes before "UR:VERIFY-PROFILE/". The
        // scanned list is sorted before the comparison, so the order in which the codes are found
        // on the page does not matter.
        const QStringList expected { dataPayloadOf(c.data),
            QStringLiteral("UR:VERIFY-PROFILE/") + content.contentHash() };

        QStringList images;
        // 300 comes last on purpose: the photo below is made from the last image in the list.
        for (const int dpi : { 150, 300 }) {
            const QString scan
                = renderPage(document, file(QStringLiteral("%1-%2").arg(c.language).arg(dpi)), 1, dpi);
            // The decoder gives one payload per line. Comparing the whole list means that an extra
            // code on the page fails the test just as a missing one does.
            QStringList scanned = decodeQrFile(scan).split(QLatin1Char('\n'));
            scanned.sort();
            EXPECT_EQ(scanned, expected)
                << "zbarimg at " << dpi << " dpi: " << scanned.join(u' ').toStdString();
            images.append(scan);
        }
        // A phone's photo: a little turned, smaller, and compressed hard.
        const QString photo = file(c.language + QStringLiteral("-photo.jpg"));
        // Scaling the 300 dpi scan to 60% leaves about 180 dpi. The white background fills the
        // corners that the turn of 4 degrees uncovers, so they look like paper.
        const ToolRun converted = runTool(QStringLiteral("convert"),
            { images.last(), QStringLiteral("-background"), QStringLiteral("white"),
                QStringLiteral("-rotate"), QStringLiteral("4"), QStringLiteral("-resize"),
                QStringLiteral("60%"), QStringLiteral("-quality"), QStringLiteral("60"), photo });
        ASSERT_EQ(converted.exitCode, 0) << converted.err.toStdString();
        images.append(photo);

        // The two scans and the photo go through the same checks. The photo was not decoded
        // separately beforehand, so this is its only test.
        for (const QString &image : images) {
            SCOPED_TRACE(image.toStdString());
            const ToolRun run = check({ image });
            EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
            const QList<QJsonObject> rows = rowsOf(run);
            ASSERT_EQ(rows.size(), 1) << run.out.toStdString();
            // A picture has no attached archive, so the certificate has to be rebuilt from the
            // data code. Its hash and recipient must still equal those of the stored certificate.
            EXPECT_EQ(rows[0][QStringLiteral("foundAs")].toString(), QStringLiteral("data-code"));
            EXPECT_EQ(rows[0][QStringLiteral("contentHash")].toString(), content.contentHash());
            EXPECT_EQ(rows[0][QStringLiteral("recipient")].toString(),
                QString::fromStdString(c.data["recipient"].get<std::string>()));
            EXPECT_EQ(stepOf(rows[0], QStringLiteral("codes"))[QStringLiteral("status")].toString(),
                QStringLiteral("passed"));
            // add() put the certificate into the same documents folder that check() names, which
            // is why it is found there.
            EXPECT_EQ(stepOf(rows[0], QStringLiteral("store"))[QStringLiteral("detail")].toString(),
                QStringLiteral("This certificate is in your store"));
        }
    }
}

TEST_F(CliCheck, APageForgedAroundAGenuineArchiveDoesNotMatchIt)
{
    const PortableContent genuine = add(janeDoe);
    // Only the recipient differs, so the two pages share issuer, description and date. The last
    // expectation relies on that: a field that agrees must not be reported.
    Json other = janeDoe;
    other["recipient"] = "John Smith";
    const PortableContent forgedName = add(other);
    const QString genuinePdf = pdf({ genuine.id() }, QStringLiteral("en"), QStringLiteral("genuine.pdf"));
    const QString otherPdf = pdf({ forgedName.id() }, QStringLiteral("en"), QStringLiteral("other.pdf"));
    const QString archive = file(QStringLiteral("Jane_Doe_-_2024-06-15.pcontent"));
    // Saves attachment number 1, the only one in a PDF printed for a single certificate. The
    // archive keeps its proper file name because qpdf by default names an attachment after the
    // file it is given.
    ASSERT_EQ(runTool(QStringLiteral("pdfdetach"),
                  { QStringLiteral("-save"), QStringLiteral("1"), QStringLiteral("-o"), archive, genuinePdf })
                  .exitCode,
        0);

    // The page printed for John Smith, its own archive taken out and Jane Doe's put in.
    const QString forged = file(QStringLiteral("forged.pdf"));
    // The bare "--" ends the options that belong to --add-attachment; the output file follows it.
    const ToolRun qpdf = runTool(QStringLiteral("qpdf"),
        { otherPdf, QStringLiteral("--remove-attachment=John_Smith_-_2024-06-15.pcontent"),
            QStringLiteral("--add-attachment"), archive,
            QStringLiteral("--mimetype=application/x-vexo-pcontent"), QStringLiteral("--"), forged });
    ASSERT_EQ(qpdf.exitCode, 0) << qpdf.err.toStdString();
    // Confirms that the swap worked. If John Smith's archive were still attached as well, the
    // verdict below would not be about the forged pairing alone.
    ASSERT_EQ(pdfAttachments(forged).size(), 1);

    const ToolRun run = check({ forged });
    EXPECT_EQ(run.exitCode, 1);
    const QList<QJsonObject> rows = rowsOf(run);
    ASSERT_EQ(rows.size(), 1);
    // The archive itself is genuine and its files pass, so the verdict can only come from
    // comparing it with the page it is attached to.
    EXPECT_EQ(rows[0][QStringLiteral("verdict")].toString(), QStringLiteral("altered"));
    EXPECT_EQ(stepOf(rows[0], QStringLiteral("files"))[QStringLiteral("status")].toString(),
        QStringLiteral("passed"));
    const QString page = stepOf(rows[0], QStringLiteral("page"))[QStringLiteral("detail")].toString();
    EXPECT_TRUE(page.startsWith(QStringLiteral("The printed page does not match the certificate data")));
    EXPECT_TRUE(page.contains(QStringLiteral("the recipient “Jane Doe”"))) << page.toStdString();
    // The message also names the hash the archive calls for, because the page carries the codes of
    // the other certificate.
    EXPECT_TRUE(page.contains(genuine.contentHash())) << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("issuer"))) << "the issuer is the same on both";
}

TEST_F(CliCheck, APdfOfAnotherProgramCarriesNoCertificateUnlessItsPageShowsTheCodes)
{
    const QString postscript = file(QStringLiteral("letter.ps"));
    {
        // The inner scope closes and flushes the file before ps2pdf reads it.
        QFile out(postscript);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("%!PS\n/Helvetica findfont 14 scalefont setfont 72 720 moveto (A letter of recommendation) "
                  "show showpage\n");
    }
    const QString letter = file(QStringLiteral("letter.pdf"));
    ASSERT_EQ(runTool(QStringLiteral("ps2pdf"), { postscript, letter }).exitCode, 0);
    ToolRun run = check({ letter });
    // A PDF without a certificate still gives one row, with a verdict and a reason, and makes the
    // exit code 1.
    EXPECT_EQ(run.exitCode, 1);
    QList<QJsonObject> rows = rowsOf(run);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][QStringLiteral("verdict")].toString(), QStringLiteral("no-certificate"));
    EXPECT_EQ(rows[0][QStringLiteral("reasons")].toArray().first().toString(),
        QStringLiteral("This PDF carries no certificate: no certificate archive is attached to it and no "
                       "certificate code was found on its pages"));

    // A scanner's PDF: the page as a JPEG picture, no text and no attachment; its codes still count.
    const PortableContent content = add(cagri);
    const QString scan = renderPage(pdf({ content.id() }, QStringLiteral("tr"), QStringLiteral("tr.pdf")),
        file(QStringLiteral("scan")), 1, 150);
    const QString jpeg = file(QStringLiteral("scan.jpg"));
    ASSERT_EQ(
        runTool(QStringLiteral("convert"), { scan, QStringLiteral("-quality"), QStringLiteral("85"), jpeg })
            .exitCode,
        0);
    const QString scannedPdf = file(QStringLiteral("scanned.pdf"));
    // The path contains a Ghostscript version, so with another version installed nothing is
    // located and the assertion below stops the test with a message naming the script.
    const QString viewJpeg = QStandardPaths::locate(
        QStandardPaths::GenericDataLocation, QStringLiteral("ghostscript/10.00.0/lib/viewjpeg.ps"));
    ASSERT_FALSE(viewJpeg.isEmpty()) << "ghostscript's viewjpeg.ps";
    // Current Ghostscript restricts file access by default, so reading the JPEG has to be
    // permitted explicitly. In the PostScript, "2 index" copies the file name from below the
    // dictionary mark and the /PageSize key, viewJPEGgetsize turns that copy into width and
    // height, and astore packs them into the page size. The original name stays on the stack for
    // the final viewJPEG, so the page is exactly as large as the picture.
    const ToolRun gs = runTool(QStringLiteral("gs"),
        { QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
            QStringLiteral("--permit-file-read=") + jpeg, QStringLiteral("-sDEVICE=pdfwrite"),
            QStringLiteral("-o"), scannedPdf, viewJpeg, QStringLiteral("-c"),
            QStringLiteral("(%1) << /PageSize 2 index viewJPEGgetsize 2 array astore >> "
                           "setpagedevice viewJPEG")
                .arg(jpeg) });
    ASSERT_EQ(gs.exitCode, 0) << gs.err.toStdString();
    run = check({ scannedPdf });
    // The same command that refused the letter accepts this PDF, which has no attachment either;
    // the codes in the picture make the difference.
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    rows = rowsOf(run);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][QStringLiteral("foundAs")].toString(), QStringLiteral("data-code"));
    EXPECT_EQ(rows[0][QStringLiteral("contentHash")].toString(), content.contentHash());
}

TEST_F(CliCheck, AThousandArchivesInAFolderMakeOneReportRowEach)
{
    const QString folder = file(QStringLiteral("received"));
    // Creates "received" and "received/more" in one step.
    QDir().mkpath(folder + QStringLiteral("/more"));
    {
        // The scope ends the service before vexocert opens the same store.
        ContentService store(documents.path());
        store.initialize();
        for (int i = 0; i < 1000; ++i) {
            Json data = janeDoe;
            // Zero-padded to four digits, so 7 gives "Recipient 0007". The recipients differ,
            // which makes the thousand certificates different from one another.
            data["recipient"] = QStringLiteral("Recipient %1").arg(i, 4, 10, QLatin1Char('0')).toStdString();
            // Only the title of the first certificate looks like a formula. Its recipient is still
            // "Recipient 0000", so the recipient check on the report rows holds for it too.
            const PortableContent content = store.createContent(
                i == 0 ? QStringLiteral("=SUM(A1:A9)") : QStringLiteral("Certificate %1").arg(i), {}, {},
                Z5CertificateStandard::standardName, data);
            // Even numbers go into the folder itself and odd ones into "more": 3 becomes
            // received/more/0003.pcontent. The check must therefore descend into subfolders to
            // reach all thousand.
            store.exportContent(content,
                QStringLiteral("%1/%2/%3.pcontent")
                    .arg(folder, i % 2 ? "more" : ".")
                    .arg(i, 4, 10, QLatin1Char('0')));
        }
    }
    QFile broken(folder + QStringLiteral("/broken.pcontent"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Starts with the letters that open a ZIP file, but no archive follows.
    broken.write("PK not an archive");
    broken.close();

    const QString report = file(QStringLiteral("report.csv"));
    const ToolRun run
        = vexocert(documents, { QStringLiteral("check"), folder, QStringLiteral("--report"), report });
    EXPECT_EQ(run.exitCode, 1) << "one archive is broken";
    QFile csv(report);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray text = csv.readAll();
    ASSERT_TRUE(text.startsWith("\xEF\xBB\xBF"));
    // The report starts with the three-byte UTF-8 mark. It is cut off before parsing, or it would
    // become part of the first header cell and "file" would not match.
    const std::vector<CsvRow> rows = CsvCodec::parse(text.mid(3).toStdString());
    // One header row, 1000 archives and the broken file make 1002.
    ASSERT_EQ(rows.size(), 1002u);
    EXPECT_EQ(rows[0],
        (CsvRow { "file", "found_as", "attachment", "name", "recipient", "certificate_hash", "verdict",
            "reasons" }));
    qsizetype intact = 0;
    // Row order is not assumed: each row is judged by its verdict in column 6. A row that is not
    // intact has to be the broken file, so the count of 1000 below leaves room for exactly one
    // such row.
    for (size_t i = 1; i < rows.size(); ++i) {
        if (rows[i][6] == "intact") {
            ++intact;
            EXPECT_EQ(rows[i][1], "archive");
            EXPECT_TRUE(QString::fromStdString(rows[i][4]).startsWith(QStringLiteral("Recipient ")));
            // The certificate hash is written as 64 characters.
            EXPECT_EQ(rows[i][5].size(), 64u);
        } else {
            EXPECT_TRUE(QString::fromStdString(rows[i][0]).endsWith(QStringLiteral("broken.pcontent")));
            EXPECT_EQ(rows[i][6], "altered");
            EXPECT_FALSE(rows[i][7].empty());
        }
    }
    EXPECT_EQ(intact, 1000);
    // A name from an archive that reads like a formula stays text in a spreadsheet.
    EXPECT_EQ(
        std::count_if(rows.begin(), rows.end(), [](const CsvRow &row) { return row[3] == "'=SUM(A1:A9)"; }),
        1);
}

// With --chain every certificate is looked up: a picture's codes and a PDF's archive alike, and a
// node that cannot be asked is exit code 3, not a failure of the certificate.
TEST_F(CliCheck, TheChainIsAskedForEveryCertificateFound)
{
    const PortableContent content = add(janeDoe);
    const QString document = pdf({ content.id() }, QStringLiteral("en"), QStringLiteral("jane.pdf"));
    const QString picture = renderPage(document, file(QStringLiteral("jane")), 1, 150);
    FakeElectrumServer node;
    node.profile = Json { { "owner", "RXo" }, { "creator", "RXc" }, { "rps", 3 } };
    // Passes each request on to the node's own answer(). The lambda holds the node by reference,
    // which is valid because the node lives until the end of the test.
    node.onRequest = [&node](QTcpSocket &client, const Json &request) { node.answer(client, request); };

    // The node answers in this process, so its event loop turns while vexocert runs.
    const auto checkOn = [&](quint16 port) {
        QProcess process;
        // The PDF and the picture of its page go into one call. They show the same certificate but
        // must give a row each, one from the archive and one from the codes.
        process.start(QStringLiteral(VEXOCERT_BINARY),
            { QStringLiteral("--documents"), documents.path(), QStringLiteral("check"),
                QStringLiteral("--json"), QStringLiteral("--chain"), QStringLiteral("--host"),
                QStringLiteral("127.0.0.1"), QStringLiteral("--port"), QString::number(port), document,
                picture });
        // Waits up to 60 seconds while handling events. Blocking in waitForFinished() instead
        // would keep the node from answering, and vexocert would wait for a reply that cannot
        // come.
        EXPECT_TRUE(
            processEventsUntil([&process] { return process.state() == QProcess::NotRunning; }, 60000));
        return ToolRun { process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError()) };
    };

    ToolRun run = checkOn(node.port());
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    QList<QJsonObject> rows = rowsOf(run);
    ASSERT_EQ(rows.size(), 2);
    for (const QJsonObject &row : rows) {
        // With the chain step passed, the verdict is "verified", where a check without --chain
        // says "intact".
        EXPECT_EQ(row[QStringLiteral("verdict")].toString(), QStringLiteral("verified"));
        EXPECT_EQ(stepOf(row, QStringLiteral("chain"))[QStringLiteral("status")].toString(),
            QStringLiteral("passed"));
    }

    // Listening without a port number lets the system pick a free one. Once the server is closed
    // nobody listens there, so the connection is refused.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const quint16 port = closed.serverPort();
    closed.close();
    run = checkOn(port);
    EXPECT_EQ(run.exitCode, 3) << run.out.toStdString();
    rows = rowsOf(run);
    // Both rows must still be reported when the node is out of reach, so the user learns which
    // certificates were found and could not be checked.
    ASSERT_EQ(rows.size(), 2);
    for (const QJsonObject &row : rows)
        EXPECT_EQ(row[QStringLiteral("verdict")].toString(), QStringLiteral("could-not-check"));
}
