import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier
import VexoCertifier

// A labelled text input with its hint, an optional helper line and the refusal text under it;
// the refusal goes as soon as the user changes the text.
ColumnLayout {
    id: field

    property string labelText
    property string placeholderText
    property string helperText
    property string errorText
    property int lines: 1
    property alias text: input.text
    readonly property Item input: input
    signal textEdited()

    spacing: 4

    Label {
        text: field.labelText
        visible: text.length > 0
        font.pixelSize: Theme.labelSize
        color: field.errorText.length > 0 ? Theme.colors.error : Theme.colors.onSurfaceVariant
        // Set, not implied, so that it follows the layout's direction rather than the text's.
        horizontalAlignment: Text.AlignLeft
        Layout.fillWidth: true
    }
    TextArea {
        id: input
        Layout.fillWidth: true
        Layout.preferredHeight: field.lines > 1 ? Math.max(implicitHeight, field.lines * 20 + 24) : implicitHeight
        placeholderText: field.placeholderText
        horizontalAlignment: TextEdit.AlignLeft
        wrapMode: field.lines > 1 ? TextEdit.Wrap : TextEdit.NoWrap
        Accessible.name: field.labelText
        onTextChanged: {
            if (!activeFocus)
                return
            field.errorText = ""
            field.textEdited()
        }
        // A single-line field keeps Return for the dialog and refuses line breaks.
        Keys.onReturnPressed: (event) => { event.accepted = field.lines === 1 }
        Keys.onEnterPressed: (event) => { event.accepted = field.lines === 1 }
    }
    Label {
        text: field.errorText.length > 0 ? field.errorText : field.helperText
        visible: text.length > 0
        font.pixelSize: Theme.smallSize
        color: field.errorText.length > 0 ? Theme.colors.error : Theme.colors.onSurfaceVariant
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignLeft
        Layout.fillWidth: true
    }
}
