/*
 * Prints the metadata JSON of one stored content. It takes the single id from the command line and
 * loads just that content, and an id the store does not hold ends in loadStoredContent()'s error.
 */
#include "commands.h"
#include "stored_content_lookup.h"

namespace vexo::cli {

int runShowCommand(const CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prints the metadata JSON of a stored content."));
    parser.addPositionalArgument(
        QStringLiteral("id"), QStringLiteral("The content's id."), QStringLiteral("ID"));
    if (!parseCommandLine(parser, arguments))
        return 0;
    const QString id = contentIdArgument(parser);

    ContentService store(context.documentsDir);
    printLine(loadStoredContent(store, id).content.toJsonText());
    return 0;
}

} // namespace vexo::cli
