pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import VexoCertifier

// The list's order: a button whose menu picks what the certificates are sorted by and in which
// direction.
IconButton {
    id: button
    objectName: "sortButton"

    // What each key is called, in the menu and in the table's headers.
    readonly property var keyNames: ({
        created: qsTr("Date created"),
        name: qsTr("Name"),
        date: qsTr("Certificate date"),
        recipient: qsTr("Recipient"),
        "certificate-id": qsTr("Certificate ID")
    })

    glyph: Icons.sort
    tooltip: qsTr("Sort by") + ": " + keyNames[ContentFilterModel.sortKey]
    onClicked: menu.opened ? menu.close() : menu.open()

    // A checked item shows the list's setting; choosing one changes the setting, which then
    // checks it (a plain toggle would cut the item loose from the setting).
    component Choice: MenuItem {
        required property bool chosen
        signal chose()
        checkable: true
        checked: chosen
        onTriggered: {
            chose()
            checked = Qt.binding(() => chosen)
        }
    }
    component KeyChoice: Choice {
        required property string key
        objectName: key + "SortItem"
        text: button.keyNames[key]
        chosen: ContentFilterModel.sortKey === key
        onChose: ContentFilterModel.sortKey = key
    }
    component OrderChoice: Choice {
        required property int order
        chosen: ContentFilterModel.sortOrder === order
        onChose: ContentFilterModel.sortOrder = order
    }

    Menu {
        id: menu
        objectName: "sortMenu"
        // Under the button, towards the middle of the window (the button sits at the row's end).
        x: button.mirrored ? 0 : button.width - width
        y: button.height
        Material.background: Theme.colors.surfaceContainer
        // A menu does not grow with its items by itself; longer translations would be elided.
        width: {
            let widest = implicitWidth
            for (let i = 0; i < count; ++i)
                widest = Math.max(widest, itemAt(i).implicitWidth + leftPadding + rightPadding)
            return widest
        }

        KeyChoice { key: "created" }
        KeyChoice { key: "name" }
        KeyChoice { key: "date" }
        KeyChoice { key: "recipient" }
        KeyChoice { key: "certificate-id" }
        MenuSeparator {}
        OrderChoice {
            objectName: "ascendingSortItem"
            text: qsTr("Ascending")
            order: Qt.AscendingOrder
        }
        OrderChoice {
            objectName: "descendingSortItem"
            text: qsTr("Descending")
            order: Qt.DescendingOrder
        }
    }
}
