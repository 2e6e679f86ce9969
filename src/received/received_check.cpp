/*
 * Turns what was read from a received file into rows, one per certificate, each with its steps and
 * a verdict. Archives go through the archive check, and attached ones are also compared with the
 * printed text; codes are sorted into those that hold data and those that hold only a hash, then
 * matched with each other. The chain and the user's store are asked through functions the caller
 * may leave empty. checkReceivedFile() drives all this and gives at least one row, with a problem
 * instead of a verdict when there was nothing to check.
 */
#include "received_check.h"

#include "check/archive_check.h"
#include "qr_payload.h"
#include "standards/z5_certificate_standard.h"
#include "store/content_service.h"
#include "utils/bidi_isolation.h"
#include "utils/errors.h"
#include "utils/text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace vexo {

namespace {

// Classes of their own only so that lupdate files the texts under the contexts read at run time.
struct ReceivedCheck {
    Q_DECLARE_TR_FUNCTIONS(ReceivedCheck)
};
// Steps this check shares with the archive check keep that check's wording.
struct ArchiveCheckReport {
    Q_DECLARE_TR_FUNCTIONS(ArchiveCheckReport)
};

using Status = CheckStep::Status;

// A field that is absent and one that is null both give an empty text, which pageStep() takes as
// nothing to look for.
QString dataField(const Json &data, const char *key)
{
    const auto found = data.find(key);
    return found == data.end() || found->is_null() ? QString() : QString::fromStdString(textForm(*found));
}

// Text as a search compares it: letters rather than their joined shapes (a PDF's Arabic comes
// out in presentation forms), no direction marks, white space as single spaces.
QString searchable(const QString &text)
{
    static const QRegularExpression directionMarks(
        QStringLiteral("[\\x{200e}\\x{200f}\\x{202a}-\\x{202e}\\x{2066}-\\x{2069}]"));
    // Text and value must both pass through here before they are compared. The compatibility form
    // also splits ligatures: a page that prints the single character ﬁ is then found by the
    // letters f and i.
    QString normal = text.normalized(QString::NormalizationForm_KC);
    normal.remove(directionMarks);
    return normal.simplified();
}

// Added only when the store holds the certificate. One that is not there gets no step, since that
// is no fault.
CheckStep storeStep()
{
    return { QStringLiteral("store"), Status::Passed, CheckStep::Anchor::CertificateData,
        ReceivedCheck::tr("Your store"), ReceivedCheck::tr("This certificate is in your store") };
}

// Expects row.contentHash to be set and appends to the steps already there. Without a chain
// function the row stays as it was.
void askChain(ReceivedCertificate &row, const ChainQuestion &chain)
{
    if (chain) {
        const ChainQuorum answers = chain(row.contentHash);
        row.steps.append(chainStep(row.contentHash, answers));
        // Altered is final: a chain that knows the hash does not make up for data that failed. Any
        // other verdict, or none yet, is replaced by the one the answers give.
        row.verdict = row.verdict == CheckVerdict::Altered
            ? CheckVerdict::Altered
            : hashCheckReport(row.contentHash, answers).verdict;
    }
}

ReceivedCertificate archiveRow(
    const QString &file, const ArchiveCheck &check, const TrustedIssuers &trusted, const ChainQuestion &chain)
{
    ReceivedCertificate row;
    row.file = file;
    row.source = ReceivedCertificate::Source::Archive;
    std::optional<ChainQuorum> answers;
    // Only an intact archive is worth a question, and it is asked with the hash recomputed from
    // the contents, not the recorded one. Otherwise answers stays empty, and bool(chain) still
    // tells the report whether the chain was meant to be asked.
    if (chain && check.intact())
        answers = chain(check.recomputedHash);
    const CheckReport report = archiveCheckReport(check, trusted, bool(chain), answers);
    row.steps = report.steps;
    row.verdict = report.verdict;
    // An archive that cannot be read keeps its steps and verdict, but its name, recipient and hash
    // stay empty.
    if (check.readable()) {
        row.name = check.recorded.name();
        row.recipient = dataField(check.recorded.standardData(), "recipient");
        row.contentHash = check.recorded.contentHash();
    }
    return row;
}

// The attached archive, checked from a private copy, and the page that carries it.
ReceivedCertificate attachmentRow(const ContentService &store, const ReceivedFile &file,
    const PdfEmbeddedFile &attachment, const TrustedIssuers &trusted, const ChainQuestion &chain)
{
    // The folder and the copy in it are deleted when this function returns, so the whole check has
    // to happen here. The row names the received PDF, not the copy, whose path is soon gone.
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw VexoError(QStringLiteral("Cannot create a temporary folder: %1").arg(folder.errorString()));
    const ArchiveCheck check = checkContentArchive(store, copyArchive(attachment, folder.path()));
    ReceivedCertificate row = archiveRow(file.path, check, trusted, chain);
    row.source = ReceivedCertificate::Source::Attachment;
    row.attachment = attachment.name;
    if (check.readable()) {
        // An archive the document alone associates is compared with the whole document.
        const QString text = attachment.page >= 0 && attachment.page < file.pageTexts.size()
            ? file.pageTexts.at(attachment.page)
            : file.pageTexts.join(QLatin1Char('\n'));
        const CheckStep page = pageStep(check, text);
        row.steps.append(page);
        // The page can only lower the verdict: an intact archive under a page that shows another
        // recipient becomes Altered, while a matching page leaves the verdict as the archive check
        // gave it.
        if (page.status == Status::Failed)
            row.verdict = CheckVerdict::Altered;
    }
    return row;
}

// Judges a code by its own data, without an archive. Validation, the comparison with the canonical
// form and the hash run in that order, and the first fault ends the sequence.
ReceivedCertificate dataRow(const QString &file, const QByteArray &canonical, const ChainQuestion &chain)
{
    ReceivedCertificate row;
    row.file = file;
    row.source = ReceivedCertificate::Source::DataCode;
    row.data = QString::fromUtf8(canonical);
    // Both steps start out as they should read after a fault: an exception below leaves the data
    // failed and the hash skipped, and only the error's text has to be filled in.
    CheckStep data { QStringLiteral("data"), Status::Failed, CheckStep::Anchor::Standard,
        ReceivedCheck::tr("Certificate data from the code"), {} };
    CheckStep hash { QStringLiteral("hash"), Status::Skipped, CheckStep::Anchor::CertificateData,
        ArchiveCheckReport::tr("Certificate hash"),
        ArchiveCheckReport::tr("Not checked: the certificate data is not valid") };
    try {
        const Z5CertificateStandard standard;
        const Json validated = standard.validateData(parseJson(canonical.toStdString()));
        row.recipient = dataField(validated, "recipient");
        // The hash is taken over the exact bytes, so data that is valid but written differently
        // would give a hash that belongs to no certificate. Writing the validated data again and
        // comparing it with the payload catches this before a hash is shown.
        if (Z5CertificateStandard::canonicalJson(validated) != canonical.toStdString())
            throw VexoError(ReceivedCheck::tr(
                "The code does not hold the data in its canonical form, so its hash is not the "
                "certificate's"));
        row.contentHash = ContentService::computeHash(canonical);
        data.status = Status::Passed;
        const QString compare = ReceivedCheck::tr(
            "Valid certificate data: compare it with the printed text (recipient %1, issuer %2, date %3)");
        // The three values go in by one call of arg(), which fills all places in a single pass: a
        // recipient whose name contains %2 is printed as it is. Chained calls would replace it
        // with the issuer.
        data.detail = compare.arg(isolatedIn(compare, row.recipient),
            isolatedIn(compare, dataField(validated, "issuer")),
            leftToRightIn(compare, dataField(validated, "date")));
        const QString recomputed = ReceivedCheck::tr("Recomputed offline from the data: %1");
        hash = { QStringLiteral("hash"), Status::Passed, CheckStep::Anchor::CertificateData,
            ArchiveCheckReport::tr("Certificate hash"),
            recomputed.arg(leftToRightIn(recomputed, row.contentHash)) };
        row.verdict = CheckVerdict::Intact;
    } catch (const std::exception &error) {
        data.detail = errorMessage(error);
        row.verdict = CheckVerdict::Altered;
    }
    // Set before askChain(), which appends the chain step behind these two. Altered data is not
    // asked about, as it has no hash to ask with.
    row.steps = { data, hash };
    if (row.verdict == CheckVerdict::Intact)
        askChain(row, chain);
    return row;
}

// A bare hash offers nothing to check offline, so the verdict rests on the chain alone.
ReceivedCertificate hashRow(const QString &file, const QString &contentHash, const ChainQuestion &chain)
{
    ReceivedCertificate row;
    row.file = file;
    row.source = ReceivedCertificate::Source::HashCode;
    row.contentHash = contentHash;
    if (chain) {
        askChain(row, chain);
    } else {
        // chainStep() supplies the step's key and title. Status and detail are then overwritten,
        // because here an unasked chain leaves the certificate unchecked.
        CheckStep notAsked = chainStep(contentHash, std::nullopt);
        notAsked.status = Status::CouldNotCheck;
        notAsked.detail
            = ReceivedCheck::tr("Not asked: a code that holds only the hash is checked on the chain");
        row.steps.append(notAsked);
        row.verdict = CheckVerdict::CouldNotCheck;
    }
    return row;
}

bool isContentHash(const QString &text)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]{64}$"));
    return hex.match(text).hasMatch();
}

