#pragma once

#include "models/portable_content.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <vector>

// The metadata files of the store's contents folder, read as the start-up load reads them.
namespace vexo::metadataFiles {

// The ".json" entries of the contents folder that are not folders, by name; other entries are
// passed over. Links, devices and pipes are listed so that they are reported as damaged
// metadata. Throws VexoError when the folder cannot be listed.
QStringList list(const QString &contentsFolder);

// The content of a metadata file: a bounded regular file (never through a link) holding a JSON
// object with canonical ids. Throws VexoError otherwise.
PortableContent read(const QString &path);

// What read() gave for one file: the content, or the error it threw.
struct ReadResult {
    PortableContent content;
    std::exception_ptr error;
};

// read() of every path, on all cores, in the order of paths: a full load spends most of its
// time reading and decoding the metadata, which touches nothing but the file it reads.
std::vector<ReadResult> readAll(const QStringList &paths);

// The content id a metadata file is named after ("{id}.json").
inline QString idOf(const QString &path) { return path.sliced(path.lastIndexOf(QLatin1Char('/')) + 1).chopped(5); }

} // namespace vexo::metadataFiles
