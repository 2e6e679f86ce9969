pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// One certificate in full, with what can be done to it: verify, export, print or save as PDF,
// delete, edit its tags and show its hash or its owner's and creator's addresses as QR codes.
AppPage {
    id: screen
    objectName: "detailsScreen"

    property string contentId
    // The record as stored: read when the page opens and again whenever it changes, through this
    // page or another program.
    property var content: ({})
    property var currentTags: []
    property bool isUpdatingTags: false
    property var pendingTags: []
    property string canonicalJson

    // Operations this page started, so that answers to other pages' calls are left alone.
    property bool verifying: false

    readonly property bool isCertificate: content.standardName === CertificateStandard.name
    readonly property var certificateData: content.standardData || ({})

    function showAddressQR(address, label) {
        return Shell.openDialog(addressQrDialog, { address: address, label: label })
    }

    // What a verification report (ContentProvider.verify, CertificateHashCheck.checkHash)
    // found, in the user's language.
    function verificationFailureText(report) {
        switch (report.failure) {
        case "dataChanged":
            return qsTr("The certificate data no longer matches its hash. Recorded hash: %1. Computed hash: %2.")
                .arg(report.recorded).arg(report.computed)
        case "fileChanged":
            return qsTr("File %1 was changed. Recorded hash: %2. Computed hash: %3.")
                .arg(report.subject).arg(report.recorded).arg(report.computed)
        case "fileMissing":
            return qsTr("File %1 is missing.").arg(report.subject)
        case "fileUnreadable":
            return qsTr("File %1 cannot be read: %2").arg(report.subject).arg(report.detail)
        case "invalidData":
            return qsTr("The certificate data is no longer valid: %1").arg(report.detail)
        case "unknownStandard":
            return qsTr("Unknown standard: %1").arg(report.subject)
        default:
            return report.text || ""
        }
    }

    function showCertificateQR() {
        const dialog = Shell.openDialog(qrDialog, {
            contentHash: content.contentHash,
            contentName: content.name,
            verifiable: true
        })
        if (!dialog)
            return null
        dialog.verifyClicked.connect(function() {
            const report = CertificateHashCheck.checkHash(screen.contentId)
            dialog.close()
            if (report.verified)
                Shell.showSuccess(qsTr("Certificate hash verified"))
            else
                Shell.showError([qsTr("Certificate hash verification failed"),
                                 verificationFailureText(report)].filter(line => line.length > 0).join("\n"))
        })
        return dialog
    }

    function verify() {
        verifying = true
        busyMessage.show(qsTr("Verifying content..."))
        ContentProvider.verify(contentId)
    }

    function exportContent() {
        archiveExport.exportArchive(contentId)
    }

    function confirmDelete() {
        const dialog = Shell.openDialog(confirmDialog, {
            title: qsTr("Delete Content"),
            text: qsTr("Are you sure you want to delete this certificate? You can undo it for 10 seconds afterwards.")
        })
        dialog.confirmed.connect(function() {
            // The page goes at once; the deletion finishes in the provider.
            ContentProvider.deleteContent(screen.contentId)
            Shell.pop()
        })
        return dialog
    }

    function openAttachment(partId) {
        attachments.open(contentId, partId)
    }

    function saveAttachment(partId, name) {
        attachmentSaveDialog.partId = partId
        attachmentSaveDialog.ask(name)
    }

    function copyHash() {
        SystemClipboard.setText(content.contentHash || "")
        Shell.showSuccess(qsTr("Copied to clipboard"))
    }

    function showTagsEditDialog() {
        const dialog = Shell.openDialog(editTagsDialog, { tags: currentTags.slice() })
        dialog.saved.connect(function(tags) {
            screen.isUpdatingTags = true
            screen.pendingTags = tags
            ContentProvider.updateContentTags(screen.contentId, tags)
        })
        return dialog
    }

    title: Bidi.name(content.name || "")

    function readContent() {
        content = ContentProvider.contentMap(contentId)
        currentTags = ContentProvider.certificateTags(contentId)
        canonicalJson = CertificateHashCheck.canonicalJson(contentId)
    }

    Component.onCompleted: readContent()

    Connections {
        target: ContentProvider
        function onVerifyContentFinished(verified, verifiedId, report) {
            if (!screen.verifying || verifiedId !== screen.contentId)
                return
            screen.verifying = false
            busyMessage.hide()
            if (verified)
                Shell.showSuccess(qsTr("Content verification successful! All files are valid."))
            else
                // Qt 6.4's qmllint takes the list for a C++ list, not the JavaScript array it is here.
                Shell.showError([qsTr("Content verification failed. Files may be corrupted or missing."),
                                 screen.verificationFailureText(report || {})].filter(line => line.length > 0).join("\n")) // qmllint disable type
        }
        function onContentReplaced(id) {
            if (id === screen.contentId)
                screen.readContent()
        }
        // Deleted by another program while shown: the page has nothing left to show.
        function onContentRemoved(id) {
            if (id === screen.contentId && screen.StackView.status === StackView.Active)
                Shell.pop()
        }
        function onUpdateContentTagsFinished(ok, id, failure) {
            if (!screen.isUpdatingTags || id !== screen.contentId)
                return
            screen.isUpdatingTags = false
            if (ok) {
                screen.currentTags = screen.pendingTags.slice()
                Shell.showSuccess(qsTr("Tags updated successfully"))
            } else {
                Shell.showError(AppLocalizations.failedToUpdateTags(FailureText.of(failure)))
            }
        }
    }

    Shortcut { sequence: AppShortcuts.deleteItems; enabled: screen.isCurrent; onActivated: screen.confirmDelete() }
    Shortcut { sequence: AppShortcuts.copyHash; enabled: screen.isCurrent; onActivated: screen.copyHash() }
    Shortcut { sequence: AppShortcuts.showQr; enabled: screen.isCurrent; onActivated: screen.showCertificateQR() }
    Shortcut {
        sequence: AppShortcuts.print
        enabled: screen.isCurrent && screen.isCertificate && !printing.busy
        onActivated: printing.printCertificates([screen.contentId])
    }

    AttachmentFiles {
        id: attachments
        objectName: "attachmentFiles"
        contentProvider: ContentProvider
        onOpened: (ok, name, error) => {
            if (!ok)
                Shell.showError(qsTr("Cannot open %1: %2").arg(name).arg(error))
        }
        onSaved: (ok, path, error) => {
            if (ok)
                Shell.showSaved(qsTr("Saved to %1").arg(Bidi.leftToRight(path)), () => FileLocations.showFolderOf(path))
            else
                Shell.showError(qsTr("Cannot save the file: %1").arg(error))
        }
    }
    SaveFileDialog {
        id: attachmentSaveDialog
        objectName: "attachmentSaveDialog"
        property string partId
        title: qsTr("Save attached file")
        onSaveTo: (file) => attachments.saveAs(screen.contentId, partId, file.toString())
    }
    Component { id: qrDialog; QRDialog {} }
    Component { id: addressQrDialog; AddressQRDialog {} }
    Component { id: confirmDialog; ConfirmDialog {} }
    Component { id: editTagsDialog; EditTagsDialog {} }

    FocusScrollView {
        id: scroll
        anchors.fill: parent
        // The floating button has a strip of its own: it never covers a copy button or an entry.
        anchors.bottomMargin: showQrButton.height + 2 * showQrButton.anchors.margins
        contentWidth: availableWidth
        // The page takes the size it is given; a size taken from the wrapped texts would loop.
        implicitWidth: 0

        ColumnLayout {
            width: scroll.availableWidth
            spacing: 12

            Item { Layout.preferredHeight: 4 }

            AppCard {
                objectName: "certificateCard"
                visible: screen.isCertificate
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                ColumnLayout {
                    width: parent.width
                    spacing: 8

                    CardHeading { text: qsTr("Certificate Details") }
                    CertificateDataRows { certificateData: screen.certificateData }

                    RowLayout {
                        objectName: "tagLine"
                        spacing: 8
                        Layout.fillWidth: true
                        Layout.topMargin: 8

                        Label {
                            text: qsTr("Tags")
                            font.bold: true
                            font.pixelSize: Theme.bodySize
                            Layout.preferredWidth: Theme.infoLabelWidth
                            Layout.maximumWidth: Theme.infoLabelWidth
                            Layout.alignment: Qt.AlignVCenter
                        }
                        Item {
                            Layout.fillWidth: true
                            implicitHeight: screen.isUpdatingTags ? tagsBusy.implicitHeight : tagFlow.implicitHeight

                            BusyIndicator {
                                id: tagsBusy
                                objectName: "tagsBusy"
                                anchors.centerIn: parent
                                implicitWidth: 32
                                implicitHeight: 32
                                visible: screen.isUpdatingTags
                                running: visible
                            }
                            Flow {
                                id: tagFlow
                                objectName: "currentTags"
                                width: parent.width
                                spacing: 6
                                visible: !screen.isUpdatingTags

                                Repeater {
                                    model: screen.currentTags
                                    TagChip {
                                        required property string modelData
                                        text: modelData
                                    }
                                }
                                TagChip {
                                    objectName: "noTagsChip"
                                    visible: screen.currentTags.length === 0
                                    text: qsTr("No tags")
                                    muted: true
                                }
                            }
                        }
                        IconButton {
                            objectName: "editTagsButton"
                            glyph: Icons.edit
                            iconSize: 18
                            implicitWidth: 32
                            implicitHeight: 32
                            padding: 4
                            tooltip: qsTr("Edit tags")
                            onClicked: screen.showTagsEditDialog()
                        }
                    }
                }
            }

            AppCard {
                objectName: "informationCard"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                ColumnLayout {
                    width: parent.width
                    spacing: 8

                    CardHeading { text: qsTr("Content Information") }
                    InfoRow { label: qsTr("ID"); value: screen.content.id || "" }
                    InfoRow { label: qsTr("Standard Name"); value: screen.content.standardName || "" }
                    InfoRow { label: qsTr("Standard Version"); value: screen.content.standardVersion || "" }
                    InfoRow {
                        objectName: "issuerSignatureRow"
                        readonly property var signer: CertificateSigner.signer(screen.contentId)
                        readonly property bool ownKey: SigningProvider !== null && SigningProvider.hasKey
                        label: qsTr("Issuer signature")
                        value: signer.origin === "issuer"
                               ? (signer.trusted ? qsTr("Signed by %1 (key %2)").arg(signer.label).arg(signer.fingerprint)
                                                 : qsTr("Signed by a key you have not marked as trusted: %1").arg(signer.fingerprint))
                             : signer.origin === "unsigned" ? qsTr("Not signed: imported without an issuer's signature")
                             : ownKey ? qsTr("Created here: its exports are signed with your key %1").arg(SigningProvider.fingerprint)
                             : qsTr("Created here: not signed, as no signing key is set up")
                    }
                    InfoRow {
                        objectName: "filesRow"
                        visible: (screen.content.parts || []).length > 0
                        label: qsTr("Attached files")
                        Repeater {
                            model: screen.content.parts || []
                            RowLayout {
                                id: attachment
                                required property var modelData
                                objectName: "attachment"
                                spacing: 4
                                Layout.fillWidth: true
                                Label {
                                    textFormat: Text.PlainText
                                    horizontalAlignment: Text.AlignLeft
                                    objectName: "fileName"
                                    text: attachment.modelData.name
                                    font.pixelSize: Theme.smallSize
                                    wrapMode: Text.Wrap
                                    Layout.fillWidth: true
                                }
                                Label {
                                    text: Qt.locale(AppLocalizations.languageCode).formattedDataSize(attachment.modelData.size)
                                    color: Theme.colors.onSurfaceVariant
                                    font.pixelSize: Theme.smallSize
                                }
                                IconButton {
                                    objectName: "openAttachmentButton"
                                    glyph: Icons.link
                                    iconSize: 18
                                    implicitWidth: 28
                                    implicitHeight: 28
                                    padding: 4
                                    tooltip: qsTr("Open")
                                    onClicked: screen.openAttachment(attachment.modelData.id)
                                }
                                IconButton {
                                    objectName: "saveAttachmentButton"
                                    glyph: Icons.save
                                    iconSize: 18
                                    implicitWidth: 28
                                    implicitHeight: 28
                                    padding: 4
                                    tooltip: qsTr("Save as…")
                                    onClicked: screen.saveAttachment(attachment.modelData.id, attachment.modelData.name)
                                }
                            }
                        }
                    }
                    InfoRow {
                        objectName: "hashRow"
                        label: qsTr("Content Hash")
                        value: screen.content.contentHash || ""

                        RowLayout {
                            spacing: 4
                            Layout.fillWidth: true
                            Label {
                                objectName: "contentHash"
                                text: screen.content.contentHash || ""
                                wrapMode: Text.WrapAnywhere
                                font.pixelSize: Theme.bodySize
                                // Next to its label and its copy button in either direction.
                                horizontalAlignment: Text.AlignLeft
                                Layout.fillWidth: true
                                Layout.maximumWidth: implicitWidth
                            }
                            IconButton {
                                objectName: "copyHashButton"
                                glyph: Icons.copy
                                iconSize: 18
                                implicitWidth: 28
                                implicitHeight: 28
                                padding: 4
                                tooltip: qsTr("Copy hash")
                                shortcutText: AppShortcuts.text(AppShortcuts.copyHash)
                                Layout.alignment: Qt.AlignTop
                                onClicked: screen.copyHash()
                            }
                        }
                    }
                    InfoRow {
                        objectName: "canonicalJsonRow"
                        visible: screen.canonicalJson.length > 0
                        label: qsTr("Hashed data")

                        RowLayout {
                            spacing: 4
                            Layout.fillWidth: true
                            TextArea {
                                objectName: "canonicalJson"
                                text: screen.canonicalJson
                                readOnly: true
                                selectByMouse: true
                                wrapMode: TextEdit.WrapAnywhere
                                font.family: "monospace"
                                font.pixelSize: Theme.smallSize
                                padding: 0
                                topPadding: 2
                                bottomPadding: 2
                                background: null
                                // JSON reads left to right in every language.
                                LayoutMirroring.enabled: false
                                horizontalAlignment: TextEdit.AlignLeft
                                Layout.fillWidth: true
                            }
                            IconButton {
                                objectName: "copyCanonicalJsonButton"
                                glyph: Icons.copy
                                iconSize: 18
                                implicitWidth: 28
                                implicitHeight: 28
                                padding: 4
                                tooltip: qsTr("Copy to clipboard")
                                Layout.alignment: Qt.AlignTop
                                onClicked: {
                                    SystemClipboard.setText(screen.canonicalJson)
                                    Shell.showSuccess(qsTr("Copied to clipboard"))
                                }
                            }
                        }
                    }
                    InfoRow { label: qsTr("Name"); value: Bidi.name(screen.content.name || "") }
                    // The form's own first description where it was given; else the content's.
                    InfoRow {
                        objectName: "contentDescriptionRow"
                        label: qsTr("Description")
                        value: screen.certificateData.content_description || screen.content.description || ""
                    }
                    InfoRow { label: qsTr("Created"); value: screen.content.createdAt || "" }
                    InfoRow {
                        objectName: "creatorRow"
                        label: qsTr("Creator")
                        value: screen.content.creator ? screen.content.creator : qsTr("Not Set")
                        showQr: !!screen.content.creator
                        onQrClicked: screen.showAddressQR(screen.content.creator, qsTr("Creator"))
                    }
                    InfoRow {
                        objectName: "ownerRow"
                        label: qsTr("Owner")
                        value: screen.content.owner ? screen.content.owner : qsTr("Not Set")
                        showQr: !!screen.content.owner
                        onQrClicked: screen.showAddressQR(screen.content.owner, qsTr("Owner"))
                    }
                    InfoRow { label: qsTr("Reputation Score"); value: String(screen.content.rps || 0) }
                    InfoRow {
                        objectName: "ownTagsRow"
                        visible: (screen.content.tags || []).length > 0
                        label: qsTr("Tags")
                        Flow {
                            spacing: 6
                            Layout.fillWidth: true
                            Repeater {
                                model: screen.content.tags || []
                                TagChip {
                                    required property string modelData
                                    text: modelData
                                }
                            }
                        }
                    }
                }
            }

            AppCard {
                objectName: "actionsCard"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                ColumnLayout {
                    width: parent.width
                    spacing: 0

                    CardHeading { text: qsTr("Actions") }
                    ActionEntry {
                        objectName: "verifyEntry"
                        glyph: Icons.verified
                        text: qsTr("Verify Content")
                        onClicked: screen.verify()
                    }
                    ActionEntry {
                        objectName: "exportEntry"
                        glyph: Icons.save
                        text: qsTr("Export Content")
                        onClicked: screen.exportContent()
                    }
                    ActionEntry {
                        objectName: "printEntry"
                        visible: screen.isCertificate
                        glyph: Icons.print
                        text: qsTr("Print…")
                        shortcutText: AppShortcuts.text(AppShortcuts.print)
                        enabled: !printing.busy
                        onClicked: printing.printCertificates([screen.contentId])
                    }
                    ActionEntry {
                        objectName: "savePdfEntry"
                        visible: screen.isCertificate
                        glyph: Icons.pictureAsPdf
                        text: qsTr("Save as PDF…")
                        enabled: !printing.busy
                        onClicked: printing.saveAsPdf([screen.contentId])
                    }
                    ActionEntry {
                        objectName: "pageLayoutEntry"
                        visible: screen.isCertificate
                        glyph: Icons.aspectRatio
                        text: qsTr("Page Layout…")
                        enabled: !printing.busy
                        onClicked: printing.pageSetup()
                    }
                    ActionEntry {
                        objectName: "deleteEntry"
                        glyph: Icons.deleteOutline
                        text: qsTr("Delete Content")
                        shortcutText: AppShortcuts.text(AppShortcuts.deleteItems)
                        tint: Theme.colors.error
                        onClicked: screen.confirmDelete()
                    }
                }
            }

            Item { Layout.preferredHeight: 4 }
        }
    }

    FloatingActionButton {
        id: showQrButton
        objectName: "showQrButton"
        glyph: Icons.qrCodeScanner
        // The same words in every language but Arabic.
        text: qsTr("Show QR Code")
        ToolTip.visible: hovered && !pressed
        ToolTip.text: text + " (" + AppShortcuts.text(AppShortcuts.showQr) + ")"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        // Above a message at the window's bottom rather than over it.
        anchors.bottomMargin: anchors.margins + (Shell.messageHost ? Shell.messageHost.occupiedHeight : 0)
        onClicked: screen.showCertificateQR()
    }

    CertificatePrinting {
        id: printing
    }

    ArchiveExport {
        id: archiveExport
    }

    BusyMessage {
        id: busyMessage
        objectName: "busyMessage"
    }
}
