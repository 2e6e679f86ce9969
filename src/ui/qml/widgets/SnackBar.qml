import QtQuick
import QtQuick.Controls
import VexoCertifier

// Transient message at the bottom of the window: green for success, red for errors.
Rectangle {
    id: bar

    property bool error: false
    // The button's text and what it does; empty for a message without one.
    property string actionText
    property var action: null
    // Not the button's own visible: that follows the bar's, which follows its height.
    readonly property bool hasAction: actionText.length > 0
    // How far up from the window's bottom the bar reaches, for what must stay clear of it.
    readonly property real occupiedHeight: visible ? parent.height - y : 0

    function show(message, isError, duration, actionLabel, actionCallback) {
        label.text = message
        error = isError
        actionText = actionLabel || ""
        action = actionCallback || null
        hideTimer.interval = duration
        hideTimer.restart()
        state = "shown"
    }

    function hide() {
        hideTimer.stop()
        state = ""
        action = null
    }

    anchors.horizontalCenter: parent.horizontalCenter
    y: parent.height
    width: Math.min(parent.width - 32, Math.max(320, label.implicitWidth + 48 + (hasAction ? actionButton.implicitWidth + 8 : 0)))
    height: Math.max(label.implicitHeight + 28, hasAction ? actionButton.implicitHeight + 8 : 0)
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
        anchors.rightMargin: bar.hasAction ? actionButton.width + 32 : 24
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
        color: bar.error ? Theme.colors.onError : Theme.colors.onSuccess
    }

    Timer {
        id: hideTimer
        onTriggered: bar.hide()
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
        onClicked: bar.hide()
    }

    Button {
        id: actionButton
        objectName: "snackBarAction"
        visible: bar.hasAction
        text: bar.actionText
        flat: true
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        contentItem: Label {
            text: actionButton.text
            color: label.color
            font.bold: true
            font.capitalization: Font.MixedCase
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            implicitHeight: 36
            radius: 18
            color: actionButton.down || actionButton.hovered ? Qt.rgba(1, 1, 1, 0.18) : "transparent"
            border.width: actionButton.visualFocus ? 2 : 0
            border.color: label.color
        }
        onClicked: {
            const run = bar.action
            bar.hide()
            if (run)
                run()
        }
    }
}
