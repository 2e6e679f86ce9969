#pragma once

#include "pdf_reading.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vexo {

// What a file someone received carries that can be checked.
struct ReceivedFile {
    enum class Kind { Archive, Pdf, Image, Unsupported };
    QString path;
    Kind kind = Kind::Unsupported;
    QString error; // why the file could not be read; empty when it could
    QList<PdfEmbeddedFile> archives; // the certificate archives a PDF carries
    QStringList pageTexts; // a PDF's text, page by page
    QStringList codes; // the QR codes found on an image, or on a PDF that carries no archive
};

// The kind of file, told by its first bytes. Throws VexoError when it cannot be read.
ReceivedFile::Kind receivedFileKind(const QString &path);

// Reads the file for what it carries, telling the kinds apart by their bytes, not their names:
// a .pcontent archive is left for the archive check to read; a PDF gives its attached archives
// and page texts, and when it carries no archive the QR codes on its pages (drawn at a scanner's
// resolution); an image gives its QR codes. Never throws: a fault is the file's error.
ReceivedFile readReceivedFile(const QString &path);

// Copies an archive the PDF carries into folder, under a name of its own (never the name the
// PDF gives it), and gives the copy's path. Throws VexoError when it cannot be written.
QString copyArchive(const PdfEmbeddedFile &archive, const QString &folder);

// The files to check among paths: files as given, folders searched through for archives, PDFs
// and images (by their suffix), in a stable order. Throws VexoError for a path that is not there.
QStringList receivedFiles(const QStringList &paths);

} // namespace vexo
