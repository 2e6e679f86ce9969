pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import VexoCertifier

// The institution's certificate design: its name as printed, a logo, up to two signatures with
// the signer's name and title, a seal and an accent colour, with the page they make beside them.
// Each change is saved at once; every page printed or saved as PDF uses them.
AppCard {
    id: section
    objectName: "certificateDesignSection"

    // The picture part the open dialog is choosing for.
    property string choosing

    function report(failure) {
        if (failure.length > 0)
            Shell.showError(AppLocalizations.errorSavingSettings(failure))
    }

    function saveText(part, text) {
        if (CertificateDesign.texts[part] !== text.trim())
            report(CertificateDesign.chooseText(part, text))
    }

    Layout.fillWidth: true
    Layout.leftMargin: 16
    Layout.rightMargin: 16

    OpenFileDialog {
        id: pictureDialog
        nameFilters: [qsTr("Pictures (*.png *.jpg *.jpeg *.svg)")]
        onPicked: (file) => section.report(CertificateDesign.choosePicture(section.choosing, file))
    }

    ColorDialog {
        id: accentDialog
        title: qsTr("Accent colour")
        selectedColor: CertificateDesign.accent.length > 0 ? CertificateDesign.accent : "#0061a4"
        onAccepted: section.report(CertificateDesign.chooseAccent(selectedColor.toString()))
    }

    component TextPart: FormField {
        id: textPart
        required property string part
        objectName: "design_" + part
        text: CertificateDesign.texts[part]
        Layout.fillWidth: true
        onAccepted: section.saveText(part, text)
        Connections {
            target: textPart.input
            function onEditingFinished() { section.saveText(textPart.part, textPart.text) }
        }
    }

    component PicturePart: RowLayout {
        id: picturePart
        required property string part
        required property string label
        // Qt 6.4's qmllint takes the list for a C++ list, not the JavaScript array it is here.
        readonly property bool isSet: CertificateDesign.pictures.indexOf(part) >= 0 // qmllint disable type
        spacing: 8
        Layout.fillWidth: true
        Label {
            text: picturePart.label
            horizontalAlignment: Text.AlignLeft
            Layout.fillWidth: true
        }
        Label {
            text: picturePart.isSet ? qsTr("Set") : qsTr("None")
            color: Theme.colors.onSurfaceVariant
        }
        AppButton {
            objectName: "choose_" + picturePart.part
            text: qsTr("Choose…")
            kind: "outlined"
            onClicked: {
                section.choosing = picturePart.part
                pictureDialog.ask()
            }
        }
        AppButton {
            objectName: "remove_" + picturePart.part
            text: qsTr("Remove")
            kind: "text"
            enabled: picturePart.isSet
            onClicked: section.report(CertificateDesign.forgetPicture(picturePart.part))
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: 12

        Label {
            text: qsTr("Certificate design")
            font.bold: true
            font.pixelSize: Theme.headlineSize
        }
        Label {
            text: qsTr("Your institution on every page you print or save as PDF. Leave a part empty to go without it.")
            color: Theme.colors.onSurfaceVariant
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
            Layout.fillWidth: true
        }

        TextPart {
            part: "institution"
            labelText: qsTr("Institution name as printed")
        }
        PicturePart { part: "logo"; label: qsTr("Logo") }
        PicturePart { part: "seal"; label: qsTr("Seal") }

        Repeater {
            model: [1, 2]
            ColumnLayout {
                id: signatory
                required property int modelData
                spacing: 8
                Layout.fillWidth: true
                MenuSeparator { Layout.fillWidth: true }
                PicturePart {
                    part: "signature" + signatory.modelData
                    label: signatory.modelData === 1 ? qsTr("First signature") : qsTr("Second signature")
                }
                TextPart {
                    part: "signatory" + signatory.modelData + "Name"
                    labelText: qsTr("Name under the signature")
                }
                TextPart {
                    part: "signatory" + signatory.modelData + "Title"
                    labelText: qsTr("Title under the name")
                }
            }
        }

        MenuSeparator { Layout.fillWidth: true }
        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            Label {
                text: qsTr("Accent colour")
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
            }
            Rectangle {
                width: 24
                height: 24
                radius: 12
                color: CertificateDesign.accent.length > 0 ? CertificateDesign.accent : "#0061a4"
                border.color: Theme.colors.outline
            }
            AppButton {
                objectName: "chooseAccent"
                text: qsTr("Choose…")
                kind: "outlined"
                onClicked: accentDialog.open()
            }
            AppButton {
                objectName: "usualAccent"
                text: qsTr("Usual colour")
                kind: "text"
                enabled: CertificateDesign.accent.length > 0
                onClicked: section.report(CertificateDesign.chooseAccent(""))
            }
        }

        MenuSeparator { Layout.fillWidth: true }
        Label {
            text: qsTr("Preview")
            font.bold: true
        }
        RowLayout {
            spacing: 16
            ComboBox {
                id: paperChoice
                objectName: "previewPaper"
                model: ["A4", "Letter"]
                implicitContentWidthPolicy: ComboBox.WidestText
            }
            ComboBox {
                id: orientationChoice
                objectName: "previewOrientation"
                model: [qsTr("Landscape"), qsTr("Portrait")]
                implicitContentWidthPolicy: ComboBox.WidestText
            }
        }
        CertificatePreviewItem {
            id: preview
            objectName: "certificatePreview"
            design: CertificateDesign
            language: AppLocalizations.languageCode
            letter: paperChoice.currentIndex === 1
            portrait: orientationChoice.currentIndex === 1
            Layout.fillWidth: true
            Layout.preferredHeight: width / aspectRatio
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("Preview of a certificate page in this design")
        }
    }
}
