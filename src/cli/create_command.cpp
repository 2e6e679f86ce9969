/*
 * Turns a JSON file and optional attachments into a stored certificate and prints its id and hash
 * as one JSON line. The data passes through readDataFile() and withTypedDate() before the store is
 * opened, so an unreadable file or an ambiguous date stops the command with the store untouched.
 * The validated data supplies the default name and description. After creation the store is
 * searched for other contents with the same hash, which are reported but do not undo the new one.
 */
#include "commands.h"

#include "standards/z5_certificate_standard.h"
#include "store/content_service.h"
#include "utils/errors.h"
#include "utils/json.h"
#include "utils/text.h"
#include "utils/typed_date.h"

#include <QFile>

#include <algorithm>
#include <iostream>

namespace vexo::cli {

namespace {

Json readDataFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw VexoError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    const QByteArray text = file.readAll();
    Json data;
    try {
        // The view points into text's bytes without copying them, so text has to outlive the
        // parse.
        data = parseJson(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    } catch (const VexoError &error) {
        // Rethrown with the path in front, since the parser sees only bytes and cannot say which
        // file was wrong.
        throw VexoError(QStringLiteral("%1: %2").arg(path, error.message()));
    }
    // Valid JSON such as [1] or "x" parses but has no named fields, and the steps after this look
    // fields up by key.
    if (!data.is_object())
        throw VexoError(QStringLiteral("%1 does not hold a JSON object of certificate data").arg(path));
    return data;
}

// A missing key gives an empty string, so callers can join the result without checking for it
// first.
QString textOf(const Json &data, const char *key)
{
    const auto found = data.find(key);
    return found == data.end() ? QString() : QString::fromStdString(textForm(*found));
}

// The data's date as the standard stores it, read without guessing: a two-digit year is
// refused, and 06/07/2025 needs --date-order (15/06/2024 tells its order itself).
Json withTypedDate(Json data, const QString &orderName)
{
    // Data without a date, or with one that is not a string, goes on unchanged; judging it is left
    // to the steps that follow.
    const auto found = data.find("date");
    if (found == data.end() || !found->is_string())
        return data;
    const QString written = QString::fromStdString(found->get<std::string>());
    std::optional<DayMonthOrder> order;
    if (orderName == QLatin1String("day-first"))
        order = DayMonthOrder::DayFirst;
    else if (orderName == QLatin1String("month-first"))
        order = DayMonthOrder::MonthFirst;
    else if (!orderName.isEmpty())
        throw UsageError("--date-order takes day-first or month-first");
    // An order given on the command line wins; the text is asked to settle it only when the option
    // is absent. For 15/06/2024 the text decides, as there is no month 15.
    if (!order)
        order = TypedDateReader::orderSettledBy(written);
    if (!order && TypedDateReader::needsOrder(written))
        throw VexoError(
            QStringLiteral("The date \"%1\" can be read day-first or month-first; give --date-order "
                           "day-first or --date-order month-first, or write it as YYYY-MM-DD")
                .arg(written));
    // The day-first fallback is reached only when needsOrder() has said the text can do without an
    // order, so it never decides between two readings.
    const TypedDate date = TypedDateReader::read(written, order.value_or(DayMonthOrder::DayFirst));
    // Only None leaves the switch normally; the other cases throw, so the date written back below
    // is one that was read without a problem.
    switch (date.problem) {
    case TypedDate::Problem::None:
        break;
    case TypedDate::Problem::ShortYear:
        throw VexoError(
            QStringLiteral("The date \"%1\" has a two-digit year; write the year with four digits")
                .arg(written));
    case TypedDate::Problem::NotInCalendar:
        throw VexoError(QStringLiteral("The date \"%1\" is not a day of the calendar").arg(written));
    default:
        throw VexoError(QStringLiteral("The date \"%1\" is not a date").arg(written));
    }
    (*found) = date.iso().toStdString();
    return data;
}

} // namespace

int runCreateCommand(const CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Creates a certificate in the store from certificate data and attached files, and prints\n"
        "{\"id\":ID,\"contentHash\":HASH}. The name defaults to \"{recipient} - {date}\", the\n"
        "description to the data's description. The date needs a four-digit year."));
    const QCommandLineOption dataOption(QStringLiteral("data"),
        QStringLiteral("The certificate data: a file holding one JSON object."), QStringLiteral("FILE"));
    const QCommandLineOption nameOption(
        QStringLiteral("name"), QStringLiteral("The content's name."), QStringLiteral("TEXT"));
    const QCommandLineOption descriptionOption(
        QStringLiteral("description"), QStringLiteral("The content's description."), QStringLiteral("TEXT"));
    const QCommandLineOption fileOption(
        QStringLiteral("file"), QStringLiteral("A file to attach; may be repeated."), QStringLiteral("PATH"));
    const QCommandLineOption dateOrderOption(QStringLiteral("date-order"),
        QStringLiteral("Read a date such as 06/07/2025 day-first (6 July) or month-first (June 7)."),
        QStringLiteral("day-first|month-first"));
    parser.addOptions({ dataOption, nameOption, descriptionOption, fileOption, dateOrderOption });
    if (!parseCommandLine(parser, arguments))
        return 0;
    if (!parser.isSet(dataOption))
        throw UsageError("--data FILE is required");
    if (!parser.positionalArguments().isEmpty())
        throw UsageError("create takes no arguments; attach files with --file PATH");

    const Json data = withTypedDate(readDataFile(parser.value(dataOption)), parser.value(dateOrderOption));
    ContentService store(context.documentsDir);
    // Used for the default name and description only; createContent() below is given data itself.
    const Json validated = store.certificateStandard()->validateData(data);
    // Tests whether the option was given, not whether it has text: --name "" gives an empty name.
    // Without the option, recipient Ada and date 2024-06-15 give "Ada - 2024-06-15".
    const QString name = parser.isSet(nameOption)
        ? parser.value(nameOption)
        : textOf(validated, "recipient") + QStringLiteral(" - ") + textOf(validated, "date");
    const QString description = parser.isSet(descriptionOption) ? parser.value(descriptionOption)
                                                                : textOf(validated, "description");

    // values() returns the --file paths in the order they were given, or an empty list when there
    // were none.
    const PortableContent content = store.createContent(
        name, description, parser.values(fileOption), Z5CertificateStandard::standardName, data);
    // The same data may be created twice, but the user should know it is already stored.
    QStringList earlier;
    // The search runs after creation, so the new content can be among the matches and is skipped
    // by its id; otherwise it would count as its own duplicate.
    for (const StoredContent &stored : store.loadContentsWithHash(content.contentHash())) {
        if (stored.content.id() != content.id())
            earlier.append(stored.content.id());
    }
    Json reply = Json::object();
    reply["id"] = content.id().toStdString();
    reply["contentHash"] = content.contentHash().toStdString();
    if (!earlier.isEmpty()) {
        // The one the full load would list first.
        const QString existing = *std::min_element(earlier.begin(), earlier.end());
        reply["duplicateOf"] = existing.toStdString();
        std::cerr << "warning: a certificate with this hash is already stored: " << existing.toStdString()
                  << '\n';
    }
    // The warning goes to stderr, so stdout carries just this one JSON line, and a duplicate still
    // ends with exit code 0.
    printLine(toCompactJson(reply));
    return 0;
}

} // namespace vexo::cli
