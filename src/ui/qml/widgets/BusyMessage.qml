import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import VexoCertifier

// A transient message with a progress circle before its text, at the bottom of the page, for
// work whose outcome follows as an ordinary message. It hides itself after `timeout` at most.
Rectangle {
    id: bar

    property int timeout: 30000

    function show(message) {
        label.text = message
        hideTimer.restart()
        shown = true
    }

    function hide() {
        hideTimer.stop()
        shown = false
    }

    property bool shown: false

    anchors.horizontalCenter: parent.horizontalCenter
    y: shown ? parent.height - height - 16 : parent.height
    width: Math.min(parent.width - 32, Math.max(320, content.implicitWidth + 48))
    height: content.implicitHeight + 28
    radius: 4
    color: Theme.colors.inverseSurface
    visible: y < parent.height
    z: 1000
    Accessible.role: Accessible.AlertMessage
    Accessible.name: label.text

    Behavior on y { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

    Row {
        id: content
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: 24
        spacing: 16

        BusyIndicator {
            width: 20
            height: 20
            padding: 0
            running: bar.shown
            anchors.verticalCenter: parent.verticalCenter
            Material.accent: "white"
        }
        Label {
            id: label
            objectName: "busyMessageText"
            color: Theme.colors.inverseOnSurface
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Timer {
        id: hideTimer
        interval: bar.timeout
        onTriggered: bar.shown = false
    }
}
