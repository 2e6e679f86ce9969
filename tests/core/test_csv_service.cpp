/*
 * Checks the certificate template and the reader that turns CSV bytes into certificates. The
 * reader detects or is told the encoding, matches the header to known fields, and then sorts the
 * data rows into certificates with their row numbers and skipped rows with a reason. A problem in
 * one row costs only that row, while a problem with the file or its header throws. Most tests hand
 * bytes straight to parse; the template, the fixtures and the unreadable path go through real
 * files.
 */
#include "csv/csv_service.h"
#include "utils/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QLoggingCategory>
#include <gmock/gmock.h>

#include <gtest/gtest.h>

using namespace vexo;

namespace {

// Uses the default options, which leave the encoding to be detected from the bytes.
CertificateCsvContent parse(const QByteArray &text)
{
    return CSVService().parseCertificateText(text);
}

// Has the five required columns and no line end, so a test can append further columns or start the
// rows itself.
const QByteArray header = "type,recipient,issuer,description,date";

// A file that cannot be opened gives a marker text, so comparing it with the expected content
// fails visibly.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// A missing fixture is recorded as a failure but does not stop the test; the reader is then given
// empty text. ADD_FAILURE is used because GoogleTest's fatal FAIL works only in functions that
// return void.
QByteArray readFixture(const char *name)
{
    QFile file(QStringLiteral(VEXO_TEST_DATA_DIR "/fixtures/csv/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read " << name;
    return file.readAll();
}

// Qt takes a plain function as message handler, which cannot capture a local list, so the list is
// reached through this pointer. While it is null, messages are dropped.
QStringList *csvConsole = nullptr;

void captureCsvConsole(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    // The category may be null, and building a string_view from null is undefined, so it is tested
    // first. Messages of other categories are discarded while this handler is installed.
    if (csvConsole && context.category && std::string_view(context.category) == "vexo.csv")
        csvConsole->append(message);
}

// Only the message matters here; the marker text at the end makes a parse that should have failed
// show up in the comparison.
QString parseError(const QByteArray &text)
{
    try {
        parse(text);
    } catch (const VexoError &error) {
        return error.message();
    }
    return QStringLiteral("(no error)");
}

} // namespace

TEST(CsvTemplate, IsTwoRowsWithoutBomAndReadsBackAsOneFullCertificate)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("certificate_template.csv"));
    QFile::remove(path);
    ASSERT_EQ(CSVService().createCertificateTemplate(path), path);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
        "type,recipient,issuer,description,date,tags,duration,event,location,certificate_id\r\n"
        "degree,John Doe,University of ABC,Bachelor of Science in Computer Science,2025-06-30,"
        "\"academic,computer science,2025\",4 years,Graduation Ceremony,Main Campus,CS-2025-001");

    // The sample itself is no one's certificate: named, never imported silently.
    const CertificateCsvContent sample = CSVService().parseCertificateCSV(path);
    // The untouched sample row is recognised and put among the skipped rows with a kind of its
    // own, so it counts neither as a certificate nor as broken data.
    EXPECT_TRUE(sample.certificates.isEmpty());
    ASSERT_EQ(sample.skippedRows.size(), 1);
    EXPECT_EQ(sample.skippedRows[0].kind, CsvRowProblem::Kind::SampleRow);
    EXPECT_EQ(sample.skippedRows[0].row, 2);

    // Changing the recipient alone is enough for the row to count as real, and all ten columns
    // then arrive in the certificate.
    const CertificateCsvContent csv = parse(readAll(path).replace("John Doe", "Jane Roe"));
    ASSERT_EQ(csv.certificates.size(), 1);
    EXPECT_EQ(csv.certificates[0],
        Json::parse(R"({"type":"degree","recipient":"Jane Roe","issuer":"University of ABC",
        "description":"Bachelor of Science in Computer Science","date":"2025-06-30",
        "tags":["academic","computer science","2025"],"duration":"4 years","event":"Graduation Ceremony",
        "location":"Main Campus","certificate_id":"CS-2025-001"})"));
    // Row numbers are those a spreadsheet shows: the header is 1, so the first data row is 2.
    EXPECT_EQ(csv.rowNumbers, QList<qsizetype> { 2 });
    EXPECT_TRUE(csv.skippedRows.isEmpty());
}

