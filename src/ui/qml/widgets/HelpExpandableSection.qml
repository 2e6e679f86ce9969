import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// A help card that opens to show its subsections; it starts closed, and each card opens alone.
AppCard {
    id: section

    property string title
    property string glyph
    property bool expanded: false
    default property alias subsections: body.data

    padding: 0

    ColumnLayout {
        width: parent.width
        spacing: 0

        ItemDelegate {
            id: header
            objectName: "expandableHeader"
            Layout.fillWidth: true
            padding: 16
            Accessible.name: section.title
            Accessible.role: Accessible.Button
            onClicked: section.expanded = !section.expanded

            contentItem: RowLayout {
                spacing: 12
                Icon {
                    glyph: section.glyph
                    color: Theme.verified
                }
                Label {
                    horizontalAlignment: Text.AlignLeft
                    text: section.title
                    font.bold: true
                    font.pixelSize: Theme.headlineSize
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                }
                Icon {
                    glyph: Icons.expandMore
                    rotation: section.expanded ? 180 : 0
                    Behavior on rotation { NumberAnimation { duration: 200 } }
                }
            }
            background: Rectangle {
                radius: Theme.cardRadius
                color: Theme.colors.onSurface
                opacity: header.pressed ? 0.12 : (header.hovered ? 0.04 : 0)
                FocusRing {
                    target: header
                    anchors.margins: 0
                    cornerRadius: Theme.cardRadius
                }
            }
        }

        ColumnLayout {
            id: body
            objectName: "expandableBody"
            visible: section.expanded
            spacing: 0
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 8
        }
    }
}
