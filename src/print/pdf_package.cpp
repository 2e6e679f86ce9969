#include "pdf_package.h"

#include "utils/errors.h"

#include <QFileInfo>
#include <QSet>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEFStreamObjectHelper.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace vexo {

namespace {

QPDFObjectHandle pdfString(const QString &text)
{
    return QPDFObjectHandle::newUnicodeString(text.toStdString());
}

void setDocumentInfo(QPDF &pdf, const PdfInfo &info)
{
    QPDFObjectHandle dictionary = QPDFObjectHandle::newDictionary();
    dictionary.replaceKey("/Title", pdfString(info.title));
    dictionary.replaceKey("/Author", pdfString(info.author));
    dictionary.replaceKey("/Subject", pdfString(info.subject));
    dictionary.replaceKey("/Creator", pdfString(info.creator));
    dictionary.replaceKey("/Producer", pdfString(info.creator));
    const std::string date = pdfDate(info.created).toStdString();
    dictionary.replaceKey("/CreationDate", QPDFObjectHandle::newString(date));
    dictionary.replaceKey("/ModDate", QPDFObjectHandle::newString(date));
    pdf.getTrailer().replaceKey("/Info", pdf.makeIndirectObject(dictionary));
}

// The name tree needs a key of its own for each file; two certificates of the same name get
// "name-2.pcontent" and so on.
QString uniqueName(const QString &fileName, QSet<QString> &taken)
{
    QString name = fileName;
    const QFileInfo parts(fileName);
    const QString suffix
        = parts.completeSuffix().isEmpty() ? QString() : QLatin1Char('.') + parts.completeSuffix();
    for (int n = 2; taken.contains(name); ++n)
        name = parts.baseName() + QLatin1Char('-') + QString::number(n) + suffix;
    taken.insert(name);
    return name;
}

QPDFObjectHandle embed(QPDF &pdf, QPDFEmbeddedFileDocumentHelper &files, const PdfAttachment &attachment,
    const QString &name, const std::string &date)
{
    QPDFEFStreamObjectHelper stream
        = QPDFEFStreamObjectHelper::createEFStream(pdf, attachment.bytes.toStdString());
    stream.setSubtype(attachment.mimeType.toStdString()).setCreationDate(date).setModDate(date);
    QPDFFileSpecObjectHelper spec = QPDFFileSpecObjectHelper::createFileSpec(pdf, name.toStdString(), stream);
    spec.setDescription(attachment.description.toStdString());
    QPDFObjectHandle handle = spec.getObjectHandle();
    if (!handle.isIndirect())
        handle = pdf.makeIndirectObject(handle);
    // The page shows what the archive holds: the archive is its source.
    handle.replaceKey("/AFRelationship", QPDFObjectHandle::newName("/Source"));
    files.replaceEmbeddedFile(name.toStdString(), QPDFFileSpecObjectHelper(handle));
    return handle;
}

void appendTo(QPDFObjectHandle dictionary, const QPDFObjectHandle &fileSpec)
{
    if (!dictionary.getKey("/AF").isArray())
        dictionary.replaceKey("/AF", QPDFObjectHandle::newArray());
    dictionary.getKey("/AF").appendItem(fileSpec);
}

} // namespace

QByteArray packagePdf(const QByteArray &written, const PdfInfo &info, const QList<PdfAttachment> &attachments)
{
    try {
        QPDF pdf;
        pdf.processMemoryFile("written.pdf", written.constData(), size_t(written.size()));
        setDocumentInfo(pdf, info);

        QPDFEmbeddedFileDocumentHelper files(pdf);
        const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
        const std::string date = pdfDate(info.created).toStdString();
        QSet<QString> taken;
        for (const PdfAttachment &attachment : attachments) {
            if (attachment.page < 0 || size_t(attachment.page) >= pages.size())
                throw VexoError(QStringLiteral("The document has no page %1 for %2")
                                    .arg(attachment.page + 1)
                                    .arg(attachment.fileName));
            const QPDFObjectHandle spec
                = embed(pdf, files, attachment, uniqueName(attachment.fileName, taken), date);
            appendTo(pages.at(size_t(attachment.page)).getObjectHandle(), spec);
            appendTo(pdf.getRoot(), spec);
        }

        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        writer.setMinimumPDFVersion("1.7");
        writer.write();
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char *>(buffer->getBuffer()), qsizetype(buffer->getSize()));
    } catch (const VexoError &) {
        throw;
    } catch (const std::exception &error) {
        throw VexoError(
            QStringLiteral("Cannot attach the archives to the PDF: %1").arg(QString::fromUtf8(error.what())));
    }
}

} // namespace vexo
