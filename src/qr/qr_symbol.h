#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <QVector>

class QPainter;

namespace vexo {

// A QR symbol at error correction level L or M (never boosted), in the smallest version that
// holds the text. Drawn black on white with a white margin around it.
class QrSymbol {
public:
    enum class ErrorCorrection { Low, Medium };

    QrSymbol() = default; // the empty symbol: draws as a plain white square

    // Throws VexoError when the text does not fit in any QR version.
    static QrSymbol encode(const QString &text, ErrorCorrection level = ErrorCorrection::Low);

    bool isEmpty() const { return m_size == 0; }
    int size() const { return m_size; } // modules per side
    bool module(int x, int y) const { return m_modules.at(y * m_size + x); }

    // Fills `target` white and draws the modules inside it, `margin` away from every edge.
    // Each module gets a whole number of device pixels when there is room for that, so the
    // edges stay sharp; what is left over widens the margin evenly.
    void paint(QPainter &painter, const QRectF &target, qreal margin) const;

    // A square image of `pixels` pixels, the symbol drawn as by paint().
    QImage toImage(int pixels, int margin) const;

private:
    int m_size = 0;
    QVector<bool> m_modules;
};

} // namespace vexo
