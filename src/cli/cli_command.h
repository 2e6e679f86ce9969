#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <string>

namespace vexo::cli {

// What every command gets from the global options.
struct CliContext {
    QString documentsDir; // where the store lives ("{documentsDir}/pcontent")
    bool quiet = false; // --quiet: no progress on stderr, only warnings and errors
};

// A wrong command line: printed with the command's usage, exit code 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CliCommand {
    // Returns the exit code; throws UsageError (exit 2) or any std::exception (exit 1).
    using Run = std::function<int(const CliContext &, const QStringList &arguments)>;

    QString name;
    QString summary;
    Run run;
    // Draws text, which needs the fonts of a GUI application: the document module makes one (on
    // the offscreen platform, so no display is needed). The other commands run as plain console
    // programs.
    bool drawsText = false;
};

// Every command of vexocert, in the order --help lists them.
const QList<CliCommand> &cliCommands();

// Parses a command's own arguments (arguments[0] is the command name). Prints the help and
// returns false for --help; throws UsageError for anything the parser refuses.
bool parseCommandLine(QCommandLineParser &parser, const QStringList &arguments);

// The next line of stdin for a command that answers line by line. Answers go out in blocks,
// yet always before waiting for more input: a caller that writes one line and waits for its
// answer gets it, and a pipe full of lines costs one write per block instead of one per line.
bool readInputLine(std::string &line);

// --force, for commands that write a file: replace one that exists.
QCommandLineOption forceOption();
// Throws VexoError when something is at path (a dangling link too) and replacing it was not
// asked for: a command never overwrites a file silently.
void refuseToReplace(const QString &path, bool force);

// text with its control characters shown as escapes ("\n", "\t", "\x1b"): names, data values
// and server texts come from outside, and must neither forge lines nor repaint the terminal.
// keepLineBreaks leaves "\n" as it is, for trace output whose own lines start with one.
QString printableText(const QString &text, bool keepLineBreaks = false);

// Writes the trace lines of the logging categories to stderr through printableText().
void printTraceLine(QtMsgType type, const QMessageLogContext &context, const QString &message);

// Text to stdout, one line through printableText(), flushed in order with other output.
void printLine(const QString &text);
// Fields to stdout as one line, separated by tabs, each through printableText().
void printFields(const QStringList &fields);
// JSON to stdout, one line, as the encoder wrote it (it escapes control characters itself).
void printLine(std::string_view utf8);

} // namespace vexo::cli