// A name another user could predict in the shared temporary folder may be a planted link.
TEST(CsvTemplate, NeverWritesThroughALinkOrUnderAFixedTemporaryName)
{
    QTemporaryDir dir;
    const QString victim = dir.filePath(QStringLiteral("bashrc"));
    QFile victimFile(victim);
    ASSERT_TRUE(victimFile.open(QIODevice::WriteOnly));
    victimFile.write("export PATH=/usr/bin\n");
    victimFile.close();
    const QString planted = dir.filePath(QStringLiteral("certificate_template.csv"));
    // The link stands exactly where the template is about to be written, so a plain open for
    // writing would follow it and overwrite the other file.
    ASSERT_TRUE(QFile::link(victim, planted));

    CSVService().createCertificateTemplate(planted);
    // The link itself has been replaced by a regular file, and its former target keeps its
    // content.
    EXPECT_FALSE(QFileInfo(planted).isSymLink());
    EXPECT_EQ(readAll(victim), "export PATH=/usr/bin\n");

    // Without a path each call makes a folder of its own under the temporary directory. The file
    // name stays the same, so the two paths differ by folder.
    const QString first = CSVService().createCertificateTemplate();
    const QString second = CSVService().createCertificateTemplate();
    EXPECT_NE(first, second);
    for (const QString &path : { first, second }) {
        EXPECT_TRUE(path.startsWith(QDir::tempPath() + '/'));
        EXPECT_EQ(QFileInfo(path).fileName(), "certificate_template.csv");
        // In Qt's permission flags the 0x70 digit is the group and the 0x07 digit is others, so
        // the mask leaves the owner's bits out.
        EXPECT_EQ(
            QFileInfo(QFileInfo(path).path()).permissions().toInt() & 0x77, 0); // nothing for group, others
        EXPECT_EQ(readAll(path), readAll(planted));
        // The folder made for the template stays after the call, and the QTemporaryDir above does
        // not cover it, so the test removes it.
        QDir(QFileInfo(path).path()).removeRecursively();
    }
}

TEST(CsvTemplate, UnwritablePathFails)
{
    QTemporaryDir dir;
    // Missing parent folders are not created; the call throws instead.
    EXPECT_THROW(
        CSVService().createCertificateTemplate(dir.filePath(QStringLiteral("missing/dir/t.csv"))), VexoError);
}

// Saved by LibreOffice Calc: LF line ends, quoted text cells, bare number and date cells.
TEST(CsvReader, ReadsAFileSavedByLibreOfficeCalc)
{
    const CertificateCsvContent csv = parse(readFixture("libreoffice_calc.csv"));
    ASSERT_EQ(csv.certificates.size(), 3);
    // Whole objects are compared, so an extra or missing key fails as well as a wrong value. The
    // tags cell arrives as a list and certificate_id as text with its zeros.
    EXPECT_EQ(csv.certificates[0], Json::parse(R"({"type":"degree","recipient":"Ayşe Yılmaz",
        "issuer":"İstanbul Teknik Üniversitesi","description":"Bilgisayar Mühendisliği Lisans, Onur Derecesi",
        "date":"2024-06-15","tags":["mühendislik","2024"],"duration":"4 yıl","event":"Mezuniyet Töreni",
        "location":"Maslak, İstanbul","certificate_id":"007"})"));
    EXPECT_EQ(csv.certificates[1], Json::parse(R"({"type":"attendance","recipient":"محمد العلي",
        "issuer":"جامعة القاهرة","description":"ورشة عمل\nالذكاء الاصطناعي","date":"2024-06-15",
        "tags":["ذكاء اصطناعي"],"certificate_id":"1.50"})"));
    // The type keeps its capitals as written, and 1e3 stays text instead of turning into a number.
    EXPECT_EQ(csv.certificates[2], Json::parse(R"({"type":"HONOR","recipient":"Jane \"JD\" Doe",
        "issuer":"Example University","description":"Dean's list","date":"2024-06-15","certificate_id":"1e3"})"));
    EXPECT_EQ(csv.rowNumbers, (QList<qsizetype> { 2, 3, 4 }));
    ASSERT_EQ(csv.skippedRows.size(), 1);
    EXPECT_EQ(csv.skippedRows[0].row, 5); // the description's line break keeps its row one spreadsheet row
    EXPECT_EQ(csv.skippedRows[0].text(), "Missing required field: issuer.");
}

