/*
 * Decodes a content archive and, through importContent(), puts it into the store. The metadata is
 * read first because its part ids decide where files go; one pass over the entries then writes and
 * hashes the parts, and only after that are the hashes compared and the certificate data validated
 * and hashed anew. ArchiveDecoder carries the state from step to step, and a PartDestination
 * supplied by the caller names the output files. A temporary folder gets one copy of each part,
 * the store a staged copy and a backup that are committed under the store lock.
 */
#include "archive/content_archive_import.h"

#include "archive/archive_ambiguities.h"
#include "archive/archive_log.h"
#include "standards/z5_certificate_standard.h"
#include "store/content_replacement.h"
#include "store/store_entries.h"
#include "store/store_paths.h"
#include "utils/errors.h"
#include "utils/json.h"
#include "utils/sha256.h"
#include "utils/uuid.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStorageInfo>
#include <QStringDecoder>

#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace vexo {

namespace {

const QString kMetadataEntry = QStringLiteral("metadata.json");
const QString kPartPrefix = QStringLiteral("files/");
// The limit is tested before each block is added, so an oversized signature ends up at most one
// block past 65536 bytes in memory, while the rest is still decompressed and counted.
constexpr qsizetype kMaxSignatureBytes = 64 * 1024;

// What decompressing one entry gave: its size (none for a folder entry) and, for an entry that
// holds a part, the SHA-256 of its bytes and the file that stands for them.
struct EntryContent {
    std::optional<qint64> size;
    // Empty, like path, for the metadata, the signature and entries that belong to no part.
    QString hash;
    QString path;
};

// Writes one part's bytes to each of its files, created new (so never through a link) and
// readable by their owner only.
class PartWriter {
public:
    explicit PartWriter(const QStringList &paths)
    {
        for (const QString &path : paths) {
            // NewOnly makes the open fail if the path exists already. Unbuffered sends each block
            // straight to the system, so a full disk shows up in write() and not in a close whose
            // error would go unseen. When a later path fails, files created before it stay on
            // disk; whoever owns the folder removes them.
            auto file = std::make_unique<QFile>(path);
            if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered,
                    QFileDevice::ReadOwner | QFileDevice::WriteOwner))
                throw VexoError(QStringLiteral("Cannot write %1: %2").arg(path, file->errorString()));
            m_files.push_back(std::move(file));
        }
    }

    void write(QByteArrayView block)
    {
        // A short write counts as a failure too, so every copy holds the whole block or the import
        // stops.
        for (const auto &file : m_files) {
            if (file->write(block.data(), block.size()) != block.size())
                throw VexoError(
                    QStringLiteral("Cannot write %1: %2").arg(file->fileName(), file->errorString()));
        }
    }

private:
    std::vector<std::unique_ptr<QFile>> m_files;
};

// Decodes one archive once: decode() fills the members step by step and nothing resets them, so an
// object is not for reuse. It keeps references to the store and to the destination callback, which
// must outlive it.
class ArchiveDecoder {
public:
    ArchiveDecoder(const ContentService &store, const QString &file, const PartDestinationOf &destinationOf,
        const ZipLimits &limits)
        : m_store(store)
        , m_file(file)
        , m_destinationOf(destinationOf)
        , m_limits(limits)
    {
    }

    // The order matters. readMetadataFirst() has to settle the destination before listEntries()
    // writes parts, readMetadata() raises faults that were put aside, and proveParts() needs the
    // hashes from the listing. The result carries both the content as the archive records it and
    // the validated one, so a caller can compare them.
    DecodedArchive decode()
    {
        openFile();
        archiveLog(QStringLiteral("\nDecoding archive..."));
        m_reader.emplace(m_file, m_limits);
        archiveLog(QStringLiteral("Archive decoded successfully"));
        readMetadataFirst();
        listEntries();
        const PortableContent content = readMetadata();
        const QStringList partFiles = proveParts(content);
        const PortableContent imported = validated(content);
        DecodedArchive decoded { { imported, partFiles, ImportNotice::of(content, imported) }, content,
            m_reader->entries().size(), m_reader->find(signatureEntryName()) != nullptr, m_signature };
        decoded.imported.notice.ambiguities = archiveAmbiguities(*m_reader, m_metadata);
        keepSignature(decoded.imported);
        return decoded;
    }

private:
    void openFile()
    {
        archiveLog(QStringLiteral("\n=== Starting Content Import ==="));
        archiveLog(QStringLiteral("Import file path: %1").arg(m_file));
        archiveLog(QStringLiteral("File exists: %1").arg(archiveBoolText(QFile::exists(m_file))));
        QFile file(m_file);
        if (!file.open(QIODevice::ReadOnly))
            throw VexoError(QStringLiteral("Cannot read %1: %2").arg(m_file, file.errorString()));
        archiveLog(QStringLiteral("File size: %1 bytes").arg(file.size()));
        // The archive is not loaded whole: entries are decompressed in blocks as they are needed.
        archiveLog(QStringLiteral("Read %1 bytes from file").arg(file.size()));
    }

