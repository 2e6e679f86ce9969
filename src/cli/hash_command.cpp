/*
 * Computes the certificate hash of JSON data from a file or stdin without opening the store. A
 * single document is parsed and validated, then printed as its hash or its canonical JSON. With
 * --jsonl each line goes to hashDataText first and, if that gives no hash, through the full parse
 * and hashData; both routes fill the same canonical buffer, from which the reply line is built.
 */
#include "commands.h"

#include "standards/z5_certificate_standard.h"
#include "utils/errors.h"
#include "utils/json.h"

#include <QFile>

#include <iostream>
#include <optional>
#include <string>

namespace vexo::cli {

namespace {

// Valid JSON of another kind is refused here by its type name, so callers can count on an object:
// the text [1] fails with "not array".
Json parseCertificateData(std::string_view text)
{
    const Json data = parseJson(text);
    if (!data.is_object()) {
        throw VexoError(QStringLiteral("Certificate data must be a JSON object, not %1")
                            .arg(QString::fromLatin1(data.type_name())));
    }
    return data;
}

// Reads the input whole: stdin up to its end, so the command waits until the sender closes it, or
// a file opened without text translation, which keeps its line endings as they are.
std::string readInput(const QString &path)
{
    if (path == QLatin1String("-")) {
        return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw VexoError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll().toStdString();
}

// One line of output for one line of input; nothing a line holds stops the run.
void hashJsonLines(const Z5CertificateStandard &standard)
{
    // The three buffers live outside the loop so that their memory is reused from line to line. A
    // canonical text left over from an earlier line cannot reach an error reply, which is built
    // without it.
    std::string line;
    std::string canonical;
    std::string reply;
    while (readInputLine(line)) {
        try {
            // No hash here is not yet a verdict on the line: the full parse below either hashes it
            // or throws the error that is reported.
            std::optional<Sha256::Hex> hash = standard.hashDataText(line, canonical);
            if (!hash)
                hash = standard.hashData(parseCertificateData(line), canonical);
            // {"hash":H,"canonical":C} written as it stands: a JSON object built for it cost as much as the
            // hash.
            reply.assign(R"({"hash":")").append(hash->data(), hash->size()).append(R"(","canonical":)");
            // The text before this ends at the colon, so the call has to write the quotes as well
            // as the escapes. The hash above goes in between plain quotes, since hex digits need
            // no escaping.
            appendJsonString(reply, canonical);
            reply += '}';
        } catch (const std::exception &error) {
            Json failure = Json::object();
            // Set through the JSON library, so quotes in the message are escaped and the reply
            // stays valid JSON.
            failure["error"] = errorMessage(error).toStdString();
            reply = toCompactJson(failure);
        }
        // Reached after success and failure alike, so the nth reply belongs to the nth line read.
        printLine(reply);
    }
}

} // namespace

int runHashCommand(const CliContext &, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Validates certificate data (one JSON object) and prints its certificate hash.\n"
        "With --jsonl, reads one JSON object per stdin line and prints one JSON object per line:\n"
        "{\"hash\":H,\"canonical\":C} or {\"error\":MESSAGE}."));
    const QCommandLineOption canonicalOption(
        QStringLiteral("canonical"), QStringLiteral("Print the canonical JSON instead of the hash."));
    const QCommandLineOption jsonlOption(
        QStringLiteral("jsonl"), QStringLiteral("Hash every line of stdin, one JSON object each."));
    parser.addOption(canonicalOption);
    parser.addOption(jsonlOption);
    parser.addPositionalArgument(QStringLiteral("file"),
        QStringLiteral("The JSON file of certificate data; - or nothing for stdin."),
        QStringLiteral("[FILE|-]"));
    if (!parseCommandLine(parser, arguments))
        return 0;

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        throw UsageError("expected at most one FILE");
    const Z5CertificateStandard standard;
    if (parser.isSet(jsonlOption)) {
        if (!files.isEmpty() || parser.isSet(canonicalOption))
            throw UsageError(
                "--jsonl reads stdin and prints hash and canonical JSON; it takes no FILE or --canonical");
        hashJsonLines(standard);
        return 0;
    }

    // files.value falls back to "-" on an empty list, so no FILE means stdin. Both outputs below
    // use the data as validateData returns it, not as it was read.
    const Json data
        = standard.validateData(parseCertificateData(readInput(files.value(0, QStringLiteral("-")))));
    if (parser.isSet(canonicalOption))
        printLine(Z5CertificateStandard::canonicalJson(data));
    else
        printLine(standard.computeHash(data));
    return 0;
}

} // namespace vexo::cli
