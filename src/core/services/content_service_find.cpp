// Finding stored contents by their hash without the full load: a content is parsed, verified
// and cached only when its metadata text holds the hash.
#include "services/content_service.h"

#include "services/store_entries.h"
#include "services/store_paths.h"
#include "utils/errors.h"

#include <QDirIterator>

namespace vexo {

namespace {

// What the load would not read (a link, a device, an oversized file) is passed over here too.
bool metadataHolds(const QString &path, const QByteArray &text)
{
    try {
        return storeEntries::readRegularFile(path, storeEntries::maxMetadataBytes).contains(text);
    } catch (const VexoError &) {
        return false;
    }
}

} // namespace

QList<StoredContent> ContentService::loadContentsWithHash(const QString &contentHash)
{
    QList<StoredContent> found;
    if (contentHash.isEmpty())
        return found;
    const QByteArray hashText = contentHash.toUtf8();
    const QString folder = storePaths::contentsFolder(_getStorageDir());
    QDirIterator it(folder, {QStringLiteral("*.json")}, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!metadataHolds(path, hashText))
            continue;
        const QString id = it.fileName().chopped(5);
        if (std::optional<StoredContent> stored = loadContent(id); stored && stored->content.contentHash() == contentHash)
            found.append(std::move(*stored));
    }
    return found;
}

} // namespace vexo
