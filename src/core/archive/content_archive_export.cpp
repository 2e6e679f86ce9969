#include "store/content_service.h"

#include "archive/archive_log.h"
#include "archive/zip_archive.h"
#include "store/store_paths.h"
#include "utils/errors.h"

#include <QFileInfo>

#include <limits>

namespace vexo {

namespace {

const QString kMetadataEntry = QStringLiteral("metadata.json");

// Adds the metadata and every stored part; returns the bytes the entries must add up to.
qint64 addEntries(ZipWriter &writer, const PortableContent &content, const QString &filesFolder)
{
    const QByteArray metadata = QByteArray::fromStdString(content.toJsonText());
    writer.addData(kMetadataEntry, metadata);
    archiveLog(QStringLiteral("Added metadata.json to archive (%1 bytes)").arg(metadata.size()));
    qint64 expected = metadata.size();

    archiveLog(QStringLiteral("\nProcessing content parts:"));
    for (const ContentPart &part : content.parts()) {
        archiveLog(QStringLiteral("\nProcessing part: %1 (%2)").arg(part.name(), part.id()));
        const QString path = storePaths::partFile(filesFolder, part.id());
        archiveLog(QStringLiteral("Reading file: %1").arg(path));
        // The writer hashes the bytes as it reads them for the archive and fails unless they are
        // the ones the part records.
        const qint64 size = QFileInfo(path).size();
        archiveLog(QStringLiteral("File size: %1 bytes").arg(size));
        archiveLog(QStringLiteral("Expected hash: %1").arg(part.hash()));
        const QString entryName = QStringLiteral("files/") + part.id();
        writer.addFile(entryName, path, size, part.hash());
        archiveLog(QStringLiteral("Added to archive as: %1 (%2 bytes)").arg(entryName).arg(size));
        expected += size;
    }
    return expected;
}

// The archive as libzip is about to write it must hold exactly the bytes that were added.
void crossCheckSizes(const ZipWriter &writer, qint64 expected)
{
    archiveLog(QStringLiteral("\nFinal archive contents:"));
    qint64 actual = 0;
    for (const ZipWriter::Entry &entry : writer.entries()) {
        archiveLog(QStringLiteral("- %1 (%2 bytes)").arg(entry.name).arg(entry.size.value_or(0)));
        archiveLog(
            QStringLiteral("  isFile: %1").arg(archiveBoolText(!entry.name.endsWith(QLatin1Char('/')))));
        if (!entry.size) {
            archiveLog(QStringLiteral("  Content: null"));
            throw VexoError(QStringLiteral("File %1 has null content").arg(entry.name));
        }
        archiveLog(QStringLiteral("  Content size: %1 bytes").arg(*entry.size));
        actual += *entry.size;
    }
    if (actual != expected) {
        archiveLog(QStringLiteral("\nERROR: Size mismatch"));
        archiveLog(QStringLiteral("Expected total size: %1 bytes").arg(expected));
        archiveLog(QStringLiteral("Actual total size: %1 bytes").arg(actual));
        throw VexoError(QStringLiteral("Archive size mismatch - some content may be missing"));
    }
    archiveLog(QStringLiteral("\nSize verification successful"));
}

// Proves that the written file decodes: every entry is decompressed again, nothing is kept.
void verifyWrittenArchive(const QString &file, qsizetype entryCount, qint64 totalBytes)
{
    archiveLog(QStringLiteral("\nVerifying written archive..."));
    ZipLimits ownArchive;
    ownArchive.maxEntries = entryCount;
    ownArchive.maxTotalBytes = totalBytes;
    ownArchive.maxRatioFreeBytes = std::numeric_limits<qint64>::max();
    const ZipReader reader(file, ownArchive);
    archiveLog(QStringLiteral("Verifying archive contents:"));
    for (const ZipReader::Entry &entry : reader.entries()) {
        archiveLog(QStringLiteral("- %1 (%2 bytes)").arg(entry.name).arg(entry.size));
        if (reader.read(entry, [](QByteArrayView) {}) == 0)
            throw VexoError(QStringLiteral("File %1 has null content in written archive").arg(entry.name));
    }
    archiveLog(QStringLiteral("Archive verification successful"));
}

} // namespace

void ContentService::exportContent(const PortableContent &content, const QString &file)
{
    try {
        archiveLog(QStringLiteral("\n=== Starting Content Export ==="));
        archiveLog(QStringLiteral("\nVerifying content files before export..."));
        if (!checkContent(content, {}, { .storedFiles = true, .hashes = false }).verified())
            throw DamagedContentFiles();
        archiveLog(QStringLiteral("Content verification successful"));
        archiveLog(QStringLiteral("\nCreating archive..."));

        // Nothing reaches the destination until close(), which replaces it in one rename.
        ZipWriter writer(file);
        qint64 expected = addEntries(writer, content, storePaths::filesFolder(storageDir(), content.id()));
        // After the files, so readers that locate entries by name see the archive they know.
        const std::optional<IssuerSignature> signature = exportSignature(content);
        if (signature) {
            writer.addData(signatureEntryName(), signature->text());
            archiveLog(QStringLiteral("Added %1 to archive (signed by %2)")
                           .arg(signatureEntryName(), signature->fingerprint()));
            expected += signature->text().size();
        }
        crossCheckSizes(writer, expected);

        archiveLog(QStringLiteral("\nEncoding archive..."));
        archiveLog(QStringLiteral("Writing archive to: %1").arg(file));
        try {
            writer.close();
        } catch (const VexoError &) {
            // A file that is not what its part records was either so before the export or
            // changed while it was read: only a second read, and only now, tells which.
            archiveLog(QStringLiteral("\nChecking the stored files again..."));
            if (!verifyContentFiles(content))
                throw DamagedContentFiles();
            throw;
        }
        archiveLog(QStringLiteral("Archive written successfully (%1 bytes)").arg(QFileInfo(file).size()));

        verifyWrittenArchive(file, content.parts().size() + (signature ? 2 : 1), expected);
        archiveLog(QStringLiteral("=== Export Complete ===\n"));
    } catch (const std::exception &error) {
        archiveLog(QStringLiteral("ERROR in exportContent: %1").arg(errorText(error)));
        throw;
    }
}

} // namespace vexo
