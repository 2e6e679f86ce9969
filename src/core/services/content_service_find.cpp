// Finding stored contents by their hash without the full load: a metadata file is read in
// full and verified only when its text holds the hash.
#include "services/content_service.h"

#include "services/store_paths.h"

#include <QDirIterator>
#include <QFile>

#include <algorithm>
#include <functional>
#include <string_view>

namespace vexo {

namespace {

// Streams the file in blocks, so a file of any size costs one block of memory.
bool fileHolds(const QString &path, std::string_view text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false; // what cannot be read here, the load would not show either
    constexpr qint64 blockSize = 64 * 1024;
    QByteArray window;
    const std::boyer_moore_horspool_searcher searcher(text.begin(), text.end());
    for (;;) {
        const QByteArray block = file.read(blockSize);
        if (block.isEmpty())
            return false;
        window.append(block);
        if (std::search(window.cbegin(), window.cend(), searcher) != window.cend())
            return true;
        // Keep the tail that a match may still start in.
        const qsizetype keep = std::min<qsizetype>(window.size(), static_cast<qsizetype>(text.size()) - 1);
        window = window.right(keep);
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
        if (!fileHolds(path, std::string_view(hashText.constData(), static_cast<std::size_t>(hashText.size()))))
            continue;
        const QString id = it.fileName().chopped(5);
        if (std::optional<StoredContent> stored = loadContent(id); stored && stored->content.contentHash() == contentHash)
            found.append(std::move(*stored));
    }
    return found;
}

} // namespace vexo
