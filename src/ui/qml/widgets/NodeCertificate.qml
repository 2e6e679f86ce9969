import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// The certificate pinned for a TLS node, and the other one it showed since, which the user
// may accept. Nothing shows for a node without either.
ColumnLayout {
    id: block

    required property string node
    readonly property string pinned: SettingsProvider.certificates[node] || ""
    readonly property string offered: SettingsProvider.offeredCertificates[node] || ""

    function report(failure) {
        if (failure.length > 0)
            Shell.showError(AppLocalizations.errorSavingSettings(failure))
    }

    visible: pinned.length > 0 || offered.length > 0
    spacing: 4

    Label {
        visible: block.pinned.length > 0
        text: qsTr("Pinned certificate (SHA-256)")
        font.pixelSize: Theme.smallSize
        color: Theme.colors.onSurfaceVariant
        horizontalAlignment: Text.AlignLeft
        Layout.fillWidth: true
    }
    // On a line of its own, so that right-to-left text around it cannot reorder its digits.
    Label {
        objectName: "pinnedCertificateText"
        visible: block.pinned.length > 0
        text: block.pinned
        textFormat: Text.PlainText
        font.pixelSize: Theme.smallSize
        font.family: "monospace"
        color: Theme.colors.onSurfaceVariant
        wrapMode: Text.WrapAnywhere
        horizontalAlignment: Text.AlignLeft
        Layout.fillWidth: true
    }
    Label {
        visible: block.offered.length > 0
        text: qsTr("The node now shows another certificate (SHA-256). Accept it only if you know why it changed.")
        font.pixelSize: Theme.smallSize
        color: Theme.colors.error
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        Layout.fillWidth: true
    }
    Label {
        objectName: "offeredCertificateText"
        visible: block.offered.length > 0
        text: block.offered
        textFormat: Text.PlainText
        font.pixelSize: Theme.smallSize
        font.family: "monospace"
        color: Theme.colors.error
        wrapMode: Text.WrapAnywhere
        horizontalAlignment: Text.AlignLeft
        Layout.fillWidth: true
    }
    RowLayout {
        spacing: 8
        AppButton {
            objectName: "acceptCertificateButton"
            visible: block.offered.length > 0
            text: qsTr("Accept new certificate")
            kind: "tonal"
            destructive: true
            onClicked: block.report(SettingsProvider.acceptOfferedCertificate(block.node))
        }
        AppButton {
            objectName: "forgetCertificateButton"
            visible: block.pinned.length > 0 && block.offered.length === 0
            text: qsTr("Forget certificate")
            kind: "text"
            onClicked: block.report(SettingsProvider.forgetCertificate(block.node))
        }
    }
}
