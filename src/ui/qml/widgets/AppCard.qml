import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import VexoCertifier

// Material 3 elevated card: corner radius 12, elevation 2.
Pane {
    id: card

    property color color: Theme.colors.surfaceContainerLow
    property color borderColor: "transparent"
    property real radius: Theme.cardRadius

    padding: 16
    Material.elevation: Theme.cardElevation

    background: Item {
        ElevationShadow {
            anchors.fill: parent
            elevation: card.Material.elevation
            radius: card.radius
        }
        Rectangle {
            anchors.fill: parent
            radius: card.radius
            color: card.color
            border.width: card.borderColor.a > 0 ? 2 : 0
            border.color: card.borderColor
        }
        // Inside the background: a second child of the pane would cost it its implicit size.
        FocusRing {
            target: card
            anchors.margins: 0
            cornerRadius: Math.max(0, card.radius - 3)
        }
    }
}
