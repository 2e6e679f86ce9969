#include "fitted_text.h"

#include "utils/bidi_isolation.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <memory>

namespace vexo {

namespace {

// Each smaller try is this much of the one before: fine enough that a name is not shrunk far
// more than needed, coarse enough to stay cheap on a thousand pages.
constexpr qreal shrinkStep = 0.92;

std::unique_ptr<QTextLayout> layOut(
    const QString &text, const QFont &font, const TextStyle &style, qreal width, const QPaintDevice *device)
{
    auto layout = std::make_unique<QTextLayout>(text, font, device);
    QTextOption option(style.alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(style.direction);
    layout->setTextOption(option);
    layout->beginLayout();
    qreal y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return layout;
}

qreal heightOf(const QTextLayout &layout)
{
    // The bottom of the last line is the total height, because the lines are stacked from zero.
    const int count = layout.lineCount();
    return count == 0 ? 0 : layout.lineAt(count - 1).rect().bottom();
}

qreal verticalOffset(const TextStyle &style, qreal free)
{
    if (style.alignment & Qt::AlignVCenter)
        return free / 2;
    if (style.alignment & Qt::AlignBottom)
        return free;
    return 0;
}

} // namespace

bool drawFittedText(QPainter &painter, const QRectF &box, const QString &text, const TextStyle &style)
{
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    const QPaintDevice *device = painter.device();

    QFont font = style.font;
    qreal size = font.pointSizeF();
    std::unique_ptr<QTextLayout> layout;
    for (;;) {
        font.setPointSizeF(size);
        layout = layOut(shown, font, style, box.width(), device);
        if (heightOf(*layout) <= box.height() || size <= style.minPointSize)
            break;
        size = std::max(style.minPointSize, size * shrinkStep);
    }

    painter.save();
    painter.setPen(style.color);
    const qreal height = heightOf(*layout);
    if (height <= box.height()) {
        layout->draw(&painter, QPointF(box.left(), box.top() + verticalOffset(style, box.height() - height)));
        painter.restore();
        return true;
    }

    // Even the smallest size runs over: the lines that fit, the last one cut with an ellipsis.
    int fitting = 0;
    while (fitting < layout->lineCount() && layout->lineAt(fitting).rect().bottom() <= box.height())
        ++fitting;
    fitting = std::max(fitting, 1);
    for (int i = 0; i + 1 < fitting; ++i)
        layout->lineAt(i).draw(&painter, box.topLeft());

    const QTextLine last = layout->lineAt(fitting - 1);
    QString rest = shown.mid(last.textStart());
    rest.replace(QChar::LineSeparator, QLatin1Char(' '));
    QString elided = QFontMetricsF(font, device).elidedText(rest, Qt::ElideRight, box.width());
    // The cut may leave an override or an isolate of the text open: it ends before the ellipsis,
    // which would otherwise be carried elsewhere on the line.
    qsizetype kept = 0;
    while (kept < elided.size() && kept < rest.size() && elided[kept] == rest[kept])
        ++kept;
    elided = isolated(elided.left(kept)) + elided.mid(kept);
    const std::unique_ptr<QTextLayout> lastLine = layOut(elided, font, style, box.width(), device);
    if (lastLine->lineCount() > 0)
        lastLine->lineAt(0).draw(&painter, QPointF(box.left(), box.top() + last.y()));
    painter.restore();
    return false;
}

} // namespace vexo
