pragma ComponentBehavior: Bound
import QtQuick
import VexoCertifier

// The emblem of the title bar: four rings in the corners, network lines to the centre, and a disc
// holding the "3". Every measure follows `size`; lines stay 1 unit wide.
Item {
    id: logo

    property real size: 24

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Repeater {
        model: [[0, 0], [1, 0], [0, 1], [1, 1]]
        Icon {
            required property var modelData
            glyph: Icons.radioUnchecked
            size: 0.4 * logo.size
            width: size
            height: size
            color: Theme.colors.primary
            x: modelData[0] * (logo.size - width)
            y: modelData[1] * (logo.size - height)
        }
    }

    NetworkLinesPainter {
        anchors.fill: parent
        color: Theme.colors.primary
    }

    Rectangle {
        anchors.centerIn: parent
        width: 0.5 * logo.size
        height: width
        radius: width / 2
        color: Theme.colors.surface
        border.width: 1
        border.color: Theme.colors.primary

        Text {
            anchors.centerIn: parent
            text: "3"
            font.bold: true
            font.pixelSize: 0.3 * logo.size
            color: Theme.colors.primary
        }
    }
}
