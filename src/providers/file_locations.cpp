/*
 * Turns folders and file names into the URLs and paths that file dialogs need. The constructor
 * settles the export folder once, while the folder last opened from is read from the preferences
 * at each call, so rememberOpened() only has to store a path and emit openFolderChanged() for
 * openFolder() to give the new answer. Failures to make the export folder or to store the path are
 * logged and not passed on to the caller.
 */
#include "file_locations.h"

#include "app_state.h"
#include "archive/export_paths.h"
#include "csv/certificate_csv_export.h"
#include "csv/csv_service.h"
#include "preference_store.h"
#include "utils/date_time.h"
#include "utils/errors.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFileLocations, "vexo.files")

namespace vexo {

namespace {

const QString lastOpenFolderKey = QStringLiteral("lastOpenFolder");

} // namespace

FileLocations::FileLocations(const QString &documentsDir, PreferenceStore &preferences, QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
{
    // On a throw m_exportFolder stays an empty QUrl, the state inExportFolder() tests for.
    try {
        m_exportFolder = QUrl::fromLocalFile(QDir::fromNativeSeparators(exportDirectory(documentsDir)));
    } catch (const std::exception &error) {
        // The dialogs then start where the platform's dialogs start.
        qCWarning(lcFileLocations).noquote() << errorText(error);
    }
}

FileLocations *FileLocations::create(QQmlEngine *engine, QJSEngine *)
{
    return AppState::exposed(AppState::of(engine).fileLocations());
}

QUrl FileLocations::openFolder() const
{
    // The stored folder may have been deleted or renamed since, so it counts only while it is
    // still a directory. Otherwise the export folder is given, which may itself be empty.
    const std::optional<QString> last = m_preferences.value(lastOpenFolderKey);
    if (last && QFileInfo(*last).isDir())
        return QUrl::fromLocalFile(*last);
    return m_exportFolder;
}

QUrl FileLocations::inExportFolder(const QString &fileName) const
{
    if (m_exportFolder.isEmpty())
        return QUrl::fromLocalFile(fileName);
    return QUrl::fromLocalFile(QDir(m_exportFolder.toLocalFile()).filePath(fileName));
}

QString FileLocations::archiveFileName(const QString &contentId, const QString &contentName)
{
    // The namespace must be spelled out: the bare name would find this member first and call
    // itself without end.
    return vexo::archiveFileName(contentId, contentName);
}

QString FileLocations::csvExportFileName()
{
    return CertificateCsvExport::exportFileName(DateTime::currentLocal());
}

QString FileLocations::templateFileName()
{
    return CSVService::templateFileName();
}

void FileLocations::rememberOpened(const QUrl &file)
{
    if (!file.isLocalFile())
        return;
    const QString folder = QFileInfo(file.toLocalFile()).absolutePath();
    // The same folder again causes neither a write nor a signal. With nothing stored yet the
    // optional is empty and equals no folder, so the first one gets through.
    if (m_preferences.value(lastOpenFolderKey) == folder)
        return;
    try {
        m_preferences.setValue(lastOpenFolderKey, folder);
        // Reached only when setValue() did not throw, so bindings reread openFolder after the new
        // value is in place.
        emit openFolderChanged();
    } catch (const std::exception &error) {
        // Only a convenience: the next dialog starts in the export folder instead.
        qCWarning(lcFileLocations).noquote() << "Cannot remember the folder:" << errorText(error);
    }
}

QString FileLocations::localPath(const QUrl &file)
{
    return file.isLocalFile() ? QDir::toNativeSeparators(file.toLocalFile()) : file.toString();
}

bool FileLocations::showFolderOf(const QString &filePath)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(filePath).absolutePath()));
}

} // namespace vexo
