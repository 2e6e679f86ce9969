import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// One labelled line of a details card: the bold label in a column wide enough for the longest
// label of the card (two words) so that every value starts at the same place, the value (a
// wrapping text, or the items given as children), and an optional small QR button.
RowLayout {
    id: row

    property string label
    property string value
    property bool showQr: false
    default property alias valueItems: custom.data
    signal qrClicked()

    spacing: 8

    Label {
        text: row.label
        font.bold: true
        font.pixelSize: Theme.bodySize
        wrapMode: Text.WordWrap
        Layout.preferredWidth: Theme.infoLabelWidth
        Layout.maximumWidth: Theme.infoLabelWidth
        Layout.alignment: Qt.AlignTop
    }
    Label {
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        objectName: "infoValue"
        visible: custom.children.length === 0
        text: row.value
        font.pixelSize: Theme.bodySize
        wrapMode: Text.Wrap
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
    }
    ColumnLayout {
        id: custom
        visible: children.length > 0
        spacing: 2
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
    }
    IconButton {
        objectName: "qrButton"
        visible: row.showQr
        glyph: Icons.qrCode
        iconSize: 18
        implicitWidth: 28
        implicitHeight: 28
        padding: 4
        // The same words in every language.
        tooltip: "Show QR Code"
        Accessible.name: tooltip
        Layout.alignment: Qt.AlignTop
        onClicked: row.qrClicked()
    }
}
