import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// A labelled text input with its hint, an optional helper line and the refusal text under it;
// the refusal goes as soon as the user changes the text.
// One line is a single-line field whose Return is `accepted`; more lines are a text area.
ColumnLayout {
    id: field

    property string labelText
    property string placeholderText
    property string helperText
    property string errorText
    property int lines: 1
    property string text
    property int inputMethodHints: Qt.ImhNone
    readonly property Item input: loader.item as Item
    signal textEdited()
    signal accepted()

    spacing: 4

    // Kept in step both ways by assignment: a binding would be dropped by the input's own edits.
    // The input is a LineField or a TextArea, whose texts no common type declares.
    onTextChanged: if (input && input.text !== text) input.text = text // qmllint disable type

    Label {
        text: field.labelText
        visible: text.length > 0
        font.pixelSize: Theme.labelSize
        color: field.errorText.length > 0 ? Theme.colors.error : Theme.colors.onSurfaceVariant
        // Set, not implied, so that it follows the layout's direction rather than the text's.
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
    }
    Loader {
        id: loader
        Layout.fillWidth: true
        Layout.preferredHeight: field.lines > 1 && field.input ? Math.max(field.input.implicitHeight, field.lines * 20 + 24) : -1
        sourceComponent: field.lines > 1 ? areaInput : lineInput
        onLoaded: item.text = field.text
    }
    Label {
        text: field.errorText.length > 0 ? field.errorText : field.helperText
        textFormat: Text.PlainText
        visible: text.length > 0
        font.pixelSize: Theme.smallSize
        color: field.errorText.length > 0 ? Theme.colors.error : Theme.colors.onSurfaceVariant
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignLeft
        Layout.fillWidth: true
    }

    // The inputs use the field's id. Qt 6.4's Loader cannot create components bound to this file
    // (pragma ComponentBehavior: Bound), the way that tells qmllint that they may.
    // qmllint disable unqualified
    Component {
        id: lineInput
        LineField {
            placeholderText: field.placeholderText
            Accessible.name: field.labelText
            inputMethodHints: field.inputMethodHints
            onTextChanged: field.text = text
            onTextEdited: {
                field.errorText = ""
                field.textEdited()
            }
            onAccepted: field.accepted()
        }
    }
    Component {
        id: areaInput
        TextArea {
            placeholderText: field.placeholderText
            horizontalAlignment: TextEdit.AlignLeft
            wrapMode: TextEdit.Wrap
            selectByMouse: true
            Accessible.name: field.labelText
            // Tab moves on as in every other field instead of typing a tab into the text.
            Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
            onTextChanged: {
                if (field.text === text)
                    return
                field.text = text
                if (!activeFocus)
                    return
                field.errorText = ""
                field.textEdited()
            }
        }
    }
    // qmllint enable unqualified
}
