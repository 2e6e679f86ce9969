/*
 * Gives a PDF its document information in two forms: an XMP packet built as text, and an update
 * appended to the finished file. The updater stands between the PDF writer and the target,
 * counting the bytes that pass and keeping the latest ones. From these appendInfo learns where the
 * file ends and what its trailer says, so it has to be called after the writer's last byte.
 */
#include "pdf_info.h"

#include "utils/errors.h"

#include <QDateTime>
#include <QRegularExpression>

namespace vexo {

namespace {

constexpr qsizetype tailSize = 4096;

// A PDF text string as UTF-16BE in hex: no character of the text can end the string early.
QByteArray pdfText(const QString &text)
{
    // The byte order mark marks the string as UTF-16; the text "A" becomes feff0041 between angle
    // brackets.
    QByteArray utf16("\xfe\xff", 2);
    for (const QChar c : text) {
        utf16.append(char(c.unicode() >> 8));
        utf16.append(char(c.unicode() & 0xff));
    }
    return '<' + utf16.toHex() + '>';
}

QString xmlEscaped(const QString &text) { return text.toHtmlEscaped(); }

} // namespace

QByteArray xmpMetadata(const PdfInfo &info)
{
    const QString xmp = QStringLiteral(
        "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
        "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
        "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
        "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'"
        " xmlns:xmp='http://ns.adobe.com/xap/1.0/' xmlns:pdf='http://ns.adobe.com/pdf/1.3/'>\n"
        "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>\n"
        "<dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>\n"
        "<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>%3</rdf:li></rdf:Alt></dc:description>\n"
        "<xmp:CreatorTool>%4</xmp:CreatorTool>\n"
        "</rdf:Description>\n"
        "</rdf:RDF>\n"
        "</x:xmpmeta>\n"
        "<?xpacket end='w'?>");
    // Passing all the values in one call fills the markers in a single pass, so a title that
    // contains "%2" keeps it as text.
    return xmp.arg(xmlEscaped(info.title), xmlEscaped(info.author), xmlEscaped(info.subject), xmlEscaped(info.creator))
        .toUtf8();
}

PdfInfoUpdater::PdfInfoUpdater(QIODevice &target) : m_target(target)
{
    // Opens only this device; the target must already be open for writing and must outlive this
    // object.
    open(QIODevice::WriteOnly);
}

qint64 PdfInfoUpdater::writeData(const char *data, qint64 length)
{
    const qint64 written = m_target.write(data, length);
    if (written <= 0)
        return written;
    // Counts what the target really took, not what was offered, since the offsets in the update
    // are computed from this number.
    m_written += written;
    m_tail.append(data, written);
    // Trimming waits until the tail exceeds twice its size, so bytes are not shifted on every
    // write: at 8193 bytes the oldest 4097 go and 4096 stay.
    if (m_tail.size() > 2 * tailSize)
        m_tail.remove(0, m_tail.size() - tailSize);
    return written;
}

void PdfInfoUpdater::appendInfo(const PdfInfo &info)
{
    // Latin-1 maps each byte to one character, so binary data before the trailer does no harm to
    // the search.
    const QString tail = QString::fromLatin1(m_tail);
    const qsizetype trailerAt = tail.lastIndexOf(QLatin1String("trailer"));
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")).match(tail, trailerAt);
    const QRegularExpressionMatch root =
        QRegularExpression(QStringLiteral("/Root\\s+(\\d+\\s+\\d+)\\s+R")).match(tail, trailerAt);
    const QRegularExpressionMatch startXref =
        QRegularExpression(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$")).match(tail);
    if (trailerAt < 0 || !size.hasMatch() || !root.hasMatch() || !startXref.hasMatch())
        throw VexoError(QStringLiteral("The PDF writer left no trailer to update"));

    // Size is one more than the highest object number, so it is the first free one: with Size 42
    // the new object is 42 and the new trailer says 43.
    const qint64 object = size.captured(1).toLongLong();
    // One is added for the newline that starts the update: after 1000 bytes the object begins at
    // offset 1001.
    const qint64 objectAt = m_written + 1;
    QByteArray update = "\n" + QByteArray::number(object) + " 0 obj\n<<\n";
    update += "/Title " + pdfText(info.title) + "\n";
    update += "/Author " + pdfText(info.author) + "\n";
    update += "/Subject " + pdfText(info.subject) + "\n";
    update += "/Creator " + pdfText(info.creator) + "\n";
    update += "/CreationDate (D:" + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1()
              + "Z)\n>>\nendobj\n";
    // Nothing of the update has been written yet, so the count so far plus its length is where the
    // next byte will land.
    const qint64 xrefAt = m_written + update.size();
    // Each entry must be exactly 20 bytes long, hence the zero-padded offset and the space before
    // the newline.
    update += "xref\n0 1\n0000000000 65535 f \n" + QByteArray::number(object) + " 1\n"
              + QByteArray::number(objectAt).rightJustified(10, '0') + " 00000 n \n";
    // Prev points to the earlier cross-reference table, through which readers still find all the
    // unchanged objects.
    update += "trailer\n<<\n/Size " + QByteArray::number(object + 1) + "\n/Root " + root.captured(1).toLatin1()
              + " R\n/Info " + QByteArray::number(object) + " 0 R\n/Prev " + startXref.captured(1).toLatin1()
              + "\n>>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    if (write(update) != update.size())
        throw VexoError(QStringLiteral("Cannot write the document information: %1").arg(m_target.errorString()));
}

} // namespace vexo
