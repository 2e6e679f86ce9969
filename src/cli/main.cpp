/*
 * Starts the program: makes the application object, reads the global options and runs one command
 * from the table. The command line is walked twice, first as raw argv to learn which application
 * object the command needs, then as Qt's argument list to act on the options. Both walks must
 * agree on which global options take a value. The exit code is the command's own, 2 for wrong
 * usage or 1 for another failure.
 */
#include "cli_command.h"
#include "command_modules.h"

#include "utils/errors.h"
#include "utils/logging.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <algorithm>
#include <iostream>
#include <memory>

using namespace vexo::cli;

namespace {

void printUsage(std::ostream &out)
{
    out << "Usage: vexocert [--documents DIR] [-v] COMMAND [options] [arguments]\n\n"
           "Creates, keeps, verifies and exchanges certificates of the local store.\n\n"
           "Global options:\n"
           "  --documents DIR  Use DIR instead of the documents directory (store in DIR/pcontent)\n"
           "  -v, --verbose    Print the trace lines on stderr\n"
           "  -q, --quiet      No trace lines and no progress on stderr: only warnings and errors\n"
           "  --version        Show the version\n"
           "  -h, --help       Show this help\n\n"
           "Commands:\n";
    // The longest name plus two spaces, so that the summaries line up: if the longest name has 10
    // letters, the width is 12 and "list" is padded with 8 spaces.
    qsizetype width = 0;
    for (const CliCommand &command : cliCommands())
        width = std::max(width, command.name.size() + 2);
    for (const CliCommand &command : cliCommands())
        out << "  " << command.name.leftJustified(width).toStdString() << command.summary.toStdString()
            << '\n';
    out << "\nRun 'vexocert COMMAND --help' for the options of a command.\n";
}

// The command named on the command line. It is looked for before the application object exists
// because it decides which kind to make.
const CliCommand *commandIn(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QLatin1StringView argument(argv[i]);
        if (argument == QLatin1String("--documents")) {
            // Steps over the directory, which would otherwise pass for the command: in
            // "--documents list export" the command is export. The form --documents=DIR is one
            // argument with a leading dash and needs no step.
            ++i;
        } else if (!argument.startsWith(QLatin1Char('-'))) {
            const auto &commands = cliCommands();
            const auto found = std::find_if(commands.begin(), commands.end(),
                [&](const CliCommand &command) { return command.name == argument; });
            // An unknown name gives null and no error here; main reports it once the global
            // options are read.
            return found == commands.end() ? nullptr : &*found;
        }
    }
    return nullptr;
}

// argc is passed on by reference because Qt keeps that reference for the life of the application
// object; a local copy would be gone when this function returns.
std::unique_ptr<QCoreApplication> makeApplication(int &argc, char *argv[])
{
    const CliCommand *command = commandIn(argc, argv);
    // With no command, an unknown one or one that draws no text, the plain application object is
    // enough and the document module is not asked for one.
    if (!command || !command->drawsText)
        return std::make_unique<QCoreApplication>(argc, argv);
    return makeDocumentApplication(argc, argv);
}

} // namespace

int main(int argc, char *argv[])
{
    // Declared outside the try block so that the object lives until main returns. Making it can
    // throw, since the document module may fail to load, and the handlers around the command
    // further down do not cover this.
    std::unique_ptr<QCoreApplication> app;
    try {
        app = makeApplication(argc, argv);
    } catch (const std::exception &error) {
        std::cerr << "error: " << printableText(vexo::errorMessage(error)).toStdString() << '\n';
        return 1;
    }
    QCoreApplication::setApplicationName(QStringLiteral("VexoCertifier"));
    qSetMessagePattern(QStringLiteral("%{message}"));
    qInstallMessageHandler(printTraceLine);
    vexo::setLoggingVerbose(false);
    // Has to come before the first use of the standard streams. From here on std::cout has a
    // buffer apart from C stdio, so output sent through both could appear out of order.
    std::ios::sync_with_stdio(false);

    QStringList arguments = QCoreApplication::arguments().mid(1);
    CliContext context;
    context.documentsDir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);

    // Stops at the first argument without a leading dash, which leaves the command's own options
    // alone: in "-v list --json" only -v is read here.
    while (!arguments.isEmpty() && arguments.first().startsWith(QLatin1Char('-'))) {
        const QString option = arguments.takeFirst();
        // As the last argument --documents has no directory to take; it then fails this test and
        // ends in the unknown option branch with code 2.
        if (option == QLatin1String("--documents") && !arguments.isEmpty()) {
            context.documentsDir = arguments.takeFirst();
        } else if (option.startsWith(QLatin1String("--documents="))) {
            // Takes all that follows the first equals sign, so --documents=/a=b gives /a=b.
            context.documentsDir = option.section(QLatin1Char('='), 1);
        } else if (option == QLatin1String("--verbose") || option == QLatin1String("-v")) {
            vexo::setLoggingVerbose(true);
        } else if (option == QLatin1String("--quiet") || option == QLatin1String("-q")) {
            context.quiet = true;
        } else if (option == QLatin1String("--help") || option == QLatin1String("-h")) {
            printUsage(std::cout);
            return 0;
        } else if (option == QLatin1String("--version")) {
            std::cout << "vexocert " VEXO_VERSION "\n";
            return 0;
        } else {
            std::cerr << "error: unknown option " << option.toStdString() << "\n\n";
            printUsage(std::cerr);
            return 2;
        }
    }
    if (arguments.isEmpty()) {
        printUsage(std::cerr);
        return 2;
    }

    for (const CliCommand &command : cliCommands()) {
        if (command.name != arguments.first())
            continue;
        try {
            // The list still starts with the command's name. QCommandLineParser expects a program
            // name in that place and skips it.
            const int code = command.run(context, arguments);
            std::cout.flush();
            return code;
        } catch (const UsageError &error) {
            // Sends out what the command has already printed, so that it appears ahead of the
            // error message.
            std::cout.flush();
            std::cerr << "error: " << error.what() << "\nRun 'vexocert " << command.name.toStdString()
                      << " --help' for its usage.\n";
            return 2;
        } catch (const std::exception &error) {
            std::cout.flush();
            std::cerr << "error: " << printableText(vexo::errorMessage(error)).toStdString() << '\n';
            return 1;
        }
    }
    std::cerr << "error: unknown command " << arguments.first().toStdString() << "\n\n";
    printUsage(std::cerr);
    return 2;
}
