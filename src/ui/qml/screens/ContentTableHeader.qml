import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import VexoCertifier

// The table's header row: the column names; those of a sort key sort the list by it (a second
// click turns the order around), and the sorted column carries an arrow.
Pane {
    id: header
    objectName: "tableHeader"

    required property ContentTableColumns columns
    // Room for the rows' check boxes while selecting.
    property real leadingWidth: 0

    horizontalPadding: 12
    verticalPadding: 8
    Material.background: Theme.colors.surfaceContainer
    Material.elevation: 0

    component Heading: Label {
        font.bold: true
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        color: Theme.colors.onSurfaceVariant
        anchors.verticalCenter: parent.verticalCenter
    }

    component SortHeading: AbstractButton {
        id: heading
        required property string key
        readonly property bool sorted: ContentFilterModel.sortKey === key
        objectName: key + "Column"
        focusPolicy: Qt.TabFocus
        height: parent.height
        Accessible.role: Accessible.ColumnHeader
        Accessible.name: text
        onClicked: {
            if (sorted)
                ContentFilterModel.sortOrder = ContentFilterModel.sortOrder === Qt.AscendingOrder
                        ? Qt.DescendingOrder : Qt.AscendingOrder
            else
                ContentFilterModel.sortKey = key
        }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        FocusRing { target: heading; cornerRadius: 4 }
        contentItem: Row {
            spacing: 4
            Heading {
                id: label
                text: heading.text
                color: heading.sorted ? Theme.colors.primary : Theme.colors.onSurfaceVariant
                width: Math.min(implicitWidth, heading.width - (arrow.visible ? arrow.width + 4 : 0))
            }
            Icon {
                id: arrow
                objectName: "sortArrow"
                visible: heading.sorted
                glyph: ContentFilterModel.sortOrder === Qt.AscendingOrder ? Icons.arrowUpward : Icons.arrowDownward
                size: 16
                color: Theme.colors.primary
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    contentItem: Row {
        spacing: header.columns.spacing
        height: 24
        Item { width: header.leadingWidth - parent.spacing; height: 1; visible: header.leadingWidth > 0 }
        SortHeading { key: "name"; text: qsTr("Name"); width: header.columns.nameWidth }
        Heading { text: qsTr("Type"); width: header.columns.typeWidth }
        SortHeading { key: "certificate-id"; text: qsTr("Certificate ID"); width: header.columns.certificateIdWidth }
        SortHeading { key: "recipient"; text: qsTr("Recipient"); width: header.columns.recipientWidth }
        Heading { text: qsTr("Issuer"); width: header.columns.issuerWidth }
        SortHeading { key: "date"; text: qsTr("Certificate date"); width: header.columns.dateWidth }
        Heading { text: qsTr("Registered"); width: header.columns.registeredWidth }
    }
}
