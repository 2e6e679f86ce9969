#pragma once

#include "store/file_stamp.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The store acts only on its own entries: nothing is read, written, renamed or removed through
// a symbolic link planted in it, and files are read with a bound.
namespace vexo::storeEntries {

// The largest metadata JSON read, from the store or from an archive; a real one is a few
// kilobytes, and the text is decoded in memory.
inline constexpr qint64 maxMetadataBytes = qint64(16) << 20;

// The longest owner or creator a certificate records from a profile, in UTF-8 bytes.
inline constexpr qsizetype maxProfileTextBytes = 512;

// The first symbolic link among the components of path below root, path itself included, or an
// empty string. path must lie under root.
QString linkOnPath(const QString &root, const QString &path);

// Creates folder (private, 0700) with its missing parents; a symbolic link found on the way
// below root is removed first, so the folder is a real one inside the store.
void makeStoreFolder(const QString &root, const QString &folder);

enum class EntryKind { File, Folder };

// Removes a stored file or folder (with what it holds); a link is removed itself, never its
// target. Throws VexoError when something else than the kind expected is there. Nothing is done
// when a folder above path is a link: what lies behind it is not part of the store.
void removeStoreEntry(const QString &root, const QString &path, EntryKind kind);

// The bytes of a regular file of at most maxBytes, opened without following a link. Throws
// VexoError for a link, a folder, a device or a pipe, a larger file or a read error. stamp, when
// given, receives the stamp of the file opened, taken before its first byte is read: set even
// when the read then fails, left as it was when no file could be opened.
QByteArray readRegularFile(const QString &path, qint64 maxBytes, std::optional<FileStamp> *stamp = nullptr);

} // namespace vexo::storeEntries
