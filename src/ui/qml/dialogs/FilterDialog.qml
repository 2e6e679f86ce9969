import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// Filter editor. Logic, "Unified", standard, registered-only and the removal of active tags act on
// the provider at once; the ticked tag chips wait for "Apply". Tag choices and pending tags are
// taken when the dialog opens.
AppDialog {
    id: dialog
    objectName: "filterDialog"

    property var tagChoices: []
    property var pendingTags: []

    function togglePending(tag, ticked) {
        const present = pendingTags.indexOf(tag) >= 0
        if (ticked && !present)
            pendingTags = pendingTags.concat([tag])
        else if (!ticked && present)
            pendingTags = pendingTags.filter(t => t !== tag)
    }

    title: qsTr("Filter Content")
    width: Math.min(520, (parent ? parent.width : 520) - 48)
    height: Math.min(implicitHeight, (parent ? parent.height : 700) - 48)

    Component.onCompleted: {
        tagChoices = Array.from(ContentProvider.availableTags)
        pendingTags = Array.from(ContentFilterModel.selectedTags)
    }

    footer: DialogButtons {
        AppButton {
            objectName: "clearFiltersButton"
            text: qsTr("Clear Filters")
            kind: "text"
            onClicked: {
                ContentFilterModel.clear()
                dialog.close()
            }
        }
        AppButton {
            objectName: "closeButton"
            text: qsTr("Close")
            kind: "text"
            onClicked: dialog.close()
        }
        AppButton {
            objectName: "applyButton"
            text: qsTr("Apply")
            kind: "filled"
            onClicked: {
                ContentFilterModel.selectedTags = dialog.pendingTags
                dialog.close()
            }
        }
    }

    contentItem: FocusScrollView {
        id: scroller
        clip: true
        contentWidth: availableWidth
        implicitHeight: column.implicitHeight

        ColumnLayout {
            id: column
            width: scroller.availableWidth
            spacing: 8

            Label { text: qsTr("Filter Logic:"); font.bold: true }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                AppChip {
                    objectName: "andChip"
                    text: "AND"
                    selected: ContentFilterModel.useAndLogic
                    showCheck: true
                    onClicked: ContentFilterModel.useAndLogic = !ContentFilterModel.useAndLogic
                }
                AppChip {
                    objectName: "orChip"
                    text: "OR"
                    selected: !ContentFilterModel.useAndLogic
                    showCheck: true
                    onClicked: ContentFilterModel.useAndLogic = !ContentFilterModel.useAndLogic
                }
                Item { Layout.fillWidth: true }
                Label { text: qsTr("Unified") }
                Switch {
                    objectName: "unifiedSwitch"
                    checked: ContentFilterModel.unified
                    onToggled: ContentFilterModel.unified = !ContentFilterModel.unified
                    Accessible.name: qsTr("Unified")
                }
            }
            MenuSeparator { Layout.fillWidth: true }

            Label { text: qsTr("Standard:"); font.bold: true }
            ComboBox {
                objectName: "standardBox"
                Layout.fillWidth: true
                model: [qsTr("All Standards")].concat(ContentProvider.availableStandards)
                currentIndex: ContentFilterModel.standard === ""
                              ? 0 : ContentProvider.availableStandards.indexOf(ContentFilterModel.standard) + 1
                onActivated: (index) => ContentFilterModel.standard
                             = index === 0 ? "" : ContentProvider.availableStandards[index - 1]
                Accessible.name: qsTr("Standard:")
            }
            RowLayout {
                Layout.fillWidth: true
                Label { text: qsTr("Show Registered Only"); Layout.fillWidth: true; horizontalAlignment: Text.AlignLeft }
                Switch {
                    objectName: "registeredSwitch"
                    checked: ContentFilterModel.registeredOnly
                    onToggled: ContentFilterModel.registeredOnly = checked
                    Accessible.name: qsTr("Show Registered Only")
                }
            }
            MenuSeparator { Layout.fillWidth: true }

            Label {
                text: qsTr("Filter by Tags")
                font.pixelSize: Theme.headlineSize
                font.weight: Font.Medium
            }
            Label {
                visible: ContentFilterModel.selectedTags.length > 0
                text: qsTr("Active Tags:")
                font.bold: true
            }
            Flow {
                visible: ContentFilterModel.selectedTags.length > 0
                Layout.fillWidth: true
                spacing: 6
                Repeater {
                    model: ContentFilterModel.selectedTags
                    AppChip {
                        required property string modelData
                        objectName: "activeTag_" + modelData
                        text: modelData
                        selected: true
                        deletable: true
                        onDeleteClicked: {
                            // Removing the filter rebuilds this chip list: finish with the dialog first.
                            const tag = modelData
                            dialog.pendingTags = dialog.pendingTags.filter(t => t !== tag)
                            ContentFilterModel.removeTag(tag)
                        }
                    }
                }
            }
            Label { text: qsTr("Filter by Tags") }
            Flow {
                Layout.fillWidth: true
                spacing: 6
                Repeater {
                    model: dialog.tagChoices
                    AppChip {
                        required property string modelData
                        objectName: "tagChoice_" + modelData
                        text: modelData
                        showCheck: true
                        selected: dialog.pendingTags.indexOf(modelData) >= 0
                        onClicked: dialog.togglePending(modelData, !selected)
                    }
                }
            }
        }
    }
}
