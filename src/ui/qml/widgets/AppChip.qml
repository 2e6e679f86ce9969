import QtQuick
import QtQuick.Controls
import VexoCertifier

// Filter/input chip: 8-unit rounded outline, filled when selected, optional check mark and delete cross.
AbstractButton {
    id: control

    property bool selected: checked
    property bool deletable: false
    property bool showCheck: false
    property bool small: false
    signal deleteClicked()

    implicitHeight: small ? 26 : 32
    implicitWidth: row.implicitWidth + leftPadding + rightPadding
    leftPadding: small ? 8 : 12
    rightPadding: deletable ? 4 : leftPadding
    font.pixelSize: small ? Theme.smallSize : Theme.labelSize
    font.bold: selected && small
    Accessible.name: text

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        Row {
            id: row
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Icon {
                visible: control.showCheck && control.selected
                glyph: Icons.check
                size: 16
                color: Theme.colors.onSecondaryContainer
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                textFormat: Text.PlainText
                text: control.text
                font: control.font
                color: control.selected ? Theme.colors.onSecondaryContainer : Theme.colors.onSurfaceVariant
                anchors.verticalCenter: parent.verticalCenter
            }
            IconButton {
                visible: control.deletable
                glyph: Icons.close
                iconSize: 16
                implicitWidth: 24
                implicitHeight: 24
                padding: 2
                tooltip: qsTr("Delete")
                anchors.verticalCenter: parent.verticalCenter
                onClicked: control.deleteClicked()
            }
        }
    }

    background: Rectangle {
        radius: 8
        color: control.selected ? Theme.colors.secondaryContainer : "transparent"
        border.width: control.selected ? 0 : 1
        border.color: Theme.colors.outlineVariant
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.colors.onSurface
            opacity: control.pressed ? 0.12 : (control.hovered ? 0.08 : 0)
        }
        FocusRing {
            target: control
            cornerRadius: parent.radius
        }
    }
}
