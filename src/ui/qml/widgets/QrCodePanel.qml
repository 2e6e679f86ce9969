pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// The body both QR dialogs share: title, subtitle of the mode, the code in its white frame, the
// payload line with its copy button, and the three mode buttons.
ColumnLayout {
    id: panel

    property string title
    property string value
    property int mode: 0
    // Subtitles and labels of modes 1 and 2; mode 0 has no subtitle and is always "Hash".
    property var subtitles: ["", "", ""]
    property var modeLabels: [qsTr("Hash"), "", ""]
    property string accessibleName
    // The window's width chooses the size: 180 units below 600, 240 from there on.
    property real windowWidth: 600
    readonly property alias payload: code.payload
    readonly property string shownPayload: payload.length > 20 ? payload.substring(0, 20) + "..." : payload

    function copyPayload() {
        SystemClipboard.setText(payload)
        Shell.showSuccess(qsTr("Copied to clipboard"))
    }

    spacing: 12

    Label {
        objectName: "qrTitle"
        text: panel.title
        font.bold: true
        font.pixelSize: Theme.headlineSize
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
    }

    Label {
        objectName: "qrSubtitle"
        // Hidden, not removed, so that the dialog keeps its height when the mode changes.
        opacity: panel.mode !== 0 ? 1 : 0
        text: panel.subtitles[panel.mode] || " "
        color: Theme.colors.onSurfaceVariant
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }

    Rectangle {
        readonly property real symbolSize: panel.windowWidth < 600 ? 180 : 240
        color: "white"
        radius: 8
        Layout.preferredWidth: symbolSize + 20
        Layout.preferredHeight: symbolSize + 20
        Layout.alignment: Qt.AlignHCenter

        QrCodeItem {
            id: code
            objectName: "qrCode"
            anchors.centerIn: parent
            width: parent.symbolSize
            height: parent.symbolSize
            value: panel.value
            mode: panel.mode
            margin: 8
            Accessible.role: Accessible.Graphic
            Accessible.name: panel.accessibleName
        }
    }

    RowLayout {
        spacing: 4
        Layout.alignment: Qt.AlignHCenter

        Label {
            objectName: "payloadLine"
            text: panel.shownPayload
            font.family: "monospace"
            font.pixelSize: Theme.labelSize
            // The payload reads left to right in every language.
            LayoutMirroring.enabled: false
        }
        IconButton {
            objectName: "copyPayloadButton"
            glyph: Icons.copy
            iconSize: 18
            tooltip: qsTr("Copy to clipboard")
            onClicked: panel.copyPayload()
        }
    }

    RowLayout {
        spacing: 8
        Layout.alignment: Qt.AlignHCenter

        Repeater {
            model: 3
            AppButton {
                required property int index
                objectName: "modeButton" + index
                text: panel.modeLabels[index]
                kind: panel.mode === index ? "filled" : "outlined"
                Accessible.checked: panel.mode === index
                onClicked: panel.mode = index
            }
        }
    }
}
