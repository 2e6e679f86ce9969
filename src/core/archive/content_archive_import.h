#pragma once

#include "archive/zip_archive.h"
#include "store/content_service.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <optional>

namespace vexo {

// A .pcontent archive decoded and proven, but not stored, with what else its one pass saw, so
// that a check of the archive need not read it again.
struct DecodedArchive {
    ImportedContent imported; // certificate hash recomputed, profile fields dropped
    PortableContent recorded; // the metadata as the archive states it
    qsizetype entryCount = 0;
    bool hasSignature = false; // the archive has a signature entry
    std::optional<QByteArray> signatureBytes; // its bytes, when it is a file
};

// Where the parts of an archive go: each part's bytes are written to every file paths(partId)
// names (files that do not exist yet), the first of which stands for the part in the result.
struct PartDestination {
    QString folder; // on the filesystem that receives the copies, checked for free space
    int copies = 1; // files written per part
    std::function<QStringList(const QString &partId)> paths;
};

// Chooses the destination once the archive's metadata is known (ids proven canonical), before
// any part is decompressed.
using PartDestinationOf = std::function<PartDestination(const PortableContent &)>;

// Decodes a .pcontent archive the way an import does, with its console trace: every part is
// extracted into `temporaryFolder` (a private folder the caller owns) under its part id and
// proven by SHA-256, the certificate data is validated with the store's standard and its hash
// recomputed. Writes nothing into the store. Throws VexoError (after logging it) when the
// archive is rejected.
DecodedArchive decodeContentArchive(const ContentService &store, const QString &file,
    const QString &temporaryFolder, const ZipLimits &limits = {});
// The same, with each part decompressed once straight into the files the destination names.
DecodedArchive decodeContentArchive(const ContentService &store, const QString &file,
    const PartDestinationOf &destinationOf, const ZipLimits &limits = {});

// A fresh private folder in the system's temporary directory, "{prefix}" followed by random
// characters; removed with everything in it when the object goes (unless told otherwise).
QTemporaryDir makeTemporaryFolder(const QString &prefix);

} // namespace vexo