// Written by Python's csv module: CR LF, a byte-order mark, columns in another order, an extra
// column (named as ignored) and line breaks inside quotes (read as LF).
TEST(CsvReader, ReadsAFileWrittenByPythonsCsvModule)
{
    const CertificateCsvContent csv = parse(readFixture("python_crlf_bom.csv"));
    ASSERT_EQ(csv.certificates.size(), 3);
    EXPECT_EQ(csv.certificates[0], Json::parse(R"({"certificate_id":"+0042","type":"participation",
        "recipient":"Zeynep Çelik","issuer":"Ankara Üniversitesi",
        "description":"Workshop on \"CSV, quoting\nand line breaks\"","date":"2024-06-15",
        "tags":["şeker","çiçek"]})"));
    // An empty tags cell leaves no tags key at all, and 0x1F is kept as text.
    EXPECT_EQ(csv.certificates[1], Json::parse(R"({"certificate_id":"0x1F","type":"appreciation",
        "recipient":"فاطمة الزهراء","issuer":"مؤسسة الخير","description":"شكر وتقدير","date":"2024-06-15"})"));
    EXPECT_EQ(csv.certificates[2], Json::parse(R"({"certificate_id":"1e3","type":"completion",
        "recipient":"Ali Öztürk","issuer":"ODTÜ","description":"Python, C++ and Qt","date":"2024-06-15",
        "tags":["ödev"]})"));
    EXPECT_TRUE(csv.skippedRows.isEmpty());
    // A column that matches no field is reported by name, and its cells reach none of the
    // certificates.
    EXPECT_EQ(csv.ignoredColumns, QStringList { "notes" });
    EXPECT_TRUE(csv.byteOrderMark);
}

TEST(CsvReader, KeepsEveryCellAsWrittenTrimmed)
{
    // Numbers in cells stay text: 007 keeps its zeros whether quoted or bare, -0 its sign and 1.50
    // its last digit. Only the blanks around a value are removed.
    const CertificateCsvContent csv = parse(header
        + ",certificate_id,duration,event\r\n"
          "degree,A,B,C,2024-06-15, 007 ,1.50,-0\r\n"
          "degree,A,B,C,2024-06-15,\"007\",1e3,0x10");
    ASSERT_EQ(csv.certificates.size(), 2);
    EXPECT_EQ(csv.certificates[0]["certificate_id"], "007");
    EXPECT_EQ(csv.certificates[0]["duration"], "1.50");
    EXPECT_EQ(csv.certificates[0]["event"], "-0");
    EXPECT_EQ(csv.certificates[1]["certificate_id"], "007");
    EXPECT_EQ(csv.certificates[1]["duration"], "1e3");
    EXPECT_EQ(csv.certificates[1]["event"], "0x10");
}

TEST(CsvReader, ReadsLfOnlyFilesRowByRow)
{
    // The line end after the last row must not count as a third, empty row.
    const CertificateCsvContent csv = parse(header + "\ndegree,A,B,C,2024-06-15\nhonor,D,E,F,2024-06-16\n");
    ASSERT_EQ(csv.certificates.size(), 2);
    EXPECT_EQ(csv.certificates[1]["recipient"], "D");
}

TEST(CsvReader, RefusesDatesTheCalendarDoesNotHaveInsteadOfCarryingThemOver)
{
    // February 2024 has 29 days and April 30, so the first and last rows name days that do not
    // exist. Carried over they would become 1 March and 1 May, which the certificate never said.
    const CertificateCsvContent csv
        = parse(header + "\ndegree,A,B,C,2024-02-30\nhonor,D,E,F,2024-06-16\nhonor,G,H,I,31.04.2024\n");
    ASSERT_EQ(csv.certificates.size(), 1);
    EXPECT_EQ(csv.certificates[0]["date"], "2024-06-16");
    ASSERT_EQ(csv.skippedRows.size(), 2);
    EXPECT_EQ(csv.skippedRows[0].row, 2);
    EXPECT_EQ(csv.skippedRows[0].kind, CsvRowProblem::Kind::NotInCalendar);
    EXPECT_EQ(csv.skippedRows[1].row, 4);
    // The problem keeps the cell's own text, so a message can quote what the file contains.
    EXPECT_EQ(csv.skippedRows[1].value, "31.04.2024");
}

