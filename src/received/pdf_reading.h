#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <memory>

namespace vexo {

// A file a PDF carries.
struct PdfEmbeddedFile {
    QString name;
    QString mimeType; // empty when the PDF names none
    QByteArray bytes;
    int page = -1; // the page that associates it (/AF), from 0; -1 when only the document does
};

// Every embedded file of the document's name tree, with the page each belongs to. Throws
// VexoError when the file is no PDF qpdf can read.
QList<PdfEmbeddedFile> pdfEmbeddedFiles(const QString &pdfFile);

// A PDF's pages as poppler reads them: the text of each, and each drawn as an image.
class PdfPages {
public:
    // Throws VexoError when the file is no readable PDF (or a locked one).
    explicit PdfPages(const QString &pdfFile);
    ~PdfPages();

    int count() const;
    QString text(int page) const; // in reading order, lines joined by line breaks
    QImage image(int page, int dpi) const;

private:
    struct Document;
    std::unique_ptr<Document> m_document;
};

} // namespace vexo
