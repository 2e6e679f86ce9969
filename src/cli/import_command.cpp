#include "commands.h"

#include "services/content_service.h"

namespace vexo::cli {

int runImportCommand(const CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Imports a .pcontent archive into the store: every file is proven by its SHA-256, the\n"
        "certificate data validated and its hash recomputed. A content with the same id is replaced.\n"
        "Prints {\"id\":ID,\"contentHash\":HASH}."));
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The archive."), QStringLiteral("FILE"));
    if (!parseCommandLine(parser, arguments))
        return 0;
    if (parser.positionalArguments().size() != 1)
        throw UsageError("expected one archive FILE");

    ContentService store(context.documentsDir);
    store.initialize();
    const ImportedContent imported = store.importContent(parser.positionalArguments().first());
    Json reply = Json::object();
    reply["id"] = imported.content.id().toStdString();
    reply["contentHash"] = imported.content.contentHash().toStdString();
    printLine(toCompactJson(reply));
    return 0;
}

} // namespace vexo::cli
