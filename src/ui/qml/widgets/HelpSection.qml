import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// A help card: blue icon and bold title, a divider, then the text.
AppCard {
    id: section

    property string title
    property string text
    property string glyph

    ColumnLayout {
        width: parent.width
        spacing: 8

        RowLayout {
            spacing: 12
            Layout.fillWidth: true
            Icon {
                glyph: section.glyph
                color: Theme.verified
            }
            Label {
                horizontalAlignment: Text.AlignLeft
                text: section.title
                font.bold: true
                font.pixelSize: Theme.headlineSize
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }
        }
        MenuSeparator {
            padding: 0
            Layout.fillWidth: true
        }
        Label {
            horizontalAlignment: Text.AlignLeft
            text: section.text
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.bodySize
            Layout.fillWidth: true
        }
    }
}
