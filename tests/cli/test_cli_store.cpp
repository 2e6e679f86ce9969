#include "utils/json.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using vexo::Json;

namespace {

struct Outcome {
    int exitCode;
    QString out;
    QString err;
};

// vexocert with a store of its own.
class CliStore {
public:
    Outcome run(const QStringList &arguments, bool verbose = false) const
    {
        QProcess process;
        QStringList all { QStringLiteral("--documents"), documents() };
        if (verbose)
            all << QStringLiteral("--verbose");
        process.start(QStringLiteral(VEXOCERT_BINARY), all + arguments);
        process.closeWriteChannel();
        process.waitForFinished(60000);
        return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError()) };
    }

    // A subdirectory of the temporary directory: input files made by write() lie beside the store
    // and never inside it.
    QString documents() const { return m_dir.path() + QStringLiteral("/docs"); }
    QString root() const { return documents() + QStringLiteral("/pcontent"); }

    // Writing the same name again replaces the earlier bytes. The file is closed when this
    // returns, so the data is on disk before a child process reads it.
    QString write(const QString &name, const QByteArray &bytes) const
    {
        const QString path = m_dir.path() + '/' + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    // Creates a content and gives its printed reply.
    Json create(const QStringList &options = {}) const
    {
        const QString data = write(QStringLiteral("data.json"),
            R"({"type":"Degree","recipient":" Jane Doe",)"
            R"("issuer":"Example University",)"
            R"("description":"BSc Physics","date":"15.06.2024"})");
        const Outcome outcome
            = run(QStringList { QStringLiteral("create"), QStringLiteral("--data"), data } + options);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
        return Json::parse(outcome.out.toStdString());
    }

private:
    QTemporaryDir m_dir;
};

QString idOf(const Json &reply)
{
    return QString::fromStdString(reply["id"].get<std::string>());
}

TEST(CliStore, CreateListShowVerifyDelete)
{
    CliStore cli;
    const Json created = cli.create();
    ASSERT_EQ(created.size(), 2U);
    const QString id = idOf(created);
    const QString hash = QString::fromStdString(created["contentHash"].get<std::string>());
    EXPECT_EQ(hash.size(), 64);

    EXPECT_EQ(cli.run({ "list" }).out, id + '\t' + hash + "\tJane Doe - 2024-06-15\n");

    const Json list = Json::parse(cli.run({ "list", "--json" }).out.toStdString());
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(list[0]["description"], "BSc Physics");
    EXPECT_EQ(list[0]["standardName"], "Z5-CERT-HASH");
    EXPECT_EQ(list[0]["standardData"]["type"], "degree");

    const Json shown = Json::parse(cli.run({ "show", id }).out.toStdString());
    EXPECT_EQ(shown, list[0]);

    const Outcome verified = cli.run({ "verify", id }, true);
    EXPECT_EQ(verified.exitCode, 0);
    EXPECT_EQ(verified.out, "verified\n");
    EXPECT_TRUE(verified.err.contains("Content verification successful"));

    EXPECT_EQ(cli.run({ "delete", id }).exitCode, 0);
    EXPECT_EQ(cli.run({ "list" }).out, "");
    EXPECT_TRUE(QFileInfo::exists(cli.root() + "/backup/" + id));
}

// A name from an imported archive can hold line breaks, tabs and terminal escapes: they show as
// text, so they can neither forge rows of the list nor repaint the terminal; JSON stays JSON.
TEST(CliStore, ControlCharactersFromOutsideAreShownEscaped)
{
    CliStore cli;
    const QString name
        = QStringLiteral("Jane\n00000000-0000-4000-8000-000000000000\tforged\t\x1b[32mOK\x1b[0m\r\x7f\u0085");
    const Json created = cli.create({ QStringLiteral("--name"), name });
    const QString id = idOf(created);
    const QString hash = QString::fromStdString(created["contentHash"].get<std::string>());

    const Outcome listed = cli.run({ "list" }, true);
    EXPECT_EQ(listed.out,
        id + '\t' + hash
            + "\tJane\\n00000000-0000-4000-8000-000000000000\\tforged\\t\\x1b[32mOK\\x1b[0m\\r\\x7f\\x85\n");
    EXPECT_TRUE(listed.err.contains("Loaded content: Jane\n00000000-0000-4000-8000-000000000000\\tforged"));
    EXPECT_FALSE(listed.err.contains(QChar(0x1b)));
    const Json list = Json::parse(cli.run({ "list", "--json" }).out.toStdString());
    EXPECT_EQ(QString::fromStdString(list[0]["name"].get<std::string>()), name);
}