TEST(CsvReader, SkipsBrokenRowsWithTheirNumbersAndReasonsAndKeepsTheRest)
{
    QStringList console;
    // Set before the handler is installed, so that no message of the parse is lost.
    csvConsole = &console;
    const QtMessageHandler previous = qInstallMessageHandler(captureCsvConsole);
    // Turns on debug output for this category, so its messages are not filtered out before they
    // reach the handler.
    QLoggingCategory::setFilterRules(QStringLiteral("vexo.csv.debug=true"));
    // Row 3 is too short, row 4 has a date that cannot be read, row 5 an issuer of blanks only,
    // and row 6 is empty. Rows 2 and 7 are good, and the tags of row 7 hold nothing but a comma
    // and blanks.
    const CertificateCsvContent csv = parse(header
        + ",tags\r\n"
          "degree,A,B,C,2024-06-15,x\r\n"
          "degree,A,B,C\r\n"
          "degree,A,B,C,someday ,\r\n"
          "degree,A,  ,C,2024-06-15,\r\n"
          "\r\n"
          "degree,G,B,C,2024-06-15,\" , \"");
    // Empty rules take the filter back. The handler and the pointer must be reset as well before
    // the local list goes out of scope, or later messages would be written to a dead object.
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);
    csvConsole = nullptr;
    ASSERT_EQ(csv.certificates.size(), 2);
    // A tags cell without any real tag gives no key rather than an empty list.
    EXPECT_EQ(csv.certificates[1], Json::parse(R"({"type":"degree","recipient":"G","issuer":"B",
        "description":"C","date":"2024-06-15"})"));
    // Spreadsheet row numbers: the header is row 1; the blank row is no data and no problem.
    EXPECT_EQ(csv.rowNumbers, (QList<qsizetype> { 2, 7 }));

    QStringList skipped;
    for (const CsvRowProblem &row : csv.skippedRows)
        skipped.append(QStringLiteral("%1: %2").arg(row.row).arg(row.text()));
    // The blank issuer of row 5 counts as missing, and the date of row 4 is quoted without its
    // trailing blank.
    EXPECT_EQ(skipped,
        (QStringList { "3: It has 4 values but the header has 6.", "4: The date \"someday\" is not a date.",
            "5: Missing required field: issuer." }));
    // The log carries the same reasons as the result, one line for each skipped row and none for
    // the empty one.
    EXPECT_EQ(console,
        (QStringList { "Warning: Row 3: It has 4 values but the header has 6. Skipping.",
            "Warning: Row 4: The date \"someday\" is not a date. Skipping.",
            "Warning: Row 5: Missing required field: issuer. Skipping." }));
}

TEST(CsvReader, MatchesHeadersTrimmedInAnyLetterCase)
{
    // Headers are matched to the lower-case field names after trimming, so " Type " and RECIPIENT
    // are accepted. The issuer column appears twice on purpose.
    const CertificateCsvContent csv = parse(" Type ,RECIPIENT,issuer,Description,date,issuer\r\n"
                                            "degree,A,first,C,2024-06-15,second\r\n"
                                            "degree,A,first,C,2024-06-15, ");
    ASSERT_EQ(csv.certificates.size(), 2);
    EXPECT_EQ(csv.certificates[0]["issuer"], "second"); // a later column of the same name wins...
    EXPECT_EQ(csv.certificates[1]["issuer"], "first"); // ...unless its cell is blank
}

TEST(CsvReader, HeaderOnlyGivesNoCertificatesAndNoError)
{
    // A header without rows is a valid, empty file, with or without a byte-order mark and line
    // end; only a file with no header counts as empty.
    EXPECT_TRUE(parse(header).certificates.isEmpty());
    EXPECT_TRUE(parse("\xEF\xBB\xBF" + header + "\r\n").certificates.isEmpty());
}

TEST(CsvReader, RejectsFilesItCannotUse)
{
    EXPECT_EQ(parseError(""), "CSV file is empty");
    // The byte-order mark is not content, so a file holding nothing else is empty too.
    EXPECT_EQ(parseError("\xEF\xBB\xBF"), "CSV file is empty");
    EXPECT_EQ(parseError("kind,recipient,issuer,description,date"), "CSV is missing required field: type");
    // Both issuer and date are missing here, and the error names the issuer.
    EXPECT_EQ(parseError("type,recipient,description\r\n"), "CSV is missing required field: issuer");
    try {
        // The byte C3 opens a two-byte character in UTF-8, but 28 cannot continue it. With the
        // encoding given as UTF-8 this is an error, and no other encoding is tried.
        CSVService().parseCertificateText(
            "type,recipient,issuer,description,date\r\ndegree,\xC3\x28,B,C,2024-06-15",
            { CsvEncoding::Utf8, {}, {} });
        ADD_FAILURE() << "no error";
    } catch (const CsvFileError &error) {
        EXPECT_EQ(error.kind(), CsvFileError::Kind::NotText);
        EXPECT_EQ(error.message(), "CSV file is not valid UTF-8 text");
    }
    // The quote in row 2 never closes, so no row can be told from the next, and the whole file is
    // refused instead of one row.
    EXPECT_EQ(parseError(header + "\r\ndegree,\"A,B,C,2024-06-15\r\n"),
        "CSV has an unclosed quoted value starting on line 2");
}

