#pragma once

#include "archive/zip_archive.h"

#include <QByteArray>
#include <QStringList>

namespace vexo {

// What different ZIP and JSON readers would read differently in an archive: two entries of one
// name, or an object of its metadata with a member twice (a second "parts" can hide the files).
// This system reads the later one in both cases. One translated phrase per finding, sorted;
// empty for an unambiguous archive.
QStringList archiveAmbiguities(const ZipReader &reader, const QByteArray &metadata);

} // namespace vexo