TEST(CliStore, CreateTakesNameDescriptionAndFiles)
{
    CliStore cli;
    const QString scan = cli.write("scan.pdf", "scanned certificate");
    const QString photo = cli.write("photo.jpg", "photo");
    const QString id = idOf(
        cli.create({ "--name", "Diploma", "--description", "Framed", "--file", scan, "--file", photo }));

    const Json shown = Json::parse(cli.run({ "show", id }).out.toStdString());
    EXPECT_EQ(shown["name"], "Diploma");
    EXPECT_EQ(shown["description"], "Framed");
    ASSERT_EQ(shown["parts"].size(), 2U);
    EXPECT_EQ(shown["parts"][0]["size"], 19);
    QFile stored(cli.root() + "/files/" + id + '/'
        + QString::fromStdString(shown["parts"][1]["id"].get<std::string>()));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), "photo");
}

// The date goes in as ISO, read without guessing: a two-digit year never becomes year 00xx.
TEST(CliStore, CreateReadsTheDateInOneDeclaredOrder)
{
    const CliStore store;
    struct Case {
        const char *date;
        QStringList options;
        int exitCode;
        QString name; // the stored name, "{recipient} - {date}"; or the start of the error
    };
    const Case cases[] = {
        { "15/06/2024", {}, 0, "Ann - 2024-06-15" },
        { "06/07/2025", { "--date-order", "day-first" }, 0, "Ann - 2025-07-06" },
        { "06/07/2025", { "--date-order", "month-first" }, 0, "Ann - 2025-06-07" },
        { "06/07/2025", {}, 1, "error: The date \"06/07/2025\" can be read day-first or month-first" },
        { "6/15/24", {}, 1,
            "error: The date \"6/15/24\" has a two-digit year; write the year with four digits" },
        { "2024-02-30", {}, 1, "error: The date \"2024-02-30\" is not a day of the calendar" },
    };
    for (const Case &c : cases) {
        const QString data = store.write(QStringLiteral("date.json"),
            QByteArray(R"({"type":"degree","recipient":"Ann","issuer":"U",)"
                       R"("description":"Course","date":")")
                + c.date + "\"}");
        const Outcome outcome
            = store.run(QStringList { QStringLiteral("create"), QStringLiteral("--data"), data } + c.options);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.date;
        if (c.exitCode == 0) {
            const Json reply = Json::parse(outcome.out.toStdString());
            const Outcome shown = store.run(
                { QStringLiteral("show"), QString::fromStdString(reply["id"].get<std::string>()) });
            EXPECT_TRUE(shown.out.contains(QStringLiteral("\"name\":\"%1\"").arg(c.name)))
                << shown.out.toStdString();
        } else {
            EXPECT_TRUE(outcome.err.startsWith(c.name)) << outcome.err.toStdString();
        }
    }
}

TEST(CliStore, ListSortsAndSearchesAsTheWindowDoes)
{
    CliStore cli;
    struct Row {
        const char *name, *recipient, *date, *certificateId;
    };
    // Created in this order, so "created" (newest first) lists them backwards.
    const Row rows[] = { { "Zeynep", "Şahin Kaya", "2023-01-05", "AU-2023-7" },
        { "Çelik", "Ali Veli", "2024-06-15", "" }, { "Cem", "Zehra Ak", "2022-09-30", "AU-2024-9" } };
    for (const Row &row : rows) {
        Json data = { { "type", "degree" }, { "recipient", row.recipient },
            { "issuer", "Ankara Üniversitesi" }, { "description", "Diploma" }, { "date", row.date } };
        if (*row.certificateId)
            data["certificate_id"] = row.certificateId;
        const QString file = cli.write("row.json", QByteArray::fromStdString(data.dump()));
        ASSERT_EQ(cli.run({ "create", "--data", file, "--name", QString::fromUtf8(row.name) }).exitCode, 0);
    }
    const auto names = [&cli](const QStringList &options) {
        QStringList listed;
        for (const QString &line :
            cli.run(QStringList { "list" } + options).out.split('\n', Qt::SkipEmptyParts))
            listed.append(line.section('\t', 2));
        return listed.join(',');
    };
    qputenv("LC_ALL", "tr_TR.UTF-8");
    EXPECT_EQ(names({ "--sort", "name" }), "Cem,Çelik,Zeynep");
    EXPECT_EQ(names({ "--sort", "name", "--reverse" }), "Zeynep,Çelik,Cem");
    EXPECT_EQ(names({ "--sort", "recipient" }), "Çelik,Zeynep,Cem"); // Ali, Şahin, Zehra
    EXPECT_EQ(names({ "--sort", "date" }), "Cem,Zeynep,Çelik");
    EXPECT_EQ(names({ "--sort", "certificate-id" }), "Çelik,Zeynep,Cem"); // none, AU-2023-7, AU-2024-9
    EXPECT_EQ(names({ "--sort", "created" }), "Cem,Çelik,Zeynep");
    EXPECT_EQ(names({ "--reverse" }), "Zeynep,Çelik,Cem");
    qunsetenv("LC_ALL");

    EXPECT_EQ(names({ "--search", "ANKARA" }).count(','), 2);
    EXPECT_EQ(names({ "--search", "au-2024", "--sort", "name" }), "Cem");
    EXPECT_EQ(names({ "--search", "şahin" }), "Zeynep");
    EXPECT_EQ(names({ "--search", "nobody" }), "");

    const Outcome wrong = cli.run({ "list", "--sort", "issuer" });
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_TRUE(wrong.err.contains("created, name, date, recipient")) << wrong.err.toStdString();
}

