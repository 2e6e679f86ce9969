#pragma once

#include "pdf_info.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace vexo {

// A file a page carries inside the PDF: a certificate's .pcontent archive.
struct PdfAttachment {
    int page = 0; // the page it belongs to, from 0
    QString fileName;
    QByteArray bytes;
    QString mimeType;
    QString description;
};

// The PDF as it is handed out, made from the file the PDF writer produced: `info` as its
// document information, and each attachment embedded the standard way, so every reader lists
// it: in the document's name tree of embedded files, associated to its page and to the document
// (/AF, /AFRelationship /Source), with its media type. The result is a PDF 1.7 file. Throws
// VexoError when `written` cannot be read as a PDF.
QByteArray packagePdf(
    const QByteArray &written, const PdfInfo &info, const QList<PdfAttachment> &attachments);

} // namespace vexo
