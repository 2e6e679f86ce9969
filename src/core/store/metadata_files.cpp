#include "store/metadata_files.h"

#include "store/store_entries.h"
#include "store/store_paths.h"
#include "utils/errors.h"
#include "utils/json.h"

#include <QFile>
#include <QScopeGuard>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <numeric>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace vexo::metadataFiles {

QString Names::at(qsizetype i) const
{
    const qsizetype start = i == 0 ? 0 : m_ends.at(i - 1);
    // As QFile::decodeName reads them: UTF-8.
    return QString::fromUtf8(QByteArrayView(m_bytes).sliced(start, m_ends.at(i) - start));
}

namespace {

// Whether a comes before b as texts (by UTF-16 code units, as QString compares): the order of
// the UTF-8 bytes but for one difference, characters beyond U+FFFF (lead bytes F0..F4, surrogates
// in UTF-16) before those of U+E000..U+FFFF (lead bytes EE, EF).
bool textBefore(std::string_view a, std::string_view b)
{
    const auto [inA, inB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (inB == b.end())
        return false;
    if (inA == a.end())
        return true;
    const auto rank = [](char byte) {
        const auto value = static_cast<unsigned char>(byte);
        return value == 0xEE || value == 0xEF ? value + 0x10 : int(value);
    };
    return rank(*inA) < rank(*inB);
}

} // namespace

Names names(const QString &contentsFolder)
{
    // Read with readdir rather than QDir, which asks for the status of every entry: the type
    // the folder gives is enough for all but links and file systems that give none.
    DIR *folder = ::opendir(QFile::encodeName(contentsFolder).constData());
    if (!folder)
        throw VexoError(QStringLiteral("Cannot list %1").arg(contentsFolder));
    const auto closeFolder = qScopeGuard([folder] { ::closedir(folder); });
    const int folderFd = ::dirfd(folder);
    std::vector<std::string> listed;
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
            listed.emplace_back(name);
    }
    std::sort(listed.begin(), listed.end(), textBefore);
    Names names;
    names.m_ends.reserve(static_cast<qsizetype>(listed.size()));
    names.m_bytes.reserve(std::accumulate(
        listed.begin(), listed.end(), qsizetype(0), [](qsizetype total, const std::string &name) {
            return total + static_cast<qsizetype>(name.size());
        }));
    for (const std::string &name : listed) {
        names.m_bytes += QByteArrayView(name.data(), static_cast<qsizetype>(name.size()));
        names.m_ends.append(names.m_bytes.size());
    }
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

std::vector<ReadResult> readAll(const QString &contentsFolder, const Names &names)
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
