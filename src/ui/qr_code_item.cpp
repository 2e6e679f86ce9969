/*
 * Keeps a QR symbol in step with a value and a mode, and paints it. Both setters end in encode(),
 * which rebuilds payload and symbol together before emitting payloadChanged, while a margin change
 * only repaints. paint() draws the stored symbol, so a repaint does not encode again.
 */
#include "qr_code_item.h"

#include "utils/errors.h"

#include <QLoggingCategory>
#include <QPainter>

namespace vexo {

namespace {
Q_LOGGING_CATEGORY(lcQr, "vexo.qr")
}

QrCodeItem::QrCodeItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setOpaquePainting(true);
    setAntialiasing(false);
}

void QrCodeItem::setValue(const QString &value)
{
    if (value == m_value)
        return;
    m_value = value;
    encode();
}

void QrCodeItem::setMode(int mode)
{
    // A number other than 1 or 2 selects Hash, so setMode(7) while in Hash changes nothing.
    const QrPayloadMode wanted = mode == 1 ? QrPayloadMode::Register
        : mode == 2                        ? QrPayloadMode::Verify
                                           : QrPayloadMode::Hash;
    if (wanted == m_mode)
        return;
    m_mode = wanted;
    encode();
}

void QrCodeItem::setMargin(qreal margin)
{
    if (qFuzzyCompare(margin, m_margin))
        return;
    m_margin = margin;
    emit marginChanged();
    update();
}

void QrCodeItem::encode()
{
    m_payload = qrPayload(m_mode, m_value);
    try {
        // An empty value gets an empty symbol whatever payload the mode makes of it.
        m_symbol = m_value.isEmpty() ? QrSymbol() : QrSymbol::encode(m_payload);
    } catch (const std::exception &error) {
        // Nothing a wallet could scan: the square stays white rather than showing a wrong code.
        qCWarning(lcQr).noquote() << errorText(error);
        m_symbol = QrSymbol();
    }
    emit payloadChanged();
    update();
}

void QrCodeItem::paint(QPainter *painter)
{
    m_symbol.paint(*painter, QRectF(0, 0, width(), height()), m_margin);
}

} // namespace vexo
