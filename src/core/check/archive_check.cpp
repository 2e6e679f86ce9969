/*
 * Checks a .pcontent archive in stages and gathers the findings in one ArchiveCheck: metadata
 * first, then each part's hash, the certificate data, and the signature. Failures are recorded in
 * the result, and only one in the metadata stage ends the check early. Each stage builds on the
 * recorded content the first one fills in, and `progress` sees the same object after every stage.
 * checkOfDecodedArchive builds an equal result from an archive already decoded, and
 * extractProvenPart writes a single part to disk, keeping it only if its hash matches.
 */
#include "check/archive_check.h"

#include "archive/archive_ambiguities.h"
#include "archive/content_archive_import.h"
#include "store/content_service.h"
#include "store/store_paths.h"
#include "utils/errors.h"
#include "utils/sha256.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace vexo {

namespace {

// The metadata is held in memory; a real one is a few kilobytes.
constexpr qint64 kMaxMetadataBytes = qint64(16) << 20;
constexpr qint64 kMaxSignatureBytes = 64 * 1024;

// Hands the raw text back in `bytes` as well, because checkContentArchive passes it on to
// archiveAmbiguities.
PortableContent readMetadata(const ZipReader &reader, QByteArray &bytes)
{
    const ZipReader::Entry *entry = reader.find(QStringLiteral("metadata.json"));
    if (!entry || !entry->isFile())
        throw VexoError(QStringLiteral("Invalid pcontent file: metadata.json not found"));
    // Refused by its declared size before any of it is held in memory; read() then keeps the real
    // output within that size.
    if (entry->size > kMaxMetadataBytes)
        throw VexoError(
            QStringLiteral("Invalid pcontent file: metadata.json is too large (%1 bytes)").arg(entry->size));
    reader.read(*entry, [&bytes](QByteArrayView block) { bytes.append(block); });
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    (void)utf8.decode(bytes);
    if (utf8.hasError())
        throw VexoError(QStringLiteral("Invalid pcontent file: metadata.json is not valid UTF-8"));
    PortableContent content = PortableContent::fromJson(
        parseJson(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
    // Comes before provePart builds entry names from the part ids.
    storePaths::requireCanonicalIds(content);
    return content;
}

// Returns each outcome as a finding instead of throwing, so one damaged part does not keep the
// others from being examined. Changed carries the hash actually found, Unreadable the error and no
// hash.
PartFinding provePart(const ZipReader &reader, const ContentPart &part)
{
    const ZipReader::Entry *entry = reader.find(QStringLiteral("files/") + part.id());
    if (!entry || !entry->isFile())
        return { part, PartFinding::Kind::Missing, {}, {} };
    try {
        Sha256 sha;
        reader.read(*entry, [&sha](QByteArrayView block) { sha.update(block); });
        const QString hash = sha.hexDigest();
        return { part, hash == part.hash() ? PartFinding::Kind::Matches : PartFinding::Kind::Changed, hash,
            {} };
    } catch (const std::exception &error) {
        return { part, PartFinding::Kind::Unreadable, {}, errorMessage(error) };
    }
}

// The archive's signature entry against the certificate as the archive states it. `read` gives the
// entry's bytes, or none when the entry is no small file.
void judgeSignature(ArchiveCheck &check, const std::function<std::optional<QByteArray>()> &read)
{
    // Set before the bytes are asked for, so a signature that cannot be read still counts as
    // present, with signatureError saying why.
    check.hasSignature = true;
    try {
        const std::optional<QByteArray> bytes = read();
        // Tests the size again for bytes that come from a decoded archive: 65,536 bytes are
        // accepted, 65,537 refused.
        if (!bytes || bytes->size() > kMaxSignatureBytes)
            throw VexoError(QStringLiteral("Invalid signature.json: not a small file"));
        check.signature = IssuerSignature::fromText(*bytes);
        check.signatureMatches = check.signature->matches(check.recorded);
    } catch (const std::exception &error) {
        check.signatureError = errorMessage(error);
    }
}

void checkSignature(const ZipReader &reader, ArchiveCheck &check)
{
    const ZipReader::Entry *entry = reader.find(signatureEntryName());
    if (!entry)
        return;
    judgeSignature(check, [&]() -> std::optional<QByteArray> {
        // Goes by the declared size, so that an oversized entry is not decompressed at all.
        if (!entry->isFile() || entry->size > kMaxSignatureBytes)
            return std::nullopt;
        QByteArray bytes;
        reader.read(*entry, [&bytes](QByteArrayView block) { bytes.append(block); });
        return bytes;
    });
}

} // namespace

bool ArchiveCheck::filesMatch() const
{
    // all_of is true for an empty list, so without the stage test a check that has not reached the
    // parts would pass as a match. An archive that lists no parts does match once the stage is
    // reached.
    return stage >= Stage::FilesProven
        && std::all_of(parts.cbegin(), parts.cend(),
            [](const PartFinding &finding) { return finding.kind == PartFinding::Kind::Matches; });
}

// Data that did not validate stays as the archive records it, hash included; owner, creator, rps
// and tags are cleared either way.
PortableContent ArchiveCheck::asImported() const
{
    PortableContent::Fields fields = recorded.fields();
    if (dataValid()) {
        fields.standardData = validatedData;
        fields.contentHash = recomputedHash;
    }
    fields.owner.clear();
    fields.creator.clear();
    fields.rps = 0;
    fields.tags.clear();
    return PortableContent(std::move(fields));
}

ArchiveCheck checkContentArchive(const ContentService &store, const QString &file,
    const std::function<void(const ArchiveCheck &)> &progress, const ZipLimits &limits)
{
    ArchiveCheck check;
    const auto reached = [&](ArchiveCheck::Stage stage) {
        check.stage = stage;
        if (progress)
            progress(check);
    };

    // Optional because construction can throw inside the try, while the later stages need the
    // reader after it.
    std::optional<ZipReader> reader;
    try {
        reader.emplace(file, limits);
        // Taken before the metadata is read, so the count survives a metadata failure.
        check.entryCount = reader->entries().size();
        QByteArray metadata;
        check.recorded = readMetadata(*reader, metadata);
        check.ambiguities = archiveAmbiguities(*reader, metadata);
    } catch (const std::exception &error) {
        check.readError = errorMessage(error);
    }
    // Reported even after a failure, so `progress` sees readError before the check returns.
    reached(ArchiveCheck::Stage::Read);
    if (!check.readError.isEmpty())
        return check;

    for (const ContentPart &part : check.recorded.parts())
        check.parts.append(provePart(*reader, part));
    reached(ArchiveCheck::Stage::FilesProven);

    try {
        const ContentStandard *standard = store.standard(check.recorded.standardName());
        if (!standard)
            throw VexoError(QStringLiteral("Unknown standard: %1").arg(check.recorded.standardName()));
        check.validatedData = standard->validateData(check.recorded.standardData());
        check.recomputedHash = standard->computeHash(check.validatedData);
    } catch (const std::exception &error) {
        // Does not end the check: the signature is compared with the recorded content, not with
        // the recomputed data, so it can still be judged.
        check.dataError = errorMessage(error);
    }
    reached(ArchiveCheck::Stage::DataChecked);

    checkSignature(*reader, check);
    reached(ArchiveCheck::Stage::SignatureChecked);
    return check;
}

ArchiveCheck checkOfDecodedArchive(const DecodedArchive &decoded)
{
    ArchiveCheck check;
    check.stage = ArchiveCheck::Stage::SignatureChecked;
    check.entryCount = decoded.entryCount;
    check.recorded = decoded.recorded;
    check.ambiguities = decoded.imported.notice.ambiguities;
    // Decoding rejects an archive whose parts fail their hashes, so the recorded hash also serves
    // as the computed one and nothing is read again.
    for (const ContentPart &part : decoded.recorded.parts())
        check.parts.append({ part, PartFinding::Kind::Matches, part.hash(), {} });
    check.validatedData = decoded.imported.content.standardData();
    check.recomputedHash = decoded.imported.content.contentHash();
    // signatureBytes has no value when the entry is not a file; judgeSignature turns that into
    // signatureError.
    if (decoded.hasSignature)
        judgeSignature(check, [&decoded] { return decoded.signatureBytes; });
    return check;
}

QString extractProvenPart(const QString &archive, const ContentPart &part, const QString &folder)
{
    // The name comes from outside: only its last component, never a path.
    QString name = QFileInfo(QString(part.name()).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    // A name such as "..\docs\a.txt" has been cut to "a.txt" by now. One ending in a separator
    // leaves nothing, and the part's id takes its place.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = part.id();
    const QString path = QDir(folder).filePath(name);
    const ZipReader reader(archive);
    const ZipReader::Entry *entry = reader.find(QStringLiteral("files/") + part.id());
    if (!entry || !entry->isFile())
        throw VexoError(QStringLiteral("%1 is missing from the archive").arg(part.name()));
    QFile file(path);
    // NewOnly refuses an existing file, so nothing is overwritten and the remove() below can only
    // delete the file created here.
    if (!file.open(
            QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw VexoError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
    Sha256 sha;
    try {
        reader.read(*entry, [&](QByteArrayView block) {
            sha.update(block);
            if (file.write(block.data(), block.size()) != block.size())
                throw VexoError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
        });
        file.close();
        // The digest is complete only after the last block, so the bytes are written before they
        // are proven; a mismatch throws into the catch, which removes them.
        if (sha.hexDigest() != part.hash())
            throw VexoError(QStringLiteral("%1 does not match its recorded hash").arg(part.name()));
    } catch (...) {
        file.remove();
        throw;
    }
    return path;
}

} // namespace vexo
