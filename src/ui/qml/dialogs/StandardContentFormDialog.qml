import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// The form for one certificate. It creates nothing: "Create" hands the entered texts over as a
// `certificateForm` (`formResult` and the `submitted` signal); "Cancel" or a tap outside closes
// it without a result.
AppDialog {
    id: dialog
    objectName: "standardContentFormDialog"

    readonly property string selectedStandard: CertificateStandard.name
    readonly property var certificateTypes: CertificateStandard.types
    property string selectedType: "degree"
    property var certificateTags: []
    property certificateForm entered
    // The form as "Create" handed it over; null until then.
    property var formResult: null
    signal submitted(certificateForm result)

    function capitalized(word) {
        return word.charAt(0).toUpperCase() + word.slice(1)
    }

    function requireText(field, message) {
        field.errorText = field.text.length === 0 ? message : ""
        return field.errorText.length === 0
    }

    // Validates every field, shows each refusal under its field; true when nothing was refused.
    function validate() {
        let valid = requireText(nameField, qsTr("Please enter a name"))
        typeError.text = certificateTypes.indexOf(selectedType) < 0 ? qsTr("Please select a certificate type") : ""
        valid = typeError.text.length === 0 && valid
        valid = requireText(recipientField, qsTr("Please enter recipient name")) && valid
        valid = requireText(issuerField, qsTr("Please enter issuer name")) && valid
        valid = requireText(certificateDescriptionField, qsTr("Please enter a description")) && valid

        dateField.errorText = dateProblemText(typedDate.problem)
        valid = dateField.errorText.length === 0 && valid
        return valid
    }

    // The date as it will be stored, read in the window's language's day/month order.
    readonly property var typedDate: CertificateDates.read(dateField.text, AppLocalizations.languageCode)

    function dateProblemText(problem) {
        switch (problem) {
        case "empty": return qsTr("Please enter a date")
        case "shortYear": return qsTr("Please write the year with four digits (for example 2025)")
        case "notInCalendar": return qsTr("This date does not exist in the calendar")
        case "notADate": return qsTr("Please enter a valid date")
        }
        return ""
    }

    function buildResult() {
        entered.name = nameField.text
        entered.description = certificateDescriptionField.text
        entered.type = selectedType.toLowerCase()
        entered.recipient = recipientField.text
        entered.issuer = issuerField.text
        entered.date = typedDate.iso
        entered.duration = durationField.text
        entered.event = eventField.text
        entered.location = locationField.text
        entered.certificateId = certificateIdField.text
        entered.tags = certificateTags
        entered.contentDescription = contentDescriptionField.text
        return entered
    }

    function submit() {
        if (!validate())
            return
        const typed = buildResult()
        formResult = typed
        submitted(typed)
        accept()
    }

    title: qsTr("Create New Content")
    firstField: nameField.input
    width: Math.min(560, (parent ? parent.width : 560) - 48)
    height: Math.min(implicitHeight, (parent ? parent.height : 800) - 48)

    footer: DialogButtons {
        AppButton {
            objectName: "cancelButton"
            text: qsTr("Cancel")
            kind: "text"
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        AppButton {
            objectName: "createButton"
            text: qsTr("Create")
            kind: "filled"
            onClicked: dialog.submit()
        }
    }

    contentItem: FocusScrollView {
        id: scroller
        clip: true
        contentWidth: availableWidth
        implicitHeight: form.implicitHeight

        ColumnLayout {
            id: form
            width: scroller.availableWidth
            spacing: 12

            ColumnLayout {
                spacing: 2
                Label {
                    text: qsTr("Content Standard:")
                    color: Theme.colors.onSurfaceVariant
                }
                Label {
                    text: dialog.selectedStandard
                    font.bold: true
                }
            }
            FormField {
                id: nameField
                onAccepted: dialog.submit()
                objectName: "nameField"
                Layout.fillWidth: true
                labelText: qsTr("Name")
                placeholderText: qsTr("Enter content name")
            }
            FormField {
                id: contentDescriptionField
                objectName: "contentDescriptionField"
                Layout.fillWidth: true
                lines: 2
                labelText: qsTr("Description")
                placeholderText: qsTr("Enter content description")
            }
            ColumnLayout {
                spacing: 4
                Layout.fillWidth: true
                Label {
                    text: qsTr("Certificate Type")
                    font.pixelSize: Theme.labelSize
                    color: Theme.colors.onSurfaceVariant
                }
                ComboBox {
                    id: typeBox
                    objectName: "typeBox"
                    Layout.fillWidth: true
                    model: dialog.certificateTypes.map(type => ({ value: type, text: dialog.capitalized(type) }))
                    textRole: "text"
                    valueRole: "value"
                    displayText: currentIndex < 0 ? qsTr("Select certificate type") : currentText
                    Component.onCompleted: currentIndex = indexOfValue(dialog.selectedType)
                    onActivated: {
                        dialog.selectedType = currentValue
                        typeError.text = ""
                    }
                    Accessible.name: qsTr("Certificate Type")
                }
                Label {
                    id: typeError
                    visible: text.length > 0
                    color: Theme.colors.error
                    font.pixelSize: Theme.smallSize
                }
            }
            FormField {
                id: recipientField
                onAccepted: dialog.submit()
                objectName: "recipientField"
                Layout.fillWidth: true
                labelText: qsTr("Recipient Name *")
                placeholderText: qsTr("Enter recipient full name")
            }
            FormField {
                id: issuerField
                onAccepted: dialog.submit()
                objectName: "issuerField"
                Layout.fillWidth: true
                labelText: qsTr("Issuer *")
                placeholderText: qsTr("Enter issuing institution or organization")
            }
            FormField {
                id: certificateDescriptionField
                objectName: "certificateDescriptionField"
                Layout.fillWidth: true
                lines: 3
                labelText: qsTr("Description *")
                placeholderText: qsTr("Enter certificate description or purpose")
            }
            FormField {
                id: dateField
                onAccepted: dialog.submit()
                objectName: "dateField"
                Layout.fillWidth: true
                labelText: qsTr("Issue Date *")
                placeholderText: qsTr("e.g., %1 or %2").arg("2025-07-01").arg(CertificateDates.numericForm(AppLocalizations.languageCode))
            }
            Label {
                objectName: "datePreview"
                visible: dialog.typedDate.iso.length > 0 && dateField.errorText.length === 0
                text: qsTr("Will be stored as %1 (%2)").arg(dialog.typedDate.writtenOut).arg(dialog.typedDate.iso)
                color: Theme.colors.primary
                font.pixelSize: Theme.labelSize
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Label {
                text: qsTr("Optional Fields")
                font.bold: true
                Layout.topMargin: 8
            }
            TagsField {
                objectName: "tagsField"
                Layout.fillWidth: true
                labelText: qsTr("Certificate Tags")
                hintText: qsTr("Enter tags separated by commas (e.g., academic, online, 2025)")
                initialTags: dialog.certificateTags
                onTagsEdited: (tags) => dialog.certificateTags = tags
                onAccepted: dialog.submit()
            }
            FormField {
                id: durationField
                onAccepted: dialog.submit()
                objectName: "durationField"
                Layout.fillWidth: true
                labelText: qsTr("Duration")
                placeholderText: qsTr("Enter duration (e.g., 3 days)")
            }
            FormField {
                id: eventField
                onAccepted: dialog.submit()
                objectName: "eventField"
                Layout.fillWidth: true
                labelText: qsTr("Event")
                placeholderText: qsTr("Enter event name")
            }
            FormField {
                id: locationField
                onAccepted: dialog.submit()
                objectName: "locationField"
                Layout.fillWidth: true
                labelText: qsTr("Location")
                placeholderText: qsTr("Enter location")
            }
            FormField {
                id: certificateIdField
                onAccepted: dialog.submit()
                objectName: "certificateIdField"
                Layout.fillWidth: true
                labelText: qsTr("Certificate ID")
                placeholderText: qsTr("Enter unique certificate identifier")
            }
        }
    }
}
