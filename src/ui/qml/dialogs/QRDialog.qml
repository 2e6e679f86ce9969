import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// A certificate hash as a QR code: the hash itself, or wrapped for registering or verifying it.
AppDialog {
    id: dialog
    objectName: "qrDialog"

    property string contentHash
    property string contentName
    // Shows the "Verify" button, whose click is `verifyClicked`; its handler decides whether the
    // dialog closes.
    property bool verifiable: false
    signal verifyClicked()
    property alias selectedMode: panel.mode
    readonly property alias payload: panel.payload

    onOpened: panel.mode = 0

    contentItem: QrCodePanel {
        id: panel
        title: Bidi.name(dialog.contentName)
        value: dialog.contentHash
        windowWidth: dialog.parent ? dialog.parent.width : 600
        subtitles: ["", qsTr("Register Certificate"), qsTr("Verify Certificate")]
        modeLabels: [qsTr("Hash"), qsTr("Register"), qsTr("Verify")]
        accessibleName: qsTr("Certificate Hash")
    }

    footer: DialogButtons {
        AppButton {
            objectName: "verifyButton"
            visible: dialog.verifiable
            text: qsTr("Verify")
            glyph: Icons.verified
            kind: "text"
            onClicked: dialog.verifyClicked()
        }
        AppButton {
            objectName: "closeButton"
            text: qsTr("Close")
            kind: "text"
            onClicked: dialog.close()
        }
    }
}
