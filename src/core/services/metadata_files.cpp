#include "services/metadata_files.h"

#include "services/store_entries.h"
#include "services/store_paths.h"
#include "utils/errors.h"
#include "utils/json.h"

#include <QDir>

namespace vexo::metadataFiles {

QStringList list(const QString &contentsFolder)
{
    QDir folder(contentsFolder);
    if (!folder.exists() || !folder.isReadable())
        throw VexoError(QStringLiteral("Cannot list %1").arg(contentsFolder));
    QStringList paths;
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        if (name.endsWith(QLatin1String(".json")))
            paths.append(contentsFolder + QLatin1Char('/') + name);
    }
    return paths;
}

PortableContent read(const QString &path)
{
    const QByteArray text = storeEntries::readRegularFile(path, storeEntries::maxMetadataBytes);
    const Json json = parseJson(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    if (!json.is_object())
        throw VexoError(QStringLiteral("Metadata is not a JSON object"));
    PortableContent content = PortableContent::fromJson(json);
    storePaths::requireCanonicalIds(content);
    return content;
}

} // namespace vexo::metadataFiles
