#pragma once

#include <QString>

namespace vexo {

class PortableContent;

// The folder exports go to, created when missing: "Documents/VexoCertifier" under the Windows
// user profile when "USERPROFILE" is set, otherwise "VexoCertifier" under documentsDir (the
// platform's documents directory). Throws VexoError when no folder can be created.
QString exportDirectory(const QString &documentsDir);

// The archive's file name made from a content name: spaces become "_", and so does every path
// separator or character a file name may not hold, so the file stays inside the export folder.
// Other exports of the content (its PDF document) give their own suffix.
QString exportFileName(const QString &contentName, const QString &suffix = QStringLiteral(".pcontent"));

// The archive's file name of a content: exportFileName() of its name, of its id where the name
// would make a hidden file (".", "..", empty).
QString archiveFileName(const QString &contentId, const QString &contentName);

// The default destination of a content's archive: archiveFileName() inside exportDirectory().
QString createExportFile(const PortableContent &content, const QString &documentsDir);

} // namespace vexo
