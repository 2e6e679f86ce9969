import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// Replaces the tags of the selected certificates with the edited list, on "Save" or Enter only;
// "Cancel" (or a tap outside) changes nothing.
AppDialog {
    id: dialog
    objectName: "updateTagsDialog"

    property var commonTags: []

    function save() {
        ContentProvider.updateTags(ContentSelection.ids, field.tags.slice())
        dialog.close()
    }

    title: qsTr("Update Tags")
    width: Math.min(480, (parent ? parent.width : 480) - 48)

    firstField: field.input

    contentItem: TagsField {
        id: field
        objectName: "tagsField"
        initialTags: dialog.commonTags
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
            kind: "filled"
            onClicked: dialog.save()
        }
    }
}
