import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// Replaces the tags of the selected certificates as soon as the first edit changes the tag list.
AppDialog {
    id: dialog
    objectName: "updateTagsDialog"

    property var commonTags: []
    property bool applied: false

    title: qsTr("Update Tags")
    width: Math.min(480, (parent ? parent.width : 480) - 48)

    contentItem: TagsField {
        objectName: "tagsField"
        initialTags: dialog.commonTags
        onTagsEdited: (tags) => {
            if (dialog.applied)
                return
            dialog.applied = true
            ContentProvider.updateTags(ContentSelection.ids, tags)
            dialog.close()
        }
    }

    footer: DialogButtons {
        AppButton {
            objectName: "cancelButton"
            text: qsTr("CANCEL")
            kind: "text"
            onClicked: dialog.close()
        }
    }
}
