#include "check/archive_check_report.h"

#include <QCoreApplication>

namespace vexo {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("ArchiveCheckReport", text); }

using Status = CheckStep::Status;

CheckStep archiveStep(const ArchiveCheck &check)
{
    CheckStep step{QStringLiteral("archive"), Status::Pending, tr("Readable archive"), {}};
    if (check.stage < ArchiveCheck::Stage::Read)
        return step;
    if (!check.readable()) {
        step.status = Status::Failed;
        step.detail = check.readError;
        return step;
    }
    step.status = Status::Passed;
    step.detail = tr("Certificate \"%1\" (%2); entries in the archive: %3")
                      .arg(check.recorded.name(), check.recorded.id())
                      .arg(check.entryCount);
    return step;
}

QString partProblem(const PartFinding &finding)
{
    switch (finding.kind) {
    case PartFinding::Kind::Changed:
        return tr("%1 does not match its recorded hash").arg(finding.part.name());
    case PartFinding::Kind::Missing:
        return tr("%1 is missing from the archive").arg(finding.part.name());
    case PartFinding::Kind::Unreadable:
        return tr("%1 cannot be read: %2").arg(finding.part.name(), finding.error);
    case PartFinding::Kind::Matches:
        break;
    }
    return {};
}

CheckStep filesStep(const ArchiveCheck &check)
{
    CheckStep step{QStringLiteral("files"), Status::Pending, tr("Attached files"), {}};
    if (check.stage >= ArchiveCheck::Stage::Read && !check.readable()) {
        step.status = Status::Skipped;
        step.detail = tr("Not checked: the archive cannot be read");
        return step;
    }
    if (check.stage < ArchiveCheck::Stage::FilesProven)
        return step;
    QStringList problems;
    for (const PartFinding &finding : check.parts) {
        if (finding.kind != PartFinding::Kind::Matches)
            problems << partProblem(finding);
    }
    if (!problems.isEmpty()) {
        step.status = Status::Failed;
        step.detail = problems.join(QStringLiteral("; "));
    } else {
        step.status = Status::Passed;
        step.detail = check.parts.isEmpty() ? tr("The archive has no attached files")
                                            : tr("Every file matches its recorded hash (files checked: %1)").arg(check.parts.size());
    }
    return step;
}

CheckStep dataStep(const ArchiveCheck &check)
{
    CheckStep step{QStringLiteral("data"), Status::Pending, tr("Certificate data"), {}};
    if (check.stage >= ArchiveCheck::Stage::Read && !check.readable()) {
        step.status = Status::Skipped;
        step.detail = tr("Not checked: the archive cannot be read");
    } else if (check.stage >= ArchiveCheck::Stage::DataChecked) {
        step.status = check.dataValid() ? Status::Passed : Status::Failed;
        step.detail = check.dataValid() ? tr("Valid under the standard %1").arg(check.recorded.standardName())
                                        : check.dataError;
    }
    return step;
}

CheckStep hashStep(const ArchiveCheck &check)
{
    CheckStep step{QStringLiteral("hash"), Status::Pending, tr("Certificate hash"), {}};
    if (check.stage >= ArchiveCheck::Stage::Read && !check.readable()) {
        step.status = Status::Skipped;
        step.detail = tr("Not checked: the archive cannot be read");
    } else if (check.stage >= ArchiveCheck::Stage::DataChecked && !check.dataValid()) {
        step.status = Status::Skipped;
        step.detail = tr("Not checked: the certificate data is not valid");
    } else if (check.hashMatches()) {
        step.status = Status::Passed;
        step.detail = tr("The data gives the recorded hash %1").arg(check.recomputedHash);
    } else if (check.dataValid()) {
        step.status = Status::Failed;
        step.detail = tr("The archive records %1, but the data gives %2: this is not the certificate that was "
                         "registered")
                          .arg(check.recorded.contentHash().isEmpty() ? tr("no hash") : check.recorded.contentHash(),
                               check.recomputedHash);
    }
    return step;
}

bool failedBeforeChain(const ArchiveCheck &check)
{
    return (check.stage >= ArchiveCheck::Stage::Read && !check.readable())
           || (check.stage >= ArchiveCheck::Stage::FilesProven && !check.filesMatch())
           || (check.stage >= ArchiveCheck::Stage::DataChecked && !check.hashMatches());
}

} // namespace

namespace {

QString answerText(const ChainAnswer &answer, const QString &contentHash, bool alone)
{
    switch (answer.status) {
    case ChainAnswer::Status::Found:
        return (answer.registered() ? tr("Registered: owner %1, creator %2, %3 reputation points")
                                    : tr("Not registered: owner %1, creator %2, %3 reputation points"))
            .arg(answer.owner.isEmpty() ? tr("not set") : answer.owner,
                answer.creator.isEmpty() ? tr("not set") : answer.creator)
            .arg(answer.rps);
    case ChainAnswer::Status::NotFound:
        return alone ? tr("Not registered: the node %1 has no profile for %2").arg(answer.node, contentHash)
                     : tr("Not registered: no profile for this hash");
    case ChainAnswer::Status::Unreachable:
        return alone ? tr("The node %1 could not be asked: %2").arg(answer.node, answer.error)
                     : tr("Could not be asked: %1").arg(answer.error);
    }
    return {};
}

} // namespace

