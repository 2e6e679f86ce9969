/*
 * Turns the findings of an archive check and the nodes' answers about its hash into steps, one
 * verdict and translated explanations. signerOf() first reduces the signature findings to one
 * state, shared by the files step, the signature step and the final explanation. The step builders
 * start from a Pending step and fill it in once the check has reached its stage, so a report can
 * be built while the check still runs. failedBeforeChain() decides both whether the chain step is
 * skipped and whether the verdict is Altered. The nodes' answers count only after that, and only a
 * registration that does not bypass a trusted signer stays Verified.
 */
#include "check/archive_check_report.h"

#include "utils/bidi_isolation.h"

#include <QCoreApplication>

namespace vexo {

namespace {

// The context of the report's texts in the catalogues, under which the translation tools file them.
struct ArchiveCheckReport {
    // Gives the struct a static tr() that looks texts up under the name written here. Translations
    // are filed under that name, so changing it leaves the existing ones unfound and the source
    // texts appear instead.
    Q_DECLARE_TR_FUNCTIONS(ArchiveCheckReport)
};

// Text from outside (names, labels) goes into a sentence as isolated(); a hash, an id or an address
// as leftToRightIn(), so that it keeps its order inside a right-to-left translation.

using Status = CheckStep::Status;
using Anchor = CheckStep::Anchor;

// What the issuer's signature proves, once it is checked.
enum class Signature { Pending, None, Unreadable, Fails, Untrusted, Trusted };

// The signature findings reduced to one state. The issuer is set in the Trusted state alone, and
// signatureStep() dereferences it there without a test, so a new way to reach Trusted must fill
// it.
struct Signer {
    Signature state = Signature::Pending;
    // Empty in the states Pending, None and Unreadable. It is set for Fails too, where it names
    // the key the signature claims, not one that is proven.
    QString fingerprint;
    std::optional<TrustedIssuer> issuer; // Trusted
};

// The order of the tests matters: each one rules out a case the next relies on. The fingerprint
// can be taken only from a signature that was read, and the trusted list is asked only after the
// signature matched, so a changed archive that names a trusted key ends as Fails, not Trusted.
Signer signerOf(const ArchiveCheck &check, const TrustedIssuers &trusted)
{
    if (!check.signatureChecked())
        return {};
    if (!check.hasSignature)
        return { Signature::None, {}, {} };
    if (!check.signature)
        return { Signature::Unreadable, {}, {} };
    const QString fingerprint = check.signature->fingerprint();
    if (!check.signatureMatches)
        return { Signature::Fails, fingerprint, {} };
    if (const std::optional<TrustedIssuer> issuer = trusted.find(fingerprint))
        return { Signature::Trusted, fingerprint, issuer };
    return { Signature::Untrusted, fingerprint, {} };
}

// readable() is also false before the archive has been read. The stage test keeps a check that has
// only started from being reported as an unreadable archive.
bool unreadable(const ArchiveCheck &check)
{
    return check.stage >= ArchiveCheck::Stage::Read && !check.readable();
}

// Takes the step by value and changes only status and detail, so the key, anchor and title set by
// the calling builder stay and the list keeps its shape.
CheckStep skippedAsUnreadable(CheckStep step)
{
    step.status = Status::Skipped;
    step.detail = ArchiveCheckReport::tr("Not checked: the archive cannot be read");
    return step;
}

// Fails for two reasons: the archive cannot be read, or it can be read in more than one way. In
// the second case the later steps still run and show their own results, but failedBeforeChain()
// makes the verdict Altered all the same.
CheckStep archiveStep(const ArchiveCheck &check)
{
    CheckStep step { QStringLiteral("archive"), Status::Pending, Anchor::Archive,
        ArchiveCheckReport::tr("Readable archive"), {} };
    // Must come before the readable() test, which is false at this stage too and would turn a step
    // still waiting into a failure with an empty detail.
    if (check.stage < ArchiveCheck::Stage::Read)
        return step;
    if (!check.readable()) {
        step.status = Status::Failed;
        step.detail = check.readError;
        return step;
    }
    if (!check.unambiguous()) {
        step.status = Status::Failed;
        step.detail = ArchiveCheckReport::tr("Other programs would read this archive differently: %1")
                          .arg(check.ambiguities.join(QStringLiteral("; ")));
        return step;
    }
    step.status = Status::Passed;
    const QString sentence = ArchiveCheckReport::tr("Certificate id %1; entries in the archive: %2");
    // Both values go into one arg() call, which replaces the markers in a single pass. With
    // chained calls, an id containing "%2" would have the entry count put inside it.
    step.detail
        = sentence.arg(leftToRightIn(sentence, check.recorded.id()), QString::number(check.entryCount));
    return step;
}

// One sentence for one bad part, or an empty string for a part that matches; filesStep() leaves
// those out before it calls this.
QString partProblem(const PartFinding &finding)
{
    switch (finding.kind) {
    case PartFinding::Kind::Changed:
        return ArchiveCheckReport::tr("%1 does not match its recorded hash")
            .arg(isolated(finding.part.name()));
    case PartFinding::Kind::Missing:
        return ArchiveCheckReport::tr("%1 is missing from the archive").arg(isolated(finding.part.name()));
    case PartFinding::Kind::Unreadable:
        // The name and the error are filled in together, so a file name that contains "%2" is
        // shown as it is and does not swallow the error text.
        return ArchiveCheckReport::tr("%1 cannot be read: %2")
            .arg(isolated(finding.part.name()), finding.error);
    case PartFinding::Kind::Matches:
        break;
    }
    return {};
}

// Problems are reported as soon as the files are proven, but a clean result waits for the
// signature, because who vouches for the recorded hashes decides between Passed and Partial and
// sets the anchor.
CheckStep filesStep(const ArchiveCheck &check, const Signer &signer)
{
    CheckStep step { QStringLiteral("files"), Status::Pending, Anchor::ArchiveList,
        ArchiveCheckReport::tr("Attached files"), {} };
    // Tested before the stage: a check that stopped at an unreadable archive has not reached
    // FilesProven, and the next test would leave this step Pending for good.
    if (unreadable(check))
        return skippedAsUnreadable(step);
    if (check.stage < ArchiveCheck::Stage::FilesProven)
        return step;
    // Collects every part that does not match, so the reader sees all of them at once: one changed
    // and one absent file give two sentences joined by "; ".
    QStringList problems;
    for (const PartFinding &finding : check.parts) {
        if (finding.kind != PartFinding::Kind::Matches)
            problems << partProblem(finding);
    }
    if (!problems.isEmpty()) {
        step.status = Status::Failed;
        step.detail = problems.join(QStringLiteral("; "));
        return step;
    }
    // With no files there is nothing for a signature to cover, so the step passes without waiting
    // for it. archiveCheckReport() likewise counts an empty list as covered.
    if (check.parts.isEmpty()) {
        step.status = Status::Passed;
        step.detail = ArchiveCheckReport::tr("The archive has no attached files");
        return step;
    }
    const qsizetype count = check.parts.size();
    switch (signer.state) {
    case Signature::Trusted:
        step.status = Status::Passed;
        step.anchor = Anchor::TrustedIssuer;
        step.detail
            = ArchiveCheckReport::tr("Every file matches the hash its issuer signed (files checked: %1)")
                  .arg(count);
        break;
    case Signature::Untrusted:
        step.status = Status::Partial;
        step.anchor = Anchor::UntrustedKey;
        step.detail = ArchiveCheckReport::tr(
            "Every file matches the hash the signature covers, but the signing key is not one you trust "
            "(files checked: %1)")
                          .arg(count);
        break;
    // The files match but the signature is not checked yet. No detail is given, since its wording
    // depends on the state still to come.
    case Signature::Pending:
        step.status = Status::Pending;
        break;
    // None, Unreadable and Fails end here: the signature vouches for nothing, so the hashes rest
    // on the archive's own list and the anchor stays ArchiveList. For Unreadable and Fails the
    // failure itself is shown by signatureStep().
    default:
        step.status = Status::Partial;
        step.detail = ArchiveCheckReport::tr(
            "Every file matches the hash the archive lists for it; the registration does not cover "
            "attached files (files checked: %1)")
                          .arg(count);
        break;
    }
    return step;
}

// Reports only whether the data validates under its standard. Data that was changed but is still
// valid passes here and is caught by hashStep().
CheckStep dataStep(const ArchiveCheck &check)
{
    CheckStep step { QStringLiteral("data"), Status::Pending, Anchor::Standard,
        ArchiveCheckReport::tr("Certificate data"), {} };
    if (unreadable(check))
        return skippedAsUnreadable(step);
    if (check.stage >= ArchiveCheck::Stage::DataChecked) {
        step.status = check.dataValid() ? Status::Passed : Status::Failed;
        const QString sentence = ArchiveCheckReport::tr("Valid under the standard %1");
        step.detail = check.dataValid() ? sentence.arg(leftToRightIn(sentence, check.recorded.standardName()))
                                        : check.dataError;
    }
    return step;
}

// Has four outcomes: Pending until the data is checked, Skipped when it is invalid, Passed when
// the recomputed hash equals the recorded one, and Failed when they differ.
CheckStep hashStep(const ArchiveCheck &check)
{
    CheckStep step { QStringLiteral("hash"), Status::Pending, Anchor::CertificateData,
        ArchiveCheckReport::tr("Certificate hash"), {} };
    if (unreadable(check))
        return skippedAsUnreadable(step);
    // Invalid data has no recomputed hash to compare. The stage test is needed because dataValid()
    // is also false before the data was looked at, when the step must stay Pending.
    if (check.stage >= ArchiveCheck::Stage::DataChecked && !check.dataValid()) {
        step.status = Status::Skipped;
        step.detail = ArchiveCheckReport::tr("Not checked: the certificate data is not valid");
    } else if (check.hashMatches()) {
        step.status = Status::Passed;
        const QString sentence = ArchiveCheckReport::tr("The data gives the recorded hash %1");
        step.detail = sentence.arg(leftToRightIn(sentence, check.recomputedHash));
    } else if (check.dataValid()) {
        // Reached only with valid data whose hash differs, as hashMatches() was tested first. Both
        // hashes are shown, and an archive that records none reads "no hash" instead of leaving a
        // gap in the sentence.
        step.status = Status::Failed;
        const QString sentence = ArchiveCheckReport::tr(
            "The archive records %1, but the data gives %2: this is not the certificate that was "
            "registered");
        const QString recorded = check.recorded.contentHash();
        step.detail = sentence.arg(
            recorded.isEmpty() ? ArchiveCheckReport::tr("no hash") : leftToRightIn(sentence, recorded),
            leftToRightIn(sentence, check.recomputedHash));
    }
    return step;
}

// Only an entry that is there and unreadable or not matching is Failed. An unsigned archive and an
// unknown key are Partial: they leave the issuer open but do not show a change, so neither makes
// the verdict Altered.
CheckStep signatureStep(const ArchiveCheck &check, const Signer &signer)
{
    CheckStep step { QStringLiteral("signature"), Status::Pending, Anchor::Archive,
        ArchiveCheckReport::tr("Issuer signature"), {} };
    if (unreadable(check))
        return skippedAsUnreadable(step);
    switch (signer.state) {
    case Signature::Pending:
        break;
    case Signature::None:
        step.status = Status::Partial;
        step.detail = ArchiveCheckReport::tr(
            "Not signed: nothing in the archive says who issued it, and anyone could have made it");
        break;
    // The entry exists but could not be parsed, so there is no fingerprint to name. The anchor
    // stays Archive, as no key stands behind the step.
    case Signature::Unreadable:
        step.status = Status::Failed;
        step.detail = check.signatureError;
        break;
    case Signature::Fails:
        step.status = Status::Failed;
        step.anchor = Anchor::UntrustedKey;
        step.detail = ArchiveCheckReport::tr(
            "The signature of the key %1 does not match: the certificate or its files were changed "
            "after it was signed")
                          .arg(isolated(signer.fingerprint));
        break;
    case Signature::Untrusted:
        step.status = Status::Partial;
        step.anchor = Anchor::UntrustedKey;
        step.detail = ArchiveCheckReport::tr("Signed by a key you have not marked as trusted: %1")
                          .arg(isolated(signer.fingerprint));
        break;
    case Signature::Trusted:
        step.status = Status::Passed;
        step.anchor = Anchor::TrustedIssuer;
        // The label is the one kept in the reader's own list of trusted issuers, not a name taken
        // from the archive. The fingerprint is shown beside it so that the key can be compared.
        step.detail = ArchiveCheckReport::tr("Signed by %1, a trusted issuer (key %2)")
                          .arg(isolated(signer.issuer->label), isolated(signer.fingerprint));
        break;
    }
    return step;
}

// Compares the archive's free labels with the validated data and looks for characters that disturb
// the display. The result is for the reader only: it fails no step and does not change the
// verdict.
QStringList labelWarningsOf(const ArchiveCheck &check)
{
    // Both the field lookup and the loop below read validatedData, which has meaning only once
    // validation passed.
    if (!check.dataValid())
        return {};
    // Gives an empty string for a field that is absent or not a string, which the tests below
    // treat as nothing to compare. Without the type test, get<std::string>() would throw on a
    // number or an object.
    const auto text = [&check](const char *field) {
        const auto found = check.validatedData.find(field);
        return found != check.validatedData.end() && found->is_string()
            ? QString::fromStdString(found->get<std::string>())
            : QString();
    };
    QStringList warnings;
    const QString recipient = text("recipient");
    const QString &name = check.recorded.name();
    // The name needs only to contain the recipient, in any case: "Diploma ANNA LEE" is accepted
    // for the recipient "Anna Lee", while "Diploma 7" gives a warning.
    if (!recipient.isEmpty() && !name.contains(recipient, Qt::CaseInsensitive))
        warnings << ArchiveCheckReport::tr(
            "The archive's name \"%1\" does not mention the recipient %2 of the certified data; the name "
            "is a label the check does not cover")
                        .arg(isolated(name), isolated(recipient));
    const QString description = text("description");
    const QString &label = check.recorded.description();
    // Unlike the name, the description must be exactly equal, so a difference in case or spacing
    // is enough. An empty text on either side gives no warning.
    if (!label.isEmpty() && !description.isEmpty() && label != description)
        warnings << ArchiveCheckReport::tr(
            "The archive's description \"%1\" differs from the certified description \"%2\"; it is a "
            "label the check does not cover")
                        .arg(isolated(label), isolated(description));
    // Looks at top-level string fields only; text nested in objects or arrays is passed over.
    for (auto it = check.validatedData.begin(); it != check.validatedData.end(); ++it) {
        if (!it->is_string())
            continue;
        const QString value = QString::fromStdString(it->get<std::string>());
        QStringList controls;
        for (const QChar c : value) {
            // Pads the code to four hexadecimal digits: 0x061C becomes "061c", then "U+061C" after
            // toUpper(). Writing the code out makes a character visible that has no shape of its
            // own.
            if (isBidiControl(c.unicode()))
                controls << QStringLiteral("U+%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0')).toUpper();
        }
        // A character used several times in a field is listed once, in the order of first
        // appearance.
        controls.removeDuplicates();
        if (controls.isEmpty())
            continue;
        const QString sentence = ArchiveCheckReport::tr(
            "The certified field %1 holds characters that change the order in which text is shown (%2): "
            "read it as its characters, not as it looks");
        warnings << sentence.arg(leftToRightIn(sentence, QString::fromStdString(it.key())),
            leftToRightIn(sentence, controls.join(QStringLiteral(", "))));
    }
    return warnings;
}

// True as soon as one finding rules the certificate out, even while later steps are still running.
// Each finding counts only from its stage on, so one not yet made is not taken for a failure.
// Invalid data is included, as hashMatches() needs valid data, and signatureFails() tests its
// stage itself. A missing signature or an untrusted key does not count.
bool failedBeforeChain(const ArchiveCheck &check)
{
    return unreadable(check) || (check.stage >= ArchiveCheck::Stage::Read && !check.unambiguous())
        || (check.stage >= ArchiveCheck::Stage::FilesProven && !check.filesMatch())
        || (check.stage >= ArchiveCheck::Stage::DataChecked && !check.hashMatches())
        || check.signatureFails();
}

} // namespace

// There is no default case, so a verdict added to the enum without a title here gives an empty
// one.
QString verdictTitle(CheckVerdict verdict)
{
    switch (verdict) {
    case CheckVerdict::Checking:
        return ArchiveCheckReport::tr("Checking…");
    case CheckVerdict::Verified:
        return ArchiveCheckReport::tr("Verified");
    case CheckVerdict::Intact:
        return ArchiveCheckReport::tr("Intact");
    case CheckVerdict::NotRegistered:
        return ArchiveCheckReport::tr("Not registered");
    case CheckVerdict::Altered:
        return ArchiveCheckReport::tr("Altered");
    case CheckVerdict::CouldNotCheck:
        return ArchiveCheckReport::tr("Could not check");
    case CheckVerdict::NodesDisagree:
        return ArchiveCheckReport::tr("The nodes disagree");
    }
    return {};
}

namespace {

// `covered`: the files, if any, are covered by a trusted issuer's signature.
QString archiveExplanation(CheckVerdict verdict, bool covered)
{
    switch (verdict) {
    case CheckVerdict::Checking:
        return ArchiveCheckReport::tr("The checks are running.");
    case CheckVerdict::Verified:
        return covered
            ? ArchiveCheckReport::tr(
                "This certificate is registered on the chain, and nothing in it was changed.")
            : ArchiveCheckReport::tr(
                "The certificate data is registered on the chain and was not changed. The attached files "
                "only match the archive's own list, which neither the registration nor a trusted "
                "issuer's signature covers.");
    case CheckVerdict::Intact:
        return covered
            ? ArchiveCheckReport::tr(
                "Nothing in this certificate was changed; its registration was not looked up.")
            : ArchiveCheckReport::tr(
                "The certificate data matches its hash; its registration was not looked up. The attached "
                "files only match the archive's own list, which no trusted issuer's signature covers.");
    case CheckVerdict::NotRegistered:
        return ArchiveCheckReport::tr("The chain holds no registration for this certificate.");
    case CheckVerdict::Altered:
        return ArchiveCheckReport::tr(
            "This archive is damaged or was changed after it was exported. Do not rely on it.");
    case CheckVerdict::CouldNotCheck:
        return ArchiveCheckReport::tr(
            "The node could not be asked whether this certificate is registered. This is not the same as "
            "not registered: try again later or check the node settings.");
    case CheckVerdict::NodesDisagree:
        return ArchiveCheckReport::tr(
            "The nodes asked give different answers about this certificate, so its registration cannot be "
            "trusted. At least one of them is wrong or was tampered with: compare their answers below.");
    }
    return {};
}

} // namespace

namespace {

// With `alone` set, the sentence names the node and, where nothing was found, the hash as well.
// Otherwise chainStep() puts the node before each line and the sentence leaves it out.
QString answerText(
    const ChainAnswer &answer, const QString &contentHash, bool alone, const TrustedIssuers &trusted)
{
    switch (answer.status) {
    case ChainAnswer::Status::Found: {
        // An address the profile does not have is written as "not set", so the sentence has no
        // gap. The translated sentence is passed along because leftToRightIn() needs the text the
        // address will stand in.
        const auto address = [](const QString &sentence, const QString &address) {
            return address.isEmpty() ? ArchiveCheckReport::tr("not set") : leftToRightIn(sentence, address);
        };
        const QString rps = QString::number(answer.rps);
        // A profile that was found is not yet a registration: registered() decides. The owner,
        // creator and points are still shown, so the reader can see what the node holds.
        if (!answer.registered()) {
            const QString sentence
                = ArchiveCheckReport::tr("Not registered: owner %1, creator %2, %3 reputation points");
            return sentence.arg(address(sentence, answer.owner), address(sentence, answer.creator), rps);
        }
        // Names a trusted issuer when the owner or creator address belongs to one. This is the
        // holder on the chain, who may differ from the signer of the archive; bypassedSigner()
        // compares the two.
        if (const std::optional<TrustedIssuer> holder = trusted.holderOf({ answer.owner, answer.creator })) {
            const QString sentence
                = ArchiveCheckReport::tr("Registered by %1: owner %2, creator %3, %4 reputation points");
            return sentence.arg(isolated(holder->label), address(sentence, answer.owner),
                address(sentence, answer.creator), rps);
        }
        const QString sentence
            = ArchiveCheckReport::tr("Registered: owner %1, creator %2, %3 reputation points");
        return sentence.arg(address(sentence, answer.owner), address(sentence, answer.creator), rps);
    }
    case ChainAnswer::Status::NotFound: {
        if (!alone)
            return ArchiveCheckReport::tr("Not registered: no profile for this hash");
        const QString sentence = ArchiveCheckReport::tr("Not registered: the node %1 has no profile for %2");
        return sentence.arg(leftToRightIn(sentence, answer.node), leftToRightIn(sentence, contentHash));
    }
    case ChainAnswer::Status::Unreachable: {
        if (!alone)
            return ArchiveCheckReport::tr("Could not be asked: %1").arg(answer.error);
        const QString sentence = ArchiveCheckReport::tr("The node %1 could not be asked: %2");
        return sentence.arg(leftToRightIn(sentence, answer.node), answer.error);
    }
    }
    return {};
}

// What the nodes' answers make of an intact certificate: Checking until they are in.
CheckVerdict hashVerdict(const std::optional<ChainQuorum> &chain)
{
    // An empty list of answers is treated like none at all, so outcome() is not asked to judge it
    // and the verdict stays Checking.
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

// The trusted issuer that signed the archive, when it names its addresses and the agreed
// registration is held by none of them: someone else registered what it signed.
std::optional<TrustedIssuer> bypassedSigner(
    const ChainQuorum &chain, const std::optional<TrustedIssuer> &signedBy)
{
    // An issuer without listed addresses cannot be compared with the chain, so it is not reported
    // as bypassed. Outcomes other than Registered leave no agreed registration to compare.
    if (!signedBy || signedBy->addresses.isEmpty() || chain.outcome() != ChainQuorum::Outcome::Registered)
        return std::nullopt;
    const ChainAnswer *agreed = chain.agreedAnswer();
    // One matching address is enough. For a signer with address A, owner B and creator A pass,
    // while owner B and creator C give the signer back as bypassed.
    if (!agreed || signedBy->hasAddress(agreed->owner) || signedBy->hasAddress(agreed->creator))
        return std::nullopt;
    return signedBy;
}

} // namespace

// Builds the chain step for both reports. The outcome sets the status, the bypass test can then
// turn a pass into a failure, and the detail gathers the answers behind it. Without an issuer in
// `signedBy` the bypass test has no effect.
CheckStep chainStep(const QString &contentHash, const std::optional<ChainQuorum> &chain,
    const TrustedIssuers &trusted, const std::optional<TrustedIssuer> &signedBy)
{
    CheckStep step { QStringLiteral("chain"), Status::Pending, Anchor::Chain,
        ArchiveCheckReport::tr("Registration on the chain"), {} };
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
    QStringList lines;
    // Runs after the switch because it overrides the Passed set there. Its line goes first, above
    // the answers that would otherwise read as a plain success.
    if (const std::optional<TrustedIssuer> signer = bypassedSigner(*chain, signedBy)) {
        step.status = Status::Failed;
        lines << ArchiveCheckReport::tr(
            "Registered, but not by %1, who signed this archive: neither the owner nor the creator "
            "is one of its addresses")
                     .arg(isolated(signer->label));
    }
    if (chain->answers.size() == 1) {
        lines << answerText(chain->answers.first(), contentHash, true, trusted);
        step.detail = lines.join(QLatin1Char('\n'));
        return step;
    }
    // One line per node, so each answer can be told from the others and traced to its node.
    if (chain->outcome() == ChainQuorum::Outcome::Disagree)
        lines << ArchiveCheckReport::tr("The nodes disagree:");
    for (const ChainAnswer &answer : chain->answers) {
        const QString text = answerText(answer, contentHash, false, trusted);
        lines << leftToRightIn(text, answer.node) + QStringLiteral(": ") + text;
    }
    step.detail = lines.join(QLatin1Char('\n'));
    return step;
}

// Can be called again after each stage of the check and when the nodes' answers arrive, as it
// builds the whole report from its arguments. Without `withChain` there is no chain step, and the
// best verdict is Intact.
CheckReport archiveCheckReport(const ArchiveCheck &check, const TrustedIssuers &trusted, bool withChain,
    const std::optional<ChainQuorum> &chain)
{
    const Signer signer = signerOf(check, trusted);
    CheckReport report;
    report.steps = { archiveStep(check), filesStep(check, signer), dataStep(check), hashStep(check),
        signatureStep(check, signer) };
    if (withChain) {
        // Answers that are already in are ignored here: a registration says nothing useful about
        // an archive whose contents failed the checks.
        if (failedBeforeChain(check))
            report.steps.append({ QStringLiteral("chain"), Status::Skipped, Anchor::Chain,
                ArchiveCheckReport::tr("Registration on the chain"),
                ArchiveCheckReport::tr("Not asked: the archive did not pass the checks above") });
        else
            report.steps.append(chainStep(check.recomputedHash, chain, trusted, signer.issuer));
    }
    // Only a key whose signature matched is reported. The key of a failing signature is left out,
    // though signatureStep() names it in its text.
    if (signer.state == Signature::Untrusted)
        report.untrustedFingerprint = signer.fingerprint;
    report.labelWarnings = labelWarningsOf(check);

    // Failure is tested first, so a changed file gives Altered at once while the signature is
    // still unchecked. The nodes' answers are used only when the checks of the archive are
    // complete.
    if (failedBeforeChain(check))
        report.verdict = CheckVerdict::Altered;
    else if (!check.signatureChecked())
        report.verdict = CheckVerdict::Checking;
    else if (!withChain)
        report.verdict = CheckVerdict::Intact;
    else
        report.verdict = hashVerdict(chain);
    report.title = verdictTitle(report.verdict);
    report.explanation
        = archiveExplanation(report.verdict, check.parts.isEmpty() || signer.state == Signature::Trusted);
    // A registration by someone other than the issuer who signed does not vouch for the issuer's
    // certificate: for the reader it is as good as none, though the chain does hold one.
    const std::optional<TrustedIssuer> bypassed
        = report.verdict == CheckVerdict::Verified ? bypassedSigner(*chain, signer.issuer) : std::nullopt;
    // Verified comes only from hashVerdict() with answers present, so dereferencing the chain
    // above is valid. The same test made chainStep() fail its step, which keeps the step and the
    // verdict in agreement.
    if (bypassed) {
        report.verdict = CheckVerdict::NotRegistered;
        report.title = ArchiveCheckReport::tr("Not registered by its issuer");
        report.explanation = ArchiveCheckReport::tr(
            "The chain holds a registration for this certificate, but not by %1, the trusted "
            "issuer who signed it: someone else registered it. Do not take the "
            "registration as the issuer's.")
                                 .arg(isolated(bypassed->label));
    }
    return report;
}

// Reports on a hash alone. With no archive there is no signer to compare, so a registration by
// anyone counts, and the explanation says how little that proves.
CheckReport hashCheckReport(
    const QString &contentHash, const std::optional<ChainQuorum> &chain, const TrustedIssuers &trusted)
{
    CheckReport report;
    report.steps = { chainStep(contentHash, chain, trusted) };
    report.verdict = hashVerdict(chain);
    report.title = verdictTitle(report.verdict);
    switch (report.verdict) {
    case CheckVerdict::Verified:
        report.title = ArchiveCheckReport::tr("This hash is registered");
        report.explanation = ArchiveCheckReport::tr(
            "Only the hash was looked up: this says nothing about a certificate's text or files. "
            "Check the archive itself to see whether it holds this certificate unchanged.");
        break;
    case CheckVerdict::NotRegistered:
        report.explanation = ArchiveCheckReport::tr("The chain holds no registration for this hash.");
        break;
    default:
        // The second argument has no effect here: it changes the text of Verified and Intact only,
        // the first is handled above and hashVerdict() does not give the second.
        report.explanation = archiveExplanation(report.verdict, true);
    }
    return report;
}

// Starts from an explicit array, so an empty list is written as [] and not as null. The key,
// status and anchor are fixed words a program can compare; the title and detail are translated and
// vary with the language.
Json checkStepsJson(const QList<CheckStep> &steps)
{
    Json list = Json::array();
    for (const CheckStep &step : steps)
        list.push_back(
            Json { { "key", step.key.toStdString() }, { "status", stepStatusKey(step.status).toStdString() },
                { "anchoredBy", anchorKey(step.anchor).toStdString() }, { "title", step.title.toStdString() },
                { "detail", step.detail.toStdString() } });
    return list;
}

// These words go into the output of checkStepsJson(), so they are not translated, and changing one
// changes what its readers must look for.
QString stepStatusKey(CheckStep::Status status)
{
    switch (status) {
    case Status::Pending:
        return QStringLiteral("pending");
    case Status::Passed:
        return QStringLiteral("passed");
    case Status::Partial:
        return QStringLiteral("partial");
    case Status::Failed:
        return QStringLiteral("failed");
    case Status::CouldNotCheck:
        return QStringLiteral("could-not-check");
    case Status::Skipped:
        return QStringLiteral("skipped");
    }
    return {};
}

// Names what the result of a step rests on. A passed files step may say "archive-list" or
// "trusted-issuer", which its status alone does not tell.
QString anchorKey(CheckStep::Anchor anchor)
{
    switch (anchor) {
    case Anchor::Archive:
        return QStringLiteral("archive");
    case Anchor::ArchiveList:
        return QStringLiteral("archive-list");
    case Anchor::UntrustedKey:
        return QStringLiteral("untrusted-key");
    case Anchor::TrustedIssuer:
        return QStringLiteral("trusted-issuer");
    case Anchor::Standard:
        return QStringLiteral("standard");
    case Anchor::CertificateData:
        return QStringLiteral("certificate-data");
    case Anchor::Chain:
        return QStringLiteral("chain");
    }
    return {};
}

// The fixed word for a verdict, independent of the language, where verdictTitle() gives the text
// to show. A bypassed registration has its own title but shares the key "not-registered".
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

} // namespace vexo
