/*
 * Produces a content's archive as bytes by exporting it to a file in a temporary folder and
 * reading that file back; the folder goes when the function returns or throws.
 */
#include "archive/exported_archive.h"

#include "archive/export_paths.h"
#include "store/content_service.h"
#include "utils/errors.h"

#include <QFile>
#include <QTemporaryDir>

namespace vexo {

ExportedArchive exportedArchive(ContentService &store, const PortableContent &content)
{
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw VexoError(QStringLiteral("Cannot create a temporary folder: %1").arg(folder.errorString()));
    ExportedArchive archive { archiveFileName(content.id(), content.name()), {} };
    // A fixed name on disk, which the content's name cannot affect; only the returned fileName
    // depends on it.
    const QString path = folder.filePath(QStringLiteral("archive.pcontent"));
    store.exportContent(content, path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw VexoError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    archive.bytes = file.readAll();
    return archive;
}

} // namespace vexo
