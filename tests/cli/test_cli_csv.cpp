/*
 * Runs the vexocert binary as a child process and checks its CSV commands: writing a template,
 * batching rows into a store, listing them and exporting them again. Apart from the template test,
 * the tests make a temporary documents folder, put a CSV file in it or take a fixture, and pass
 * the folder with --documents, so certificates last from one run to the next within a test but not
 * between tests. Checks compare exit codes, stdout and stderr word for word where they can, and
 * look at the stored files themselves. The order of runs inside a test matters, because later
 * batches and exports depend on what earlier ones stored.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A finished run. An exitCode of -1 stands for a crash, which matches no code the tests expect;
// otherwise 0 is success, 1 a failure of the work itself and 2 a wrong command line.
struct CliRun {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

// Starts the binary and blocks for up to two minutes until it ends. An empty tempDir leaves the
// inherited TMPDIR in place, and an empty workingDir lets the child start in the test's own
// folder. Both streams are collected separately, so tests can tell results from messages.
CliRun vexocert(const QStringList &arguments, const QString &tempDir = {}, const QString &workingDir = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("USERPROFILE"));
    if (!tempDir.isEmpty())
        environment.insert(QStringLiteral("TMPDIR"), tempDir);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDir);
    // --quiet comes before the command. Without it a batch also tells on stderr how it read the
    // file, and exact comparisons such as an empty err would fail.
    process.start(QStringLiteral(VEXOCERT_BINARY), QStringList { QStringLiteral("--quiet") } + arguments);
    process.waitForFinished(120000);
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        process.readAllStandardOutput(), process.readAllStandardError() };
}

// An unreadable file gives a marker text and not empty bytes, so a missing file cannot pass for an
// empty one.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Returns void because ASSERT_TRUE needs that. A failed open ends this helper but not the calling
// test. The file is closed when the helper returns, so a child started afterwards sees all the
// bytes.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Reads the ids straight from the store's folder, without going through the program: each content
// is a file named by its id, and chopped(5) cuts off ".json". The list is empty when the folder
// does not exist, which the tests use to show that nothing was stored.
QStringList storedIds(const QString &documents)
{
    QStringList ids;
    for (const QString &name : QDir(documents + QStringLiteral("/pcontent/contents"))
                                   .entryList({ QStringLiteral("*.json") }, QDir::Files, QDir::Name))
        ids.append(name.chopped(5));
    return ids;
}

// The lines of an export after its header, sorted (their order follows creation times).
QStringList sortedLines(const QByteArray &exported)
{
    // Splits at every CRLF, so a line break inside a quoted field would count as a new line too.
    // Sorting makes two exports comparable whatever order their rows came in.
    QStringList lines = QString::fromUtf8(exported).split(QStringLiteral("\r\n"));
    lines.removeFirst();
    lines.sort();
    return lines;
}

// Tests below rely on this file's rows: 2 to 4 can be created, while row 5 has no issuer.
const QString calcFixture = QStringLiteral(VEXO_TEST_DATA_DIR "/../core/fixtures/csv/libreoffice_calc.csv");

} // namespace

TEST(CliCsv, TemplateGoesToTheCurrentFolderOrToOutAndReplacesNothingUnasked)
{
    QTemporaryDir temp;
    QTemporaryDir shared; // the temporary directory, where another user planted a link
    const QString victim = temp.filePath(QStringLiteral("bashrc"));
    writeFile(victim, "alias ls='ls --color'\n");
    // The link bears the template's own file name, so a template written to the temporary
    // directory would go through it and overwrite bashrc. The check on the victim's bytes further
    // down would prove nothing without the link, hence ASSERT.
    ASSERT_TRUE(QFile::link(victim, shared.filePath(QStringLiteral("certificate_template.csv"))));

    const CliRun byDefault = vexocert({ QStringLiteral("template") }, shared.path(), temp.path());
    EXPECT_EQ(byDefault.exitCode, 0) << byDefault.err.toStdString();
    const QString path = temp.filePath(QStringLiteral("certificate_template.csv"));
    // On success stdout holds the full path of the written file and a line end, nothing else, so
    // that a script can use it.
    EXPECT_EQ(byDefault.out, (path + QLatin1Char('\n')).toUtf8());
    EXPECT_TRUE(readFile(path).startsWith("type,recipient,issuer,description,date,tags,"));
    EXPECT_EQ(readFile(victim), "alias ls='ls --color'\n");

    const CliRun again = vexocert({ QStringLiteral("template") }, shared.path(), temp.path());
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.err, "error: certificate_template.csv already exists; give --force to replace it\n");
    const CliRun forced
        = vexocert({ QStringLiteral("template"), QStringLiteral("--force") }, shared.path(), temp.path());
    EXPECT_EQ(forced.exitCode, 0);

    const QString out = temp.filePath(QStringLiteral("mine.csv"));
    EXPECT_EQ(vexocert({ QStringLiteral("template"), QStringLiteral("--out"), out }).out,
        (out + QLatin1Char('\n')).toUtf8());
    EXPECT_EQ(readFile(out), readFile(path));

    // The folder no/such does not exist and is not created for the caller. The message is matched
    // up to where the path begins, since that differs from run to run.
    const CliRun failed
        = vexocert({ QStringLiteral("template"), QStringLiteral("--out"), temp.filePath("no/such/t.csv") });
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.err.startsWith("error: Failed to create template: Exception: Cannot write "))
        << failed.err.toStdString();
}

TEST(CliCsv, BatchSkipsDuplicatesAndExportReadsBackTheSame)
{
    QTemporaryDir documents;
    // The tags given here are added to those a row brings itself; the export further down shows
    // them merged.
    const QStringList batch { QStringLiteral("--documents"), documents.path(), QStringLiteral("batch"),
        calcFixture, QStringLiteral("--tags"), QStringLiteral("imported, 2024") };
    // A row left out for a fault of its own makes the exit code 1, the other rows created.
    const CliRun first = vexocert(batch);
    EXPECT_EQ(first.exitCode, 1) << first.err.toStdString();
    // Row numbers count the header as row 1, so the first certificate is row 2.
    EXPECT_EQ(first.out, "Row 5: Missing required field: issuer.\nSuccessfully created 3 certificate(s)\n");
    EXPECT_EQ(first.err, ""); // no progress off a terminal unless asked for

    // The same batch again: all three good rows are now duplicates. Progress counts to 3 and not
    // 4, as row 5 is already out for its missing issuer.
    const CliRun second = vexocert(batch + QStringList { QStringLiteral("--progress") });
    EXPECT_EQ(second.err, "Processing: 3 of 3\n");
    EXPECT_EQ(second.out,
        "Row 2: Duplicate of an existing certificate.\n"
        "Row 3: Duplicate of an existing certificate.\n"
        "Row 4: Duplicate of an existing certificate.\n"
        "Row 5: Missing required field: issuer.\n"
        "No certificate was created, skipped 3 duplicate(s)\n");

    // With ids and no --out, the export picks its own file name in the VexoCertifier folder under
    // the documents and prints the path, which the following steps read.
    const CliRun exported = vexocert(
        QStringList { QStringLiteral("--documents"), documents.path(), QStringLiteral("export-csv") }
        + storedIds(documents.path()));
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    const QString exportPath = QString::fromUtf8(exported.out.trimmed());
    EXPECT_EQ(QFileInfo(exportPath).path(), documents.filePath(QStringLiteral("VexoCertifier")));
    EXPECT_TRUE(QFileInfo(exportPath).fileName().startsWith(QLatin1String("certificates_export_")));
    const QByteArray text = readFile(exportPath);
    // The text starts with a UTF-8 byte order mark. The \xBF escape ends at the "t" because that
    // is no hex digit; a header beginning with a letter from a to f would need the literal split
    // there.
    EXPECT_TRUE(
        text.startsWith("\xEF\xBB\xBFtype,recipient,issuer,description,date,tags,duration,event,location,"
                        "certificate_id,name,certificate_hash,created,owner,creator,reputation_points,"
                        "registered\r\n"));
    // One row's own tag and those from --tags share a field, with 2024 once and no blanks after
    // the commas. The commas are why the field is quoted.
    EXPECT_TRUE(text.contains("\"mühendislik,2024,imported\""));
    // Leading zeros survive: the value is handled as text, not as the number 7.
    EXPECT_TRUE(text.contains(",007,"));

    // Batched into the same store, the export creates nothing new.
    const CliRun same
        = vexocert({ QStringLiteral("--documents"), documents.path(), QStringLiteral("batch"), exportPath });
    EXPECT_EQ(same.exitCode, 0) << same.err.toStdString();
    EXPECT_TRUE(same.out.endsWith("No certificate was created, skipped 3 duplicate(s)\n"))
        << same.out.toStdString();

    // Batched into another store and exported again, it gives the same certificates and hashes
    // (only the store's own columns, such as the moment of creation, differ).
    QTemporaryDir other;
    const QString copy = other.filePath(QStringLiteral("export.csv"));
    QFile::copy(exportPath, copy);
    const CliRun again
        = vexocert({ QStringLiteral("--documents"), other.path(), QStringLiteral("batch"), copy });
    // No --tags here. The tags travel in the export's own column, which the equal hashes depend
    // on.
    EXPECT_EQ(again.out, "Successfully created 3 certificate(s)\n");
    const QString reexportPath = other.filePath(QStringLiteral("again.csv"));
    vexocert({ QStringLiteral("--documents"), other.path(), QStringLiteral("export-csv"),
        QStringLiteral("--all"), QStringLiteral("--out"), reexportPath });
    // Cuts the creation time out of each line, for example ",2024-06-15T10:20:30.123,". The
    // certificate's own date stays because no "T" follows it. Lines are sorted before the cut, but
    // the time comes after the hash column, so it decides the order only between rows equal up to
    // there.
    const auto withoutCreated = [](const QByteArray &exported) {
        QStringList lines = sortedLines(exported);
        for (QString &line : lines)
            line.remove(QRegularExpression(QStringLiteral(",\\d{4}-\\d\\d-\\d\\dT[\\d:.]+,")));
        return lines;
    };
    EXPECT_EQ(withoutCreated(readFile(reexportPath)), withoutCreated(text));
}

TEST(CliCsv, RefusedRowsAreListedAndTheRestCreated)
{
    QTemporaryDir documents;
    // The upper-case extension is deliberate: it must be accepted like .csv.
    const QString csv = documents.filePath(QStringLiteral("rows.CSV"));
    // Semicolons must be detected as the separator, and "Recipient" must match despite its
    // capital. Ann and Ed are created, rows 3 to 5 are reported with their reasons, and the last
    // row, holding nothing but separators, is passed over without a word.
    writeFile(csv,
        "type;Recipient;issuer;description;date\n"
        "degree;Ann;U;Course;15/06/2024\n"
        "diploma;Bob;U;Course;2024-06-15\n"
        "honor;Cy;U;Course;2024-02-30\n"
        "honor;Di;U;Course;06/15/24\n"
        "honor;Ed;U;Course;01/07/2024\n"
        ";;;;\n");
    const QStringList arguments { QStringLiteral("--documents"), documents.path(), QStringLiteral("batch"),
        csv };
    const CliRun run = vexocert(arguments);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out,
        "Row 3: Invalid certificate type: diploma. "
        "Allowed types: degree, attendance, appreciation, participation, completion, honor\n"
        "Row 4: The date \"2024-02-30\" is not a day of the calendar.\n"
        "Row 5: The date \"06/15/24\" has a two-digit year; write the year with four digits.\n"
        "Successfully created 2 certificate(s), refused 1 row(s)\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(storedIds(documents.path()).size(), 2);
    // 01/07/2024 was read day-first, as 15/06/2024 settled the column.
    const CliRun listed
        = vexocert({ QStringLiteral("--documents"), documents.path(), QStringLiteral("list") });
    EXPECT_TRUE(listed.out.contains("Ed - 2024-07-01")) << listed.out.toStdString();

    // Without --quiet, how the file was read comes first on stderr.
    QProcess process;
    // Started directly because vexocert() would add --quiet. Ann and Ed are duplicates by now, but
    // only stderr matters here.
    process.start(QStringLiteral(VEXOCERT_BINARY), arguments);
    process.waitForFinished(60000);
    EXPECT_EQ(process.readAllStandardError(),
        "Read as UTF-8, separated by ';', dates day-first as the rows show\n");
}

TEST(CliCsv, ADateColumnNothingSettlesNeedsTheOrderGiven)
{
    QTemporaryDir documents;
    const QString csv = documents.filePath(QStringLiteral("rows.csv"));
    // The single date 01/07/2024 reads as 1 July or 7 January, and no other row has a part above
    // 12 to decide it.
    writeFile(csv, "type,recipient,issuer,description,date\ndegree,Ann,U,Course,01/07/2024\n");
    const QStringList arguments { QStringLiteral("--documents"), documents.path(), QStringLiteral("batch"),
        csv };
    const CliRun asking = vexocert(arguments);
    EXPECT_EQ(asking.exitCode, 1);
    EXPECT_EQ(asking.err,
        "error: The dates of the file can be read day-first or month-first; "
        "give --date-order day-first or --date-order month-first\n");
    // The question comes before anything is stored. So the next run creates Ann afresh and does
    // not meet a duplicate.
    EXPECT_TRUE(storedIds(documents.path()).isEmpty());

    const CliRun monthFirst
        = vexocert(arguments + QStringList { QStringLiteral("--date-order"), QStringLiteral("month-first") });
    EXPECT_EQ(monthFirst.exitCode, 0) << monthFirst.err.toStdString();
    const CliRun listed
        = vexocert({ QStringLiteral("--documents"), documents.path(), QStringLiteral("list") });
    EXPECT_TRUE(listed.out.contains("Ann - 2024-01-07")) << listed.out.toStdString();
}

TEST(CliCsv, ListAndExportSelectByTypeIssuerDatesTagsAndSearch)
{
    QTemporaryDir documents;
    const QString csv = documents.filePath(QStringLiteral("rows.csv"));
    // The Turkish letters İ, ı and ş are there for the issuer and search filters, which must find
    // them from plain Latin letters.
    writeFile(csv,
        "type,recipient,issuer,description,date,tags\n"
        "degree,Ayşe,İstanbul Teknik Üniversitesi,Course,2024-06-15,a\n"
        "honor,Işık,Ankara Üniversitesi,Course,2024-07-01,\"a,b\"\n"
        "honor,Can,Ankara Üniversitesi,Course,2025-01-05,b\n");
    const QString docs = documents.path();
    ASSERT_EQ(vexocert({ "--documents", docs, "batch", csv }).exitCode, 0);
    // Gives the names that list prints for some options. A line has tab-separated fields, the
    // third being "Ed - 2024-07-01" for instance; the part before the first " - " is kept. Sorting
    // by name makes the order predictable.
    const auto listed = [&docs](const QStringList &options) {
        QStringList names;
        for (const QString &line : QString::fromUtf8(
                 vexocert(QStringList { "--documents", docs, "list", "--sort", "name" } + options).out)
                                       .split('\n', Qt::SkipEmptyParts))
            names.append(line.section('\t', 2).section(QStringLiteral(" - "), 0, 0));
        return names;
    };
    EXPECT_EQ(listed({ "--type", "HONOR" }), (QStringList { "Can", "Işık" }));
    EXPECT_EQ(listed({ "--issuer", "istanbul" }), QStringList { "Ayşe" });
    // Işık's date is exactly the --from day, so that bound is inclusive.
    EXPECT_EQ(listed({ "--from", "2024-07-01", "--to", "2024-12-31" }), QStringList { "Işık" });
    // Repeated --tag options must all match: Ayşe has just a and Can just b, which leaves Işık.
    EXPECT_EQ(listed({ "--tag", "a", "--tag", "b" }), QStringList { "Işık" });
    EXPECT_EQ(listed({ "--search", "ISIK" }), QStringList { "Işık" });
    EXPECT_EQ(listed({ "--search", "ayse" }), QStringList { "Ayşe" });

    const QString out = documents.filePath(QStringLiteral("honor.csv"));
    const CliRun exported
        = vexocert({ "--documents", docs, "export-csv", "--type", "honor", "--tag", "b", "-o", out });
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    // Işık and Can. The count is 2 because no line end follows the last row; one there would add
    // an empty third entry.
    EXPECT_EQ(sortedLines(readFile(out)).size(), 2);
    // Naming ids together with --all is a contradiction in the call, hence 2 and not 1.
    const CliRun mixed = vexocert({ "--documents", docs, "export-csv", "--all", storedIds(docs).first() });
    EXPECT_EQ(mixed.exitCode, 2);
    // A degree exists and so does a 2025 row, but no row is both: filters narrow each other, and
    // an empty selection is an error.
    const CliRun none
        = vexocert({ "--documents", docs, "export-csv", "--type", "degree", "--from", "2025-01-01" });
    EXPECT_EQ(none.err, "error: Export to CSV: Exception: No certificates found for export\n");
}

TEST(CliCsv, ReportsWhatItCannotUse)
{
    QTemporaryDir documents;
    const QString headerOnly = documents.filePath(QStringLiteral("empty.csv"));
    writeFile(headerOnly, "type,recipient,issuer,description,date\r\ndegree,Ann\r\n");
    const QString text = documents.filePath(QStringLiteral("rows.txt"));
    // The content is a proper header, so it is the .txt name that gets the file refused.
    writeFile(text, "type,recipient,issuer,description,date\r\n");
    const QString docs = documents.path();

    // out is compared whole, err just as a prefix, which lets a case stop before a path or usage
    // text that varies.
    struct Case {
        QStringList arguments;
        int exitCode;
        QByteArray out;
        QByteArray err;
    } cases[] = {
        { { "batch", headerOnly }, 1, "Row 2: It has 2 values but the header has 5.\n",
            "error: No valid certificate data found in the CSV file\n" },
        { { "batch", text }, 1, "",
            "error: Failed to process CSV file: Exception: Selected file is not a CSV file\n" },
        { { "batch", docs + "/missing.csv" }, 1, "",
            "error: Failed to process CSV file: Exception: Cannot read " },
        { { "export-csv", "0b5bcaa4-3c8e-4a3e-9d0b-6f1f2d1c9a11" }, 1, "",
            "error: Export to CSV: Exception: No certificates found for export\n" },
        { { "export-csv" }, 1, "", "error: Export to CSV: Exception: No certificates selected for export\n" },
        { { "batch" }, 2, "", "error: expected one FILE.csv" },
    };
    for (const Case &c : cases) {
        const CliRun run = vexocert(QStringList { QStringLiteral("--documents"), docs } + c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.out, c.out);
        EXPECT_TRUE(run.err.startsWith(c.err)) << run.err.toStdString();
    }
}