    const ZipReader::Entry *metadataEntry() const
    {
        const ZipReader::Entry *entry = m_reader->find(kMetadataEntry);
        return entry && entry->isFile() ? entry : nullptr;
    }

    // The metadata says where the parts go, so it is decoded before them, without a trace: the
    // listing and readMetadata() report it, and its faults, in their usual places.
    void readMetadataFirst()
    {
        const ZipReader::Entry *entry = metadataEntry();
        // Neither case is reported here. Without a destination no part is written, and an entry
        // that is too large is refused when the listing reaches it.
        if (!entry || entry->size > storeEntries::maxMetadataBytes)
            return;
        try {
            // Set only if the whole entry could be decompressed. Later a missing size means the
            // decompression failed, while a size without m_content means the parsing or the id
            // check did.
            m_metadataSize
                = m_reader->read(*entry, [this](QByteArrayView block) { m_metadata.append(block); });
            PortableContent content = PortableContent::fromJson(parseJson(
                std::string_view(m_metadata.constData(), static_cast<std::size_t>(m_metadata.size()))));
            // The ids become file names, so they are checked before the destination callback can
            // build paths from them.
            storePaths::requireCanonicalIds(content);
            m_content = std::move(content);
        } catch (...) {
            // Held back, not lost: decompress() rethrows it if the entry could not be
            // decompressed, otherwise readMetadata() does.
            m_metadataError = std::current_exception();
            return;
        }
        // Outside the try block, so a failure to prepare the destination ends the import at once
        // and is not mistaken for a metadata fault.
        m_destination = m_destinationOf(*m_content);
        for (const ContentPart &part : m_content->parts())
            m_partIds.insert(part.id());
    }

    // Only the entry that counts for a "files/{id}" name of one of the content's parts is
    // written out, to the files the destination names for that part.
    bool isPart(const ZipReader::Entry &entry) const
    {
        // Comparing addresses picks one entry when several share a name; the others are
        // decompressed and dropped. The prefix has 6 characters, so "files/abc" is looked up as
        // part "abc".
        return m_destination && entry.isFile() && entry.name.startsWith(kPartPrefix)
            && m_reader->find(entry.name) == &entry && m_partIds.contains(entry.name.mid(kPartPrefix.size()));
    }

    void requireDiskSpace() const
    {
        if (!m_destination)
            return;
        qint64 needed = 0;
        for (const ZipReader::Entry &entry : m_reader->entries()) {
            // Each part is counted once per copy: 300 MB of parts with two copies need 600 MB.
            if (isPart(entry))
                needed += entry.size * m_destination->copies;
        }
        const qint64 available = QStorageInfo(m_destination->folder).bytesAvailable();
        // bytesAvailable() is -1 when the volume cannot be determined; the import then goes on,
        // and a full disk is caught while writing.
        if (available >= 0 && needed > available)
            throw VexoError(QStringLiteral(
                "Not enough free disk space to import the archive: %1 bytes needed, %2 available")
                                .arg(needed)
                                .arg(available));
    }

    // The listing decompresses every entry once, and that pass is also the extraction: part
    // bytes are written out and hashed as they stream by.
    void listEntries()
    {
        requireDiskSpace();
        const QList<ZipReader::Entry> &entries = m_reader->entries();
        archiveLog(QStringLiteral("\nArchive details:"));
        archiveLog(QStringLiteral("Number of files: %1").arg(entries.size()));
        archiveLog(QStringLiteral("Archive files:"));
        for (const ZipReader::Entry &entry : entries) {
            archiveLog(QStringLiteral("\nFile: %1").arg(entry.name));
            archiveLog(QStringLiteral("  Size: %1 bytes").arg(entry.size));
            archiveLog(QStringLiteral("  isFile: %1").arg(archiveBoolText(entry.isFile())));
            EntryContent content;
            if (entry.isFile())
                content = decompress(entry);
            // Keyed by index, not by name, so two entries of one name keep separate results.
            m_contents.insert(entry.index, content);
            logContentSize(content);
        }
    }

