#include "commands.h"

#include "services/content_archive_import.h"

namespace vexo::cli {

int runVerifyArchiveCommand(const CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Checks a .pcontent archive without importing it: decodes it, proves every file, validates\n"
        "the certificate data and recomputes its hash. Prints\n"
        "{\"id\":ID,\"contentHash\":RECOMPUTED,\"recordedHash\":FROM_METADATA,\"matches\":BOOL,\"parts\":N}\n"
        "and exits 0 only when the recomputed hash matches the recorded one."));
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The archive."), QStringLiteral("FILE"));
    if (!parseCommandLine(parser, arguments))
        return 0;
    if (parser.positionalArguments().size() != 1)
        throw UsageError("expected one archive FILE");

    // Only the standards registry is used; the store itself is neither loaded nor written.
    const ContentService store(context.documentsDir);
    const QTemporaryDir folder = makeTemporaryFolder(QStringLiteral("pcontent_verify_"));
    const DecodedArchive decoded = decodeContentArchive(store, parser.positionalArguments().first(), folder.path());

    const PortableContent &content = decoded.imported.content;
    const bool matches = content.contentHash() == decoded.recordedHash;
    Json reply = Json::object();
    reply["id"] = content.id().toStdString();
    reply["contentHash"] = content.contentHash().toStdString();
    reply["recordedHash"] = decoded.recordedHash.toStdString();
    reply["matches"] = matches;
    reply["parts"] = content.parts().size();
    printLine(toCompactJson(reply));
    return matches ? 0 : 1;
}

} // namespace vexo::cli
