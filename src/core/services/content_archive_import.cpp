/*
 * Decodes an archive in one pass over its entries, then checks the outcome against the archive's
 * own metadata. Listing the entries fills m_metadata and m_contents and writes the part files; the
 * metadata is then parsed, and the recorded part hashes are compared with the computed ones. Only
 * after that is the certificate data validated and a new hash computed. Failures travel as
 * exceptions, which decodeContentArchive() logs and passes on. importContent() also saves the
 * result to the store, while _importContent() leaves the extracted files to its caller.
 */
#include "services/content_archive_import.h"

#include "services/archive_log.h"
#include "services/store_paths.h"
#include "utils/errors.h"
#include "utils/json.h"
#include "utils/sha256.h"
#include "utils/uuid.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QStringDecoder>

#include <optional>

namespace vexo {

namespace {

// metadata.json is decoded in memory; a real one is a few kilobytes.
constexpr qint64 kMaxMetadataBytes = qint64(16) << 20;

const QString kMetadataEntry = QStringLiteral("metadata.json");
const QString kPartPrefix = QStringLiteral("files/");

// What decompressing one entry gave: its size (none for a folder entry) and, for an entry that
// may hold a part, the SHA-256 of its bytes.
struct EntryContent {
    std::optional<qint64> size;
    QString hash;
};

// Holds the state of one decode. The steps dereference m_reader without a check and read what
// earlier steps left in the members, so they work only in the order decode() gives them.
class ArchiveDecoder {
public:
    ArchiveDecoder(const ContentService &store, const QString &file, const QString &folder, const ZipLimits &limits)
        : m_store(store), m_file(file), m_folder(folder), m_limits(limits)
    {
    }

    DecodedArchive decode()
    {
        openFile();
        archiveLog(QStringLiteral("\nDecoding archive..."));
        m_reader.emplace(m_file, m_limits);
        archiveLog(QStringLiteral("Archive decoded successfully"));
        listEntries();
        const PortableContent content = readMetadata();
        const QStringList temporaryFiles = proveParts(content);
        // validated() returns a changed copy, so `content` still carries the hash recorded in the
        // archive.
        return {{validated(content), temporaryFiles}, content.contentHash()};
    }

private:
    void openFile()
    {
        archiveLog(QStringLiteral("\n=== Starting Content Import ==="));
        archiveLog(QStringLiteral("Import file path: %1").arg(m_file));
        archiveLog(QStringLiteral("File exists: %1").arg(archiveBoolText(QFile::exists(m_file))));
        // This handle serves only to report an unreadable file early and to get the size; the
        // reader is given the path, not the handle.
        QFile file(m_file);
        if (!file.open(QIODevice::ReadOnly))
            throw VexoError(QStringLiteral("Cannot read %1: %2").arg(m_file, file.errorString()));
        archiveLog(QStringLiteral("File size: %1 bytes").arg(file.size()));
        // The archive is not loaded whole: entries are decompressed in blocks as they are needed.
        archiveLog(QStringLiteral("Read %1 bytes from file").arg(file.size()));
    }

    // Only the entry that counts for a "files/{uuid}" name can be a part; its bytes go to a
    // file named by that uuid, which cannot leave the folder.
    QString partFileOf(const ZipReader::Entry &entry) const
    {
        // When two entries share a name, find() returns one of them and the address comparison
        // shuts out the other, so a duplicate cannot overwrite the part's file. This relies on
        // find() pointing into the same list that entries() returns.
        if (!entry.isFile() || !entry.name.startsWith(kPartPrefix) || m_reader->find(entry.name) != &entry)
            return {};
        const QString id = entry.name.mid(kPartPrefix.size());
        // An empty path marks an entry that is not kept: requireDiskSpace() leaves it out of the
        // sum and decompress() drops its bytes.
        return isCanonicalUuid(id) ? QDir(m_folder).filePath(id) : QString();
    }

