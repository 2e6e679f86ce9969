import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// Busy indication for an operation under way; only the operation closes it, unless it can be
// cancelled: then Cancel and Escape emit `cancelled`, and the operation's owner stops it.
AppDialog {
    id: dialog
    objectName: "progressDialog"

    property string text
    property bool cancellable: false
    signal cancelled()

    closePolicy: Popup.NoAutoClose

    Shortcut {
        sequence: AppShortcuts.escapeKey
        enabled: dialog.cancellable && dialog.visible
        onActivated: dialog.cancelled()
    }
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

    footer: DialogButtons {
        visible: dialog.cancellable
        AppButton {
            objectName: "cancelButton"
            text: qsTr("Cancel")
            kind: "text"
            onClicked: dialog.cancelled()
        }
    }
}