    EntryContent decompress(const ZipReader::Entry &entry)
    {
        if (&entry == metadataEntry()) {
            if (entry.size > storeEntries::maxMetadataBytes)
                throw VexoError(QStringLiteral("Invalid pcontent file: metadata.json is too large (%1 bytes)")
                                    .arg(entry.size));
            if (!m_metadataSize)
                std::rethrow_exception(m_metadataError); // it could not be decompressed
            return { m_metadataSize, {}, {} };
        }
        if (m_reader->find(signatureEntryName()) == &entry) {
            // Created before any block arrives, so an empty signature entry still counts as
            // present and is judged by keepSignature().
            m_signature.emplace();
            return { m_reader->read(entry,
                         [this](QByteArrayView block) {
                             if (m_signature->size()
                                 <= kMaxSignatureBytes) // beyond that it is refused, not held
                                 m_signature->append(block);
                         }),
                {}, {} };
        }
        if (!isPart(entry))
            return { m_reader->read(entry, [](QByteArrayView) {}), {}, {} };

        // The destination must name at least one path, as first() is used below, and as many paths
        // as its copies, since requireDiskSpace() multiplies by that number.
        const QStringList paths = m_destination->paths(entry.name.mid(kPartPrefix.size()));
        PartWriter out(paths);
        Sha256 sha;
        // One pass writes and hashes the same blocks, so the digest belongs to the decompressed
        // bytes; the files are not read back.
        const qint64 size = m_reader->read(entry, [&](QByteArrayView block) {
            out.write(block);
            sha.update(block);
        });
        return { size, sha.hexDigest(), paths.first() };
    }

    static void logContentSize(const EntryContent &content)
    {
        if (content.size)
            archiveLog(QStringLiteral("  Content size: %1 bytes").arg(*content.size));
        else
            archiveLog(QStringLiteral("  Content: null"));
    }

    PortableContent readMetadata()
    {
        archiveLog(QStringLiteral("\nLooking for metadata.json..."));
        if (!m_reader->find(kMetadataEntry)) {
            archiveLog(QStringLiteral("ERROR: metadata.json not found in archive"));
            throw VexoError(QStringLiteral("Invalid pcontent file: metadata.json not found"));
        }
        archiveLog(QStringLiteral("Decoding metadata..."));
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        // The decoding happens on conversion to QString, so hasError() means something only after
        // this line. The text serves the log and the UTF-8 check; the content was parsed from the
        // raw bytes.
        const QString text = utf8(m_metadata);
        if (utf8.hasError())
            throw VexoError(QStringLiteral("Invalid pcontent file: metadata.json is not valid UTF-8"));
        archiveLog(QStringLiteral("Metadata content: %1").arg(text));
        if (!m_content) {
            if (m_metadataError)
                std::rethrow_exception(m_metadataError);
            // Reached when the name belongs to an entry that is not a file, so nothing was read
            // and no error was kept.
            throw VexoError(QStringLiteral("Invalid pcontent file: metadata.json cannot be read"));
        }
        const PortableContent &content = *m_content;
        archiveLog(QStringLiteral("Content decoded: %1 (%2)").arg(content.name(), content.id()));
        archiveLog(QStringLiteral("Number of parts: %1").arg(content.parts().size()));
        return content;
    }

