import QtQuick
import QtQuick.Controls
import VexoCertifier

// A compact, read-only tag: the primary colour at 10 % behind the text, or grey when `muted`.
Rectangle {
    id: chip

    property string text
    property bool muted: false

    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 8
    radius: 8
    color: muted ? Theme.colors.surfaceVariant
                 : Qt.rgba(Theme.colors.primary.r, Theme.colors.primary.g, Theme.colors.primary.b, 0.1)
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Label {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: chip.text
        font.pixelSize: Theme.smallSize
        color: chip.muted ? Theme.colors.onSurfaceVariant : Theme.colors.onSurface
    }
}
