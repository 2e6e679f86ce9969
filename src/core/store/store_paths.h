#pragma once

#include <QString>

namespace vexo {
class PortableContent;
}

// Paths inside the storage root, joined with "/" on every platform. Ids must already be
// canonical UUIDs: these are the only places where an id becomes part of a path.
namespace vexo::storePaths {

// Throws VexoError unless the content id and every part id are canonical UUIDs.
void requireCanonicalIds(const PortableContent &content);

inline QString contentsFolder(const QString &root)
{
    return root + QStringLiteral("/contents");
}
inline QString metadataFile(const QString &root, const QString &id)
{
    return root + QStringLiteral("/contents/") + id + QStringLiteral(".json");
}
inline QString filesFolder(const QString &root, const QString &id)
{
    return root + QStringLiteral("/files/") + id;
}
inline QString backupFolder(const QString &root, const QString &id)
{
    return root + QStringLiteral("/backup/") + id;
}
// A content's next version is written here before it replaces the stored one.
inline QString stagingRoot(const QString &root)
{
    return root + QStringLiteral("/staging");
}
inline QString stagingFolder(const QString &root, const QString &id)
{
    return stagingRoot(root) + QLatin1Char('/') + id;
}
inline QString partFile(const QString &folder, const QString &partId)
{
    return folder + QLatin1Char('/') + partId;
}

} // namespace vexo::storePaths
