/*
 * Keeps one process-wide queue of file URLs and tells files' kinds apart. open() turns paths into
 * URLs, appends them and emits arrived; takePending() hands over the whole queue and empties it,
 * so files queued before anyone listens to the signal wait until they are fetched. The kind
 * functions are static and do not touch the queue.
 */
#include "opened_files.h"

#include <QFileInfo>
#include <QQmlEngine>

#include <type_traits>

namespace vexo {

static_assert(!std::is_default_constructible_v<OpenedFiles>, "QML must take the one instance from create()");

OpenedFiles *OpenedFiles::instance()
{
    static OpenedFiles *files = new OpenedFiles;
    return files;
}

OpenedFiles *OpenedFiles::create(QQmlEngine *, QJSEngine *)
{
    // Without C++ ownership the engine could delete the shared instance, leaving instance() with a
    // dangling pointer.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void OpenedFiles::open(const QStringList &files)
{
    for (const QString &file : files) {
        // A file URL passes unchanged; a path is made absolute against the current directory now,
        // so a later change of directory does not affect it.
        const QUrl url
            = QUrl(file).isLocalFile() ? QUrl(file) : QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
        m_pending.append(url);
    }
    if (!files.isEmpty())
        emit arrived();
}

QList<QUrl> OpenedFiles::takePending()
{
    return std::exchange(m_pending, {});
}

OpenedFiles::Kind OpenedFiles::kindOf(const QUrl &file)
{
    // A folder goes to the check page, which checks what it holds; so does what a recipient
    // receives instead of an archive.
    if (file.isLocalFile() && QFileInfo(file.toLocalFile()).isDir())
        return Archive;
    const QString name = fileName(file);
    for (const QLatin1String suffix : { QLatin1String(".pcontent"), QLatin1String(".pdf"),
             QLatin1String(".png"), QLatin1String(".jpg"), QLatin1String(".jpeg") }) {
        if (name.endsWith(suffix, Qt::CaseInsensitive))
            return Archive;
    }
    if (name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return Csv;
    return Unsupported;
}

OpenedFiles::Kind OpenedFiles::commonKind(const QList<QUrl> &files)
{
    if (files.isEmpty())
        return Unsupported;
    const Kind first = kindOf(files.first());
    for (const QUrl &file : files) {
        if (kindOf(file) != first)
            return Unsupported;
    }
    return first;
}

QString OpenedFiles::fileName(const QUrl &file)
{
    return file.fileName();
}

} // namespace vexo
