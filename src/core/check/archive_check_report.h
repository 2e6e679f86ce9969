#pragma once

#include "check/archive_check.h"
#include "check/chain_quorum.h"

#include <QList>
#include <QString>

#include <optional>

namespace vexo {

// One line of a check, for the window and the console alike.
struct CheckStep {
    enum class Status { Pending, Passed, Failed, CouldNotCheck, Skipped };
    QString key; // "archive", "files", "data", "hash", "chain"
    Status status = Status::Pending;
    QString title;
    QString detail; // one line of explanation
};

enum class CheckVerdict {
    Checking, // steps still running
    Verified, // intact and registered on the chain
    Intact, // intact; the chain was not asked
    NotRegistered, // intact, but the chain holds no registration for it
    Altered, // the archive is damaged or its data or files were changed
    CouldNotCheck, // intact, but the node could not be asked
    NodesDisagree // intact, but the nodes asked gave different answers
};

// The steps as far as `check` (and `chain`, when the chain step was asked for) got. Texts are
// translated when a catalogue is loaded.
QList<CheckStep> archiveCheckSteps(
    const ArchiveCheck &check, bool withChain, const std::optional<ChainQuorum> &chain);
// The chain step alone, for a certificate hash checked on its own.
CheckStep chainStep(const QString &contentHash, const std::optional<ChainQuorum> &chain);

CheckVerdict archiveVerdict(
    const ArchiveCheck &check, bool withChain, const std::optional<ChainQuorum> &chain);
CheckVerdict hashVerdict(const std::optional<ChainQuorum> &chain);

QString stepStatusKey(CheckStep::Status status); // "pending", "passed", "failed", "could-not-check", "skipped"
QString verdictKey(CheckVerdict verdict);        // "checking", "verified", "intact", "not-registered", ...
QString verdictTitle(CheckVerdict verdict);
QString verdictExplanation(CheckVerdict verdict);

} // namespace vexo
