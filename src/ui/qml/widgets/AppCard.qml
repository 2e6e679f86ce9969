import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import VexoCertifier
import VexoCertifier

// Material 3 elevated card: corner radius 12, elevation 2.
Pane {
    id: card

    property color color: Theme.colors.surfaceContainerLow
    property color borderColor: "transparent"

    padding: 16
    Material.elevation: Theme.cardElevation

    background: Rectangle {
        radius: Theme.cardRadius
        color: card.color
        border.width: card.borderColor.a > 0 ? 2 : 0
        border.color: card.borderColor
        // The software renderer draws no layer effects, and would then draw no card at all.
        layer.enabled: card.Material.elevation > 0 && GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: ElevationEffect {
            elevation: card.Material.elevation
        }
        // Inside the background: a second child of the pane would cost it its implicit size.
        FocusRing {
            target: card
            anchors.margins: 0
            cornerRadius: Theme.cardRadius - 3
        }
    }
}
