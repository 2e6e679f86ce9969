import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// The on-chain profile of a certificate: every entry with a value, key in upper case above it.
// A failed lookup shows its error and the node it asked, never "no profile".
AppDialog {
    id: dialog
    objectName: "profileDialog"

    property var profile: null
    property string error: ""
    property string node: ""
    readonly property var entries: {
        if (!profile)
            return []
        return Object.keys(profile)
            .filter(key => profile[key] !== null && profile[key] !== undefined)
            .map(key => ({ key: key, value: typeof profile[key] === "object"
                                          ? JSON.stringify(profile[key]) : String(profile[key]) }))
    }

    title: qsTr("Certificate Profile")
    width: Math.min(520, (parent ? parent.width : 520) - 48)
    height: Math.min(implicitHeight, (parent ? parent.height : 700) - 48)

    contentItem: ScrollView {
        id: scroller
        clip: true
        contentWidth: availableWidth
        implicitHeight: column.implicitHeight

        ColumnLayout {
            id: column
            width: scroller.availableWidth
            spacing: 4
            Label {
                visible: !dialog.profile && dialog.error.length === 0
                text: qsTr("No profile information found")
                objectName: "noProfileText"
            }
            Label {
                objectName: "profileErrorText"
                textFormat: Text.PlainText
                visible: dialog.error.length > 0
                text: dialog.error
                color: Theme.colors.error
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
            }
            Label {
                objectName: "profileNodeText"
                visible: dialog.error.length > 0 && dialog.node.length > 0
                text: qsTr("Node: %1").arg(dialog.node)
                color: Theme.colors.onSurfaceVariant
                font.pixelSize: Theme.smallSize
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
            }
            Repeater {
                model: dialog.entries
                ColumnLayout {
                    id: entry
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        textFormat: Text.PlainText
                        text: entry.modelData.key.toUpperCase()
                        font.pixelSize: Theme.smallSize
                        font.bold: true
                        color: Theme.colors.onSurfaceVariant
                    }
                    Label {
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignLeft
                        text: entry.modelData.value
                        wrapMode: Text.WrapAnywhere
                        Layout.fillWidth: true
                    }
                    MenuSeparator { Layout.fillWidth: true }
                }
            }
        }
    }

    footer: DialogButtons {
        AppButton {
            objectName: "closeButton"
            text: qsTr("Close")
            kind: "text"
            onClicked: dialog.close()
        }
    }
}
