#pragma once

#include "archive/zip_archive.h"
#include "models/import_notice.h"
#include "models/portable_content.h"
#include "signing/issuer_signature.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace vexo {

class ContentService;
struct DecodedArchive;

// What the archive holds for one part, against the hash its metadata records.
struct PartFinding {
    enum class Kind { Matches, Changed, Missing, Unreadable };
    ContentPart part;
    Kind kind = Kind::Matches;
    QString actualHash; // the hash of the archived bytes (Matches, Changed)
    QString error; // why the bytes could not be read (Unreadable)
};

// The findings of a step-by-step check of a .pcontent archive, as far as it got. Each step
// needs the one before: an archive that cannot be read has no files to prove, data that does
// not validate has no hash to compare.
struct ArchiveCheck {
    enum class Stage { Started, Read, FilesProven, DataChecked, SignatureChecked };
    Stage stage = Stage::Started;

    // 1. the archive and its metadata
    QString readError; // empty when readable
    qsizetype entryCount = 0;
    PortableContent recorded; // the metadata as the archive states it
    // What other readers would read differently (duplicate entries or members); such an
    // archive is read as an import reads it (the later one counts), but never called verified.
    QStringList ambiguities;

    // 2. every part's bytes against its recorded hash, in the metadata's order
    QList<PartFinding> parts;

    // 3. the certificate data under its standard, and 4. its hash
    QString dataError; // empty when valid
    Json validatedData; // normalised as the store would keep it
    QString recomputedHash; // empty when the data is not valid

    // 5. the issuer's signature over the certificate as the archive states it
    bool hasSignature = false; // the archive has a signature entry
    std::optional<IssuerSignature> signature; // the entry, when it can be read
    QString signatureError; // why it cannot be read
    bool signatureMatches = false;

    bool readable() const { return stage >= Stage::Read && readError.isEmpty(); }
    bool unambiguous() const { return ambiguities.isEmpty(); }
    bool filesMatch() const;
    bool dataValid() const { return stage >= Stage::DataChecked && dataError.isEmpty(); }
    bool hashMatches() const { return dataValid() && recomputedHash == recorded.contentHash(); }
    bool signatureChecked() const { return stage >= Stage::SignatureChecked; }
    // A signature that is there and does not hold counts as a change.
    bool signatureFails() const { return signatureChecked() && hasSignature && !signatureMatches; }
    bool intact() const
    {
        return readable() && unambiguous() && filesMatch() && hashMatches() && !signatureFails();
    }
    // The certificate as an import would store it (recomputed hash, profile dropped).
    PortableContent asImported() const;
    ImportNotice notice() const { return ImportNotice::of(recorded, asImported()); }
};

// Checks an archive without writing anything anywhere: every entry that matters is decompressed
// once, into memory (the metadata) or straight into a hash (the parts). Only the store's
// standards registry is used. `progress`, when given, sees the findings after each step.
// Never throws for a fault of the archive; each fault is a finding.
ArchiveCheck checkContentArchive(const ContentService &store, const QString &file,
    const std::function<void(const ArchiveCheck &)> &progress = {}, const ZipLimits &limits = {});

// The findings of checkContentArchive() taken from an import's decoding of the archive, so that
// an import that asks before it commits reads the archive once. The decoding refuses an archive
// that cannot be read, whose files do not match or whose data is not valid: these findings are of
// one that passed those steps.
ArchiveCheck checkOfDecodedArchive(const DecodedArchive &decoded);

// Writes the bytes of a checked part, as the archive holds them now, to a new file in `folder`
// named after the part's own name, and gives its path; throws VexoError (and leaves no file)
// when they no longer match the part's hash, so only proven bytes are ever opened.
QString extractProvenPart(const QString &archive, const ContentPart &part, const QString &folder);

} // namespace vexo
