#pragma once

#include <QString>
#include <QUrl>

namespace vexo {

// A file dialog's answer (a file URL) or a plain path, as a path.
inline QString localPath(const QString &fileUrlOrPath)
{
    if (fileUrlOrPath.startsWith(QLatin1String("file:")))
        return QUrl(fileUrlOrPath).toLocalFile();
    return fileUrlOrPath;
}

} // namespace vexo
