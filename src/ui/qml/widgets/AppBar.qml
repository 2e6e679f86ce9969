import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import VexoCertifier

// Material 3 top app bar: flat (elevation 0), title centred between the leading and trailing items.
ToolBar {
    id: bar

    property string title
    property bool showBack: false
    property alias actions: actionRow.children
    property Item leading: null
    property string backShortcutText
    signal backClicked()

    Material.elevation: 0
    Material.background: Theme.colors.surface
    implicitHeight: 64

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        spacing: 0

        IconButton {
            visible: bar.showBack
            glyph: LayoutMirroring.enabled ? Icons.arrowForward : Icons.arrowBack
            tooltip: qsTr("Back")
            shortcutText: bar.backShortcutText
            color: Theme.colors.onSurface
            onClicked: bar.backClicked()
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Label {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width)
                text: bar.title
                elide: Text.ElideRight
                font.pixelSize: Theme.titleSize
                color: Theme.colors.onSurface
                Accessible.role: Accessible.Heading
                HoverHandler { id: titleHover }
                ToolTip.visible: truncated && titleHover.hovered
                ToolTip.delay: 500
                ToolTip.text: text
            }
        }
        Row {
            id: actionRow
            Layout.alignment: Qt.AlignVCenter
        }
    }
}
