import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// Checks a certificate someone was given, step by step, without touching the store: a .pcontent
// archive (its files, data and hash, then its registration on the node), or a certificate hash
// alone. Importing is a separate, explicit step.
AppPage {
    id: screen
    objectName: "archiveCheckScreen"
    title: qsTr("Check a certificate")

    // An archive to check as soon as the page opens (a path or a file URL).
    property string filePath
    property bool importing: false
    property bool showHashed: false
    readonly property alias checker: checker

    readonly property bool checking: checker.mode !== ArchiveCheckProvider.None
    readonly property bool altered: checker.verdict === ArchiveCheckProvider.Altered
    readonly property color verdictColor: {
        switch (checker.verdict) {
        case ArchiveCheckProvider.Verified:
        case ArchiveCheckProvider.Intact: return Theme.success
        case ArchiveCheckProvider.NotRegistered: return Theme.colors.tertiary
        case ArchiveCheckProvider.Altered:
        case ArchiveCheckProvider.NodesDisagree: return Theme.colors.error
        case ArchiveCheckProvider.Checking: return Theme.colors.primary
        default: return Theme.colors.onSurfaceVariant
        }
    }

    function checkArchive(path) {
        showHashed = false
        checker.checkArchive(path)
    }

    function checkHash() {
        if (!checker.checkHash(hashField.text))
            hashError.text = qsTr("Enter a certificate hash: 64 hexadecimal digits, or a scanned UR:VERIFY-PROFILE/… or UR:SEND-RPS/… text")
        else
            hashError.text = ""
    }

    ArchiveCheckProvider {
        id: checker
        settingsProvider: SettingsProvider
        contentProvider: ContentProvider
    }

    Component.onCompleted: {
        if (filePath.length > 0)
            checkArchive(filePath)
    }

    Connections {
        target: ContentProvider
        function onImportContentFinished(ok, contentId, warnings, error) {
            if (!screen.importing)
                return
            screen.importing = false
            if (!ok) {
                Shell.showError(error, 5000)
                return
            }
            Shell.pop()
            Shell.push(Qt.resolvedUrl("ContentDetailsScreen.qml"), { contentId: contentId })
        }
    }

    CertificatePrinting { id: printing }

    Component { id: confirmDialog; ConfirmDialog {} }

    // confirmed: the user has read what the check found and imports an altered archive anyway.
    function importChecked(confirmed) {
        screen.importing = true
        ContentProvider.importContent(checker.filePath, confirmed)
    }

    OpenFileDialog {
        id: archiveDialog
        title: qsTr("Check a certificate")
        nameFilters: [qsTr("Certificate archives (*.pcontent *.PCONTENT)"), qsTr("All files (*)")]
        onPicked: (file) => screen.checkArchive(file.toString())
    }

    ScrollView {
        id: scroll
        objectName: "checkScroll"
        anchors.fill: parent
        contentWidth: availableWidth
        implicitWidth: 0

        ColumnLayout {
            width: scroll.availableWidth
            spacing: 12

            Item { Layout.preferredHeight: 4 }

            // What to check: an archive, or a hash alone.
            RowLayout {
                spacing: 8
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                AppButton {
                    objectName: "chooseArchiveButton"
                    text: qsTr("Choose an archive…")
                    glyph: Icons.upload
                    kind: "tonal"
                    onClicked: archiveDialog.ask()
                }
                TextField {
                    id: hashField
                    objectName: "hashField"
                    placeholderText: qsTr("or paste a certificate hash")
                    horizontalAlignment: TextInput.AlignLeft
                    selectByMouse: true
                    Layout.fillWidth: true
                    onAccepted: screen.checkHash()
                    onTextChanged: hashError.text = ""
                }
                AppButton {
                    objectName: "checkHashButton"
                    text: qsTr("Check hash")
                    kind: "outlined"
                    enabled: hashField.text.trim().length > 0
                    onClicked: screen.checkHash()
                }
            }
            Label {
                id: hashError
                objectName: "hashError"
                visible: text.length > 0
                color: Theme.colors.error
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
            }

            Label {
                visible: !screen.checking
                text: qsTr("Choose a .pcontent archive you were given to see whether it is intact and registered. Nothing is added to your store unless you import it.")
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                color: Theme.colors.onSurfaceVariant
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
            }

            // The verdict, in plain words and colour.
            AppCard {
                objectName: "verdictCard"
                visible: screen.checking
                borderColor: screen.verdictColor
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                RowLayout {
                    width: parent.width
                    spacing: 16
                    Icon {
                        glyph: checker.verdict === ArchiveCheckProvider.Verified
                               || checker.verdict === ArchiveCheckProvider.Intact ? Icons.verifiedUser
                             : screen.altered || checker.verdict === ArchiveCheckProvider.NodesDisagree ? Icons.error
                             : checker.verdict === ArchiveCheckProvider.Checking ? Icons.refresh : Icons.info
                        size: 40
                        color: screen.verdictColor
                        Layout.alignment: Qt.AlignTop
                    }
                    ColumnLayout {
                        spacing: 4
                        Layout.fillWidth: true
                        Label {
                            objectName: "verdictTitle"
                            text: checker.verdictTitle
                            font.pixelSize: Theme.titleSize
                            font.bold: true
                            color: screen.verdictColor
                            horizontalAlignment: Text.AlignLeft
                            Layout.fillWidth: true
                        }
                        Label {
                            objectName: "verdictText"
                            text: checker.verdictText
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignLeft
                            Layout.fillWidth: true
                        }
                        Label {
                            visible: checker.filePath.length > 0
                            text: checker.filePath
                            color: Theme.colors.onSurfaceVariant
                            font.pixelSize: Theme.smallSize
                            wrapMode: Text.WrapAnywhere
                            horizontalAlignment: Text.AlignLeft
                            Layout.fillWidth: true
                        }
                    }
                }
            }

            // Each step as it completes.
            AppCard {
                objectName: "stepsCard"
                visible: screen.checking
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                ColumnLayout {
                    width: parent.width
                    spacing: 10
                    CardHeading { text: qsTr("Checks") }
                    Repeater {
                        model: checker.steps
                        delegate: RowLayout {
                            id: stepRow
                            required property string key
                            required property string status
                            required property string title
                            required property string detail
                            objectName: "step_" + key
                            spacing: 12
                            Layout.fillWidth: true
                            Item {
                                Layout.preferredWidth: 24
                                Layout.preferredHeight: 24
                                Layout.alignment: Qt.AlignTop
                                BusyIndicator {
                                    anchors.fill: parent
                                    running: stepRow.status === "pending"
                                    visible: running
                                }
                                Icon {
                                    objectName: "stepMark"
                                    anchors.fill: parent
                                    visible: stepRow.status !== "pending"
                                    size: 22
                                    glyph: stepRow.status === "passed" ? Icons.checkCircle
                                         : stepRow.status === "partial" ? Icons.info
                                         : stepRow.status === "failed" ? Icons.cancel
                                         : stepRow.status === "could-not-check" ? Icons.help : Icons.radioUnchecked
                                    color: stepRow.status === "passed" ? Theme.success
                                         : stepRow.status === "partial" ? Theme.colors.tertiary
                                         : stepRow.status === "failed" ? Theme.colors.error
                                         : Theme.colors.onSurfaceVariant
                                }
                            }
                            ColumnLayout {
                                spacing: 2
                                Layout.fillWidth: true
                                Label {
                                    objectName: "stepTitle"
                                    text: stepRow.status === "could-not-check"
                                          ? qsTr("%1: could not check").arg(stepRow.title) : stepRow.title
                                    font.bold: true
                                    horizontalAlignment: Text.AlignLeft
                                    Layout.fillWidth: true
                                }
                                Label {
                                    objectName: "stepDetail"
                                    text: stepRow.detail
                                    visible: text.length > 0
                                    wrapMode: Text.WrapAnywhere
                                    color: Theme.colors.onSurfaceVariant
                                    horizontalAlignment: Text.AlignLeft
                                    Layout.fillWidth: true
                                }
                            }
                        }
                    }
                    RowLayout {
                        objectName: "trustIssuerRow"
                        visible: checker.untrustedFingerprint.length > 0
                        spacing: 8
                        Layout.fillWidth: true
                        TextField {
                            id: issuerLabel
                            objectName: "issuerLabelField"
                            placeholderText: qsTr("Issuer's name, e.g. the university and office")
                            horizontalAlignment: TextInput.AlignLeft
                            Layout.fillWidth: true
                        }
                        AppButton {
                            objectName: "trustIssuerButton"
                            text: qsTr("Trust this issuer…")
                            kind: "tonal"
                            enabled: issuerLabel.text.trim().length > 0
                            onClicked: {
                                const error = checker.trustIssuer(issuerLabel.text)
                                if (error.length > 0)
                                    Shell.showError(error, 5000)
                            }
                        }
                    }
                    Repeater {
                        model: checker.warnings
                        delegate: Label {
                            required property string modelData
                            objectName: "checkWarning"
                            text: modelData
                            color: Theme.colors.error
                            wrapMode: Text.WrapAnywhere
                            horizontalAlignment: Text.AlignLeft
                            Layout.fillWidth: true
                        }
                    }
                }
            }

            // The archive's attached files under their own names, each with its result.
            AppCard {
                objectName: "checkedAttachmentsCard"
                visible: checker.attachments.length > 0
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                ColumnLayout {
                    width: parent.width
                    spacing: 8
                    CardHeading { text: qsTr("Attached files") }
                    Repeater {
                        model: checker.attachments
                        delegate: RowLayout {
                            id: attachmentRow
                            required property var modelData
                            required property int index
                            objectName: "checkedAttachment"
                            spacing: 12
                            Layout.fillWidth: true
                            Icon {
                                size: 22
                                glyph: attachmentRow.modelData.status === "matches" ? Icons.checkCircle : Icons.cancel
                                color: attachmentRow.modelData.status === "matches" ? Theme.success : Theme.colors.error
                            }
                            ColumnLayout {
                                spacing: 0
                                Layout.fillWidth: true
                                Label {
                                    objectName: "attachmentName"
                                    text: attachmentRow.modelData.name
                                    textFormat: Text.PlainText
                                    font.bold: true
                                    elide: Text.ElideMiddle
                                    horizontalAlignment: Text.AlignLeft
                                    Layout.fillWidth: true
                                }
                                Label {
                                    text: (attachmentRow.modelData.status === "matches" ? qsTr("Matches its recorded hash")
                                         : attachmentRow.modelData.status === "changed" ? qsTr("Does not match its recorded hash")
                                         : attachmentRow.modelData.status === "missing" ? qsTr("Missing from the archive")
                                         : qsTr("Cannot be read"))
                                          + " · " + qsTr("%1 bytes").arg(attachmentRow.modelData.size)
                                    color: Theme.colors.onSurfaceVariant
                                    font.pixelSize: Theme.smallSize
                                    horizontalAlignment: Text.AlignLeft
                                    Layout.fillWidth: true
                                }
                            }
                            AppButton {
                                objectName: "openAttachmentButton"
                                text: qsTr("Open")
                                kind: "text"
                                enabled: attachmentRow.modelData.status === "matches" && !checker.busy
                                onClicked: {
                                    const error = checker.openAttachment(attachmentRow.index)
                                    if (error.length > 0)
                                        Shell.showError(error, 5000)
                                }
                            }
                        }
                    }
                }
            }

            // A hash checked alone proves its registration only; the data is the user's own copy.
            // Made only when shown, so that its rows never stand in for those of a checked archive.
            Loader {
                objectName: "storedCertificateCard"
                active: checker.storedCertificate.standardData !== undefined
                visible: active
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                sourceComponent: AppCard {
                    ColumnLayout {
                        width: parent.width
                        spacing: 8
                        CardHeading { text: qsTr("The copy in your store") }
                        Label {
                            text: qsTr("This is the certificate with this hash as your store holds it; the check looked up its registration only.")
                            color: Theme.colors.onSurfaceVariant
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignLeft
                            Layout.fillWidth: true
                        }
                        CertificateDataRows { certificateData: checker.storedCertificate.standardData || ({}) }
                        InfoRow {
                            objectName: "storedNameRow"
                            label: qsTr("Name")
                            value: checker.storedCertificate.name || ""
                        }
                    }
                }
            }

            // The certificate as its page would show it.
            AppCard {
                objectName: "checkedCertificateCard"
                visible: checker.certificate.standardData !== undefined
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                ColumnLayout {
                    width: parent.width
                    spacing: 8
                    CardHeading { text: qsTr("Certificate Details") }
                    CertificateDataRows { certificateData: checker.certificate.standardData || ({}) }
                    // The record's own labels: outside the hashed data, and not covered by the check.
                    InfoRow {
                        objectName: "checkedNameRow"
                        label: qsTr("Name (label, not checked)")
                        value: checker.certificate.name || ""
                    }
                    InfoRow {
                        objectName: "checkedDescriptionRow"
                        visible: (checker.certificate.description || "").length > 0
                        label: qsTr("Description (label, not checked)")
                        value: checker.certificate.description || ""
                    }
                    InfoRow {
                        objectName: "checkedHashRow"
                        label: qsTr("Certificate Hash")
                        value: checker.contentHash
                    }
                    AppButton {
                        objectName: "showHashedButton"
                        visible: checker.hashedText.length > 0
                        text: screen.showHashed ? qsTr("Hide what was hashed") : qsTr("Show what was hashed")
                        kind: "text"
                        onClicked: screen.showHashed = !screen.showHashed
                    }
                    TextArea {
                        objectName: "hashedText"
                        visible: screen.showHashed
                        text: checker.hashedText
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.WrapAnywhere
                        font.family: "monospace"
                        font.pixelSize: Theme.smallSize
                        // JSON reads left to right in every language.
                        LayoutMirroring.enabled: false
                        horizontalAlignment: TextEdit.AlignLeft
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }

    // The actions stay in view however long the page is.
    footer: Pane {
        padding: 8
        leftPadding: 16
        rightPadding: 16
        background: Rectangle { color: Theme.colors.surfaceContainer }

        RowLayout {
            spacing: 8
            anchors.right: parent.right

            AppButton {
                objectName: "closeCheckButton"
                text: qsTr("Close")
                kind: "text"
                onClicked: Shell.pop()
            }
            AppButton {
                objectName: "savePdfButton"
                visible: checker.mode === ArchiveCheckProvider.Archive
                text: qsTr("Save as PDF…")
                glyph: Icons.pictureAsPdf
                kind: "outlined"
                // An altered certificate is never written out as a clean page.
                enabled: checker.canImport && !screen.altered && !printing.busy
                onClicked: printing.saveAsPdfWith(checker.suggestedPdfName(),
                                                  file => checker.saveAsPdf(CertificatePrinter, file))
            }
            AppButton {
                objectName: "importCheckedButton"
                visible: checker.mode === ArchiveCheckProvider.Archive
                text: qsTr("Import into my store")
                enabled: checker.canImport && !screen.importing
                onClicked: {
                    if (!screen.altered) {
                        screen.importChecked(false)
                        return
                    }
                    const dialog = Shell.openDialog(confirmDialog, {
                        title: qsTr("Import an altered archive?"),
                        text: qsTr("This check failed: %1 Import it anyway?").arg(checker.verdictText),
                        confirmText: qsTr("IMPORT")
                    })
                    dialog.confirmed.connect(() => screen.importChecked(true))
                }
            }
        }
    }
}
