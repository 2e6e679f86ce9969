import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// Busy indication for an operation under way; only the operation closes it.
AppDialog {
    id: dialog
    objectName: "progressDialog"

    property string text

    closePolicy: Popup.NoAutoClose
    width: Math.min(420, (parent ? parent.width : 420) - 48)

    contentItem: RowLayout {
        spacing: 20
        BusyIndicator {
            running: dialog.visible
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
        }
        Label {
            horizontalAlignment: Text.AlignLeft
            text: dialog.text
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
    }
}
