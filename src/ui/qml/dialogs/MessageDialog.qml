import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// Title, one or more lines of text and a "Close" button; "Open folder" beside it when the
// message is about a saved file.
AppDialog {
    id: dialog
    objectName: "messageDialog"

    property alias text: body.text
    property string detail
    property string closeText: qsTr("Close")
    property string savedFile

    width: Math.min(480, (parent ? parent.width : 480) - 48)

    contentItem: ColumnLayout {
        spacing: 12
        Label {
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            id: body
            objectName: "messageText"
            // Breaks a certificate hash too, which is longer than the dialog is wide.
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Label {
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            visible: dialog.detail.length > 0
            text: dialog.detail
            wrapMode: Text.WordWrap
            color: Theme.colors.onSurfaceVariant
            Layout.fillWidth: true
        }
    }

    footer: DialogButtons {
        AppButton {
            objectName: "openFolderButton"
            visible: dialog.savedFile.length > 0
            text: qsTr("Open folder")
            kind: "text"
            onClicked: FileLocations.showFolderOf(dialog.savedFile)
        }
        AppButton {
            objectName: "closeButton"
            text: dialog.closeText
            kind: "text"
            onClicked: dialog.close()
        }
    }
}
