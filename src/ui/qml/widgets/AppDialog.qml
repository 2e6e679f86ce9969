import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import VexoCertifier

// The one dialog of the window: modal, centred, Material 3 shape (rounded corners, title,
// body, buttons at the end). Its items live in the window's overlay, which inherits the window's
// right-to-left mirroring in Arabic. The field given as `firstField` takes the focus on opening.
Dialog {
    id: dialog

    property Item firstField: null

    modal: true
    anchors.centerIn: Overlay.overlay
    padding: 24
    topPadding: 16
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    font.capitalization: Font.MixedCase
    Material.background: Theme.colors.surfaceContainerHigh

    onOpened: if (firstField) firstField.forceActiveFocus(Qt.TabFocusReason)

    // The style's own dim lightens a dark window; the scheme's scrim darkens in both themes.
    Overlay.modal: Rectangle { color: Theme.scrim }

    // Like the style's own heading, but without its square background over the rounded corners.
    header: Label {
        textFormat: Text.PlainText
        text: dialog.title
        visible: dialog.title.length > 0
        elide: Label.ElideRight
        horizontalAlignment: Text.AlignLeft
        padding: 24
        bottomPadding: 0
        font.bold: true
        font.pixelSize: 16
        Accessible.role: Accessible.Heading
    }

    background: Rectangle {
        radius: 28
        color: Theme.colors.surfaceContainerHigh
    }
}
