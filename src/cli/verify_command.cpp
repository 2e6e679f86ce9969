/*
 * Loads one stored content by its id, has the store check it together with its files, and prints
 * one word for the result. Details of a failure go to stderr, so stdout holds that word alone, and
 * the exit code repeats it as 0 or 1.
 */
#include "commands.h"
#include "stored_content_lookup.h"

#include <iostream>

namespace vexo::cli {

int runVerifyCommand(const CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Verifies a stored content: every file against its hash, the certificate data against the\n"
        "standard and the certificate hash. Prints verified (exit 0) or failed (exit 1), and on\n"
        "failure what failed on stderr."));
    parser.addPositionalArgument(
        QStringLiteral("id"), QStringLiteral("The content's id."), QStringLiteral("ID"));
    if (!parseCommandLine(parser, arguments))
        return 0;
    const QString id = contentIdArgument(parser);

    ContentService store(context.documentsDir);
    const StoredContent stored = loadStoredContent(store, id);
    const VerificationReport report = store.checkContent(stored.content, stored.files);
    // A failed check is a normal result with exit code 1, not an exception.
    printLine(report.verified() ? QStringLiteral("verified") : QStringLiteral("failed"));
    if (!report.verified())
        std::cerr << "error: " << printableText(report.text()).toStdString() << '\n';
    return report.verified() ? 0 : 1;
}

} // namespace vexo::cli
