import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import VexoCertifier

// A button with the Material 3 shape: fully rounded, sentence-case label.
Button {
    id: control

    property string kind: "filled" // filled, tonal, outlined or text
    property bool destructive: false
    property string glyph

    readonly property color containerColor: {
        if (kind === "filled")
            return destructive ? Theme.colors.error : Theme.colors.primary
        if (kind === "tonal")
            return destructive ? Theme.colors.errorContainer : Theme.colors.secondaryContainer
        return "transparent"
    }
    readonly property color labelColor: {
        if (kind === "filled")
            return destructive ? Theme.colors.onError : Theme.colors.onPrimary
        if (kind === "tonal")
            return destructive ? Theme.colors.onErrorContainer : Theme.colors.onSecondaryContainer
        return destructive ? Theme.colors.error : Theme.colors.primary
    }

    implicitHeight: 40
    leftPadding: kind === "text" ? 12 : 24
    rightPadding: leftPadding
    font.capitalization: Font.MixedCase
    font.weight: Font.Medium
    Material.elevation: 0

    contentItem: Row {
        spacing: 8
        Icon {
            visible: control.glyph.length > 0
            glyph: control.glyph
            size: 18
            color: control.labelColor
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: control.text
            font: control.font
            color: control.labelColor
            anchors.verticalCenter: parent.verticalCenter
        }
        opacity: control.enabled ? 1.0 : 0.38
    }

    background: Rectangle {
        implicitWidth: 64
        implicitHeight: 40
        radius: height / 2
        color: control.enabled ? control.containerColor : (control.kind === "text" || control.kind === "outlined"
                                                            ? "transparent" : Qt.rgba(0.5, 0.5, 0.5, 0.12))
        border.width: control.kind === "outlined" ? 1 : 0
        border.color: Theme.colors.outline

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: control.labelColor
            opacity: control.pressed ? 0.12 : (control.hovered || control.visualFocus ? 0.08 : 0)
        }
        FocusRing {
            target: control
            cornerRadius: parent.radius
        }
    }
}