    void requireDiskSpace() const
    {
        qint64 needed = 0;
        for (const ZipReader::Entry &entry : m_reader->entries()) {
            if (!partFileOf(entry).isEmpty())
                needed += entry.size;
        }
        const qint64 available = QStorageInfo(m_folder).bytesAvailable();
        // bytesAvailable() is -1 when the volume cannot be queried. The check is then skipped, and
        // a full disk shows up as a write error in decompress().
        if (available >= 0 && needed > available)
            throw VexoError(QStringLiteral("Not enough free disk space to import the archive: %1 bytes needed, %2 available")
                                .arg(needed)
                                .arg(available));
    }

    // The listing decompresses every entry once, and that pass is also the extraction: the
    // metadata is kept in memory, part bytes are written out and hashed as they stream by.
    void listEntries()
    {
        // Has to come before the loop, which starts writing part files at once; a disk that is too
        // small is then refused with nothing extracted.
        requireDiskSpace();
        const QList<ZipReader::Entry> &entries = m_reader->entries();
        archiveLog(QStringLiteral("\nArchive details:"));
        archiveLog(QStringLiteral("Number of files: %1").arg(entries.size()));
        archiveLog(QStringLiteral("Archive files:"));
        for (const ZipReader::Entry &entry : entries) {
            archiveLog(QStringLiteral("\nFile: %1").arg(entry.name));
            archiveLog(QStringLiteral("  Size: %1 bytes").arg(entry.size));
            archiveLog(QStringLiteral("  isFile: %1").arg(archiveBoolText(entry.isFile())));
            // A folder entry keeps this default, whose missing size logContentSize() prints as
            // null.
            EntryContent content;
            if (entry.isFile())
                content = decompress(entry);
            // Keyed by index because names may repeat; proveParts() looks the result up by the
            // index of the entry that find() gives it.
            m_contents.insert(entry.index, content);
            logContentSize(content);
        }
    }

    EntryContent decompress(const ZipReader::Entry &entry)
    {
        // The address comparison matters here too: the blocks are appended to m_metadata, so a
        // second entry of the same name would otherwise be joined to the first.
        if (entry.name == kMetadataEntry && m_reader->find(entry.name) == &entry) {
            // Tested on the listed size before any block is read. The limit is 16777216 bytes, and
            // an entry of exactly that size still passes.
            if (entry.size > kMaxMetadataBytes)
                throw VexoError(QStringLiteral("Invalid pcontent file: metadata.json is too large (%1 bytes)").arg(entry.size));
            return {m_reader->read(entry, [this](QByteArrayView block) { m_metadata.append(block); }), {}};
        }
        const QString path = partFileOf(entry);
        // An entry that is no part is still read to its end, since the listing reports the size
        // that decompressing gave; the blocks themselves are dropped.
        if (path.isEmpty())
            return {m_reader->read(entry, [](QByteArrayView) {}), {}};

        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw VexoError(QStringLiteral("Cannot write %1: %2").arg(path, out.errorString()));
        Sha256 sha;
        // Each block is written and hashed in the same call, so the digest covers the bytes handed
        // to the file without reading it back.
        const qint64 size = m_reader->read(entry, [&](QByteArrayView block) {
            if (out.write(block.data(), block.size()) != block.size())
                throw VexoError(QStringLiteral("Cannot write %1: %2").arg(path, out.errorString()));
            sha.update(block);
        });
        // QFile buffers its writes, so a full disk may show only at this point. Closing the file
        // in the destructor would flush as well, but the error would be lost.
        if (!out.flush())
            throw VexoError(QStringLiteral("Cannot write %1: %2").arg(path, out.errorString()));
        return {size, sha.hexDigest()};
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
        // m_metadata was already filled by listEntries(). This lookup tells a missing entry from
        // an empty one, as both leave the buffer empty.
        if (!m_reader->find(kMetadataEntry)) {
            archiveLog(QStringLiteral("ERROR: metadata.json not found in archive"));
            throw VexoError(QStringLiteral("Invalid pcontent file: metadata.json not found"));
        }
        archiveLog(QStringLiteral("Decoding metadata..."));
        // The decoded text serves only the encoding check and the trace; the parser below gets the
        // raw bytes. The flag keeps a leading byte order mark in the text instead of dropping it.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        // The decoder converts when its result is assigned to a QString, so the type must stay
        // spelled out: with `auto` nothing would be decoded yet when hasError() is asked.
        const QString text = utf8(m_metadata);
        if (utf8.hasError())
            throw VexoError(QStringLiteral("Invalid pcontent file: metadata.json is not valid UTF-8"));
        archiveLog(QStringLiteral("Metadata content: %1").arg(text));
        const PortableContent content = PortableContent::fromJson(
            parseJson(std::string_view(m_metadata.constData(), static_cast<std::size_t>(m_metadata.size()))));
        archiveLog(QStringLiteral("Content decoded: %1 (%2)").arg(content.name(), content.id()));
        archiveLog(QStringLiteral("Number of parts: %1").arg(content.parts().size()));
        // Done before the content leaves this method, because proveParts() builds entry names from
        // the part ids and partFileOf() accepts only canonical ones.
        storePaths::requireCanonicalIds(content);
        return content;
    }

