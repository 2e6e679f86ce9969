/*
 * Reads a PDF with two libraries that each open the file on their own: qpdf walks its objects to
 * pull out the embedded files, and poppler gives the text and the drawn image of each page. The
 * halves share no state. What ties them together is the page number, counted from 0 in both, so
 * the page found for an embedded file can index texts read through PdfPages. A file that either
 * library cannot open ends in a VexoError.
 */
#include "pdf_reading.h"

#include "utils/errors.h"

#include <QFile>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEFStreamObjectHelper.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <poppler-qt6.h>

#include <map>

namespace vexo {

namespace {

// The object of each page's associated files, to the page's number.
std::map<QPDFObjGen, int> associatedPages(QPDF &pdf)
{
    // Keyed by object number and generation, the identity by which the name tree's entry for the
    // same file is recognised later. A direct entry has no such identity and is passed over. When
    // two pages associate one file, emplace keeps the first.
    std::map<QPDFObjGen, int> pages;
    int number = 0;
    for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        QPDFObjectHandle associated = page.getObjectHandle().getKey("/AF");
        if (associated.isArray()) {
            for (QPDFObjectHandle &entry : associated.aitems())
                if (entry.isIndirect())
                    pages.emplace(entry.getObjGen(), number);
        }
        // Pages without /AF count too: a file on the third page gets 2 even if the first two
        // associate nothing.
        ++number;
    }
    return pages;
}

} // namespace

QList<PdfEmbeddedFile> pdfEmbeddedFiles(const QString &pdfFile)
{
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processFile(QFile::encodeName(pdfFile).constData());
        const std::map<QPDFObjGen, int> pages = associatedPages(pdf);
        QList<PdfEmbeddedFile> files;
        QPDFEmbeddedFileDocumentHelper embedded(pdf);
        for (const auto &[key, entry] : embedded.getEmbeddedFiles()) {
            QPDFEFStreamObjectHelper stream = entry->getEmbeddedFileStream();
            const std::shared_ptr<Buffer> data = stream.getObjectHandle().getStreamData();
            const auto page = pages.find(entry->getObjectHandle().getObjGen());
            QString mimeType = QString::fromStdString(stream.getSubtype());
            files.append({ QString::fromStdString(entry->getFilename()), mimeType,
                QByteArray(reinterpret_cast<const char *>(data->getBuffer()), qsizetype(data->getSize())),
                page == pages.end() ? -1 : page->second });
        }
        return files;
    } catch (const std::exception &error) {
        // qpdf reports its faults as exceptions derived from std::exception, so callers meet one
        // error type.
        throw VexoError(QStringLiteral("Cannot read the PDF: %1").arg(QString::fromUtf8(error.what())));
    }
}

struct PdfPages::Document {
    std::unique_ptr<Poppler::Document> poppler;
};

PdfPages::PdfPages(const QString &pdfFile)
    : m_document(std::make_unique<Document>())
{
    m_document->poppler = Poppler::Document::load(pdfFile);
    // The other methods use the poppler document without testing it and rely on this check.
    if (!m_document->poppler || m_document->poppler->isLocked())
        throw VexoError(QStringLiteral("Cannot read the PDF: its pages do not open"));
    m_document->poppler->setRenderHint(Poppler::Document::Antialiasing);
    m_document->poppler->setRenderHint(Poppler::Document::TextAntialiasing);
}

PdfPages::~PdfPages() = default;

int PdfPages::count() const
{
    return m_document->poppler->numPages();
}

QString PdfPages::text(int page) const
{
    // A page number out of range gives a null page, hence an empty text. The null rectangle asks
    // for the whole page.
    const std::unique_ptr<Poppler::Page> read = m_document->poppler->page(page);
    return read ? read->text(QRectF()) : QString();
}

QImage PdfPages::image(int page, int dpi) const
{
    const std::unique_ptr<Poppler::Page> read = m_document->poppler->page(page);
    return read ? read->renderToImage(dpi, dpi) : QImage();
}

} // namespace vexo
