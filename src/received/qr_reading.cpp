/*
 * Turns the image into 8-bit gray, has ZXing search it with its more thorough settings and keeps
 * each valid text once.
 */
#include "qr_reading.h"

#include <QImage>

#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

namespace vexo {

QStringList readQrCodes(const QImage &image)
{
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    // The view borrows gray's pixels. QImage pads each line to a multiple of 4 bytes, so a width
    // of 101 needs a stride of 104.
    const ZXing::ImageView view(
        gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum, int(gray.bytesPerLine()));
    QStringList texts;
    for (const ZXing::Result &result : ZXing::ReadBarcodes(view, hints)) {
        const QString text = QString::fromStdString(result.text());
        if (result.isValid() && !texts.contains(text))
            texts.append(text);
    }
    return texts;
}

} // namespace vexo