    // Reads nothing from the archive: it matches the hashes gathered by listEntries() with those
    // in the metadata. The first missing or differing part throws, so a returned list holds one
    // path for each part, in the order of content.parts(). A content without parts gives an empty
    // list.
    QStringList proveParts(const PortableContent &content) const
    {
        QStringList temporaryFiles;
        archiveLog(QStringLiteral("\nProcessing content parts:"));
        for (const ContentPart &part : content.parts()) {
            archiveLog(QStringLiteral("\nProcessing part: %1 (%2)").arg(part.name(), part.id()));
            const QString entryName = kPartPrefix + part.id();
            archiveLog(QStringLiteral("Looking for file at path: %1").arg(entryName));
            const ZipReader::Entry *entry = m_reader->find(entryName);
            if (!entry) {
                archiveLog(QStringLiteral("ERROR: File not found at path: %1").arg(entryName));
                archiveLog(QStringLiteral("\nDumping all archive paths:"));
                // Lists what the archive does hold before giving up, so a part stored under
                // another name can be seen in the log.
                for (const ZipReader::Entry &listed : m_reader->entries()) {
                    archiveLog(QStringLiteral("- %1").arg(listed.name));
                    logContentSize(m_contents.value(listed.index));
                }
                throw VexoError(QStringLiteral("Invalid pcontent file: missing file %1").arg(part.id()));
            }
            archiveLog(QStringLiteral("Found file in archive (%1 bytes)").arg(entry->size));
            const QString path = partFileOf(*entry);
            const EntryContent extracted = m_contents.value(entry->index);
            // Nothing is written here. The file was put at this path by listEntries(), and these
            // messages only report it.
            archiveLog(QStringLiteral("Writing to temporary file: %1").arg(QDir::toNativeSeparators(path)));
            archiveLog(QStringLiteral("Content size: %1 bytes").arg(*extracted.size));
            temporaryFiles.append(path);
            archiveLog(QStringLiteral("File written successfully"));

            archiveLog(QStringLiteral("Computed hash: %1").arg(extracted.hash));
            archiveLog(QStringLiteral("Expected hash: %1").arg(part.hash()));
            // An exact text comparison: hashes that differ only in letter case count as a
            // mismatch.
            if (extracted.hash != part.hash()) {
                archiveLog(QStringLiteral("ERROR: Hash mismatch"));
                archiveLog(QStringLiteral("  Computed: %1").arg(extracted.hash));
                archiveLog(QStringLiteral("  Expected: %1").arg(part.hash()));
                throw VexoError(QStringLiteral("Hash mismatch for file %1").arg(part.name()));
            }
            archiveLog(QStringLiteral("Hash verified successfully"));
        }
        return temporaryFiles;
    }

