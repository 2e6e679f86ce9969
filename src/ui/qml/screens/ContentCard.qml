pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import VexoCertifier

// One certificate of the list page: a card, or in the compact table one line of cells.
AppCard {
    id: card

    required property string contentId
    required property string name
    required property string description
    required property string contentHash
    required property var tags
    required property bool registered
    required property bool selected
    required property string certificateType
    required property string recipient
    required property string issuer
    required property string certificateDate
    required property string certificateId

    property bool multiSelect: false
    // A row of the table, its cells as wide as these columns.
    property bool compact: false
    property ContentTableColumns columns: null
    property var activeTags: []

    signal opened()
    signal selectionToggled()
    signal longPressed()
    signal tagClicked(string tag)
    signal shareClicked()
    signal profileClicked()
    signal deleteClicked()
    signal exportClicked()
    // "Select" of the context menu: starts multi-selection with this card.
    signal selectRequested()
    // Ctrl+click and Shift+click, as in every desktop list.
    signal toggleClicked()
    signal rangeClicked()

    // The open context menu, if any.
    property Menu menu: null

    // The context menu at `x`, `y` of the card; made when asked for, gone once closed.
    function openMenu(x, y) {
        const opened = menuComponent.createObject(card)
        // A card scrolled away or deleted takes its open menu with it; the menu closes on the way.
        opened.closed.connect(() => {
            if (opened && typeof opened.destroy === "function")
                opened.destroy()
        })
        menu = opened
        opened.popup(card, x, y)
    }

    function activate() {
        card.multiSelect ? card.selectionToggled() : card.opened()
    }

    readonly property bool longDescription:
        description.split("\n").length > 2 || description.length > 100

    color: selected ? Theme.colors.primaryContainer : Theme.colors.surfaceContainerLow
    borderColor: selected && !compact ? Theme.colors.primary : "transparent"
    Material.elevation: compact ? 0 : selected ? 4 : Theme.cardElevation
    radius: compact ? 6 : Theme.cardRadius
    padding: 12
    verticalPadding: compact ? 6 : 12
    Accessible.role: Accessible.ListItem
    Accessible.name: name
    Accessible.description: registered ? qsTr("Registered") + ". " + description : description

    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()
    Keys.onSpacePressed: activate()
    Keys.onMenuPressed: openMenu(24, 24)
    Keys.onDeletePressed: if (!card.multiSelect) card.deleteClicked()
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_F10 && event.modifiers === Qt.ShiftModifier) {
            openMenu(24, 24)
            event.accepted = true
        }
    }

    component Cell: Label {
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        horizontalAlignment: Text.AlignLeft
        anchors.verticalCenter: parent.verticalCenter
    }

    Component {
        id: menuComponent
        ContentCardMenu {
            onViewChosen: card.opened()
            onQrChosen: card.shareClicked()
            onProfileChosen: card.profileClicked()
            onExportChosen: card.exportClicked()
            onDeleteChosen: card.deleteClicked()
            onSelectChosen: card.selectRequested()
        }
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: (eventPoint) => card.openMenu(eventPoint.position.x, eventPoint.position.y)
    }
    TapHandler {
        acceptedModifiers: Qt.ControlModifier
        onTapped: card.toggleClicked()
    }
    TapHandler {
        acceptedModifiers: Qt.ShiftModifier
        onTapped: card.rangeClicked()
    }
    TapHandler {
        // The release that ends a long press is not a tap of its own.
        property bool heldLong: false
        acceptedModifiers: Qt.NoModifier
        onPressedChanged: if (pressed) heldLong = false
        onTapped: {
            if (!heldLong)
                card.activate()
        }
        onLongPressed: {
            heldLong = true
            card.longPressed()
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 12

        CheckBox {
            objectName: "selectBox"
            visible: card.multiSelect
            checked: card.selected
            onToggled: card.selectionToggled()
            Layout.alignment: card.compact ? Qt.AlignVCenter : Qt.AlignTop
            Layout.preferredWidth: card.compact ? card.columns.selectWidth : implicitWidth
            Layout.preferredHeight: card.compact ? 24 : implicitHeight
            Accessible.name: card.name
        }
        Rectangle {
            visible: !card.multiSelect && !card.compact
            width: 40
            height: 40
            radius: 20
            color: Theme.colors.primaryContainer
            Layout.alignment: Qt.AlignTop
            Icon {
                anchors.centerIn: parent
                glyph: Icons.description
                color: Theme.colors.onPrimaryContainer
            }
        }

        ColumnLayout {
            visible: !card.compact
            Layout.fillWidth: true
            spacing: 4

            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                Icon {
                    visible: card.registered
                    objectName: "verifiedMark"
                    glyph: Icons.verified
                    size: 20
                    color: Theme.verified
                }
                Label {
                    id: cardName
                    objectName: "cardName"
                    textFormat: Text.PlainText
                    text: Bidi.name(card.name)
                    // A name cut short is shown whole under the pointer.
                    HoverHandler { id: nameHover }
                    PlainToolTip {
                        objectName: "cardNameToolTip"
                        visible: cardName.truncated && nameHover.hovered
                        delay: 500
                        text: Bidi.name(card.name)
                    }
                    font.bold: true
                    font.pixelSize: Theme.bodySize + 2
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    Layout.fillWidth: true
                }
            }
            Label {
                textFormat: Text.PlainText
                text: card.description
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                color: Theme.colors.onSurfaceVariant
                Layout.fillWidth: true
            }
            Label {
                objectName: "readMore"
                visible: card.longDescription
                text: qsTr("Read more...")
                color: Theme.colors.primary
                font.pixelSize: Theme.labelSize
                TapHandler { onTapped: card.opened() }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
            Flow {
                visible: card.tags.length > 0
                Layout.fillWidth: true
                Layout.topMargin: 4
                spacing: 6
                Repeater {
                    model: card.tags
                    AppChip {
                        required property string modelData
                        text: modelData
                        small: true
                        selected: card.activeTags.indexOf(modelData) >= 0
                        onClicked: card.tagClicked(modelData)
                    }
                }
            }
        }

        Row {
            visible: card.compact
            spacing: card.compact ? card.columns.spacing : 0
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(nameCell.implicitHeight, 20)
            Cell {
                id: nameCell
                objectName: "nameCell"
                text: Bidi.name(card.name)
                font.bold: true
                width: card.compact ? card.columns.nameWidth : 0
            }
            Cell {
                objectName: "typeCell"
                text: CertificateTypeText.of(card.certificateType)
                width: card.compact ? card.columns.typeWidth : 0
            }
            Cell {
                objectName: "certificateIdCell"
                text: card.certificateId
                width: card.compact ? card.columns.certificateIdWidth : 0
            }
            Cell {
                objectName: "recipientCell"
                text: card.recipient
                width: card.compact ? card.columns.recipientWidth : 0
            }
            Cell {
                objectName: "issuerCell"
                text: card.issuer
                width: card.compact ? card.columns.issuerWidth : 0
            }
            Cell {
                objectName: "dateCell"
                text: card.certificateDate
                width: card.compact ? card.columns.dateWidth : 0
            }
            Item {
                width: card.compact ? card.columns.registeredWidth : 0
                height: parent.height
                Icon {
                    objectName: "registeredCell"
                    visible: card.registered
                    glyph: Icons.verified
                    size: 18
                    color: Theme.verified
                    anchors.centerIn: parent
                }
            }
        }

        Row {
            visible: !card.multiSelect && !card.compact
            Layout.alignment: Qt.AlignTop
            IconButton {
                objectName: "shareButton"
                glyph: Icons.qrCode
                tooltip: qsTr("Share")
                onClicked: card.shareClicked()
            }
            IconButton {
                objectName: "profileButton"
                glyph: Icons.personSearch
                tooltip: qsTr("View")
                onClicked: card.profileClicked()
            }
            IconButton {
                objectName: "deleteButton"
                glyph: Icons.delete_
                tooltip: qsTr("DELETE")
                color: Theme.colors.error
                onClicked: card.deleteClicked()
            }
        }
    }
}
