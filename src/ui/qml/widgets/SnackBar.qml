import QtQuick
import QtQuick.Controls
import VexoCertifier
import VexoCertifier

// Transient message at the bottom of the window: green for success, red for errors.
Rectangle {
    id: bar

    property bool error: false

    function show(message, isError, duration) {
        label.text = message
        error = isError
        hideTimer.interval = duration
        hideTimer.restart()
        state = "shown"
    }

    anchors.horizontalCenter: parent.horizontalCenter
    y: parent.height
    width: Math.min(parent.width - 32, Math.max(320, label.implicitWidth + 48))
    height: label.implicitHeight + 28
    radius: 4
    color: error ? Theme.colors.error : Theme.success
    z: 1000
    visible: y < parent.height

    Accessible.role: Accessible.AlertMessage
    Accessible.name: label.text

    Label {
        id: label
        textFormat: Text.PlainText
        objectName: "snackBarText"
        anchors.fill: parent
        anchors.margins: 14
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
        color: bar.error ? Theme.colors.onError : Theme.colors.onSuccess
    }

    Timer {
        id: hideTimer
        onTriggered: bar.state = ""
    }

    states: State {
        name: "shown"
        PropertyChanges { target: bar; y: bar.parent.height - bar.height - 16 }
    }
    transitions: Transition {
        NumberAnimation { property: "y"; duration: 200; easing.type: Easing.OutCubic }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: bar.state = ""
    }
}