TEST(CliStore, VerifyRunsTheLoadThatRepairsFirst)
{
    CliStore cli;
    const QString scan = cli.write("scan.pdf", "scanned certificate");
    const QString id = idOf(cli.create({ "--file", scan }));
    const Json shown = Json::parse(cli.run({ "show", id }).out.toStdString());
    const QString stored = cli.root() + "/files/" + id + '/'
        + QString::fromStdString(shown["parts"][0]["id"].get<std::string>());
    QFile::remove(stored);
    QFile::copy(cli.write("tampered", "tampered"), stored);

    const Outcome outcome = cli.run({ "verify", id }, true);
    EXPECT_EQ(outcome.out, "verified\n");
    EXPECT_TRUE(outcome.err.contains("Recovered file from backup: "));
    QFile repaired(stored);
    ASSERT_TRUE(repaired.open(QIODevice::ReadOnly));
    EXPECT_EQ(repaired.readAll(), "scanned certificate");
}

TEST(CliStore, VerifyFailsWhenTheRecordedHashWasChanged)
{
    CliStore cli;
    const QString id = idOf(cli.create());
    const QString metadata = cli.root() + "/contents/" + id + ".json";
    QFile file(metadata);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    Json record = Json::parse(file.readAll().toStdString());
    file.close();
    const QString original = QString::fromStdString(record["contentHash"].get<std::string>());
    record["contentHash"] = std::string(64, '0');
    QFile::remove(metadata);
    QFile::copy(cli.write("record.json", QByteArray::fromStdString(vexo::toCompactJson(record))), metadata);

    const Outcome outcome = cli.run({ "verify", id });
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.out, "failed\n");
    EXPECT_EQ(outcome.err,
        "error: The certificate data no longer matches its hash: recorded hash " + QString(64, '0')
            + ", computed hash " + original + '\n');
}

TEST(CliStore, TraceOnlyWhenAskedAndARepeatedHashIsNamed)
{
    CliStore cli;
    const QString data = cli.write(QStringLiteral("data.json"),
        R"({"type":"degree","recipient":"Jane",)"
        R"("issuer":"U","description":"D","date":"2024-06-15"})");
    const Outcome first = cli.run({ "create", "--data", data });
    EXPECT_EQ(first.err, "");
    const QString firstId = idOf(Json::parse(first.out.toStdString()));

    // Every run stores one more certificate with the same hash; the warning may name any of them.
    QStringList stored { firstId };
    const struct {
        QStringList options;
        bool verbose;
        bool traced;
    } cases[] = { { {}, false, false }, { { "--quiet" }, false, false }, { {}, true, true } };
    for (const auto &testCase : cases) {
        const Outcome again
            = cli.run(testCase.options + QStringList { "create", "--data", data }, testCase.verbose);
        ASSERT_EQ(again.exitCode, 0);
        const Json reply = Json::parse(again.out.toStdString());
        const QString duplicateOf = QString::fromStdString(reply.value("duplicateOf", std::string()));
        EXPECT_TRUE(stored.contains(duplicateOf)) << duplicateOf.toStdString();
        EXPECT_FALSE(stored.contains(idOf(reply)));
        stored.append(idOf(reply));
        const QString warning
            = "warning: a certificate with this hash is already stored: " + duplicateOf + '\n';
        EXPECT_TRUE(again.err.endsWith(warning)) << again.err.toStdString();
        EXPECT_EQ(again.err.contains("Computed certificate hash: "), testCase.traced)
            << again.err.toStdString();
        if (!testCase.traced)
            EXPECT_EQ(again.err, warning);
    }
}

