#include "cli_command.h"

#include <cstdio>
#include <iostream>

namespace vexo::cli {

bool parseCommandLine(QCommandLineParser &parser, const QStringList &arguments)
{
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help."));
    parser.addOption(help);
    if (!parser.parse(arguments))
        throw UsageError(parser.errorText().toStdString());
    if (parser.isSet(help)) {
        // Qt's help starts "Usage: " and the path the program was started from.
        QString help = parser.helpText();
        help.replace(0, help.indexOf(QStringLiteral(" [options]")),
                     QStringLiteral("Usage: vexocert ") + arguments.value(0));
        std::cout << help.toStdString();
        return false;
    }
    return true;
}

bool readInputLine(std::string &line)
{
    // By default every read from cin flushes cout first.
    std::cin.tie(nullptr);
    if (std::cin.rdbuf()->in_avail() <= 0)
        std::cout.flush();
    return static_cast<bool>(std::getline(std::cin, line));
}

void printLine(std::string_view utf8)
{
    std::cout.write(utf8.data(), static_cast<std::streamsize>(utf8.size()));
    std::cout.put('\n');
}

void printLine(const QString &text) { printLine(text.toStdString()); }

} // namespace vexo::cli
