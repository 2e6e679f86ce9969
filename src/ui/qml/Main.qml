import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

ApplicationWindow {
    id: window
    width: 1100
    height: 760
    visible: true
    title: "VexoCertifier"

    header: ToolBar {
        Material.elevation: 0
        Label {
            anchors.centerIn: parent
            text: qsTr("Z5 Certificate Manager")
            font.pixelSize: 20
        }
    }
}
