pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Dialogs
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
    // The files to attach: {path, name, size}, in the order added.
    property var attachedFiles: []
    // The form as "Create" handed it over; null until then.
    property var formResult: null
    signal submitted(certificateForm result)

    // Adds files (URLs or paths) the picker or a drop gave; a file already attached, or one
    // that cannot be read, is not added twice or at all.
    function addFiles(files) {
        const added = attachedFiles.slice()
        let unreadable = []
        for (const file of files) {
            const info = attachments.describe(file.toString())
            if (info.size < 0)
                unreadable.push(info.name)
            else if (!added.some(existing => existing.path === info.path))
                added.push(info)
        }
        attachedFiles = added
        attachmentError.text = unreadable.length > 0
            ? qsTr("Cannot read: %1").arg(unreadable.join(", ")) : ""
    }

    function removeFile(index) {
        const kept = attachedFiles.slice()
        kept.splice(index, 1)
        attachedFiles = kept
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
        entered.files = attachedFiles.map(file => file.path)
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
            // Qt 6.4's qmllint does not see the roles the box takes from the platform's dialogs.
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole // qmllint disable type
        }
        AppButton {
            objectName: "createButton"
            text: qsTr("Create")
            kind: "filled"
            onClicked: dialog.submit()
        }
    }

    AttachmentFiles { id: attachments }
    FileDialog {
        id: filePicker
        objectName: "attachmentPicker"
        title: qsTr("Attach files")
        fileMode: FileDialog.OpenFiles
        onAccepted: dialog.addFiles(selectedFiles)
    }

    contentItem: FocusScrollView {
        id: scroller
        clip: true
        contentWidth: availableWidth
        implicitHeight: form.implicitHeight

        DropArea {
            objectName: "attachmentDropArea"
            width: form.width
            height: form.height
            keys: ["text/uri-list"]
            onEntered: (drag) => drag.accept(Qt.CopyAction)
            onDropped: (drop) => {
                drop.accept(Qt.CopyAction)
                dialog.addFiles(drop.urls)
            }
            Rectangle {
                anchors.fill: parent
                visible: parent.containsDrag
                z: 10
                color: "transparent"
                border.width: 2
                border.color: Theme.colors.primary
                radius: 12
            }
        }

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
                    model: dialog.certificateTypes.map(type => ({ value: type, text: CertificateTypeText.of(type) }))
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
                // The ISO date isolated left to right: in Arabic it must not read as day-month-year.
                text: qsTr("Will be stored as %1 (%2)").arg(dialog.typedDate.writtenOut)
                      .arg(Bidi.leftToRight(dialog.typedDate.iso))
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
            ColumnLayout {
                objectName: "attachmentsSection"
                spacing: 4
                Layout.fillWidth: true
                Label {
                    text: qsTr("Attached files")
                    font.bold: true
                    Layout.topMargin: 8
                }
                Label {
                    visible: dialog.attachedFiles.length === 0
                    text: qsTr("Add files with the button, or drop them onto this dialog.")
                    color: Theme.colors.onSurfaceVariant
                    font.pixelSize: Theme.labelSize
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                Repeater {
                    objectName: "attachedFiles"
                    model: dialog.attachedFiles
                    RowLayout {
                        id: attachedFile
                        required property var modelData
                        required property int index
                        objectName: "attachedFile"
                        spacing: 8
                        Layout.fillWidth: true
                        Icon {
                            glyph: Icons.description
                            color: Theme.colors.onSurfaceVariant
                        }
                        Label {
                            objectName: "attachedFileName"
                            textFormat: Text.PlainText
                            text: attachedFile.modelData.name
                            elide: Text.ElideMiddle
                            Layout.fillWidth: true
                        }
                        Label {
                            objectName: "attachedFileSize"
                            text: Qt.locale(AppLocalizations.languageCode).formattedDataSize(attachedFile.modelData.size)
                            color: Theme.colors.onSurfaceVariant
                            font.pixelSize: Theme.labelSize
                        }
                        IconButton {
                            objectName: "removeFileButton"
                            glyph: Icons.close
                            iconSize: 18
                            implicitWidth: 28
                            implicitHeight: 28
                            padding: 4
                            tooltip: qsTr("Remove %1").arg(attachedFile.modelData.name)
                            onClicked: dialog.removeFile(attachedFile.index)
                        }
                    }
                }
                Label {
                    id: attachmentError
                    visible: text.length > 0
                    color: Theme.colors.error
                    font.pixelSize: Theme.smallSize
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                AppButton {
                    objectName: "addFilesButton"
                    text: qsTr("Add files…")
                    glyph: Icons.add
                    kind: "text"
                    onClicked: filePicker.open()
                }
            }
        }
    }
}
