pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// The nodes a check asks besides the main one, and whether the list's profile lookup asks them
// too. Each change is saved at once.
ColumnLayout {
    id: section
    objectName: "furtherNodesSection"

    function report(failure) {
        if (failure.length > 0)
            Shell.showError(AppLocalizations.errorSavingSettings(failure))
        return failure.length === 0
    }

    function addNode() {
        addressField.errorText = addressField.text.length === 0 ? qsTr("Please enter the node address") : ""
        const port = Number(portField.text)
        portField.errorText = /^[0-9]+$/.test(portField.text) && port >= 1 && port <= 65535
                ? "" : qsTr("Please enter a valid port number (1-65535)")
        if (addressField.errorText.length > 0 || portField.errorText.length > 0)
            return
        if (report(SettingsProvider.addFurtherNode(addressField.text, port))) {
            addressField.text = ""
            portField.text = "50001"
        }
    }

    spacing: 8

    MenuSeparator { Layout.fillWidth: true; Layout.topMargin: 8 }
    Label {
        text: qsTr("Further Nodes")
        font.bold: true
    }
    Label {
        text: qsTr("A chain check asks every node at once. A certificate counts as registered only when every node that answers agrees.")
        color: Theme.colors.onSurfaceVariant
        font.pixelSize: Theme.smallSize
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        Layout.fillWidth: true
    }
    Repeater {
        model: SettingsProvider.furtherNodes
        ColumnLayout {
            id: furtherNode
            required property var modelData
            required property int index
            objectName: "furtherNode" + index
            spacing: 2
            Layout.fillWidth: true
            RowLayout {
                Layout.fillWidth: true
                Label {
                    text: furtherNode.modelData.host + " · " + furtherNode.modelData.port
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    Layout.fillWidth: true
                }
                IconButton {
                    objectName: "removeNodeButton"
                    glyph: Icons.deleteOutline
                    tooltip: qsTr("Remove node")
                    onClicked: section.report(SettingsProvider.removeFurtherNode(furtherNode.index))
                }
            }
            NodeCertificate {
                node: furtherNode.modelData.node
                Layout.fillWidth: true
            }
            MenuSeparator { Layout.fillWidth: true }
        }
    }
    FormField {
        id: addressField
        objectName: "furtherNodeAddressField"
        labelText: qsTr("Node Address")
        placeholderText: qsTr("e.g., ssl://electrum.example.org")
        Layout.fillWidth: true
        onTextEdited: errorText = ""
        onAccepted: section.addNode()
    }
    UseTlsSwitch {
        addressInput: addressField
        portInput: portField
        Layout.fillWidth: true
    }
    FormField {
        id: portField
        objectName: "furtherNodePortField"
        labelText: "Port"
        text: "50001"
        Layout.fillWidth: true
        inputMethodHints: Qt.ImhDigitsOnly
        onTextEdited: errorText = ""
        onAccepted: section.addNode()
    }
    AppButton {
        objectName: "addNodeButton"
        text: qsTr("Add Node")
        kind: "outlined"
        glyph: Icons.add
        Layout.fillWidth: true
        onClicked: section.addNode()
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 8
        Label {
            text: qsTr("Ask every node for certificate profiles")
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            Layout.fillWidth: true
        }
        Switch {
            objectName: "askEveryNodeSwitch"
            checked: SettingsProvider.askEveryNode
            enabled: SettingsProvider.furtherNodes.length > 0
            onToggled: {
                if (!section.report(SettingsProvider.requestAskEveryNode(checked)))
                    checked = Qt.binding(() => SettingsProvider.askEveryNode)
            }
            Accessible.name: qsTr("Ask every node for certificate profiles")
        }
    }
}
