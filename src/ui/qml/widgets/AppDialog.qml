import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import VexoCertifier
import VexoCertifier

// Modal dialog centred in the window, Material 3 shape. Its items live in the window's overlay,
// which inherits the window's right-to-left mirroring in Arabic.
Dialog {
    id: dialog

    modal: true
    anchors.centerIn: Overlay.overlay
    padding: 24
    topPadding: 16
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    font.capitalization: Font.MixedCase
    Material.background: Theme.colors.surfaceContainerHigh

    // Like the style's own heading, but without its square background over the rounded corners.
    header: Label {
        text: dialog.title
        visible: dialog.title.length > 0
        elide: Label.ElideRight
        horizontalAlignment: Text.AlignLeft
        padding: 24
        bottomPadding: 0
        font.bold: true
        font.pixelSize: 16
    }

    background: Rectangle {
        radius: 28
        color: Theme.colors.surfaceContainerHigh
    }
}
