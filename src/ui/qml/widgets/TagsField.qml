pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// Comma-separated tag input with a removable chip per tag. `tagsEdited` reports each change of
// the tag list made by the user (typing that changes the parsed list, or deleting a chip);
// `accepted` is Enter in the text.
ColumnLayout {
    id: field

    property var initialTags: []
    property string labelText: qsTr("Tags")
    property string hintText: qsTr("Enter tags separated by commas")
    property var tags: []
    readonly property alias text: input.text
    readonly property alias input: input
    signal tagsEdited(var tags)
    signal accepted()

    function parseTags(text) {
        return text.split(",").map(piece => piece.trim()).filter(piece => piece.length > 0)
    }

    function listEquals(a, b) {
        return a.length === b.length && a.every((value, index) => value === b[index])
    }

    function updateTags(text) {
        if (text.length > 0) {
            const parsed = parseTags(text)
            if (listEquals(parsed, tags))
                return
            tags = parsed
        } else {
            if (tags.length === 0)
                return
            tags = []
        }
        tagsEdited(tags.slice())
    }

    function removeTag(tag) {
        const index = tags.indexOf(tag)
        if (index < 0)
            return
        const remaining = tags.slice()
        remaining.splice(index, 1)
        tags = remaining
        input.text = remaining.join(", ") // programmatic: not an edit, textEdited does not fire
        tagsEdited(remaining.slice())
    }

    spacing: 4

    Component.onCompleted: {
        tags = initialTags ? Array.from(initialTags) : []
        if (tags.length > 0)
            input.text = tags.join(", ")
    }

    Label {
        text: field.labelText
        font.pixelSize: Theme.labelSize
        color: Theme.colors.onSurfaceVariant
        Layout.fillWidth: true
    }
    LineField {
        id: input
        objectName: "tagsInput"
        Layout.fillWidth: true
        placeholderText: field.hintText
        Accessible.name: field.labelText
        onTextEdited: field.updateTags(text)
        onAccepted: field.accepted()
    }
    Label {
        horizontalAlignment: Text.AlignLeft
        text: qsTr("e.g. academic, online, 2025")
        font.pixelSize: Theme.smallSize
        color: Theme.colors.onSurfaceVariant
        Layout.fillWidth: true
    }
    Flow {
        id: chips
        objectName: "tagChips"
        visible: field.tags.length > 0
        spacing: 6
        Layout.fillWidth: true
        Layout.topMargin: 4
        Repeater {
            model: field.tags
            AppChip {
                required property string modelData
                text: modelData
                deletable: true
                onDeleteClicked: field.removeTag(modelData)
            }
        }
    }
}
