import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import VexoCertifier

// What can be done to one certificate, opened by a right click or the Menu key on its card.
Menu {
    id: menu
    objectName: "cardMenu"

    signal viewChosen()
    signal qrChosen()
    signal profileChosen()
    signal exportChosen()
    signal deleteChosen()
    signal selectChosen()

    Material.background: Theme.colors.surfaceContainer
    // A menu does not grow with its items by itself; longer translations would be elided.
    width: {
        let widest = implicitWidth
        for (let i = 0; i < count; ++i)
            widest = Math.max(widest, itemAt(i).implicitWidth + leftPadding + rightPadding)
        return widest
    }

    MenuItem {
        objectName: "viewItem"
        text: qsTr("View")
        onTriggered: menu.viewChosen()
    }
    MenuItem {
        objectName: "qrItem"
        text: qsTr("Show QR Code")
        onTriggered: menu.qrChosen()
    }
    MenuItem {
        objectName: "profileItem"
        text: qsTr("Look up profile")
        onTriggered: menu.profileChosen()
    }
    MenuItem {
        objectName: "exportItem"
        text: qsTr("Export")
        onTriggered: menu.exportChosen()
    }
    MenuItem {
        objectName: "deleteItem"
        text: qsTr("Delete")
        onTriggered: menu.deleteChosen()
    }
    MenuSeparator {}
    MenuItem {
        objectName: "selectItem"
        text: qsTr("Select")
        onTriggered: menu.selectChosen()
    }
}
