/*
 * Gives the commands their shared handling of options, input lines, output files and printing.
 * Text printed as a QString goes through printableText first, so control characters in it cannot
 * break a line, while the string_view overload of printLine writes its bytes unchanged. Wrong
 * options and refused files are thrown as exceptions.
 */
#include "cli_command.h"

#include "utils/errors.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace vexo::cli {

// Returns false once the help is printed, and the command then ends with 0. The first argument is
// the command's name: Qt skips it as the program name, and the usage line shows it.
bool parseCommandLine(QCommandLineParser &parser, const QStringList &arguments)
{
    const QCommandLineOption help(
        { QStringLiteral("h"), QStringLiteral("help") }, QStringLiteral("Show this help."));
    parser.addOption(help);
    if (!parser.parse(arguments))
        throw UsageError(parser.errorText().toStdString());
    if (parser.isSet(help)) {
        // Qt's help starts "Usage: " and the path the program was started from.
        QString help = parser.helpText();
        // "Usage: /usr/bin/vexocert [options] FILE" becomes "Usage: vexocert check [options]
        // FILE".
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
    // Flushes only when no input is buffered, so earlier output is visible before a read that may
    // block, without a flush for each line already waiting.
    if (std::cin.rdbuf()->in_avail() <= 0)
        std::cout.flush();
    return static_cast<bool>(std::getline(std::cin, line));
}

QCommandLineOption forceOption()
{
    return QCommandLineOption(
        QStringLiteral("force"), QStringLiteral("Replace the output file if it exists."));
}

void refuseToReplace(const QString &path, bool force)
{
    const QFileInfo target(path);
    // exists() follows links and is false for a dangling one, so links are tested separately.
    if (!force && (target.exists() || target.isSymLink()))
        throw VexoError(QStringLiteral("%1 already exists; give --force to replace it").arg(path));
}

void printLine(std::string_view utf8)
{
    std::cout.write(utf8.data(), static_cast<std::streamsize>(utf8.size()));
    std::cout.put('\n');
}

QString printableText(const QString &text, bool keepLineBreaks)
{
    const auto isControl = [](char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); };
    if (std::none_of(text.cbegin(), text.cend(), [&](QChar c) { return isControl(c.unicode()); }))
        return text;
    QString printable;
    printable.reserve(text.size() + 8);
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        // An escape character (0x1B) comes out as \x1b; a backslash already in the text is not
        // doubled.
        if (!isControl(code) || (keepLineBreaks && code == u'\n'))
            printable.append(c);
        else if (code == u'\n')
            printable.append(QLatin1String("\\n"));
        else if (code == u'\t')
            printable.append(QLatin1String("\\t"));
        else if (code == u'\r')
            printable.append(QLatin1String("\\r"));
        else
            printable.append(QStringLiteral("\\x%1").arg(int(code), 2, 16, QLatin1Char('0')));
    }
    return printable;
}

void printTraceLine(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString line = printableText(qFormatLogMessage(type, context, message), true);
    std::cerr << line.toStdString() << '\n';
}

void printLine(const QString &text)
{
    printLine(printableText(text).toStdString());
}

void printFields(const QStringList &fields)
{
    QStringList printable;
    printable.reserve(fields.size());
    for (const QString &field : fields)
        printable.append(printableText(field));
    // The fields are escaped before joining, so the only real tabs are the separators. The QString
    // overload would escape those too.
    printLine(printable.join(QLatin1Char('\t')).toStdString());
}

} // namespace vexo::cli
