/*
 * Runs the vexocert binary for its hash and date commands and compares what it prints with fixed
 * answers. Input reaches the child as an argument, a file or stdin, and one shared example with
 * its known hash ties the single and the line-by-line modes together. Single calls report bad
 * input through exit code and stderr, while --jsonl calls answer bad lines on stdout and still
 * exit with 0. One test keeps a conversation open with the process to show that answers are not
 * held back.
 */
#include "utils/json.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using vexo::Json;

namespace {

struct Outcome {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

// Feeds input to the child and then closes its stdin. Without the close, a hash command reading
// stdin would wait for more until the timeout. Empty input still gives the child an immediate end
// of file. Exactly one of --verbose and --quiet is passed.
Outcome vexocert(const QStringList &arguments, const QByteArray &input = {}, bool verbose = false)
{
    QProcess process;
    process.start(QStringLiteral(VEXOCERT_BINARY),
        (verbose ? QStringList { QStringLiteral("--verbose") } : QStringList { QStringLiteral("--quiet") })
            + arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        process.readAllStandardOutput(), process.readAllStandardError() };
}

// Deliberately untidy: stray blanks, a capital in the type, a month-first date, an empty location
// and an empty tag between commas. The hash therefore comes out right only if the data is put in
// canonical form first.
const QByteArray example = R"({"name":"Jane Doe Diploma","description":"Bachelor of Science in Physics",)"
                           R"("type":" Degree","recipient":"Jane Doe ","issuer":"Example University",)"
                           R"("date":"06/15/2024","event":"Spring Graduation","location":"",)"
                           R"("certificate_id":" CERT-0042 ","tags":"physics, , 2024"})";
// Includes the line end, so it can be compared directly with stdout; the --jsonl test trims it.
const QByteArray exampleHash = "f59df016fb7a9b04aed6791d36c4915531941c807606f0bb5072826fabae45c3\n";

TEST(CliHash, HashesAFileOrStdin)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(example);
    file.close();

    EXPECT_EQ(vexocert({ QStringLiteral("hash"), path }).out, exampleHash);
    EXPECT_EQ(vexocert({ QStringLiteral("hash"), QStringLiteral("-") }, example).out, exampleHash);
    EXPECT_EQ(vexocert({ QStringLiteral("hash") }, example).out, exampleHash);
    // Pins the canonical text by its length and its start, where type is already lower-case and
    // the recipient has lost its trailing blank.
    const Outcome canonical = vexocert({ QStringLiteral("hash"), QStringLiteral("--canonical"), path });
    EXPECT_EQ(canonical.exitCode, 0);
    EXPECT_EQ(canonical.out.size(), 195); // 194 bytes and the line end
    EXPECT_TRUE(canonical.out.startsWith(R"({"type":"degree","recipient":"Jane Doe",)"));

