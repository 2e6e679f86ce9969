/*
 * Builds the XMP packet of a PDF from a PdfInfo and writes dates in the two notations PDF uses.
 * xmpMetadata escapes the texts and fills them into a fixed template, with xmpDate supplying its
 * timestamps.
 */
#include "pdf_info.h"

namespace vexo {

namespace {

QString xmlEscaped(const QString &text)
{
    // This leaves apostrophes alone, which is enough for element text but not for the template's
    // single-quoted attributes.
    return text.toHtmlEscaped();
}

} // namespace

QByteArray pdfDate(const QDateTime &utc)
{
    // The Z is a literal, true only because toUTC() runs first: 14:30:00 at +02:00 on 5 March 2024
    // becomes D:20240305123000Z.
    return "D:" + utc.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + 'Z';
}

QString xmpDate(const QDateTime &utc)
{
    return utc.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
}

QByteArray xmpMetadata(const PdfInfo &info)
{
    // Each value here repeats one of the document information dictionary: PDF/A readers
    // compare the two.
    const QString xmp = QStringLiteral(
        "<?xpacket begin='\uFEFF' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
        "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
        "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
        "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'"
        " xmlns:xmp='http://ns.adobe.com/xap/1.0/' xmlns:pdf='http://ns.adobe.com/pdf/1.3/'"
        " xmlns:pdfaid='http://www.aiim.org/pdfa/ns/id/'>\n"
        "<dc:format>application/pdf</dc:format>\n"
        "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>\n"
        "<dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>\n"
        "<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>%3</rdf:li></rdf:Alt></dc:description>\n"
        "<xmp:CreatorTool>%4</xmp:CreatorTool>\n"
        "<xmp:CreateDate>%5</xmp:CreateDate>\n"
        "<xmp:ModifyDate>%5</xmp:ModifyDate>\n"
        "<pdf:Producer>%4</pdf:Producer>\n"
        "<pdfaid:part>3</pdfaid:part>\n"
        "<pdfaid:conformance>B</pdfaid:conformance>\n"
        "</rdf:Description>\n"
        "</rdf:RDF>\n"
        "</x:xmpmeta>\n"
        "<?xpacket end='w'?>");
    // One arg() call with all five values replaces them in a single pass, so a title containing
    // "%2" stays as typed; chained calls would fill it with the author.
    return xmp
        .arg(xmlEscaped(info.title), xmlEscaped(info.author), xmlEscaped(info.subject),
            xmlEscaped(info.creator), xmpDate(info.created))
        .toUtf8();
}

} // namespace vexo
