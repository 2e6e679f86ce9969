/*
 * Turns a list of certificates into one paged document, on a device the caller paints on or as a
 * PDF file. The PDF is built in memory: pages are painted into a buffer while the archive of each
 * finished page is collected, then packagePdf joins the two with the document information. Only
 * that result goes to disk, so a stop or an exception before then leaves the file at the path
 * alone.
 */
#include "certificate_document.h"

#include "certificate_design.h"
#include "certificate_page.h"
#include "document_language.h"
#include "pdf_package.h"
#include "store/atomic_file.h"
#include "utils/bidi_isolation.h"
#include "utils/errors.h"
#include "utils/text.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace vexo {

namespace {

const char *const severalTitle = QT_TRANSLATE_NOOP("CertificateDocument", "Certificates");
const QString producer = QStringLiteral("VexoCertifier");

QString issuerOf(const PortableContent &content)
{
    const Json data = content.standardData();
    const auto found = data.find("issuer");
    return found == data.end() ? QString() : QString::fromStdString(textForm(*found));
}

} // namespace

PdfInfo certificateDocumentInfo(const QList<PortableContent> &contents, const DocumentLanguage &language)
{
    if (contents.size() == 1) {
        const PortableContent &content = contents.first();
        return { content.name(), issuerOf(content), content.contentHash(), producer };
    }
    PdfInfo info { language.text(severalTitle), {}, {}, producer };
    QStringList hashes;
    for (const PortableContent &content : contents) {
        hashes.append(content.contentHash());
        const QString issuer = issuerOf(content);
        // The first certificate sets the author and a different issuer clears it for good: after
        // A, B the author is empty, and a later A or B does not equal it, so it stays empty.
        info.author = hashes.size() == 1 || issuer == info.author ? issuer : QString();
    }
    info.subject = hashes.join(QLatin1Char(' '));
    return info;
}

bool paintCertificates(QPainter &painter, QPagedPaintDevice &device, const QList<PortableContent> &contents,
    const DocumentLanguage &language, const CertificateDesign &design, const DocumentProgress &progress)
{
    const QRectF page(0, 0, device.width(), device.height());
    for (qsizetype i = 0; i < contents.size(); ++i) {
        // The first page is already open once the painter is active, so a new one is begun only
        // from the second certificate on.
        if (i > 0 && !device.newPage())
            throw VexoError(QStringLiteral("Cannot start page %1 of the document").arg(i + 1));
        paintCertificatePage(painter, page, contents.at(i), language, design);
        if (progress && !progress(i + 1, contents.size()))
            return false;
    }
    return true;
}

bool writeCertificatePdf(const QString &path, const QList<PortableContent> &contents,
    const DocumentLanguage &language, const CertificateDesign &design, const QPageLayout &layout,
    const CertificateArchiveSource &archiveOf, const DocumentProgress &progress)
{
    if (contents.isEmpty())
        throw VexoError(QStringLiteral("No certificates to write"));

    const PdfInfo info = certificateDocumentInfo(contents, language);
    QList<PdfAttachment> attachments;
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&written);
        // Qt writes the sRGB output intent and keeps to the PDF/A drawing rules; the XMP
        // identifies the file as PDF/A-3b, the level that allows attached files.
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        // Set before the painter is constructed: that starts the document, and the first page
        // takes the layout in force then.
        writer.setPageLayout(layout);
        writer.setTitle(info.title);
        writer.setCreator(info.creator);
        writer.setDocumentXmpMetadata(xmpMetadata(info));
        QPainter painter(&writer);
        if (!painter.isActive())
            throw VexoError(QStringLiteral("Cannot write %1: the PDF writer did not start").arg(path));
        // Runs right after a page is painted, so done - 1 is both the certificate's index and the
        // zero-based page its archive is attached to.
        const DocumentProgress eachPage = [&](qsizetype done, qsizetype total) {
            const PortableContent &content = contents.at(done - 1);
            ExportedArchive archive = archiveOf(content);
            attachments.append({ int(done - 1), archive.fileName, std::move(archive.bytes), archiveMimeType,
                QStringLiteral("%1 (%2)").arg(isolated(content.name()), content.contentHash()) });
            return !progress || progress(done, total);
        };
        if (!paintCertificates(painter, writer, contents, language, design, eachPage))
            return false;
    }
    // The painter and then the writer were destroyed at the brace above, which finishes the PDF;
    // read any earlier, the buffer would hold an incomplete document.
    writeFileAtomically(path, packagePdf(written.data(), info, attachments));
    return true;
}

} // namespace vexo
