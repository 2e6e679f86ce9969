#include "commands.h"
#include "stored_content_lookup.h"

namespace vexo::cli {

int runVerifyCommand(const CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Verifies a stored content: every file against its hash, the certificate data against the\n"
        "standard and the certificate hash. Prints verified (exit 0) or failed (exit 1)."));
    parser.addPositionalArgument(QStringLiteral("id"), QStringLiteral("The content's id."), QStringLiteral("ID"));
    if (!parseCommandLine(parser, arguments))
        return 0;
    const QString id = contentIdArgument(parser);

    ContentService store(context.documentsDir);
    const StoredContent stored = loadStoredContent(store, id);
    const bool verified = store.verifyContent(stored.content, stored.files);
    printLine(verified ? QStringLiteral("verified") : QStringLiteral("failed"));
    return verified ? 0 : 1;
}

} // namespace vexo::cli
