/*
 * Imports one archive and reports the result twice: as a JSON object on stdout and as warning
 * lines on stderr. ContentService does the import; the code here merges the content's id and hash,
 * fields of the import notice and a possible signature problem into one reply.
 */
#include "commands.h"

#include "store/content_service.h"

#include <iostream>

namespace vexo::cli {

int runImportCommand(const CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Imports a .pcontent archive into the store: every file is proven by its SHA-256, the\n"
        "certificate data validated and its hash recomputed. A content with the same id is replaced.\n"
        "Prints {\"id\":ID,\"contentHash\":HASH,\"recordedHash\":FROM_ARCHIVE,\"hashMatches\":BOOL,\n"
        "\"droppedProfile\":{owner,creator,rps} or null,\"warnings\":[...]}; each warning also goes to "
        "stderr.\n"
        "The issuer's signature, when it holds, is kept with the certificate."));
    parser.addPositionalArgument(
        QStringLiteral("file"), QStringLiteral("The archive."), QStringLiteral("FILE"));
    if (!parseCommandLine(parser, arguments))
        return 0;
    if (parser.positionalArguments().size() != 1)
        throw UsageError("expected one archive FILE");

    // The import touches its one id alone, under the store lock: the rest of the store is not read.
    ContentService store(context.documentsDir);
    const ImportedContent imported = store.importContent(parser.positionalArguments().first());
    const Json notice = imported.notice.toJson();
    Json reply = Json::object();
    reply["id"] = imported.content.id().toStdString();
    reply["contentHash"] = imported.content.contentHash().toStdString();
    // These four are copied from the notice's own JSON under the same names. "warnings" must be in
    // place before the signature problem is appended to it below.
    for (const char *key : { "recordedHash", "hashMatches", "droppedProfile", "warnings" })
        reply[key] = notice[key];
    QStringList warnings = imported.notice.warnings();
    // The signature problem is held apart from the notice's warnings, so it is added to both
    // lists; otherwise stderr and the JSON reply would disagree. It does not undo the import, and
    // the exit code stays 0.
    if (!imported.signatureProblem.isEmpty()) {
        warnings << imported.signatureProblem;
        reply["warnings"].push_back(imported.signatureProblem.toStdString());
    }
    for (const QString &warning : warnings)
        std::cerr << "warning: " << warning.toStdString() << '\n';
    printLine(toCompactJson(reply));
    return 0;
}

} // namespace vexo::cli
