#pragma once

#include "archive/exported_archive.h"
#include "models/portable_content.h"
#include "pdf_info.h"

#include <QList>
#include <QPageLayout>

#include <functional>

class QPainter;
class QPagedPaintDevice;

namespace vexo {

struct CertificateDesign;
class DocumentLanguage;

// Called after each page with the pages done and the total; returning false stops the document.
using DocumentProgress = std::function<bool(qsizetype done, qsizetype total)>;
// The archive a certificate's page carries inside the PDF: the one its export writes.
using CertificateArchiveSource = std::function<ExportedArchive(const PortableContent &)>;

// The document information of a set of certificates: one certificate's name, issuer and hash;
// for several, "Certificates" as the title, the issuer they share and every hash.
PdfInfo certificateDocumentInfo(const QList<PortableContent> &contents, const DocumentLanguage &language);

// Draws one page per certificate on a paged device the painter is active on. Returns false when
// progress asked to stop.
bool paintCertificates(QPainter &painter, QPagedPaintDevice &device, const QList<PortableContent> &contents,
    const DocumentLanguage &language, const CertificateDesign &design, const DocumentProgress &progress = {});

// Writes the certificates as one PDF, each page carrying the certificate's archive as an
// attached file (see packagePdf), atomically: the file at path is replaced only when the whole
// document is written. Returns false (and leaves path as it was) when progress asked to stop;
// throws VexoError when an archive or the file cannot be written.
bool writeCertificatePdf(const QString &path, const QList<PortableContent> &contents,
    const DocumentLanguage &language, const CertificateDesign &design, const QPageLayout &layout,
    const CertificateArchiveSource &archiveOf, const DocumentProgress &progress = {});

} // namespace vexo