TEST(CliStore, ErrorsAreClear)
{
    CliStore cli;
    const QString unknown = "0b0f4d1e-6a57-4b2a-9c59-3f1e2d4c5b6a";
    const QString invalid = cli.write("invalid.json", R"({"type":"degree","recipient":"Jane"})");
    const QString notObject = cli.write("list.json", "[1]");
    const QString deep
        = cli.write("deep.json", R"({"tags":)" + QByteArray(100000, '[') + QByteArray(100000, ']') + "}");
    const struct {
        QStringList arguments;
        int exitCode;
        QString error;
    } cases[] = {
        { { "show", unknown }, 1, "error: No content with id " + unknown },
        { { "verify", unknown }, 1, "error: No content with id " + unknown },
        { { "delete", unknown }, 1, "error: No content with id " + unknown },
        { { "show" }, 2, "error: expected one content ID" },
        { { "create" }, 2, "error: --data FILE is required" },
        { { "create", "--data", invalid }, 1, "error: Missing or empty required field: issuer" },
        { { "create", "--data", notObject }, 1, "error: " + notObject + " does not hold a JSON object" },
        { { "create", "--data", deep }, 1, "error: " + deep + ": JSON is nested more than 64 levels deep\n" },
        { { "create", "--data", invalid + ".missing" }, 1, "error: Cannot read " + invalid + ".missing" },
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.arguments.join(' ').toStdString());
        const Outcome outcome = cli.run(testCase.arguments);
        EXPECT_EQ(outcome.exitCode, testCase.exitCode);
        EXPECT_TRUE(outcome.err.startsWith(testCase.error)) << outcome.err.toStdString();
        EXPECT_EQ(outcome.out, "");
    }
    EXPECT_TRUE(QDir(cli.root() + "/contents").isEmpty());
}

} // namespace

TEST(CliHelp, NamesTheToolAndItsVersion)
{
    const struct {
        QStringList arguments;
        QString pattern;
    } cases[] = {
        { { "--version" }, "^vexocert \\d+\\.\\d+\\.\\d+\n$" },
        { { "--help" }, "^Usage: vexocert \\[" },
        { { "create", "--help" }, "^Usage: vexocert create \\[options\\]" },
        { { "export", "-h" }, "^Usage: vexocert export \\[options\\]" },
    };
    for (const auto &testCase : cases) {
        const Outcome outcome = CliStore().run(testCase.arguments);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_TRUE(QRegularExpression(testCase.pattern).match(outcome.out).hasMatch())
            << outcome.out.toStdString();
        EXPECT_FALSE(outcome.out.contains(QStringLiteral(VEXOCERT_BINARY))) << outcome.out.toStdString();
    }
}

TEST(CliHelp, SummariesStartInOneColumnAfterTheLongestName)
{
    const Outcome help = CliStore().run({ "--help" });
    ASSERT_EQ(help.exitCode, 0);
    const QString commands
        = help.out.section(QStringLiteral("Commands:\n"), 1).section(QStringLiteral("\n\n"), 0, 0);
    const QStringList lines = commands.split('\n');
    ASSERT_GE(lines.size(), 10);
    const QRegularExpression line(QStringLiteral("^  (\\S+)( {2,})\\S"));
    qsizetype column = -1;
    for (const QString &text : lines) {
        const QRegularExpressionMatch match = line.match(text);
        ASSERT_TRUE(match.hasMatch()) << text.toStdString();
        if (column < 0)
            column = match.capturedEnd(2);
        EXPECT_EQ(match.capturedEnd(2), column) << text.toStdString();
    }
}

// The commands beyond the store's own load their module from the folder beside the program's
// real file: a link to the program elsewhere finds them, a copy without its modules says what is
// missing and still runs the store's commands.
TEST(CliModules, FoundBesideTheProgramAndNamedWhenMissing)
{
    QTemporaryDir dir;
    const QString linked = dir.filePath(QStringLiteral("linked"));
    const QString copied = dir.filePath(QStringLiteral("copied"));
    ASSERT_TRUE(QFile::link(QStringLiteral(VEXOCERT_BINARY), linked));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VEXOCERT_BINARY), copied));
    const QString hash(64, QLatin1Char('0'));
    const auto run = [&](const QString &program, const QStringList &arguments) {
        QProcess process;
        process.setProcessEnvironment([&] {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
            return environment;
        }());
        process.start(program,
            QStringList { QStringLiteral("--documents"), dir.filePath(QStringLiteral("docs")) } + arguments);
        process.waitForFinished(60000);
        return Outcome { process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError()) };
    };
    const QStringList qr { QStringLiteral("qr"), QStringLiteral("--out"),
        dir.filePath(QStringLiteral("a.png")), hash };
    const QStringList trust { QStringLiteral("trust"), QStringLiteral("list") };

    for (const QStringList &arguments : { qr, trust }) {
        const Outcome outcome = run(linked, arguments);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    }
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("a.png"))));

    for (const auto &[arguments, module] : { std::pair { qr, QStringLiteral("vexocert-documents.so") },
             std::pair { trust, QStringLiteral("vexocert-settings.so") } }) {
        const Outcome outcome = run(copied, arguments);
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_TRUE(outcome.err.startsWith(QStringLiteral("error: Cannot load the command module: ")))
            << outcome.err.toStdString();
        EXPECT_TRUE(outcome.err.contains(module)) << outcome.err.toStdString();
    }
    EXPECT_EQ(run(copied, { QStringLiteral("list") }).exitCode, 0);
}
