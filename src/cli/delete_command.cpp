/*
 * Deletes one stored content by its id and confirms it with a line on stdout.
 */
#include "commands.h"
#include "stored_content_lookup.h"

namespace vexo::cli {

int runDeleteCommand(const CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Deletes a stored content: its metadata and its files. The backup copies stay on disk."));
    parser.addPositionalArgument(
        QStringLiteral("id"), QStringLiteral("The content's id."), QStringLiteral("ID"));
    if (!parseCommandLine(parser, arguments))
        return 0;
    const QString id = contentIdArgument(parser);

    ContentService store(context.documentsDir);
    // The result is dropped: the call is here so that an exception from it ends the command before
    // deleteContent() runs.
    loadStoredContent(store, id);
    store.deleteContent(id);
    printLine(QStringLiteral("deleted %1").arg(id));
    return 0;
}

} // namespace vexo::cli
