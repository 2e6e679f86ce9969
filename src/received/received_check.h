#pragma once

#include "check/archive_check_report.h"
#include "received_file.h"
#include "signing/trusted_issuers.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vexo {

class ContentService;

// One certificate found in a received file, checked as far as what the file carries allows.
struct ReceivedCertificate {
    enum class Source {
        None, // the file carries no certificate (or cannot be read)
        Archive, // the file is a .pcontent archive
        Attachment, // an archive attached to a PDF
        DataCode, // a QR code holding the certificate data
        HashCode // a QR code holding only the certificate hash
    };
    QString file;
    Source source = Source::None;
    QString attachment; // the attached archive's file name
    QString name; // the certificate's name, where an archive records it
    QString recipient;
    QString contentHash;
    QString data; // the certificate data a code carries, for a reader to compare with the paper
    QList<CheckStep> steps;
    std::optional<CheckVerdict> verdict; // none when there is nothing to check
    QString problem; // why there is nothing to check

    // The failed and unanswered steps' details, and the problem: why the verdict is what it is.
    QStringList reasons() const;
    QString verdictKey() const; // vexo::verdictKey(), or "no-certificate"
    QString verdictTitle() const; // vexo::verdictTitle(), or "No certificate"
};

QString sourceKey(
    ReceivedCertificate::Source source); // "none", "archive", "attachment", "data-code", "hash-code"

// What the chain says of a certificate hash; an empty function when the chain is not asked.
using ChainQuestion = std::function<ChainQuorum(const QString &contentHash)>;
// Whether the user's store holds a certificate of that hash; an empty function when not asked.
using StoreQuestion = std::function<bool(const QString &contentHash)>;

// Checks every certificate the file carries: each archive through the full archive check (an
// attached one also against the text of its page); each data code offline (valid data, the
// hash recomputed); a hash code, and the hash of a data code, on the chain when asked. A verify
// code beside a data code naming the same certificate joins its row. A file that carries none
// gives one row saying so. A certificate found from a code also says whether it is in the
// user's store. An archive's signature is weighed against the trusted issuers. Never throws.
QList<ReceivedCertificate> checkReceivedFile(const ContentService &store, const ReceivedFile &file,
    const ChainQuestion &chain = {}, const StoreQuestion &inStore = {}, const TrustedIssuers &trusted = {});

// Whether the page text shows the certificate: the recipient, the issuer and the hash the
// archive holds. Gives the page step.
CheckStep pageStep(const ArchiveCheck &check, const QString &pageText);

} // namespace vexo