// Works in two passes, as a page's codes may be found in any order: first every data code gets its
// row and the hashes are collected, then each hash is matched with those rows.
QList<ReceivedCertificate> codeRows(const ReceivedFile &file, const ChainQuestion &chain)
{
    QList<ReceivedCertificate> rows;
    QStringList hashes;
    for (const QString &code : file.codes) {
        // A code that is neither certificate data nor a hash is dropped without a row. Hashes are
        // put in lower case first, so the same one in capitals and in small letters counts once.
        if (const std::optional<QByteArray> canonical = certificateDataOfPayload(code))
            rows.append(dataRow(file.path, *canonical, chain));
        else if (const QString value = payloadValue(code).toLower();
                 isContentHash(value) && !hashes.contains(value))
            hashes.append(value);
    }
    // Fixed before the second pass, which appends hash rows to the same list. With two data codes
    // and one unmatched hash the list grows to three, but later hashes are still compared with the
    // first two only.
    const qsizetype dataCodes = rows.size();
    for (const QString &hash : hashes) {
        // The iterators are taken anew for each hash, since an append in an earlier round may have
        // moved the rows.
        const auto same = std::find_if(rows.begin(), rows.begin() + dataCodes,
            [&](const ReceivedCertificate &row) { return row.contentHash == hash; });
        if (same != rows.begin() + dataCodes) {
            same->steps.append({ QStringLiteral("codes"), Status::Passed, CheckStep::Anchor::Archive,
                ReceivedCheck::tr("Both codes"),
                ReceivedCheck::tr("The verify code names the same certificate as the data code") });
        } else if (dataCodes == 1) {
            // A page's two codes that name different certificates: one of them was replaced.
            rows.first().steps.append({ QStringLiteral("codes"), Status::Failed, CheckStep::Anchor::Archive,
                ReceivedCheck::tr("Both codes"), [&] {
                    const QString other = ReceivedCheck::tr("The verify code names another certificate: %1");
                    return other.arg(leftToRightIn(other, hash));
                }() });
            // Exactly one data code makes a differing hash a contradiction. With none or several
            // there is no telling which code it belongs to, so the branch below gives it a row of
            // its own.
            rows.first().verdict = CheckVerdict::Altered;
        } else {
            rows.append(hashRow(file.path, hash, chain));
        }
    }
    return rows;
}

