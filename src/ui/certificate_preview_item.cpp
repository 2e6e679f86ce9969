/*
 * Paints a sample certificate page into a Qt Quick item. paint() takes the page size from paper
 * and orientation, fits it into the item, draws it through paintCertificatePage into an image at
 * device resolution and centres that image. The language, paper and orientation setters emit
 * pageChanged, which the constructor ties to update(); a new design, or a change within it, calls
 * update() directly. The image is not kept, so each paint() builds sample and page anew.
 */
#include "certificate_preview_item.h"

#include "certificate_design_settings.h"
#include "certificate_page.h"
#include "document_language.h"
#include "models/portable_content.h"
#include "standards/z5_certificate_standard.h"

#include <QDate>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QQuickWindow>

namespace vexo {

namespace {

// What the page shows of a certificate: sample texts, the institution as its issuer.
PortableContent sampleCertificate(const CertificateDesign &design)
{
    const QString issuer
        = design.institution.isEmpty() ? CertificatePreviewItem::tr("Your institution") : design.institution;
    PortableContent::Fields fields;
    fields.id = QStringLiteral("00000000-0000-4000-8000-000000000000");
    fields.name = CertificatePreviewItem::tr("Sample certificate");
    fields.standardName = Z5CertificateStandard::standardName;
    fields.standardData = Json { { "type", "completion" },
        { "recipient", CertificatePreviewItem::tr("Recipient's Name").toStdString() },
        { "issuer", issuer.toStdString() },
        { "description", CertificatePreviewItem::tr("Course or achievement").toStdString() },
        { "date", QDate::currentDate().toString(Qt::ISODate).toStdString() },
        { "certificate_id", "CERT-0001" } };
    fields.contentHash = QString(64, QLatin1Char('0'));
    return PortableContent(std::move(fields));
}

} // namespace

CertificatePreviewItem::CertificatePreviewItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    connect(this, &CertificatePreviewItem::pageChanged, this, [this] { update(); });
}

void CertificatePreviewItem::setDesign(CertificateDesignSettings *design)
{
    if (design == m_design)
        return;
    // A replaced design must no longer trigger repaints here. The QPointer is null if that object
    // was already destroyed, and then there is nothing to disconnect.
    if (m_design)
        disconnect(m_design, nullptr, this, nullptr);
    m_design = design;
    if (m_design)
        connect(m_design, &CertificateDesignSettings::changed, this, [this] { update(); });
    emit designChanged();
    update();
}

void CertificatePreviewItem::setLanguage(const QString &language)
{
    // An unlisted code leaves the language as it was and emits nothing.
    if (language == m_language || !DocumentLanguage::codes().contains(language))
        return;
    m_language = language;
    emit pageChanged();
}

void CertificatePreviewItem::setLetter(bool letter)
{
    if (letter == m_letter)
        return;
    m_letter = letter;
    emit pageChanged();
}

void CertificatePreviewItem::setPortrait(bool portrait)
{
    if (portrait == m_portrait)
        return;
    m_portrait = portrait;
    emit pageChanged();
}

QSizeF CertificatePreviewItem::pageMillimetres() const
{
    const QSizeF size = QPageSize(m_letter ? QPageSize::Letter : QPageSize::A4).size(QPageSize::Millimeter);
    // QPageSize gives these sizes upright, so landscape swaps the sides: A4 is 210 x 297 mm and
    // becomes 297 x 210, an aspect ratio of about 1.41.
    return m_portrait ? size : size.transposed();
}

qreal CertificatePreviewItem::aspectRatio() const
{
    const QSizeF page = pageMillimetres();
    return page.width() / page.height();
}

void CertificatePreviewItem::paint(QPainter *painter)
{
    const QSizeF millimetres = pageMillimetres();
    const QSizeF shown = millimetres.scaled(size(), Qt::KeepAspectRatio);
    // An item without width or height has no room for a page, and a zero-sized image could not be
    // painted on.
    if (shown.isEmpty())
        return;
    // The page drawn at the resolution of the screen it is shown on, which the painter measures
    // its millimetres by.
    const qreal pixelRatio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // A4 landscape shown 594 units wide at pixel ratio 2 gives 594 * 2 / 297 = 4 dots per mm, so
    // an image of 1188 x 840 pixels with 4000 dots per metre.
    const qreal dotsPerMm = shown.width() * pixelRatio / millimetres.width();
    QImage page((millimetres * dotsPerMm).toSize(), QImage::Format_RGB32);
    page.setDotsPerMeterX(qRound(dotsPerMm * 1000));
    page.setDotsPerMeterY(qRound(dotsPerMm * 1000));
    {
        // The inner block destroys pagePainter, which ends painting on the image before it is
        // drawn into the item.
        const CertificateDesign design = m_design ? m_design->design() : CertificateDesign();
        QPainter pagePainter(&page);
        pagePainter.setRenderHint(QPainter::Antialiasing);
        pagePainter.setRenderHint(QPainter::SmoothPixmapTransform);
        paintCertificatePage(pagePainter, QRectF(QPointF(), page.size()), sampleCertificate(design),
            DocumentLanguage(m_language), design);
    }
    const QRectF target(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
    painter->drawImage(target, page);
}

} // namespace vexo
