#pragma once

#include <QRectF>

class QPainter;

namespace vexo {

struct CertificateDesign;
class DocumentLanguage;
class PortableContent;

// Draws one certificate on the page rectangle (device units of the painter's device): its
// heading, recipient, description, details and the block that lets a reader verify it: the QR
// code of "UR:VERIFY-PROFILE/{hash}", the hash in full and the code of the certificate data
// (see certificateDataPayload), each code captioned. Data too long for a code that prints
// readably gets a note instead of the code. Every text stays inside its box whatever its
// length, so nothing runs off the page.
// The institution's design adds its name and logo above the heading, the signatures and the seal
// above the verification block and its accent colour; mirrored on a right-to-left page.
void paintCertificatePage(QPainter &painter, const QRectF &page, const PortableContent &content,
    const DocumentLanguage &language, const CertificateDesign &design);

} // namespace vexo