// Says why a file gave no row. A reading error comes first, because the kind may not even be known
// then.
QString nothingFound(const ReceivedFile &file)
{
    if (!file.error.isEmpty())
        return file.error;
    switch (file.kind) {
    case ReceivedFile::Kind::Pdf:
        return ReceivedCheck::tr(
            "This PDF carries no certificate: no certificate archive is attached to it and no "
            "certificate code "
            "was found on its pages");
    case ReceivedFile::Kind::Image:
        return ReceivedCheck::tr("No certificate code was found on this image");
    // Reached for unsupported files: an archive that was read without error has either given a row
    // or thrown before this is called.
    default:
        return ReceivedCheck::tr("This file is neither a certificate archive, a PDF nor an image");
    }
}

} // namespace

// Skipped steps are left out, as they only follow from another step's failure: a code with invalid
// data has a failed data step and a skipped hash step, and gives one reason.
QStringList ReceivedCertificate::reasons() const
{
    QStringList reasons;
    for (const CheckStep &step : steps) {
        if (step.status == Status::Failed || step.status == Status::CouldNotCheck)
            reasons.append(step.detail);
    }
    if (!problem.isEmpty())
        reasons.append(problem);
    return reasons;
}

QString ReceivedCertificate::verdictKey() const
{
    // The namespace is needed: inside the class the bare name finds this member, which takes no
    // argument.
    return verdict ? vexo::verdictKey(*verdict) : QStringLiteral("no-certificate");
}

