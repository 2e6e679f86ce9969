/*
 * Checks an archive file and reports on it without importing it. The local check runs first; its
 * result decides whether the ElectrumX nodes are asked, and both feed one report that is built
 * with the list of trusted issuers. That report is printed as text lines or as one JSON object,
 * while warnings go to stderr, and its verdict sets the exit code. Wrong usage and a missing file
 * are thrown before any checking starts.
 */
#include "await_future.h"
#include "commands.h"
#include "node_options.h"

#include "chain_lookup.h"
#include "check/archive_check_report.h"
#include "electrum_service.h"
#include "preference_store.h"
#include "store/content_service.h"
#include "trusted_issuer_list.h"
#include "utils/errors.h"

#include <QFileInfo>

#include <iostream>

namespace vexo::cli {

namespace {

// There is no default case, so a compiler can warn when a new status is not handled; until then it
// would read as "pending", like Pending itself, which leaves the switch by break.
QString statusText(CheckStep::Status status)
{
    switch (status) {
    case CheckStep::Status::Passed:
        return QStringLiteral("ok");
    case CheckStep::Status::Partial:
        return QStringLiteral("partly");
    case CheckStep::Status::Failed:
        return QStringLiteral("FAILED");
    case CheckStep::Status::CouldNotCheck:
        return QStringLiteral("could not check");
    case CheckStep::Status::Skipped:
        return QStringLiteral("skipped");
    case CheckStep::Status::Pending:
        break;
    }
    return QStringLiteral("pending");
}

// Verified and Intact both give 0. The default turns every other verdict, including one added
// later, into 1, so a script does not take it for a success.
int exitCodeOf(CheckVerdict verdict)
{
    switch (verdict) {
    case CheckVerdict::Verified:
    case CheckVerdict::Intact:
        return 0;
    case CheckVerdict::CouldNotCheck:
        return 3;
    default:
        return 1;
    }
}

} // namespace

int runVerifyArchiveCommand(const CliContext &context, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Checks a .pcontent archive without importing it, step by step: the archive and its metadata,\n"
        "every file against its recorded hash, the certificate data, its recomputed hash against the\n"
        "recorded one, the issuer's signature against the trusted issuers (vexocert trust) and, with\n"
        "--chain, its registration on the ElectrumX nodes of the settings (all asked at once; those that\n"
        "answer must agree). Prints one line per step and the verdict, or with --json one object with\n"
        "the list of steps, each with what it is anchored by (\"anchoredBy\"), and the signer's\n"
        "fingerprint (\"signer\"). A step that is only \"partly\" passed rests on the archive's own\n"
        "claims or on a key that is not trusted.\n"
        "Exits 0 when verified, 1 when a check failed or the nodes disagree, 3 when no node could be\n"
        "asked."));
    parser.addPositionalArgument(
        QStringLiteral("file"), QStringLiteral("The archive."), QStringLiteral("FILE"));
    const QCommandLineOption chainOption(
        QStringLiteral("chain"), QStringLiteral("Also look the certificate up on the ElectrumX nodes."));
    const QCommandLineOption jsonOption(QStringLiteral("json"), QStringLiteral("Print one JSON object."));
    parser.addOptions({ chainOption, jsonOption });
    const NodeOptions nodeOptions;
    nodeOptions.addTo(parser);
    if (!parseCommandLine(parser, arguments))
        return 0;
    if (parser.positionalArguments().size() != 1)
        throw UsageError("expected one archive FILE");
    const QString file = parser.positionalArguments().first();
    if (!QFileInfo(file).isFile())
        throw VexoError(QStringLiteral("Cannot read %1: no such file").arg(file));
    const bool withChain = parser.isSet(chainOption);

    // Only the standards registry is used; the store itself is neither loaded nor written.
    const ContentService store(context.documentsDir);
    const ArchiveCheck check = checkContentArchive(store, file);
    std::optional<ChainQuorum> chain;
    // An archive that is not intact is not looked up. chain then stays empty, as it does without
    // --chain; withChain goes to the report as well, so the two cases can be told apart there.
    if (withChain && check.intact()) {
        const std::unique_ptr<StoredNodes> nodes = nodeOptions.open(parser);
        ChainLookup lookup;
        nodes->follow(lookup);
        // The recomputed hash is looked up, not the one the archive records, so the answer
        // concerns the data actually checked.
        const QFuture<ChainQuorum> answers = lookup.lookUp(nodes->chainNodes(), check.recomputedHash);
        awaitFuture(answers);
        chain = answers.result();
    }

    const PreferenceStore prefs;
    const CheckReport report = archiveCheckReport(check, TrustedIssuerList(prefs).load(), withChain, chain);

    const ImportNotice notice = check.notice();
    // Import warnings count only when the certificate data is valid; label warnings are kept in
    // either case.
    const QStringList warnings
        = report.labelWarnings + (check.dataValid() ? notice.warnings() : QStringList());
    for (const QString &warning : warnings)
        std::cerr << "warning: " << warning.toStdString() << '\n';

    if (parser.isSet(jsonOption)) {
        Json reply = Json::object();
        reply["verdict"] = verdictKey(report.verdict).toStdString();
        reply["verdictText"] = report.explanation.toStdString();
        // Values that could not be obtained become JSON null instead of being left out, so a
        // reader finds the same members in each reply.
        reply["id"] = check.readable() ? Json(check.recorded.id().toStdString()) : Json();
        reply["recordedHash"] = check.readable() ? Json(check.recorded.contentHash().toStdString()) : Json();
        reply["recomputedHash"] = check.dataValid() ? Json(check.recomputedHash.toStdString()) : Json();
        reply["steps"] = checkStepsJson(report.steps);
        // Set whenever the check holds a signature; the fingerprint alone does not say that the
        // key is trusted.
        reply["signer"] = check.signature ? Json(check.signature->fingerprint().toStdString()) : Json();
        Json texts = Json::array();
        for (const QString &warning : warnings)
            texts.push_back(warning.toStdString());
        reply["warnings"] = std::move(texts);
        printLine(toCompactJson(reply));
    } else {
        // The three texts go into one arg() call, so a "%1" inside a title or detail is printed as
        // it is. A passed step reads "[ok] title: detail".
        for (const CheckStep &step : report.steps)
            printLine(QStringLiteral("[%1] %2: %3").arg(statusText(step.status), step.title, step.detail));
        printLine(QStringLiteral("Verdict: %1. %2").arg(report.title, report.explanation));
    }
    return exitCodeOf(report.verdict);
}

} // namespace vexo::cli
