#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace vexo {

struct TextStyle {
    QFont font; // at the size the text is drawn when it fits
    qreal minPointSize = 6; // the size below which it never shrinks
    Qt::Alignment alignment = Qt::AlignLeading | Qt::AlignTop;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QColor color = Qt::black;
};

// Draws text inside box and nowhere else: at the style's size when it fits, otherwise at the
// largest smaller size that does, wrapping at word boundaries (inside a word only when the word
// alone is wider than the box). When even the smallest size does not fit, the lines that fit are
// drawn and the last of them ends in an ellipsis. Line breaks in the text are kept.
// Returns true when the whole text was drawn.
bool drawFittedText(QPainter &painter, const QRectF &box, const QString &text, const TextStyle &style);

} // namespace vexo