    // With --verbose the trace goes to stderr; stdout keeps only the result.
    const Outcome traced = vexocert({ QStringLiteral("hash"), path }, {}, true);
    EXPECT_EQ(traced.out, exampleHash);
    EXPECT_TRUE(traced.err.contains("Canonical JSON: {\"type\":\"degree\""));
}

TEST(CliHash, FailsClearlyOnBadInput)
{
    // error is a prefix: the parser's own wording after "Malformed JSON: " is left open. The last
    // case nests 100000 arrays and must end in an ordinary error message, not a crash.
    struct Case {
        QByteArray input;
        QByteArray error;
    } cases[] = {
        { R"({"type":"diploma"})",
            "error: Invalid certificate type: diploma. Allowed types: degree, attendance, "
            "appreciation, participation, completion, honor\n" },
        { R"({"type":"degree",)", "error: Malformed JSON: " },
        { "", "error: Malformed JSON: " },
        { R"(["degree"])", "error: Certificate data must be a JSON object, not array\n" },
        { QByteArray(100000, '[') + QByteArray(100000, ']'),
            "error: JSON is nested more than 64 levels deep\n" },
    };
    for (const Case &c : cases) {
        const Outcome run = vexocert({ QStringLiteral("hash") }, c.input);
        EXPECT_EQ(run.exitCode, 1) << c.input.left(40).toStdString();
        EXPECT_TRUE(run.err.startsWith(c.error)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_EQ(vexocert({ QStringLiteral("hash"), QStringLiteral("/nonexistent/data.json") }).exitCode, 1);
    // Two files are a usage error with code 2, whereas the unreadable file above is a failure with
    // code 1.
    EXPECT_EQ(vexocert({ QStringLiteral("hash"), QStringLiteral("a"), QStringLiteral("b") }).exitCode, 2);
}

TEST(CliHash, JsonLinesAnswerEveryLineInOrder)
{
    // The deep nesting sits in a member of an otherwise valid object and holds no line break, so
    // it counts as one line.
    const QByteArray deep
        = R"({"type":"degree","x":)" + QByteArray(200000, '[') + QByteArray(200000, ']') + "}";
    // Answers are checked by index: 0 and 8 the example, 1 a bad date, 2 no JSON, 3 an empty line,
    // 4 a number, 5 a lone surrogate, 6 a byte that is not UTF-8, 7 the deep nesting. Adding a
    // line shifts the indexes below.
    const QByteArray input = example + "\n"
        + R"({"type":"honor","recipient":"A","issuer":"B","description":"C","date":"nope"})" + "\n"
        + "not json\n" + "\n" + "42\n" + R"({"recipient":"\ud800"})" + "\n" + "{\"type\":\"a\xff\"}\n" + deep
        + "\n" + example; // no line end after the last line
    const Outcome run = vexocert({ QStringLiteral("hash"), QStringLiteral("--jsonl") }, input);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<QByteArray> lines = run.out.split('\n');
    ASSERT_EQ(lines.size(), 10); // nine answers and the final line end
    EXPECT_TRUE(lines.last().isEmpty());

    const auto answer = [&lines](int i) { return Json::parse(lines[i].toStdString()); };
    for (const int i : { 0, 8 }) {
        EXPECT_EQ(answer(i)["hash"], exampleHash.trimmed().toStdString());
        EXPECT_EQ(answer(i)["canonical"].get<std::string>().size(), 194U);
        // Position 1 is right after the opening brace. It is checked on the raw text, since
        // parsing would lose the order of the members.
        EXPECT_EQ(lines[i].indexOf("\"hash\""), 1);
    }
    EXPECT_EQ(answer(1),
        Json::parse(R"({"error":"Could not parse date: \"nope\". Please use a valid date format."})"));
    // The empty line, index 3, is answered as well. Skipping it would break the match between the
    // numbers of input and answer lines.
    for (const int i : { 2, 3, 5, 6 })
        EXPECT_TRUE(answer(i)["error"].get<std::string>().starts_with("Malformed JSON: "))
            << lines[i].toStdString();
    EXPECT_EQ(answer(4)["error"], "Certificate data must be a JSON object, not number");
    EXPECT_EQ(answer(7)["error"], "JSON is nested more than 64 levels deep");
}

// A program that writes one line and waits for its answer gets it, although answers to a pipe
// full of lines go out in blocks.
TEST(CliHash, JsonLinesAnswerEachLineBeforeTheNextArrives)
{
    for (const char *command : { "hash", "date" }) {
        SCOPED_TRACE(command);
        QProcess process;
        process.start(QStringLiteral(VEXOCERT_BINARY),
            { QStringLiteral("--quiet"), QString::fromLatin1(command), QStringLiteral("--jsonl") });
        const QByteArray line
            = command == std::string_view("hash") ? example : QByteArray(R"("June 15, 2024")");
        // The next line is written after the previous answer has arrived, so a child that waited
        // for more input before flushing would run into the ten seconds. The inner loop also copes
        // with an answer arriving in pieces.
        for (int i = 0; i < 3; ++i) {
            process.write(line + '\n');
            while (!process.canReadLine())
                ASSERT_TRUE(process.waitForReadyRead(10000)) << "no answer to line " << i;
            EXPECT_TRUE(process.readLine().startsWith(
                command == std::string_view("hash") ? R"({"hash")" : R"({"date")"));
        }
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(10000));
        // Nothing may be left over: three lines in, three answers out.
        EXPECT_EQ(process.readAllStandardOutput(), "");
    }
}

TEST(CliDate, StandardisesOrFails)
{
    const Outcome ok = vexocert({ QStringLiteral("date"), QStringLiteral("June 15, 2024") });
    EXPECT_EQ(ok.exitCode, 0);
    EXPECT_EQ(ok.out, "2024-06-15\n");

    // February has no 31st, and a single call reports that as a failure; a missing argument below
    // is a usage error instead.
    const Outcome bad = vexocert({ QStringLiteral("date"), QStringLiteral("31/02/2024") });
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(bad.err.startsWith("error: Not a date: \"31/02/2024\"")) << bad.err.toStdString();
    EXPECT_TRUE(bad.out.isEmpty());

    EXPECT_EQ(vexocert({ QStringLiteral("date") }).exitCode, 2);
}

TEST(CliDate, JsonLinesGiveADateOrNullPerLine)
{
    // Nine lines, the last without a line end. The first two give a date, the second after
    // trimming blanks including U+3000. The next six give null: a word, a bare number although its
    // digits look like a date, no JSON, an empty line, a year of 100000 digits, and Arabic-Indic
    // digits. The last, 2024-02-30, runs one day past 29 February and becomes 2024-03-01.
    const QByteArray input = "\"06/15/2024\"\n"
                             "\" 15.06.2024\\u3000\"\n"
                             "\"someday\"\n"
                             "20240615\n"
                             "not json\n"
                             "\n"
                             "\""
        + QByteArray(100000, '9')
        + "-01-01\"\n"
          "\"\\u0662\\u0660\\u0662\\u0664-\\u0660\\u0666-\\u0661\\u0665\"\n"
          "\"2024-02-30\"";
    const Outcome run = vexocert({ QStringLiteral("date"), QStringLiteral("--jsonl") }, input);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out,
        "{\"date\":\"2024-06-15\"}\n"
        "{\"date\":\"2024-06-15\"}\n"
        "{\"date\":null}\n"
        "{\"date\":null}\n"
        "{\"date\":null}\n"
        "{\"date\":null}\n"
        "{\"date\":null}\n"
        "{\"date\":null}\n"
        "{\"date\":\"2024-03-01\"}\n");
}

} // namespace
