/*
 * Checks received files one by one and prints a line or a JSON object for each certificate row
 * they yield. The options and the report path are tested first, so a mistake there ends the
 * command before a file is read. Each file is then checked with the means to ask the chain and the
 * store, and with the list of trusted issuers. Its rows are printed at once and also collected,
 * because the report and the exit code need all of them.
 */
#include "await_future.h"
#include "commands.h"
#include "node_options.h"
#include "preference_store.h"
#include "progress_lines.h"
#include "trusted_issuer_list.h"

#include "chain_lookup.h"
#include "electrum_service.h"
#include "received_check.h"
#include "received_report.h"
#include "store/atomic_file.h"
#include "store/content_service.h"
#include "utils/bidi_isolation.h"
#include "utils/errors.h"

namespace vexo::cli {

namespace {

// A failed certificate outweighs an unanswered one: Verified and CouldNotCheck together give 3,
// but one further row without a verdict makes it 1, wherever it stands in the list.
int exitCodeOf(const QList<ReceivedCertificate> &rows)
{
    bool unanswered = false;
    for (const ReceivedCertificate &row : rows) {
        if (!row.verdict)
            return 1;
        switch (*row.verdict) {
        case CheckVerdict::Verified:
        case CheckVerdict::Intact:
            break;
        case CheckVerdict::CouldNotCheck:
            unanswered = true;
            break;
        // Every verdict not named above counts as a failure, and so would one added to the enum
        // later.
        default:
            return 1;
        }
    }
    return unanswered ? 3 : 0;
}

// The file, attachment and recipient come from what was received: a direction control in one of
// them stays inside it, and a plain one is printed as it is.
QString rowLine(const ReceivedCertificate &row)
{
    // The verdict is also handed to the isolation helpers, as the text the received names are
    // placed in. A full line has the form "FILE / ATTACHMENT: VERDICT (RECIPIENT). REASON;
    // REASON".
    const QString verdict = row.verdictTitle();
    QStringList parts { leftToRightIn(verdict, row.file) };
    // An attachment's name says where in the file the certificate was found. Without one, a row
    // read from a data or hash code names that source instead, and any other row is identified by
    // its file alone.
    if (!row.attachment.isEmpty())
        parts.append(isolatedIn(verdict, row.attachment));
    else if (row.source == ReceivedCertificate::Source::DataCode
        || row.source == ReceivedCertificate::Source::HashCode)
        parts.append(sourceKey(row.source));
    QString line = parts.join(QStringLiteral(" / ")) + QStringLiteral(": ") + verdict;
    if (!row.recipient.isEmpty())
        line += QStringLiteral(" (%1)").arg(isolatedIn(verdict, row.recipient));
    const QStringList reasons = row.reasons();
    if (!reasons.isEmpty())
        line += QStringLiteral(". ") + reasons.join(QStringLiteral("; "));
    return line;
}

} // namespace

int runCheckCommand(const CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Checks what a recipient was sent, without importing anything: .pcontent archives, PDFs made\n"
        "by this program (every attached archive fully, and its page against the archive), PDFs,\n"
        "photos and scans without an archive (PNG, JPEG) through their QR codes: a data code is checked\n"
        "offline, a hash or verify code on the chain. A folder is searched for such files. Prints one\n"
        "line per certificate, or with --json one object per line; --report writes a CSV report.\n"
        "Exits 0 when every certificate checked out, 1 when one did not or a file carries none, 3\n"
        "when only the node could not be asked."));
    parser.addPositionalArgument(
        QStringLiteral("file"), QStringLiteral("Files or folders to check."), QStringLiteral("FILE..."));
    const QCommandLineOption chainOption(QStringLiteral("chain"),
        QStringLiteral("Also look each certificate up on the ElectrumX nodes of the settings (those that "
                       "answer must agree)."));
    const QCommandLineOption jsonOption(
        QStringLiteral("json"), QStringLiteral("Print one JSON object per certificate."));
    const QCommandLineOption reportOption(
        QStringLiteral("report"), QStringLiteral("Write a CSV report to FILE."), QStringLiteral("FILE"));
    const QCommandLineOption progressOption(QStringLiteral("progress"),
        QStringLiteral("Print progress on stderr even when it is no terminal or with --quiet."));
    parser.addOptions({ chainOption, jsonOption, reportOption, progressOption, forceOption() });
    const NodeOptions nodeOptions;
    nodeOptions.addTo(parser);
    if (!parseCommandLine(parser, arguments))
        return 0;
    if (parser.positionalArguments().isEmpty())
        throw UsageError("expected at least one FILE or folder");
    const QString report = parser.value(reportOption);
    // Tested now because the report is written only at the very end, and a long check should not
    // be lost to a file that already exists.
    if (!report.isEmpty())
        refuseToReplace(report, parser.isSet(forceOption()));
    const QStringList files = receivedFiles(parser.positionalArguments());
    if (files.isEmpty())
        throw VexoError(QStringLiteral("No archives, PDFs or images found in %1")
                            .arg(parser.positionalArguments().join(QStringLiteral(", "))));

    // The store is only asked whether it holds a certificate found from a code; it is not loaded.
    ContentService store(context.documentsDir);
    // The nodes and the lookup are declared outside the block below because the chain question
    // refers to them and is used until the last file is checked.
    std::unique_ptr<StoredNodes> nodes;
    ChainLookup lookup;
    ChainQuestion chain;
    // Without --chain no nodes are opened and the question stays default-constructed.
    if (parser.isSet(chainOption)) {
        nodes = nodeOptions.open(parser);
        nodes->follow(lookup);
        chain = [&nodes, &lookup](const QString &contentHash) {
            const QFuture<ChainQuorum> answers = lookup.lookUp(nodes->chainNodes(), contentHash);
            // The lookup needs a turning event loop for its sockets, which result() alone would
            // not provide. Once this returns the answer is there, and a failed lookup has been
            // rethrown.
            awaitFuture(answers);
            return answers.result();
        };
    }
    const StoreQuestion inStore
        = [&store](const QString &contentHash) { return !store.loadContentsWithHash(contentHash).isEmpty(); };

    const PreferenceStore prefs;
    const TrustedIssuers trusted = TrustedIssuerList(prefs).load();
    ProgressLines progress;
    const bool showProgress = showsProgress(context, parser.isSet(progressOption));
    QList<ReceivedCertificate> rows;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QList<ReceivedCertificate> found
            = checkReceivedFile(store, readReceivedFile(files[i]), chain, inStore, trusted);
        for (const ReceivedCertificate &row : found) {
            if (parser.isSet(jsonOption))
                printLine(toCompactJson(receivedCertificateJson(row)));
            else
                printLine(rowLine(row));
        }
        rows += found;
        // Progress counts files, not certificates: a PDF with five archives moves it by one.
        if (showProgress)
            progress(i + 1, files.size());
    }
    // Written once every file is checked, so an exception before this point leaves no report from
    // this run.
    if (!report.isEmpty())
        writeFileAtomically(report, receivedReportCsv(rows));
    return exitCodeOf(rows);
}

} // namespace vexo::cli