    // Writes nothing: it matches what the listing recorded against the metadata. Every part needs
    // an entry, while entries without a part are ignored. The paths come back in the order of the
    // parts, so the n-th path belongs to the n-th part.
    QStringList proveParts(const PortableContent &content) const
    {
        QStringList partFiles;
        archiveLog(QStringLiteral("\nProcessing content parts:"));
        for (const ContentPart &part : content.parts()) {
            archiveLog(QStringLiteral("\nProcessing part: %1 (%2)").arg(part.name(), part.id()));
            const QString entryName = kPartPrefix + part.id();
            archiveLog(QStringLiteral("Looking for file at path: %1").arg(entryName));
            const ZipReader::Entry *entry = m_reader->find(entryName);
            if (!entry) {
                archiveLog(QStringLiteral("ERROR: File not found at path: %1").arg(entryName));
                archiveLog(QStringLiteral("\nDumping all archive paths:"));
                for (const ZipReader::Entry &listed : m_reader->entries()) {
                    archiveLog(QStringLiteral("- %1").arg(listed.name));
                    logContentSize(m_contents.value(listed.index));
                }
                throw VexoError(QStringLiteral("Invalid pcontent file: missing file %1").arg(part.id()));
            }
            archiveLog(QStringLiteral("Found file in archive (%1 bytes)").arg(entry->size));
            const EntryContent extracted = m_contents.value(entry->index);
            archiveLog(QStringLiteral("Writing to temporary file: %1")
                           .arg(QDir::toNativeSeparators(extracted.path)));
            archiveLog(QStringLiteral("Content size: %1 bytes").arg(*extracted.size));
            partFiles.append(extracted.path);
            archiveLog(QStringLiteral("File written successfully"));

            archiveLog(QStringLiteral("Computed hash: %1").arg(extracted.hash));
            archiveLog(QStringLiteral("Expected hash: %1").arg(part.hash()));
            // One wrong part fails the whole import. Its files are on disk by now, and cleaning
            // them up is left to the owner of the destination.
            if (extracted.hash != part.hash()) {
                archiveLog(QStringLiteral("ERROR: Hash mismatch"));
                archiveLog(QStringLiteral("  Computed: %1").arg(extracted.hash));
                archiveLog(QStringLiteral("  Expected: %1").arg(part.hash()));
                throw VexoError(QStringLiteral("Hash mismatch for file %1").arg(part.name()));
            }
            archiveLog(QStringLiteral("Hash verified successfully"));
        }
        return partFiles;
    }

    // The archive is trusted for identity, not for the certificate hash nor the profile.
    PortableContent validated(const PortableContent &content) const
    {
        archiveLog(QStringLiteral("\nValidating standard..."));
        const ContentStandard *standard = m_store.standard(content.standardName());
        if (!standard) {
            archiveLog(QStringLiteral("ERROR: Standard not found: %1").arg(content.standardName()));
            throw VexoError(QStringLiteral("Unknown standard: %1").arg(content.standardName()));
        }
        archiveLog(QStringLiteral("Validating standard data..."));
        PortableContent::Fields fields = content.fields();
        // Kept as it is, so stored files and peers go on working; a new certificate refuses it.
        for (const QString &field : Z5CertificateStandard::nullRequiredFields(fields.standardData))
            archiveLog(QStringLiteral("Warning: Required field is null: %1").arg(field));
        fields.standardData = standard->validateData(fields.standardData);
        archiveLog(QStringLiteral("Computing content hash..."));
        // Computed over the data validateData() returned, so the hash fits what will be stored and
        // may differ from the recorded one.
        fields.contentHash = standard->computeHash(fields.standardData);
        archiveLog(QStringLiteral("New content hash: %1").arg(fields.contentHash));
        fields.owner.clear();
        fields.creator.clear();
        fields.rps = 0;
        fields.tags.clear();
        archiveLog(QStringLiteral("\n=== Import Complete ==="));
        return PortableContent(std::move(fields));
    }

    // The issuer's signature travels with the certificate only when it matches what is stored.
    void keepSignature(ImportedContent &imported) const
    {
        // A missing signature entry is no problem: neither signature nor signatureProblem is set.
        if (!m_signature)
            return;
        try {
            IssuerSignature signature = IssuerSignature::fromText(*m_signature);
            // Compared with the validated content and its recomputed hash, not with what the
            // archive claimed. A mismatch or an unreadable text costs only the signature; the
            // import goes on with the problem noted.
            if (signature.matches(imported.content)) {
                archiveLog(QStringLiteral("Issuer signature verified: %1").arg(signature.fingerprint()));
                imported.signature = std::move(signature);
                return;
            }
            imported.signatureProblem
                = QStringLiteral("The issuer's signature does not match this certificate; it was not kept");
        } catch (const std::exception &error) {
            imported.signatureProblem
                = QStringLiteral("The issuer's signature cannot be read (%1); it was not kept")
                      .arg(errorMessage(error));
        }
        archiveLog(QStringLiteral("Warning: %1").arg(imported.signatureProblem));
    }

