import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// What the list area shows instead of an empty list: an empty store invites to create or import,
// a tag filter without a match offers to drop the tags, any other search or filter without a
// match offers to clear them all.
ColumnLayout {
    id: emptyState

    // "store", "tags" or "search"
    property string reason: "store"
    signal createClicked()
    signal importClicked()
    signal batchClicked()
    signal clearTagsClicked()
    signal clearAllClicked()

    spacing: 12

    AppLogo {
        visible: emptyState.reason === "store"
        size: 72
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: 8
    }
    Label {
        objectName: "emptyTitle"
        text: emptyState.reason === "store" ? qsTr("No certificates yet")
              : emptyState.reason === "tags" ? qsTr("No certificates found") : qsTr("No certificates match")
        font.pixelSize: Theme.headlineSize + 2
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
        Accessible.role: Accessible.Heading
    }
    Label {
        text: emptyState.reason === "store" ? qsTr("Create a certificate, import an archive or import many from a CSV file.")
              : emptyState.reason === "tags" ? qsTr("Try removing some tag filters")
              : qsTr("Nothing matches the search and the filters.")
        color: Theme.colors.onSurfaceVariant
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
    }
    Flow {
        spacing: 8
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: parent.width
        Layout.topMargin: 8

        AppButton {
            objectName: "emptyCreateButton"
            visible: emptyState.reason === "store"
            text: qsTr("Create Certificate")
            glyph: Icons.addCircle
            onClicked: emptyState.createClicked()
        }
        AppButton {
            objectName: "emptyImportButton"
            visible: emptyState.reason === "store"
            text: qsTr("Import Certificate")
            glyph: Icons.upload
            kind: "tonal"
            onClicked: emptyState.importClicked()
        }
        AppButton {
            objectName: "emptyBatchButton"
            visible: emptyState.reason === "store"
            text: qsTr("Batch Import")
            glyph: Icons.batch
            kind: "tonal"
            onClicked: emptyState.batchClicked()
        }
        AppButton {
            objectName: "clearTagFiltersButton"
            visible: emptyState.reason === "tags"
            text: qsTr("Clear Filters")
            kind: "tonal"
            onClicked: emptyState.clearTagsClicked()
        }
        AppButton {
            objectName: "clearSearchAndFiltersButton"
            visible: emptyState.reason === "search"
            text: qsTr("Clear search and filters")
            kind: "tonal"
            onClicked: emptyState.clearAllClicked()
        }
    }
}
