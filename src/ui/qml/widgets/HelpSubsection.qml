import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// One entry of an opened help card: bold title, then its text, with space below.
ColumnLayout {
    id: subsection

    property string title
    property string text

    spacing: 4
    Layout.fillWidth: true
    Layout.bottomMargin: 12

    Label {
        text: subsection.title
        font.bold: true
        font.pixelSize: Theme.bodySize
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
    }
    Label {
        horizontalAlignment: Text.AlignLeft
        text: subsection.text
        font.pixelSize: Theme.bodySize
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
    }
}
