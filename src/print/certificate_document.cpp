/*
 * Turns a list of certificates into one PDF file with a page for each. writeCertificatePdf() opens
 * a QSaveFile, gathers the document information, lets paintCertificates() draw the pages through a
 * QPdfWriter, then appends the information and commits. Until that commit the target path is
 * untouched, so a stop by the progress callback or an exception leaves the old file in place.
 */
#include "certificate_document.h"

#include "certificate_page.h"
#include "document_language.h"
#include "utils/errors.h"
#include "utils/text.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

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
        return {content.name(), issuerOf(content), content.contentHash(), producer};
    }
    PdfInfo info{language.text(severalTitle), {}, {}, producer};
    QStringList hashes;
    for (const PortableContent &content : contents) {
        hashes.append(content.contentHash());
        const QString issuer = issuerOf(content);
        // The first issuer is taken as it is; later ones must equal it. For issuers A, B, A the
        // author goes A, empty, empty: once blank it stays blank, as a named issuer no longer
        // matches.
        info.author = hashes.size() == 1 || issuer == info.author ? issuer : QString();
    }
    info.subject = hashes.join(QLatin1Char(' '));
    return info;
}

bool paintCertificates(QPainter &painter, QPagedPaintDevice &device, const QList<PortableContent> &contents,
                       const DocumentLanguage &language, const DocumentProgress &progress)
{
    const QRectF page(0, 0, device.width(), device.height());
    for (qsizetype i = 0; i < contents.size(); ++i) {
        // The device already stands on its first page when painting begins, so a new page is
        // started from the second certificate on.
        if (i > 0 && !device.newPage())
            throw VexoError(QStringLiteral("Cannot start page %1 of the document").arg(i + 1));
        paintCertificatePage(painter, page, contents.at(i), language);
        if (progress && !progress(i + 1, contents.size()))
            return false;
    }
    return true;
}

bool writeCertificatePdf(const QString &path, const QList<PortableContent> &contents, const DocumentLanguage &language,
                         const QPageLayout &layout, const DocumentProgress &progress)
{
    if (contents.isEmpty())
        throw VexoError(QStringLiteral("No certificates to write"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw VexoError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));

    const PdfInfo info = certificateDocumentInfo(contents, language);
    PdfInfoUpdater output(file);
    {
        // The inner block ends the painter and then the writer, in reverse order of declaration,
        // so the PDF is complete before appendInfo() adds to it.
        QPdfWriter writer(&output);
        writer.setPageLayout(layout);
        writer.setTitle(info.title);
        writer.setCreator(info.creator);
        writer.setDocumentXmpMetadata(xmpMetadata(info));
        QPainter painter(&writer);
        if (!painter.isActive())
            throw VexoError(QStringLiteral("Cannot write %1: the PDF writer did not start").arg(path));
        if (!paintCertificates(painter, writer, contents, language, progress)) {
            painter.end();
            file.cancelWriting();
            return false;
        }
    }
    output.appendInfo(info);
    // QSaveFile remembers a failed write, so errors from writing the pages also surface here.
    if (!file.commit())
        throw VexoError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
    return true;
}

} // namespace vexo
