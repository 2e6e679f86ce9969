import QtQuick
import QtQuick.Templates as T
import VexoCertifier

// The ring around a control that has the keyboard focus, drawn just outside its bounds.
Rectangle {
    property T.Control target: parent as T.Control
    property real cornerRadius: 4

    anchors.fill: parent
    anchors.margins: -3
    radius: cornerRadius + 3
    color: "transparent"
    border.width: 2
    border.color: Theme.colors.primary
    // Keyboard focus only: a click gives focus without asking for a ring.
    visible: target ? target.visualFocus : false
    z: 10
}
