import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// "Use TLS" for a node address: the switch writes or removes the "ssl://" the client reads, and
// proposes the port these nodes serve TLS on.
RowLayout {
    id: row

    required property FormField addressInput
    required property FormField portInput
    readonly property string tlsScheme: "ssl://"

    function toggle(on) {
        let host = addressInput.text.replace(/^(tcp|ssl|ws|wss|http|https):\/\//, "")
        addressInput.text = on ? tlsScheme + host : host
        if (on && (portInput.text === "" || portInput.text === "50001"))
            portInput.text = "50002"
        else if (!on && portInput.text === "50002")
            portInput.text = "50001"
    }

    Label {
        text: qsTr("Use TLS")
        horizontalAlignment: Text.AlignLeft
        Layout.fillWidth: true
    }
    Switch {
        objectName: "useTlsSwitch"
        checked: row.addressInput.text.startsWith(row.tlsScheme)
        onToggled: row.toggle(checked)
        Accessible.name: qsTr("Use TLS")
    }
}
