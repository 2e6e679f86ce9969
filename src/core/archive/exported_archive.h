#pragma once

#include <QByteArray>
#include <QString>

namespace vexo {

class ContentService;
class PortableContent;

// The media type a .pcontent archive carries where a file format asks for one (a PDF's
// attached files).
inline const QString archiveMimeType = QStringLiteral("application/x-vexo-pcontent");

// A content's archive as an export writes it, held in memory under the file name an export
// gives it: what a document carries for its reader to check.
struct ExportedArchive {
    QString fileName;
    QByteArray bytes;
};

// Exports the content through the store's own export into a private temporary folder and reads
// the archive back, so the bytes are exactly those `vexocert export` writes. Throws VexoError as
// the export does.
ExportedArchive exportedArchive(ContentService &store, const PortableContent &content);

} // namespace vexo
