import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// The title of a details card and the divider under it.
ColumnLayout {
    property alias text: heading.text

    spacing: 4
    Layout.fillWidth: true
    Layout.bottomMargin: 4

    Label {
        id: heading
        textFormat: Text.PlainText
        font.pixelSize: Theme.titleSize
        Layout.fillWidth: true
    }
    MenuSeparator {
        padding: 0
        Layout.fillWidth: true
    }
}
