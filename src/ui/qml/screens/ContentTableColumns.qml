import QtQuick
import QtQuick.Controls
import VexoCertifier

// The widths of the table's columns, shared by its header and its rows: the date and the
// registered mark as wide as they need, the texts sharing what is left.
Item {
    id: columns

    readonly property real spacing: 12
    // The rows' check box while selecting.
    readonly property real selectWidth: 40
    readonly property real registeredWidth: Math.max(32, registeredHeading.implicitWidth)
    readonly property real dateWidth: Math.max(96, dateHeading.implicitWidth + 20)
    readonly property real typeWidth: texts * 0.12
    readonly property real nameWidth: texts * 0.26
    readonly property real certificateIdWidth: texts * 0.16
    readonly property real recipientWidth: texts * 0.23
    readonly property real issuerWidth: texts * 0.23
    readonly property real texts: Math.max(0, width - registeredWidth - dateWidth - 6 * spacing)

    // The header's words as the header writes them.
    Label { id: registeredHeading; visible: false; font.bold: true; text: qsTr("Registered") }
    Label { id: dateHeading; visible: false; font.bold: true; text: qsTr("Certificate date") }
}
