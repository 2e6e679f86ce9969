#pragma once

#include "check/archive_check.h"
#include "check/chain_quorum.h"
#include "signing/trusted_issuers.h"

#include <QList>
#include <QString>

#include <optional>

namespace vexo {

// One line of a check, for the window and the console alike.
struct CheckStep {
    // Partial: what was compared matches, but it rests on less than a reader may assume (the
    // archive's own list of files, a key nobody vouched for).
    enum class Status { Pending, Passed, Partial, Failed, CouldNotCheck, Skipped };
    // What a step's result rests on, for readers that weigh it themselves.
    enum class Anchor {
        Archive, // nothing outside the archive: it can be read and is well formed
        ArchiveList, // the hashes the archive lists for its files, which anyone can rewrite
        UntrustedKey, // a signature by a key the user has not marked as trusted
        TrustedIssuer, // a signature by a key on the user's list of trusted issuers
        Standard, // the rules of the certificate's standard
        CertificateData, // the hash recomputed from the certificate data
        Chain // the registration the node reports
    };
    QString key; // "archive", "files", "data", "hash", "signature", "chain"
    Status status = Status::Pending;
    Anchor anchor = Anchor::Archive;
    QString title;
    QString detail; // one line of explanation
};

enum class CheckVerdict {
    Checking, // steps still running
    Verified, // intact and registered on the chain
    Intact, // intact; the chain was not asked
    NotRegistered, // intact, but the chain holds no registration for it
    Altered, // the archive is damaged, its data or files were changed, or its signature fails
    CouldNotCheck, // intact, but the node could not be asked
    NodesDisagree // intact, but the nodes asked gave different answers
};

// The whole outcome of a check, worded once for the window and the console. Texts are
// translated when a catalogue is loaded.
struct CheckReport {
    CheckVerdict verdict = CheckVerdict::Checking;
    QString title;
    QString explanation;
    QList<CheckStep> steps;
    // The key of a valid signature that is not on the trusted list, offered for trusting.
    QString untrustedFingerprint;
    // Where the record's own name or description, labels outside the hashed data that the check
    // does not cover, say something else than the hashed data.
    QStringList labelWarnings;
};

// The report of `check` as far as it got (and of `chain`, when the chain step was asked for).
CheckReport archiveCheckReport(const ArchiveCheck &check, const TrustedIssuers &trusted, bool withChain,
    const std::optional<ChainQuorum> &chain);
// The report of a certificate hash looked up on its own: it proves the registration alone.
CheckReport hashCheckReport(
    const QString &contentHash, const std::optional<ChainQuorum> &chain, const TrustedIssuers &trusted = {});

// The chain step, the same for an archive and for a hash alone. A registration held by an address
// of a trusted issuer is named after it; `signedBy`, the trusted issuer whose signature the archive
// carries, fails the step when it lists addresses and the registration is held by none of them.
CheckStep chainStep(const QString &contentHash, const std::optional<ChainQuorum> &chain,
    const TrustedIssuers &trusted = {}, const std::optional<TrustedIssuer> &signedBy = std::nullopt);

// The steps as the command line's JSON gives them: [{"key", "status", "anchoredBy", "title",
// "detail"}, ...], with the keys below for status and anchor.
Json checkStepsJson(const QList<CheckStep> &steps);

QString stepStatusKey(CheckStep::Status status); // "pending", "passed", "partial", "failed", ...
QString anchorKey(CheckStep::Anchor anchor); // "archive", "archive-list", "untrusted-key", ...
QString verdictKey(CheckVerdict verdict); // "checking", "verified", "intact", "not-registered", ...
QString verdictTitle(CheckVerdict verdict);

} // namespace vexo