    // The archive is trusted for identity, not for the certificate hash nor the profile.
    PortableContent validated(const PortableContent &content) const
    {
        archiveLog(QStringLiteral("\nValidating standard..."));
        // The result is null when no standard is registered under this name, and the archive is
        // then rejected, as its data could be neither validated nor hashed.
        const ContentStandard *standard = m_store.standard(content.standardName());
        if (!standard) {
            archiveLog(QStringLiteral("ERROR: Standard not found: %1").arg(content.standardName()));
            throw VexoError(QStringLiteral("Unknown standard: %1").arg(content.standardName()));
        }
        archiveLog(QStringLiteral("Validating standard data..."));
        PortableContent::Fields fields = content.fields();
        // The hash below is computed from the data as validateData() returned it, not as the
        // archive held it, so the two steps cannot change places without the stored hash and data
        // drifting apart.
        fields.standardData = standard->validateData(content.standardData());
        archiveLog(QStringLiteral("Computing content hash..."));
        fields.contentHash = standard->computeHash(fields.standardData);
        archiveLog(QStringLiteral("New content hash: %1").arg(fields.contentHash));
        // These values came from the archive's metadata and nothing here proves them.
        // withProfile() can fill in the first three again from a profile.
        fields.owner.clear();
        fields.creator.clear();
        fields.rps = 0;
        fields.tags.clear();
        archiveLog(QStringLiteral("\n=== Import Complete ==="));
        return PortableContent(std::move(fields));
    }

    // Held by reference, so the service must outlive the decoder; decodeContentArchive() uses the
    // decoder only within one call.
    const ContentService &m_store;
    const QString m_file;
    const QString m_folder;
    const ZipLimits m_limits;
    // Optional so that the reader is built after openFile() has found the file readable, not
    // together with the decoder.
    std::optional<ZipReader> m_reader;
    QHash<qint64, EntryContent> m_contents; // by entry index
    QByteArray m_metadata;
};

} // namespace

QTemporaryDir makeTemporaryFolder(const QString &prefix)
{
    QTemporaryDir folder(QDir::tempPath() + QLatin1Char('/') + prefix + QStringLiteral("XXXXXX"));
    // QTemporaryDir does not throw when creation fails; isValid() is the only sign of it.
    if (!folder.isValid())
        throw VexoError(QStringLiteral("Cannot create a temporary folder: %1").arg(folder.errorString()));
    return folder;
}

DecodedArchive decodeContentArchive(const ContentService &store, const QString &file, const QString &temporaryFolder,
                                    const ZipLimits &limits)
{
    // One handler covers the reader's construction and all later steps. The bare throw passes on
    // the same exception object, so callers still see its own type and text.
    try {
        return ArchiveDecoder(store, file, temporaryFolder, limits).decode();
    } catch (const std::exception &error) {
        archiveLog(QStringLiteral("ERROR in _importContent: %1").arg(errorText(error)));
        throw;
    }
}

// The temporary copies are left for the caller, in a private folder of their own.
ImportedContent ContentService::_importContent(const QString &file)
{
    QTemporaryDir folder = makeTemporaryFolder(QStringLiteral("pcontent_import_"));
    ImportedContent imported = decodeContentArchive(*this, file, folder.path()).imported;
    // Switched off only once decoding has succeeded. When the archive is rejected, the exception
    // leaves earlier and the folder is removed with whatever was extracted.
    folder.setAutoRemove(false);
    return imported;
}

// The temporary copies live only until the store has its own proven copies; the result names
// those, so it never points at files that are gone.
ImportedContent ContentService::importContent(const QString &file)
{
    const QTemporaryDir folder = makeTemporaryFolder(QStringLiteral("pcontent_import_"));
    ImportedContent imported = decodeContentArchive(*this, file, folder.path()).imported;
    // The folder has to exist until this returns, because the list names files inside it. If
    // saving throws, the folder is still removed on the way out.
    _saveContent(imported.content, imported.temporaryFiles);
    // getContent() answers from the cache, so these are the paths held by the cached entry for
    // this id.
    if (const std::optional<StoredContent> stored = getContent(imported.content.id()))
        imported.temporaryFiles = stored->files;
    return imported;
}

} // namespace vexo
