import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// A question with the cancelling button first and the destructive one second (red).
AppDialog {
    id: dialog
    objectName: "confirmDialog"

    property string text
    property string cancelText: qsTr("CANCEL")
    property string confirmText: qsTr("DELETE")
    signal confirmed()

    width: Math.min(440, (parent ? parent.width : 440) - 48)

    contentItem: Label {
        textFormat: Text.PlainText
        text: dialog.text
        // A hash or a path breaks where it must rather than run out of the dialog.
        wrapMode: Text.Wrap
    }

    footer: DialogButtons {
        AppButton {
            objectName: "cancelButton"
            text: dialog.cancelText
            kind: "text"
            onClicked: dialog.close()
        }
        AppButton {
            objectName: "confirmButton"
            text: dialog.confirmText
            kind: "text"
            destructive: true
            onClicked: {
                dialog.confirmed()
                dialog.close()
            }
        }
    }
}