QString ReceivedCertificate::verdictTitle() const
{
    return verdict ? vexo::verdictTitle(*verdict) : ReceivedCheck::tr("No certificate");
}

// These keys go into the reports, so they are fixed words and not translated.
QString sourceKey(ReceivedCertificate::Source source)
{
    switch (source) {
    case ReceivedCertificate::Source::Archive:
        return QStringLiteral("archive");
    case ReceivedCertificate::Source::Attachment:
        return QStringLiteral("attachment");
    case ReceivedCertificate::Source::DataCode:
        return QStringLiteral("data-code");
    case ReceivedCertificate::Source::HashCode:
        return QStringLiteral("hash-code");
    case ReceivedCertificate::Source::None:
        break;
    }
    return QStringLiteral("none");
}

// Starts as passed and fails if anything is missing, naming all that is missing at once. Needs a
// readable archive, as it uses the recorded data and hash.
CheckStep pageStep(const ArchiveCheck &check, const QString &pageText)
{
    CheckStep step { QStringLiteral("page"), Status::Passed, CheckStep::Anchor::Archive,
        ReceivedCheck::tr("The printed page"),
        ReceivedCheck::tr("The printed page matches the certificate data") };
    // Line breaks are single spaces from here on. The hash search below removes those too, so ab12
    // at the end of one line and cd34 on the next meet as ab12cd34.
    const QString page = searchable(pageText);
    const Json &data = check.recorded.standardData();
    QStringList missing;
    // The labels are only marked for translation here; tr(label) looks them up when a value is
    // missing.
    const std::pair<const char *, const char *> shown[]
        = { { "recipient", QT_TRANSLATE_NOOP("ReceivedCheck", "the recipient “%1”") },
              { "issuer", QT_TRANSLATE_NOOP("ReceivedCheck", "the issuer “%1”") } };
    for (const auto &[key, label] : shown) {
        const QString value = dataField(data, key);
        // An empty field is not demanded of the page. The value may stand anywhere in the text,
        // also inside a longer line.
        if (!value.isEmpty() && !page.contains(searchable(value))) {
            const QString what = ReceivedCheck::tr(label);
            missing.append(what.arg(isolatedIn(what, value)));
        }
    }
    // A narrow page breaks the hash over two lines.
    if (!QString(page).remove(QLatin1Char(' ')).contains(check.recorded.contentHash())) {
        const QString what = ReceivedCheck::tr("the hash %1");
        missing.append(what.arg(leftToRightIn(what, check.recorded.contentHash())));
    }
    if (!missing.isEmpty()) {
        step.status = Status::Failed;
        step.detail
            = ReceivedCheck::tr("The printed page does not match the certificate data: it does not show %1")
                  .arg(missing.join(QStringLiteral(", ")));
    }
    return step;
}

QList<ReceivedCertificate> checkReceivedFile(const ContentService &store, const ReceivedFile &file,
    const ChainQuestion &chain, const StoreQuestion &inStore, const TrustedIssuers &trusted)
{
    QList<ReceivedCertificate> rows;
    try {
        if (file.error.isEmpty()) {
            if (file.kind == ReceivedFile::Kind::Archive)
                rows.append(archiveRow(file.path, checkContentArchive(store, file.path), trusted, chain));
            for (const PdfEmbeddedFile &attachment : file.archives)
                rows.append(attachmentRow(store, file, attachment, trusted, chain));
            rows += codeRows(file, chain);
        }
    } catch (const std::exception &error) {
        // A fault while checking drops the rows gathered so far: the file then has this one row,
        // with a problem and no verdict.
        ReceivedCertificate failed;
        failed.file = file.path;
        failed.problem = errorMessage(error);
        return { failed };
    }
    // Keeps the promise of at least one row, also for a file whose reading failed and which
    // skipped every check above.
    if (rows.isEmpty()) {
        ReceivedCertificate none;
        none.file = file.path;
        none.problem = nothingFound(file);
        rows.append(none);
    }
    for (ReceivedCertificate &row : rows) {
        const bool fromCode = row.source == ReceivedCertificate::Source::DataCode
            || row.source == ReceivedCertificate::Source::HashCode;
        // The function is tested first because calling an empty std::function throws, and this
        // loop stands outside the try block. The verdict is settled by now and being in the store
        // does not change it.
        if (inStore && fromCode && inStore(row.contentHash))
            row.steps.append(storeStep());
    }
    return rows;
}

} // namespace vexo
