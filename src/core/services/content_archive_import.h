#pragma once

#include "services/content_service.h"
#include "services/zip_archive.h"

#include <QString>
#include <QTemporaryDir>

namespace vexo {

// A .pcontent archive decoded and proven, but not stored.
struct DecodedArchive {
    ImportedContent imported; // certificate hash recomputed, profile fields dropped
    QString recordedHash;     // the "contentHash" the archive's metadata carried
};

// Decodes a .pcontent archive the way an import does, with its console trace: every part is
// extracted into `temporaryFolder` (a private folder the caller owns) under its part id and
// proven by SHA-256, the certificate data is validated with the store's standard and its hash
// recomputed. Writes nothing into the store. Throws VexoError (after logging it) when the
// archive is rejected.
DecodedArchive decodeContentArchive(const ContentService &store, const QString &file, const QString &temporaryFolder,
                                    const ZipLimits &limits = {});

// A fresh private folder in the system's temporary directory, "{prefix}" followed by random
// characters; removed with everything in it when the object goes (unless told otherwise).
QTemporaryDir makeTemporaryFolder(const QString &prefix);

} // namespace vexo