TEST(CsvReader, ReadsQuotedHeadersAfterAByteOrderMark)
{
    // The mark has to go before the text is split. Otherwise the first quote would not be the
    // first character of its value, and the quotes would stay part of the name.
    const CertificateCsvContent csv = parse(
        "\xEF\xBB\xBF\"type\",\"recipient\",\"issuer\",\"description\",\"date\"\ndegree,A,B,C,2024-06-15");
    EXPECT_EQ(csv.certificates.size(), 1);
}

TEST(CsvReader, UnreadableFileFails)
{
    try {
        CSVService().parseCertificateCSV(QStringLiteral("/nonexistent/file.csv"));
        FAIL() << "no error";
    } catch (const VexoError &error) {
        // Only the start is compared, because the text after the path may differ between systems.
        EXPECT_THAT(
            error.message().toStdString(), ::testing::StartsWith("Cannot read /nonexistent/file.csv"));
    }
}

// The reader takes a file a block of 64 KiB at a time: characters cut by the end of a block read
// whole, and a byte that is no UTF-8 far into the file still decides the encoding (or is refused
// when UTF-8 was given).
TEST(CsvReader, ReadsALargeFileAsItReadsASmallOne)
{
    // Characters of 2, 3, 4, 2 and 3 bytes, 14 in all, so a block can end at different places
    // inside characters of each length.
    const QByteArray characters = "\xC5\x9F\xE2\x82\xAC\xF0\x9D\x84\x9E\xC5\x9F\xE2\x82\xAC"; // ş€𝄞ş€
    const QByteArray row = "degree,";
    // Runs from 65522, where the last character ends exactly at the block's end, to 65536, where
    // the first one begins the next block. The starts between cut the text at each byte in turn.
    for (qsizetype start = 64 * 1024 - characters.size(); start <= 64 * 1024; ++start) {
        SCOPED_TRACE(start);
        // Rows of filler, then one whose description pads the text so that the characters
        // begin at start.
        QByteArray text = header + '\n';
        // Stops with 168 to 200 bytes left before start, since a filler row has 33. That is enough
        // for the padded row's 25 fixed bytes and the 7 of "degree,", so pad cannot become
        // negative.
        while (text.size() < start - 200)
            text += "degree,Filler,Uni,BSc,2024-01-02\n";
        // What is left after the fixed bytes of the padding row and the "degree," that comes
        // before the characters.
        const qsizetype pad
            = start - text.size() - qsizetype(strlen("degree,P,Uni,,2024-01-02\n")) - row.size();
        text += "degree,P,Uni," + QByteArray(pad, 'B') + ",2024-01-02\n" + row + characters
            + ",Uni,BSc,2024-01-02\n";
        // If the padding were miscounted, the characters would miss the block's end and the test
        // would prove nothing, so it stops here.
        ASSERT_EQ(text.indexOf(characters), start);
        const CertificateCsvContent utf8 = parse(text);
        EXPECT_EQ(utf8.encoding, CsvEncoding::Utf8);
        EXPECT_EQ(utf8.certificates.last()["recipient"], characters.toStdString());

        // The same file with one Turkish letter in Windows-1254 at its end, past the first block.
        const QByteArray turkish = QByteArray(text).replace(characters, QByteArray(characters.size(), 'x'))
            + "degree,Ay\xFE"
              "e,Uni,BSc,2024-01-02\n";
        // The characters were replaced by as many x, so the lone FE near the end is the only byte
        // that is not ASCII. It lies beyond the first 64 KiB, so the encoding cannot be settled on
        // the first block.
        const CertificateCsvContent codePage = parse(turkish);
        EXPECT_EQ(codePage.encoding, CsvEncoding::Windows1254);
        EXPECT_EQ(codePage.certificates.last()["recipient"], "Ayşe");
        try {
            // The same bytes with UTF-8 demanded must be refused, however late the offending byte
            // comes.
            CSVService().parseCertificateText(turkish, { CsvEncoding::Utf8, {}, {} });
            ADD_FAILURE() << "no error";
        } catch (const CsvFileError &error) {
            EXPECT_EQ(error.kind(), CsvFileError::Kind::NotText);
        }
    }
}
