// Verification of one stored content on request, and the file check that runs before export.
#include "store/content_service.h"

#include "store/store_entries.h"
#include "store/store_log.h"
#include "store/store_paths.h"
#include "utils/errors.h"
#include "utils/sha256.h"
#include "utils/trace_json.h"

#include <QDir>
#include <QFileInfo>

namespace vexo {

namespace {

QString yesNo(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// Runs in two modes and stops at the first failure, so a report names one problem even when
// several parts are bad. With storedFiles set, the paths are built from the part ids, the caller's
// files are ignored, and the content's data is not looked at. Without it, the caller's files are
// checked in the order of the parts, and the standard's check of the data follows.
VerificationReport ContentService::checkContent(
    const PortableContent &content, const QStringList &files, ContentCheck check)
{
    using Failure = VerificationReport::Failure;
    QStringList paths = files;
    if (check.storedFiles) {
        storeLog(QStringLiteral("\n=== Verifying Content Files ==="));
        storeLog(QStringLiteral("Content ID: %1").arg(content.id()));
        storeLog(QStringLiteral("Content Name: %1").arg(content.name()));
        storeLog(QStringLiteral("Number of parts: %1").arg(content.parts().size()));
        // The ids become path components just below, so this has to come before any path is built
        // from them.
        storePaths::requireCanonicalIds(content);
        const QString root = storageDir();
        const QString folder = storePaths::filesFolder(root, content.id());
        const bool folderExists = QFileInfo::exists(folder);
        storeLog(QStringLiteral("\nStorage paths:"));
        storeLog(QStringLiteral("Storage directory: %1").arg(root));
        storeLog(QStringLiteral("Content directory: %1").arg(folder));
        storeLog(QStringLiteral("Content directory exists: %1").arg(yesNo(folderExists)));
        if (!folderExists) {
            storeLog(QStringLiteral("ERROR: Content directory not found"));
            return { .failure = Failure::FileMissing, .subject = folder };
        }
        // Covers the way down to the folder only; a link in place of a part's own file is caught
        // in the loop. The link found goes into the detail, while the subject stays the folder.
        if (const QString link = storeEntries::linkOnPath(root, folder); !link.isEmpty()) {
            storeLog(QStringLiteral("ERROR: Symbolic link in the store: %1").arg(link));
            return { .failure = Failure::FileUnreadable, .subject = folder, .detail = link };
        }
        // The listing hashes every file: only for a trace that is on.
        if (lcStore().isDebugEnabled()) {
            storeLog(QStringLiteral("\nContent directory structure:"));
            printDirectoryStructure(folder);
        }
        storeLog(QStringLiteral("\nVerifying each content part:"));
        paths.clear();
        for (const ContentPart &part : content.parts())
            paths.append(storePaths::partFile(folder, part.id()));
    } else {
        storeLog(QStringLiteral("Starting content verification..."));
        storeLog(QStringLiteral("Content ID: %1").arg(content.id()));
        storeLog(QStringLiteral("Standard: %1").arg(content.standardName()));
        storeLog(QStringLiteral("Number of parts: %1").arg(content.parts().size()));
        storeLog(QStringLiteral("Number of files: %1").arg(files.size()));
        storeLog(QStringLiteral("Content data: %1").arg(traceJson(content.standardData())));
    }
    // Looked up in both modes, but a null result ends only the check of the caller's files, the
    // one that uses the standard at its end. Stored files can thus be checked even when the
    // content's standard is unknown.
    const ContentStandard *contentStandard = standard(content.standardName());
    if (!check.storedFiles) {
        if (!contentStandard) {
            storeLog(QStringLiteral("Verification failed: Unknown standard: %1").arg(content.standardName()));
            return { .failure = Failure::UnknownStandard, .subject = content.standardName() };
        }
        storeLog(
            QStringLiteral("Using standard: %1 v%2").arg(content.standardName(), content.standardVersion()));
    }

    // Files are hashed where they are stored: a part's name comes from outside and is no
    // safe file name, and a copy would prove nothing more.
    if (paths.size() != content.parts().size()) {
        // Paths and parts are paired by position below, so the counts must agree before the loop:
        // with 2 paths for 3 parts the third part would go unchecked, and with 3 paths for 2 parts
        // the index would run past the list. The stored mode builds one path per part and always
        // gets through.
        const QString count
            = QStringLiteral("%1 files for %2 parts").arg(paths.size()).arg(content.parts().size());
        storeLog(QStringLiteral("Verification error: Exception: %1").arg(count));
        return { .failure = Failure::FileCount, .subject = count };
    }
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const ContentPart &part = content.parts()[i];
        const QFileInfo info(paths[i]);
        if (check.storedFiles) {
            storeLog(QStringLiteral("\nChecking part: %1").arg(part.name()));
            storeLog(QStringLiteral("Part ID: %1").arg(part.id()));
            storeLog(QStringLiteral("Expected hash: %1").arg(part.hash()));
            storeLog(QStringLiteral("File path: %1").arg(paths[i]));
            storeLog(QStringLiteral("File exists: %1").arg(yesNo(info.exists())));
        }
        // exists() follows links, so a link whose destination is gone is reported here as a
        // missing file, not below as an irregular one.
        if (!info.exists()) {
            storeLog(check.storedFiles
                    ? QStringLiteral("ERROR: File not found")
                    : QStringLiteral("Verification error: Exception: File not found: %1").arg(paths[i]));
            return { .failure = Failure::FileMissing, .subject = part.name() };
        }
        if (check.storedFiles) {
            // isFile() is also true for a link that leads to a regular file, hence the separate
            // question about the link.
            if (info.isSymLink() || !info.isFile()) {
                storeLog(QStringLiteral("ERROR: Not a regular file"));
                return { .failure = Failure::FileUnreadable,
                    .subject = part.name(),
                    .detail = QStringLiteral("Not a regular file") };
            }
            storeLog(QStringLiteral("File size: %1 bytes").arg(info.size()));
            // Saving refuses empty files, so a stored file of 0 bytes has lost its content. Asking
            // here finds that even when hashing is switched off.
            if (info.size() == 0) {
                storeLog(QStringLiteral("ERROR: File is empty"));
                return { .failure = Failure::FileUnreadable,
                    .subject = part.name(),
                    .detail = QStringLiteral("File is empty") };
            }
        }
        // Without hashes a stored file passes on being a regular, non-empty file, and a caller's
        // file on merely existing; changed bytes go unnoticed in both cases.
        if (!check.hashes)
            continue;
        QString hash;
        try {
            // A read can still fail after the checks above, for instance for lack of permission.
            // That becomes a report about this part instead of an exception that ends the whole
            // check.
            hash = Sha256::hexOfFile(paths[i]);
        } catch (const std::exception &error) {
            storeLog(QStringLiteral("Verification error: %1").arg(errorText(error)));
            return {
                .failure = Failure::FileUnreadable, .subject = part.name(), .detail = errorMessage(error)
            };
        }
        if (check.storedFiles)
            storeLog(QStringLiteral("Computed hash: %1").arg(hash));
        // The hashes are compared as text, letter case included. The report carries both values,
        // so the caller can show what was recorded next to what was found.
        if (hash != part.hash()) {
            storeLog(QStringLiteral("ERROR: Hash mismatch"));
            return { .failure = Failure::FileChanged,
                .subject = part.name(),
                .recorded = part.hash(),
                .computed = hash };
        }
        if (check.storedFiles)
            storeLog(QStringLiteral("Part verification: SUCCESS"));
    }
    // The stored mode ends here with a report that has no failure set; a content without parts
    // gets this far once its folder has passed.
    if (check.storedFiles) {
        storeLog(QStringLiteral("\n=== Content Verification Complete ==="));
        return {};
    }
    // The pointer cannot be null here, because an unknown standard has already returned in this
    // mode.
    return checkCertificateData(*contentStandard, content);
}

// Calls itself for each subfolder with two more spaces of indent, so a file two levels down is
// logged four spaces in. A folder that cannot be listed throws, which also ends the listing of the
// folders above it.
void ContentService::printDirectoryStructure(const QString &folder, const QString &indent)
{
    const QDir dir(folder);
    if (!dir.exists() || !dir.isReadable())
        throw VexoError(QStringLiteral("Cannot list %1").arg(folder));
    // Leaving links out keeps the recursion inside the folder and free of loops. Hidden entries
    // are included so that the trace shows leftovers too, and sorting by name keeps two traces
    // comparable.
    const QFileInfoList entries = dir.entryInfoList(
        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir()) {
            storeLog(QStringLiteral("%1+ %2 (Directory)").arg(indent, entry.fileName()));
            printDirectoryStructure(entry.filePath(), indent + QStringLiteral("  "));
        } else if (entry.isFile()) {
            // Hashed before either line is logged, so a file that cannot be read leaves no half
            // entry in the trace.
            const QString hash = Sha256::hexOfFile(entry.filePath());
            storeLog(QStringLiteral("%1- %2 (File, %3 bytes)")
                         .arg(indent, entry.fileName(), QString::number(entry.size())));
            storeLog(QStringLiteral("%1  Hash: %2").arg(indent, hash));
        }
    }
}

} // namespace vexo
