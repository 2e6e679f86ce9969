#include "commands.h"
#include "signing_key_access.h"
#include "stored_content_lookup.h"

#include "archive/export_paths.h"

namespace vexo::cli {

int runExportCommand(const CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes a stored content as a .pcontent archive and prints the path written. By default the\n"
        "archive goes into the export folder (\"Documents/VexoCertifier\" under USERPROFILE when set,\n"
        "otherwise \"VexoCertifier\" under the documents directory), named after the content.\n"
        "With a signing key set up (vexocert key), a certificate created here is signed; one imported\n"
        "carries the issuer's signature it came with, if any."));
    parser.addPositionalArgument(
        QStringLiteral("id"), QStringLiteral("The content's id."), QStringLiteral("ID"));
    const QCommandLineOption outOption(
        QStringLiteral("out"), QStringLiteral("Write the archive to FILE instead."), QStringLiteral("FILE"));
    parser.addOption(outOption);
    const QCommandLineOption force = forceOption();
    parser.addOption(force);
    if (!parseCommandLine(parser, arguments))
        return 0;
    const QString id = contentIdArgument(parser);

    ContentService store(context.documentsDir);
    store.setSigningKey(storedSigningKey());
    // The export proves every file by its hash as it reads it, so the load's own proof would read
    // them twice. Only a damaged file calls for the full load, which repairs it from its backup as
    // every command's load does, and a second try.
    const PortableContent record = loadStoredRecord(store, id);
    const QString file
        = parser.isSet(outOption) ? parser.value(outOption) : createExportFile(record, context.documentsDir);
    refuseToReplace(file, parser.isSet(force));
    try {
        store.exportContent(record, file);
    } catch (const DamagedContentFiles &) {
        store.exportContent(loadStoredContent(store, id).content, file);
    }
    printLine(file);
    return 0;
}

} // namespace vexo::cli
