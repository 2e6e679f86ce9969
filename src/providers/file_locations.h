#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace vexo {

class PreferenceStore;

// Where the file dialogs start and what they propose: saving starts in the export folder with
// the file's usual name, so confirming at once saves where the program always has; opening
// starts in the folder last opened from (the export folder the first time). A saved file's
// folder can be shown in the file manager.
class FileLocations : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QUrl exportFolder READ exportFolder CONSTANT)
    Q_PROPERTY(QUrl openFolder READ openFolder NOTIFY openFolderChanged)

public:
    // Makes the export folder when it is missing (a dialog must be able to start there at once).
    FileLocations(const QString &documentsDir, PreferenceStore &preferences, QObject *parent = nullptr);
    static FileLocations *create(QQmlEngine *, QJSEngine *);

    // Empty when the folder cannot be made.
    QUrl exportFolder() const { return m_exportFolder; }
    QUrl openFolder() const;

    // A file of that name in the export folder (just the name while the folder is not known).
    Q_INVOKABLE QUrl inExportFolder(const QString &fileName) const;
    Q_INVOKABLE static QString archiveFileName(const QString &contentId, const QString &contentName);
    Q_INVOKABLE static QString csvExportFileName();
    Q_INVOKABLE static QString templateFileName();

    // Remembers the folder of a file the user picked in an open dialog.
    Q_INVOKABLE void rememberOpened(const QUrl &file);

    // The path of a file URL as the user's system writes it (dialogs give URLs, messages paths).
    Q_INVOKABLE static QString localPath(const QUrl &file);
    // Opens the folder holding that file in the file manager; false when nothing could.
    Q_INVOKABLE static bool showFolderOf(const QString &filePath);

signals:
    void openFolderChanged();

private:
    PreferenceStore &m_preferences;
    QUrl m_exportFolder;
};

} // namespace vexo
