/*
 * Turns text into a square grid of dark and light modules and draws it. encode() has qrcodegen
 * build the symbol and copies the modules out, so drawing no longer needs the library. paint()
 * fits the grid into a target, and toImage() runs the same painting on a new image.
 */
#include "qr_symbol.h"

#include "utils/errors.h"

#include <QPainter>

#include <qrcodegen.hpp>

#include <cmath>

namespace vexo {

QrSymbol QrSymbol::encode(const QString &text, ErrorCorrection level)
{
    using qrcodegen::QrCode;
    using qrcodegen::QrSegment;
    const QByteArray utf8 = text.toUtf8();
    try {
        const std::vector<QrSegment> segments = QrSegment::makeSegments(utf8.constData());
        // The level stays as asked: a boosted one would change the symbol the wallets were shown.
        const QrCode::Ecc ecc = level == ErrorCorrection::Medium ? QrCode::Ecc::MEDIUM : QrCode::Ecc::LOW;
        // -1 lets the library choose the mask, and false turns off the boosting of the level.
        const QrCode code
            = QrCode::encodeSegments(segments, ecc, QrCode::MIN_VERSION, QrCode::MAX_VERSION, -1, false);
        QrSymbol symbol;
        symbol.m_size = code.getSize();
        symbol.m_modules.reserve(symbol.m_size * symbol.m_size);
        // Rows go outermost because module() reads index y * m_size + x.
        for (int y = 0; y < symbol.m_size; ++y)
            for (int x = 0; x < symbol.m_size; ++x)
                symbol.m_modules.append(code.getModule(x, y));
        return symbol;
    } catch (const qrcodegen::data_too_long &) {
        // The size counts UTF-8 bytes, which can exceed the number of characters.
        throw VexoError(QStringLiteral("The text is too long for a QR code (%1 bytes)").arg(utf8.size()));
    }
}

void QrSymbol::paint(QPainter &painter, const QRectF &target, qreal margin) const
{
    painter.fillRect(target, Qt::white);
    if (isEmpty())
        return;
    const qreal available = std::min(target.width(), target.height()) - 2 * margin;
    if (available <= 0)
        return;

    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Rounded down in device pixels, then turned back into logical units: 100 units at ratio 1.5
    // for 29 modules give floor(150 / 29) = 5 device pixels, about 3.33 units each.
    qreal moduleSize = std::floor(available * ratio / m_size) / ratio;
    if (moduleSize <= 0)
        moduleSize = available / m_size; // too small for whole pixels: blurred beats nothing
    const qreal side = moduleSize * m_size;
    // The origin is rounded to a device pixel too; otherwise whole-pixel modules would still start
    // between pixels.
    const QPointF origin(std::round((target.left() + (target.width() - side) / 2) * ratio) / ratio,
        std::round((target.top() + (target.height() - side) / 2) * ratio) / ratio);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int y = 0; y < m_size; ++y) {
        // One rectangle per run of dark modules keeps painting cheap on large symbols.
        for (int x = 0; x < m_size;) {
            if (!module(x, y)) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < m_size && module(end, y))
                ++end;
            painter.fillRect(QRectF(origin.x() + x * moduleSize, origin.y() + y * moduleSize,
                                 (end - x) * moduleSize, moduleSize),
                Qt::black);
            // The module at end is light or past the edge, so the scan can go on from there.
            x = end;
        }
    }
    painter.restore();
}

QImage QrSymbol::toImage(int pixels, int margin) const
{
    QImage image(pixels, pixels, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter, QRectF(0, 0, pixels, pixels), margin);
    return image;
}

} // namespace vexo
