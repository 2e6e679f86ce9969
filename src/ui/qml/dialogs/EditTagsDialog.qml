import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// Edits a certificate's tags as one comma-separated text.
AppDialog {
    id: dialog
    objectName: "editTagsDialog"

    property var tags: []
    signal saved(var tags)

    // Trimmed, split at every comma, each piece trimmed, empty pieces dropped.
    function parseTags(text) {
        const trimmed = text.trim()
        if (trimmed.length === 0)
            return []
        return trimmed.split(",").map(piece => piece.trim()).filter(piece => piece.length > 0)
    }

    function save() {
        const tags = parseTags(field.text)
        close()
        saved(tags)
    }

    title: qsTr("Edit Certificate Tags")
    firstField: field.input
    width: Math.min(480, (parent ? parent.width : 480) - 48)

    Component.onCompleted: field.text = tags.join(", ")

    contentItem: FormField {
        id: field
        objectName: "tagsText"
        labelText: qsTr("Certificate Tags")
        placeholderText: qsTr("Enter tags separated by commas")
        onAccepted: dialog.save()
    }

    footer: DialogButtons {
        AppButton {
            objectName: "cancelButton"
            text: qsTr("CANCEL")
            kind: "text"
            onClicked: dialog.close()
        }
        AppButton {
            objectName: "saveButton"
            text: qsTr("Save")
            kind: "text"
            onClicked: dialog.save()
        }
    }
}
