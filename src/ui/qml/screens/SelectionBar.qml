import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import VexoCertifier

// Second title bar while several certificates are being selected.
ToolBar {
    id: bar

    property int count: 0
    // A document is being printed or saved: one at a time.
    property bool printBusy: false
    signal cancelClicked()
    signal selectAllClicked()
    signal exportClicked()
    signal printClicked()
    signal savePdfClicked()
    signal updateTagsClicked()
    signal deleteClicked()

    Material.elevation: 0
    Material.background: Theme.colors.secondaryContainer
    implicitHeight: 56

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        IconButton {
            objectName: "cancelSelection"
            glyph: Icons.close
            tooltip: qsTr("CANCEL")
            shortcutText: AppShortcuts.text(AppShortcuts.escapeKey)
            color: Theme.colors.onSecondaryContainer
            onClicked: bar.cancelClicked()
        }
        Label {
            horizontalAlignment: Text.AlignLeft
            objectName: "selectionTitle"
            text: qsTr("Selected") + " (" + bar.count + ")"
            font.pixelSize: Theme.headlineSize
            color: Theme.colors.onSecondaryContainer
            Layout.fillWidth: true
        }
        IconButton {
            objectName: "selectAllButton"
            glyph: Icons.selectAll
            tooltip: qsTr("Select all")
            shortcutText: AppShortcuts.text(AppShortcuts.selectAll)
            color: Theme.colors.onSecondaryContainer
            onClicked: bar.selectAllClicked()
        }
        IconButton {
            objectName: "exportCsvButton"
            glyph: Icons.download
            tooltip: qsTr("Export to CSV")
            color: Theme.colors.onSecondaryContainer
            onClicked: bar.exportClicked()
        }
        IconButton {
            objectName: "printSelectedButton"
            enabled: !bar.printBusy && bar.count > 0
            glyph: Icons.print
            tooltip: qsTr("Print…")
            shortcutText: AppShortcuts.text(AppShortcuts.print)
            color: Theme.colors.onSecondaryContainer
            onClicked: bar.printClicked()
        }
        IconButton {
            objectName: "savePdfSelectedButton"
            enabled: !bar.printBusy && bar.count > 0
            glyph: Icons.pictureAsPdf
            tooltip: qsTr("Save as PDF…")
            color: Theme.colors.onSecondaryContainer
            onClicked: bar.savePdfClicked()
        }
        IconButton {
            objectName: "updateTagsButton"
            glyph: Icons.label
            tooltip: qsTr("Update tags")
            color: Theme.colors.onSecondaryContainer
            onClicked: bar.updateTagsClicked()
        }
        IconButton {
            objectName: "deleteSelectedButton"
            glyph: Icons.delete_
            tooltip: qsTr("Delete selected")
            shortcutText: AppShortcuts.text(AppShortcuts.deleteItems)
            color: Theme.colors.error
            onClicked: bar.deleteClicked()
        }
    }
}
