/*
 * Turns a content's name or id into the folder and file name its archive is exported to.
 * createExportFile joins the two halves: exportDirectory picks the folder, archiveFileName makes
 * the name through exportFileName. Asking for the path already creates the folder, but not the
 * export file itself.
 */
#include "archive/export_paths.h"

#include "models/portable_content.h"
#include "utils/errors.h"
#include "utils/logging.h"

#include <QDir>

namespace vexo {

namespace {

const QString kExportFolderName = QStringLiteral("VexoCertifier");

QString createFolder(const QString &folder)
{
    // mkpath also succeeds for a folder that already exists.
    if (!QDir().mkpath(folder))
        throw VexoError(QStringLiteral("Cannot create folder %1").arg(folder));
    return QDir::toNativeSeparators(folder);
}

bool allowedInFileName(QChar c)
{
    // Path separators, the characters Windows refuses in names, and control characters.
    static const QString refused = QStringLiteral("/\\<>:\"|?*");
    return c.unicode() >= 0x20 && c.unicode() != 0x7F && !refused.contains(c);
}

} // namespace

// A profile folder that cannot be created is only logged, and documentsDir is tried next; a
// failure there is logged and rethrown, as no other folder is left to try.
QString exportDirectory(const QString &documentsDir)
{
    const QString profile = qEnvironmentVariable("USERPROFILE");
    if (!profile.isEmpty()) {
        // Joined with "/" (the native "\" on Windows), so a profile path set elsewhere gives real folders.
        try {
            return createFolder(QDir(profile).filePath(QStringLiteral("Documents/") + kExportFolderName));
        } catch (const VexoError &error) {
            qCDebug(lcArchive).noquote()
                << QStringLiteral("Failed to access Documents directory: %1").arg(errorText(error));
        }
    }
    try {
        return createFolder(documentsDir + QLatin1Char('/') + kExportFolderName);
    } catch (const VexoError &error) {
        qCDebug(lcArchive).noquote()
            << QStringLiteral("Error creating export directory: %1").arg(errorText(error));
        throw;
    }
}

// Characters are replaced one for one, so "A/B: C" becomes "A_B__C.pcontent"; the suffix is
// appended unfiltered.
QString exportFileName(const QString &contentName, const QString &suffix)
{
    QString name = contentName;
    for (QChar &c : name) {
        if (c == QLatin1Char(' ') || !allowedInFileName(c))
            c = QLatin1Char('_');
    }
    return name + suffix;
}

QString archiveFileName(const QString &contentId, const QString &contentName)
{
    // "..", ".profile" or an empty name would give a hidden file.
    const QString name = exportFileName(contentName);
    // Tested on the finished name, suffix included: an empty name has become ".pcontent" by now
    // and is caught by its dot.
    return name.startsWith(QLatin1Char('.')) ? exportFileName(contentId) : name;
}

QString createExportFile(const PortableContent &content, const QString &documentsDir)
{
    return QDir::toNativeSeparators(
        QDir(exportDirectory(documentsDir)).filePath(archiveFileName(content.id(), content.name())));
}

} // namespace vexo