    const ContentService &m_store;
    const QString m_file;
    const PartDestinationOf &m_destinationOf;
    const ZipLimits m_limits;
    std::optional<ZipReader> m_reader;
    QHash<qint64, EntryContent> m_contents; // by entry index
    QByteArray m_metadata;
    std::optional<QByteArray> m_signature; // the archive's signature entry
    std::optional<qint64> m_metadataSize; // once decompressed
    std::optional<PortableContent> m_content; // once parsed, ids proven
    std::exception_ptr m_metadataError; // why there is no content
    // Empty until the metadata is parsed, and while it is empty isPart() rejects every entry.
    std::optional<PartDestination> m_destination;
    QSet<QString> m_partIds;
};

} // namespace

// The folder is deleted with the returned object unless the caller turns setAutoRemove() off, so
// the object has to outlive the use of its files.
QTemporaryDir makeTemporaryFolder(const QString &prefix)
{
    QTemporaryDir folder(QDir::tempPath() + QLatin1Char('/') + prefix + QStringLiteral("XXXXXX"));
    if (!folder.isValid())
        throw VexoError(QStringLiteral("Cannot create a temporary folder: %1").arg(folder.errorString()));
    return folder;
}

DecodedArchive decodeContentArchive(const ContentService &store, const QString &file,
    const PartDestinationOf &destinationOf, const ZipLimits &limits)
{
    try {
        return ArchiveDecoder(store, file, destinationOf, limits).decode();
    } catch (const std::exception &error) {
        archiveLog(QStringLiteral("ERROR in _importContent: %1").arg(errorText(error)));
        throw;
    }
}

DecodedArchive decodeContentArchive(
    const ContentService &store, const QString &file, const QString &temporaryFolder, const ZipLimits &limits)
{
    const PartDestination destination { temporaryFolder, 1,
        [folder = QDir(temporaryFolder)](
            const QString &partId) { return QStringList { folder.filePath(partId) }; } };
    return decodeContentArchive(
        store, file, [&destination](const PortableContent &) { return destination; }, limits);
}

// The temporary copies are left for the caller, in a private folder of their own.
ImportedContent ContentService::importToTemporaryFolder(const QString &file)
{
    QTemporaryDir folder = makeTemporaryFolder(QStringLiteral("pcontent_import_"));
    ImportedContent imported = decodeContentArchive(*this, file, folder.path()).imported;
    // Only after success: a failed decoding deletes the folder with its partial files. From here
    // on the caller has to delete it.
    folder.setAutoRemove(false);
    return imported;
}

// Each part is decompressed once, straight into its staged copy and backup inside the store;
// one filesystem flush makes them durable, the metadata is committed, and only then do the
// staged folders replace the stored ones. A failure at any point before the commit leaves a
// stored content of the same id exactly as it was.
ImportedContent ContentService::importContent(const QString &file)
{
    // This callback approves whatever was decoded, so the result is never empty and can be
    // dereferenced.
    return *importContent(file, [](const DecodedArchive &) { return true; });
}

std::optional<ImportedContent> ContentService::importContent(
    const QString &file, const ImportApproval &approve)
{
    // Held until the function returns, also while approve() runs, so a slow approval keeps the
    // store locked.
    const StoreLockHold lock = lockStore();
    const QString root = storageDir();
    // Declared out here because the callback fills it once the id is known and it must last until
    // the commit. decode() returns only when the metadata was parsed and the callback ran, so
    // *staged holds a value below.
    std::optional<contentReplacement::StagedContent> staged;
    DecodedArchive decoded = decodeContentArchive(*this, file, [&](const PortableContent &content) {
        // What an earlier import of this id left after its commit is finished first.
        contentReplacement::settleCommitted(root, content.id());
        staged.emplace(root, content.id());
        return PartDestination { root, 2,
            [files = staged->filesFolder(), backup = staged->backupFolder()](const QString &partId) {
                return QStringList { storePaths::partFile(files, partId),
                    storePaths::partFile(backup, partId) };
            } };
    });
    // Everything has been decoded and proven when approval is asked, and nothing of it is
    // committed yet.
    if (!approve(decoded))
        return std::nullopt; // the staged copies go with `staged`
    ImportedContent imported = std::move(decoded.imported);
    // The paths from decoding point into the staged folder, so the ones commitStaged() returns
    // take their place.
    imported.temporaryFiles = commitStaged(imported.content, *staged);
    storeSignatures::keepImported(root, imported.content.id(), imported.signature);
    return imported;
}

} // namespace vexo
