import QtQuick
import VexoCertifier

// Four strokes from points inset by a fifth of the width towards the centre: the logo's network.
Canvas {
    id: painter

    property color color: Theme.colors.primary

    onColorChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const w = width
        const h = height
        const d = 0.2 * w
        ctx.strokeStyle = painter.color
        ctx.lineWidth = 1
        ctx.beginPath()
        for (const [x, y] of [[d, d], [w - d, d], [d, h - d], [w - d, h - d]]) {
            ctx.moveTo(x, y)
            ctx.lineTo(w / 2, h / 2)
        }
        ctx.stroke()
    }
}
