import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// A list entry with a leading icon, in the card's colour or in `tint`.
ItemDelegate {
    id: entry

    property string glyph
    property color tint: Theme.colors.onSurface
    // The key sequence that does the same, written at the end of the line as menus do.
    property string shortcutText

    Layout.fillWidth: true
    leftPadding: 8
    rightPadding: 8
    Accessible.name: text

    contentItem: RowLayout {
        spacing: 16
        Icon {
            glyph: entry.glyph
            color: entry.tint
        }
        Label {
            horizontalAlignment: Text.AlignLeft
            text: entry.text
            color: entry.tint
            font.pixelSize: Theme.bodySize + 2
            Layout.fillWidth: true
        }
        Label {
            visible: entry.shortcutText.length > 0
            text: entry.shortcutText
            color: Theme.colors.onSurfaceVariant
            font.pixelSize: Theme.labelSize
        }
    }

    FocusRing {
        target: entry
        cornerRadius: 4
    }
}
