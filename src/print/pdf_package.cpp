#include "pdf_package.h"

#include "utils/errors.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <set>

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
    // The library's file entry: the attachment's name and description around its stream.
    auto entry = QPDFFileSpecObjectHelper::createFileSpec(pdf, name.toStdString(), stream);
    entry.setDescription(attachment.description.toStdString());
    QPDFObjectHandle handle = entry.getObjectHandle();
    if (!handle.isIndirect())
        handle = pdf.makeIndirectObject(handle);
    // The page shows what the archive holds: the archive is its source.
    handle.replaceKey("/AFRelationship", QPDFObjectHandle::newName("/Source"));
    files.replaceEmbeddedFile(name.toStdString(), QPDFFileSpecObjectHelper(handle));
    return handle;
}

// The text a shaped glyph stands for, as hex UTF-16: the letters that were typed rather than the
// contextual form drawn (Arabic presentation forms decompose to their base letters, a ligature
// to its letters), so a search for the word finds it. Other glyphs keep their text.
QByteArray typedLetters(const QByteArray &utf16Hex)
{
    const QByteArray units = QByteArray::fromHex(utf16Hex);
    QString text;
    for (qsizetype i = 0; i + 1 < units.size(); i += 2)
        text.append(QChar(char16_t(uchar(units[i]) << 8 | uchar(units[i + 1]))));
    const auto presentationForm = [](QChar c) {
        return (c.unicode() >= 0xFB50 && c.unicode() <= 0xFDFF)
            || (c.unicode() >= 0xFE70 && c.unicode() <= 0xFEFF);
    };
    if (std::none_of(text.cbegin(), text.cend(), presentationForm))
        return utf16Hex;
    QString letters = text.normalized(QString::NormalizationForm_KC);
    // Glyphs are laid out in visual order and readers reverse a right-to-left run to read it, so
    // a ligature's letters go in visual order too; otherwise "لى" would come out as "ىل".
    std::reverse(letters.begin(), letters.end());
    QByteArray hex;
    for (const QChar c : letters)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex;
}

// Rewrites the destination strings of the fonts' ToUnicode maps through typedLetters().
void mapGlyphsToTypedLetters(QPDF &pdf)
{
    static const QRegularExpression destination(QStringLiteral("<([0-9A-Fa-f]{4,})>"));
    std::set<QPDFObjGen> done;
    for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        QPDFObjectHandle fonts = page.getAttribute("/Resources", false).getKey("/Font");
        if (!fonts.isDictionary())
            continue;
        for (auto &[name, font] : fonts.ditems()) {
            QPDFObjectHandle map = font.getKey("/ToUnicode");
            if (!map.isStream() || !done.insert(map.getObjGen()).second)
                continue;
            const std::shared_ptr<Buffer> data = map.getStreamData();
            const QString cmap = QString::fromLatin1(
                reinterpret_cast<const char *>(data->getBuffer()), qsizetype(data->getSize()));
            QString rewritten;
            qsizetype at = 0;
            // Only the destinations of the ranges: the array entries and a range's third string.
            for (auto it = destination.globalMatch(cmap); it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                rewritten += cmap.mid(at, match.capturedStart(1) - at);
                rewritten += QString::fromLatin1(typedLetters(match.captured(1).toLatin1()));
                at = match.capturedEnd(1);
            }
            rewritten += cmap.mid(at);
            map.replaceStreamData(
                rewritten.toStdString(), QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
        }
    }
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
        mapGlyphsToTypedLetters(pdf);

        QPDFEmbeddedFileDocumentHelper files(pdf);
        const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
        const std::string date = pdfDate(info.created).toStdString();
        QSet<QString> taken;
        for (const PdfAttachment &attachment : attachments) {
            if (attachment.page < 0 || size_t(attachment.page) >= pages.size())
                throw VexoError(QStringLiteral("The document has no page %1 for %2")
                                    .arg(attachment.page + 1)
                                    .arg(attachment.fileName));
            const QPDFObjectHandle entry
                = embed(pdf, files, attachment, uniqueName(attachment.fileName, taken), date);
            appendTo(pages.at(size_t(attachment.page)).getObjectHandle(), entry);
            appendTo(pdf.getRoot(), entry);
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
