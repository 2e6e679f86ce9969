/*
 * Keeps a certificate's origin as the presence of one of two files in the signatures folder. read
 * looks for the signature first, then the marker, and takes the lack of both as created here.
 * keepImported therefore writes the new file before it removes the other, so an imported
 * certificate is not left with neither.
 */
#include "store/store_signatures.h"

#include "store/atomic_file.h"
#include "store/store_log.h"
#include "utils/errors.h"

#include <QFile>

namespace vexo::storeSignatures {

namespace {

QString folder(const QString &root)
{
    return root + QStringLiteral("/signatures");
}
QString signatureFile(const QString &root, const QString &id)
{
    return folder(root) + QLatin1Char('/') + id + QStringLiteral(".json");
}
QString foreignMarker(const QString &root, const QString &id)
{
    return folder(root) + QLatin1Char('/') + id + QStringLiteral(".foreign");
}

void removeFile(const QString &path)
{
    if (QFile::exists(path) && !QFile::remove(path))
        throw VexoError(QStringLiteral("Cannot remove %1").arg(path));
}

} // namespace

Provenance read(const QString &root, const QString &id)
{
    QFile file(signatureFile(root, id));
    if (file.open(QIODevice::ReadOnly)) {
        try {
            return { Origin::SignedByIssuer, IssuerSignature::fromText(file.read(64 * 1024)) };
        } catch (const std::exception &error) {
            storeLog(QStringLiteral("Warning: the kept signature of %1 cannot be read: %2")
                         .arg(id, errorMessage(error)));
            // Not the default Provenance: its origin is CreatedHere, which would pass an imported
            // certificate off as the store's own.
            return { Origin::ImportedUnsigned, std::nullopt };
        }
    }
    if (QFile::exists(foreignMarker(root, id)))
        return { Origin::ImportedUnsigned, std::nullopt };
    return {};
}

void keepImported(const QString &root, const QString &id, const std::optional<IssuerSignature> &signature)
{
    makeFolder(folder(root));
    if (signature) {
        writeFileAtomically(signatureFile(root, id), signature->text(), FileAccess::OwnerOnly);
        // If this removal fails, both files remain and read() still finds the signature first.
        removeFile(foreignMarker(root, id));
    } else {
        // Only the marker's existence counts, so it is empty.
        writeFileAtomically(foreignMarker(root, id), QByteArray(), FileAccess::OwnerOnly);
        removeFile(signatureFile(root, id));
    }
    // Comes last so that it covers both the new name and the removed one.
    syncFolder(folder(root));
}

} // namespace vexo::storeSignatures