CheckStep chainStep(const QString &contentHash, const std::optional<ChainQuorum> &chain)
{
    CheckStep step{QStringLiteral("chain"), Status::Pending, tr("Registration on the chain"), {}};
    if (!chain || chain->answers.isEmpty())
        return step;
    switch (chain->outcome()) {
    case ChainQuorum::Outcome::Registered:
        step.status = Status::Passed;
        break;
    case ChainQuorum::Outcome::NotRegistered:
    case ChainQuorum::Outcome::Disagree:
        step.status = Status::Failed;
        break;
    case ChainQuorum::Outcome::NoAnswer:
        step.status = Status::CouldNotCheck;
        break;
    }
    if (chain->answers.size() == 1) {
        step.detail = answerText(chain->answers.first(), contentHash, true);
        return step;
    }
    // One line per node, so each answer can be told from the others and traced to its node.
    QStringList lines;
    if (chain->outcome() == ChainQuorum::Outcome::Disagree)
        lines << tr("The nodes disagree:");
    for (const ChainAnswer &answer : chain->answers)
        lines << answer.node + QStringLiteral(": ") + answerText(answer, contentHash, false);
    step.detail = lines.join(QLatin1Char('\n'));
    return step;
}

QList<CheckStep> archiveCheckSteps(
    const ArchiveCheck &check, bool withChain, const std::optional<ChainQuorum> &chain)
{
    QList<CheckStep> steps{archiveStep(check), filesStep(check), dataStep(check), hashStep(check)};
    if (!withChain)
        return steps;
    if (failedBeforeChain(check)) {
        steps.append({QStringLiteral("chain"), Status::Skipped, tr("Registration on the chain"),
                      tr("Not asked: the archive did not pass the checks above")});
    } else {
        steps.append(chainStep(check.recomputedHash, chain));
    }
    return steps;
}

CheckVerdict hashVerdict(const std::optional<ChainQuorum> &chain)
{
    if (!chain || chain->answers.isEmpty())
        return CheckVerdict::Checking;
    switch (chain->outcome()) {
    case ChainQuorum::Outcome::Registered:
        return CheckVerdict::Verified;
    case ChainQuorum::Outcome::NotRegistered:
        return CheckVerdict::NotRegistered;
    case ChainQuorum::Outcome::Disagree:
        return CheckVerdict::NodesDisagree;
    case ChainQuorum::Outcome::NoAnswer:
        break;
    }
    return CheckVerdict::CouldNotCheck;
}

CheckVerdict archiveVerdict(
    const ArchiveCheck &check, bool withChain, const std::optional<ChainQuorum> &chain)
{
    if (failedBeforeChain(check))
        return CheckVerdict::Altered;
    if (check.stage < ArchiveCheck::Stage::DataChecked)
        return CheckVerdict::Checking;
    return withChain ? hashVerdict(chain) : CheckVerdict::Intact;
}

QString stepStatusKey(CheckStep::Status status)
{
    switch (status) {
    case Status::Pending:
        return QStringLiteral("pending");
    case Status::Passed:
        return QStringLiteral("passed");
    case Status::Failed:
        return QStringLiteral("failed");
    case Status::CouldNotCheck:
        return QStringLiteral("could-not-check");
    case Status::Skipped:
        return QStringLiteral("skipped");
    }
    return {};
}

QString verdictKey(CheckVerdict verdict)
{
    switch (verdict) {
    case CheckVerdict::Checking:
        return QStringLiteral("checking");
    case CheckVerdict::Verified:
        return QStringLiteral("verified");
    case CheckVerdict::Intact:
        return QStringLiteral("intact");
    case CheckVerdict::NotRegistered:
        return QStringLiteral("not-registered");
    case CheckVerdict::Altered:
        return QStringLiteral("altered");
    case CheckVerdict::CouldNotCheck:
        return QStringLiteral("could-not-check");
    case CheckVerdict::NodesDisagree:
        return QStringLiteral("nodes-disagree");
    }
    return {};
}

QString verdictTitle(CheckVerdict verdict)
{
    switch (verdict) {
    case CheckVerdict::Checking:
        return tr("Checking…");
    case CheckVerdict::Verified:
        return tr("Verified");
    case CheckVerdict::Intact:
        return tr("Intact");
    case CheckVerdict::NotRegistered:
        return tr("Not registered");
    case CheckVerdict::Altered:
        return tr("Altered");
    case CheckVerdict::CouldNotCheck:
        return tr("Could not check");
    case CheckVerdict::NodesDisagree:
        return tr("The nodes disagree");
    }
    return {};
}

QString verdictExplanation(CheckVerdict verdict)
{
    switch (verdict) {
    case CheckVerdict::Checking:
        return tr("The checks are running.");
    case CheckVerdict::Verified:
        return tr("This certificate is registered on the chain, and nothing in it was changed.");
    case CheckVerdict::Intact:
        return tr("Nothing in this certificate was changed; its registration was not looked up.");
    case CheckVerdict::NotRegistered:
        return tr("The chain holds no registration for this certificate.");
    case CheckVerdict::Altered:
        return tr("This archive is damaged or was changed after it was exported. Do not rely on it.");
    case CheckVerdict::CouldNotCheck:
        return tr("The node could not be asked whether this certificate is registered. This is not the same as "
                  "not registered: try again later or check the node settings.");
    case CheckVerdict::NodesDisagree:
        return tr(
            "The nodes asked give different answers about this certificate, so its registration cannot be "
            "trusted. At least one of them is wrong or was tampered with: compare their answers below.");
    }
    return {};
}

} // namespace vexo
