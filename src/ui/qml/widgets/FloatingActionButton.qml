import QtQuick
import QtQuick.Controls
import VexoCertifier

// Extended floating action button: icon and bold label on the primary container, elevated.
AbstractButton {
    id: fab

    property string glyph

    implicitHeight: 56
    implicitWidth: row.implicitWidth + 40
    Accessible.name: text
    ToolTip.visible: hovered
    ToolTip.delay: 500
    ToolTip.text: text

    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 12
            Icon {
                glyph: fab.glyph
                color: Theme.colors.onPrimaryContainer
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                text: fab.text
                font.bold: true
                font.pixelSize: Theme.bodySize
                color: Theme.colors.onPrimaryContainer
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    background: Rectangle {
        radius: 16
        color: Theme.colors.primaryContainer

        ElevationShadow {
            anchors.fill: parent
            z: -1
            elevation: fab.hovered ? 8 : 6
            radius: parent.radius
        }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.colors.onPrimaryContainer
            opacity: fab.pressed ? 0.12 : (fab.hovered ? 0.08 : 0)
        }
    }

    // Beside the background, where the focus ring stays above the shadow.
    FocusRing {
        target: fab
        cornerRadius: 16
    }
}
