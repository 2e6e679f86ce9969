/*
 * Standardises dates either one at a time from the command line or line by line from stdin, with
 * the same parser behind both. The two modes differ in how they treat text that is no date: a
 * single TEXT ends in an error, while a stdin line gets a null reply and reading goes on.
 */
#include "commands.h"

#include "utils/date_utils.h"
#include "utils/errors.h"
#include "utils/json.h"

#include <iostream>
#include <string>

namespace vexo::cli {

namespace {

// A line that is not a JSON string is no date either: {"date":null}, never a stop.
void standardiseJsonLines()
{
    std::string line;
    while (readInputLine(line)) {
        // Starts as JSON null and stays so when parsing throws, so an empty or broken line fails
        // the is_string() test below just as a number would.
        Json text;
        try {
            text = parseJson(line);
        } catch (const VexoError &) {
            // not JSON: no date
        }
        Json date;
        if (text.is_string()) {
            if (std::optional<std::string> standard
                = CertificateDateUtils::parseAndStandardizeDate(text.get_ref<const std::string &>()))
                date = std::move(*standard);
        }
        Json reply = Json::object();
        reply["date"] = std::move(date);
        // One reply per input line, in input order, so a caller can pair them up by position.
        printLine(toCompactJson(reply));
    }
}

} // namespace

int runDateCommand(const CliContext &, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Standardises a written date (for example 06/15/2024, 15.06.2024 or June 15, 2024) to yyyy-MM-dd.\n"
        "With --jsonl, reads one JSON string per stdin line and prints {\"date\":\"yyyy-MM-dd\"} or "
        "{\"date\":null} per line."));
    const QCommandLineOption jsonlOption(
        QStringLiteral("jsonl"), QStringLiteral("Standardise every line of stdin, one JSON string each."));
    parser.addOption(jsonlOption);
    parser.addPositionalArgument(QStringLiteral("text"),
        QStringLiteral("The written date; quote it when it has blanks."), QStringLiteral("TEXT"));
    if (!parseCommandLine(parser, arguments))
        return 0;

    const QStringList texts = parser.positionalArguments();
    if (parser.isSet(jsonlOption)) {
        if (!texts.isEmpty())
            throw UsageError("--jsonl reads stdin; it takes no TEXT");
        standardiseJsonLines();
        return 0;
    }
    // An unquoted June 15, 2024 arrives as three arguments and is refused here rather than joined.
    if (texts.size() != 1)
        throw UsageError("expected one TEXT (quote a date that has blanks)");

    const std::string text = texts.first().toStdString();
    const std::optional<std::string> date = CertificateDateUtils::parseAndStandardizeDate(text);
    if (!date)
        throw VexoError(QStringLiteral("Not a date: \"%1\" (write it for example as 2024-06-15, 06/15/2024, "
                                       "15.06.2024 or June 15, 2024)")
                            .arg(texts.first()));
    // A std::string selects the std::string_view overload, which writes the text as it is.
    printLine(*date);
    return 0;
}

} // namespace vexo::cli
