import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// An owner's or creator's address as a QR code: the address itself, or wrapped for supporting
// or verifying it.
AppDialog {
    id: dialog
    objectName: "addressQrDialog"

    property string address
    property string label
    property alias selectedMode: panel.mode
    readonly property alias payload: panel.payload

    onOpened: panel.mode = 0

    contentItem: QrCodePanel {
        id: panel
        // Reading languageCode re-runs the message when the language changes.
        title: {
            AppLocalizations.languageCode
            return AppLocalizations.addressQRTitle(dialog.label)
        }
        value: dialog.address
        windowWidth: dialog.parent ? dialog.parent.width : 600
        subtitles: ["", qsTr("Support Address"), qsTr("Verify Address")]
        modeLabels: [qsTr("Hash"), qsTr("Support"), qsTr("Verify")]
        accessibleName: qsTr("Address Hash")
    }

    footer: DialogButtons {
        AppButton {
            objectName: "copyButton"
            text: qsTr("Copy")
            glyph: Icons.copy
            kind: "text"
            onClicked: panel.copyPayload()
        }
        AppButton {
            objectName: "closeButton"
            text: qsTr("Close")
            kind: "text"
            onClicked: dialog.close()
        }
    }
}
