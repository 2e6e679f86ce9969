pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// Filter editor. Logic, "Unified", standard, certificate type, registered-only and the removal of
// active tags act on the provider at once; the ticked tag chips, the issuer and the date range wait
// for "Apply", which refuses a date it cannot read. Tag choices and pending values are taken when
// the dialog opens. Dates are read in the window's language's day/month order and shown written
// out, so that no one filters by a date they did not mean.
AppDialog {
    id: dialog
    objectName: "filterDialog"

    property var tagChoices: []
    property var pendingTags: []

    // The date a range field will filter by, read in the window's language's order.
    readonly property var typedFrom: CertificateDates.read(fromField.text, AppLocalizations.languageCode)
    readonly property var typedTo: CertificateDates.read(toField.text, AppLocalizations.languageCode)

    // "" for an empty field or a date read; otherwise why it cannot be used.
    function dateProblemText(typed) {
        switch (typed.problem) {
        case "shortYear": return qsTr("Please write the year with four digits (for example 2025)")
        case "notInCalendar": return qsTr("This date does not exist in the calendar")
        case "notADate": return qsTr("Please enter a valid date")
        }
        return ""
    }

    function apply() {
        fromField.errorText = dateProblemText(typedFrom)
        toField.errorText = dateProblemText(typedTo)
        if (fromField.errorText.length > 0 || toField.errorText.length > 0)
            return
        ContentFilterModel.selectedTags = pendingTags
        ContentFilterModel.issuer = issuerField.text.trim()
        ContentFilterModel.dateFrom = typedFrom.iso
        ContentFilterModel.dateTo = typedTo.iso
        close()
    }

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
        issuerField.text = ContentFilterModel.issuer
        fromField.text = ContentFilterModel.dateFrom
        toField.text = ContentFilterModel.dateTo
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
            onClicked: dialog.apply()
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
                // Qt 6.4's qmllint takes the list for a C++ list, not the JavaScript array it is here.
                model: [qsTr("All Standards")].concat(ContentProvider.availableStandards) // qmllint disable type
                currentIndex: ContentFilterModel.standard === ""
                              ? 0 : ContentProvider.availableStandards.indexOf(ContentFilterModel.standard) + 1 // qmllint disable type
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

            Label { text: qsTr("Certificate Type:"); font.bold: true }
            ComboBox {
                objectName: "typeBox"
                Layout.fillWidth: true
                // Qt 6.4's qmllint takes the list for a C++ list, not the JavaScript array it is here.
                model: [{ value: "", text: qsTr("All Types") }].concat(
                           CertificateStandard.types.map(type => ({ value: type, text: CertificateTypeText.of(type) }))) // qmllint disable type
                textRole: "text"
                valueRole: "value"
                currentIndex: CertificateStandard.types.indexOf(ContentFilterModel.certificateType.toLowerCase()) + 1 // qmllint disable type
                onActivated: ContentFilterModel.certificateType = currentValue
                Accessible.name: qsTr("Certificate Type:")
            }
            FormField {
                id: issuerField
                objectName: "issuerField"
                Layout.fillWidth: true
                labelText: qsTr("Issuer contains")
                placeholderText: qsTr("Part of the issuing institution's name")
                onAccepted: dialog.apply()
            }
            Label { text: qsTr("Certificate date:"); font.bold: true }
            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 12
                rowSpacing: 4
                FormField {
                    id: fromField
                    Layout.alignment: Qt.AlignTop
                    objectName: "dateFromField"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    labelText: qsTr("From")
                    placeholderText: CertificateDates.numericForm(AppLocalizations.languageCode)
                    onAccepted: dialog.apply()
                }
                FormField {
                    id: toField
                    Layout.alignment: Qt.AlignTop
                    objectName: "dateToField"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    labelText: qsTr("To")
                    placeholderText: CertificateDates.numericForm(AppLocalizations.languageCode)
                    onAccepted: dialog.apply()
                }
                Label {
                    objectName: "dateFromPreview"
                    text: dialog.typedFrom.writtenOut
                    color: Theme.colors.primary
                    font.pixelSize: Theme.labelSize
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
                Label {
                    objectName: "dateToPreview"
                    text: dialog.typedTo.writtenOut
                    color: Theme.colors.primary
                    font.pixelSize: Theme.labelSize
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
            }
            Label {
                objectName: "dateOrderWarning"
                visible: dialog.typedFrom.iso.length > 0 && dialog.typedTo.iso.length > 0
                         && dialog.typedFrom.iso > dialog.typedTo.iso
                text: qsTr("The first date is after the second: no certificate falls between them.")
                color: Theme.colors.error
                font.pixelSize: Theme.labelSize
                wrapMode: Text.Wrap
                Layout.fillWidth: true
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
