import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import VexoCertifier

ToolButton {
    id: control

    property string glyph
    property string tooltip
    // The key sequence that does the same, shown after the tooltip ("Refresh (F5)").
    property string shortcutText
    property color color: Theme.colors.onSurfaceVariant
    property bool badge: false
    property real iconSize: 24

    implicitWidth: 40
    implicitHeight: 40
    padding: 8
    Accessible.name: tooltip
    // A press hides it: the pointer may not leave before a dialog opens over the button.
    ToolTip.visible: hovered && !pressed && tooltip.length > 0
    ToolTip.delay: 500
    ToolTip.text: shortcutText.length > 0 ? tooltip + " (" + shortcutText + ")" : tooltip

    FocusRing {
        target: control
        cornerRadius: control.width / 2
    }

    contentItem: Icon {
        glyph: control.glyph
        size: control.iconSize
        color: control.color
        opacity: control.enabled ? 1.0 : 0.38

        Rectangle {
            visible: control.badge
            width: 8
            height: 8
            radius: 4
            color: Theme.colors.error
            anchors.top: parent.top
            anchors.right: parent.right
        }
    }
}
