#include "store/metadata_files.h"

#include "store/store_entries.h"
#include "store/store_paths.h"
#include "utils/errors.h"
#include "utils/json.h"

#include <QFile>
#include <QScopeGuard>
#include <QtConcurrent/QtConcurrentMap>

#include <numeric>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace vexo::metadataFiles {

QStringList names(const QString &contentsFolder)
{
    // Read with readdir rather than QDir, which asks for the status of every entry: the type
    // the folder gives is enough for all but links and file systems that give none.
    DIR *folder = ::opendir(QFile::encodeName(contentsFolder).constData());
    if (!folder)
        throw VexoError(QStringLiteral("Cannot list %1").arg(contentsFolder));
    const auto closeFolder = qScopeGuard([folder] { ::closedir(folder); });
    const int folderFd = ::dirfd(folder);
    QStringList names;
    while (const dirent *entry = ::readdir(folder)) {
        const std::string_view name(entry->d_name);
        if (!name.ends_with(".json"))
            continue;
        bool isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            // A link to a folder counts as a folder; a dangling link as a file.
            struct stat status { };
            isFolder = ::fstatat(folderFd, entry->d_name, &status, 0) == 0 && S_ISDIR(status.st_mode);
        }
        if (!isFolder)
            names.append(QFile::decodeName(entry->d_name));
    }
    names.sort(Qt::CaseSensitive);
    return names;
}

PortableContent read(const QString &path, std::optional<FileStamp> *stamp)
{
    const QByteArray text = storeEntries::readRegularFile(path, storeEntries::maxMetadataBytes, stamp);
    const Json json = parseJson(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    if (!json.is_object())
        throw VexoError(QStringLiteral("Metadata is not a JSON object"));
    PortableContent content = PortableContent::fromJson(json);
    storePaths::requireCanonicalIds(content);
    return content;
}

std::vector<ReadResult> readAll(const QString &contentsFolder, const QStringList &names)
{
    std::vector<ReadResult> results(static_cast<std::size_t>(names.size()));
    // Chunks of a few hundred files: few enough to cost nothing to hand out, many enough that
    // both cores stay busy to the end.
    constexpr qsizetype chunkSize = 256;
    std::vector<qsizetype> chunks(static_cast<std::size_t>((names.size() + chunkSize - 1) / chunkSize));
    std::iota(chunks.begin(), chunks.end(), 0);
    QtConcurrent::blockingMap(chunks, [&](qsizetype chunk) {
        const qsizetype end = std::min(names.size(), (chunk + 1) * chunkSize);
        for (qsizetype i = chunk * chunkSize; i < end; ++i) {
            ReadResult &result = results[static_cast<std::size_t>(i)];
            try {
                result.content = read(pathOf(contentsFolder, names.at(i)), &result.stamp);
            } catch (...) {
                result.error = std::current_exception();
            }
        }
    });
    return results;
}

} // namespace vexo::metadataFiles
