pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import VexoCertifier

// Checks a certificate someone was given, step by step, without touching the store: a .pcontent
// archive (its files, data and hash, then its registration on the node), or a certificate hash
// alone, or what people receive (PDFs, photos and scans of the paper, several files, folders),
// one row per certificate found, the steps shown for the row chosen. Importing is a separate,
// explicit step.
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
    readonly property bool received: checker.mode === ArchiveCheckProvider.Received
    readonly property bool altered: checker.verdict === ArchiveCheckProvider.Altered
    readonly property bool fromCode: Object.keys(checker.codeData).length > 0
    readonly property color verdictColor: colorOf(checker.verdict)
    // Maps of JSON-like members, read by name.
    readonly property var checkedCertificate: checker.certificate
    readonly property var storedCertificate: checker.storedCertificate

    // The colour of a verdict, by its value or by the key a row of certificates gives.
    function colorOf(verdict: int): color {
        switch (verdict) {
        case ArchiveCheckProvider.Verified:
        case ArchiveCheckProvider.Intact: return Theme.success
        case ArchiveCheckProvider.NotRegistered:
        case ArchiveCheckProvider.NoCertificate: return Theme.colors.tertiary
        case ArchiveCheckProvider.Altered:
        case ArchiveCheckProvider.NodesDisagree: return Theme.colors.error
        case ArchiveCheckProvider.Checking: return Theme.colors.primary
        default: return Theme.colors.onSurfaceVariant
        }
    }
    function verdictOfKey(key: string): int {
        switch (key) {
        case "verified": return ArchiveCheckProvider.Verified
        case "intact": return ArchiveCheckProvider.Intact
        case "not-registered": return ArchiveCheckProvider.NotRegistered
        case "altered": return ArchiveCheckProvider.Altered
        case "could-not-check": return ArchiveCheckProvider.CouldNotCheck
        case "nodes-disagree": return ArchiveCheckProvider.NodesDisagree
        case "no-certificate": return ArchiveCheckProvider.NoCertificate
        default: return ArchiveCheckProvider.Checking
        }
    }
    function iconOf(verdict: int): string {
        switch (verdict) {
        case ArchiveCheckProvider.Verified:
        case ArchiveCheckProvider.Intact: return Icons.verifiedUser
        case ArchiveCheckProvider.Altered:
        case ArchiveCheckProvider.NodesDisagree: return Icons.error
        case ArchiveCheckProvider.Checking: return Icons.refresh
        default: return Icons.info
        }
    }

    function checkArchive(path: string) {
        showHashed = false
        checker.checkArchive(path)
    }

    // Files and folders (URLs) checked together, one row per certificate they carry.
    function checkFiles(files: list<url>) {
        showHashed = false
        checker.checkFiles(files)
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
        objectName: "checkFileDialog"
        title: qsTr("Check certificates")
        fileMode: FileDialog.OpenFiles
        nameFilters: [
            qsTr("Certificates: archives, PDFs and images (*.pcontent *.PCONTENT *.pdf *.PDF *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG)"),
            qsTr("Certificate archives (*.pcontent *.PCONTENT)"),
            qsTr("PDF documents (*.pdf *.PDF)"),
            qsTr("PNG and JPEG images, photos and scans (*.png *.PNG *.jpg *.JPG *.jpeg *.JPEG)"),
            qsTr("All files (*)")
        ]
        onPicked: screen.checkFiles(archiveDialog.selectedFiles)
    }

    FolderDialog {
        id: folderDialog
        title: qsTr("Check the certificates in a folder")
        onAccepted: {
            FileLocations.rememberOpened(folderDialog.selectedFolder)
            screen.checkFiles([folderDialog.selectedFolder])
        }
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
                    text: qsTr("Choose files…")
                    glyph: Icons.upload
                    kind: "tonal"
                    onClicked: archiveDialog.ask()
                }
                AppButton {
                    objectName: "chooseFolderButton"
                    text: qsTr("Choose a folder…")
                    kind: "outlined"
                    onClicked: {
                        if (String(FileLocations.openFolder).length > 0)
                            folderDialog.currentFolder = FileLocations.openFolder
                        folderDialog.open()
                    }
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
                text: qsTr("Choose what you were given, or drop it here: a .pcontent certificate archive, a PDF, a photo or scan of a printed certificate (PNG or JPEG), several of them or a folder. Each certificate found is checked for being intact and registered. Nothing is added to your store unless you import it.")
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                color: Theme.colors.onSurfaceVariant
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
            }

            // How far a check of received files has got, and a way to stop it.
            AppCard {
                objectName: "receivedProgressCard"
                visible: screen.received && (checker.busy || checker.cancelled)
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                RowLayout {
                    width: parent.width
                    spacing: 16
                    ColumnLayout {
                        spacing: 6
                        Layout.fillWidth: true
                        Label {
                            objectName: "receivedProgressText"
                            text: checker.busy && checker.fileCount === 0 ? qsTr("Looking for files to check…")
                                : checker.busy ? qsTr("Checked %1 of %n file(s)…", "", checker.fileCount).arg(checker.filesChecked)
                                : qsTr("Stopped after %1 of %n file(s)", "", checker.fileCount).arg(checker.filesChecked)
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignLeft
                            Layout.fillWidth: true
                        }
                        ProgressBar {
                            objectName: "receivedProgressBar"
                            visible: checker.busy
                            indeterminate: checker.fileCount === 0
                            from: 0
                            to: Math.max(1, checker.fileCount)
                            value: checker.filesChecked
                            Layout.fillWidth: true
                        }
                    }
                    AppButton {
                        objectName: "cancelCheckButton"
                        visible: checker.busy
                        enabled: !checker.cancelled
                        text: qsTr("Cancel")
                        kind: "outlined"
                        onClicked: checker.cancel()
                    }
                }
            }

            // Every certificate found in the received files, with its verdict; the one chosen
            // is the one the cards below show.
            AppCard {
                objectName: "certificateRowsCard"
                visible: screen.received && (certificateList.count > 1 || (certificateList.count > 0 && checker.fileCount > 1))
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                ColumnLayout {
                    width: parent.width
                    spacing: 8
                    CardHeading { text: qsTr("Certificates found: %1").arg(certificateList.count) }
                    Label {
                        objectName: "certificateRowsHint"
                        text: qsTr("%n file(s) checked. Choose a row to see its checks.", "", checker.filesChecked)
                        color: Theme.colors.onSurfaceVariant
                        font.pixelSize: Theme.smallSize
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignLeft
                        Layout.fillWidth: true
                    }
                    ListView {
                        id: certificateList
                        objectName: "certificateList"
                        model: checker.certificates
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        Layout.fillWidth: true
                        // About seven rows in view; a long list scrolls inside the card.
                        Layout.preferredHeight: Math.min(contentHeight, 7 * 60)
                        ScrollBar.vertical: ScrollBar {}

                        delegate: ItemDelegate {
                            id: certificateRow
                            required property int index
                            required property string fileName
                            required property string source
                            required property string attachment
                            required property string name
                            required property string recipient
                            required property string contentHash
                            required property string verdict
                            required property string verdictTitle

                            readonly property color rowColor: screen.colorOf(screen.verdictOfKey(certificateRow.verdict))
                            // Whose certificate it is (the checked data's recipient before the
                            // record's own label), where in the file it was found, and its hash.
                            readonly property string certificateText: {
                                const parts = []
                                if (certificateRow.recipient.length > 0)
                                    parts.push(Bidi.isolated(certificateRow.recipient))
                                else if (certificateRow.name.length > 0)
                                    parts.push(Bidi.name(certificateRow.name))
                                if (certificateRow.source === "attachment")
                                    parts.push(parts.length > 0 ? qsTr("attached archive")
                                                                : qsTr("attached archive %1").arg(Bidi.name(certificateRow.attachment)))
                                else if (certificateRow.source === "data-code")
                                    parts.push(qsTr("certificate data code"))
                                else if (certificateRow.source === "hash-code")
                                    parts.push(qsTr("verify code"))
                                if (certificateRow.contentHash.length > 0)
                                    parts.push(Bidi.leftToRight(certificateRow.contentHash.substring(0, 16) + "…"))
                                // Isolated parts alone would leave the line's direction to chance.
                                return (AppLocalizations.rightToLeft ? "\u200f" : "\u200e") + parts.join(" · ")
                            }

                            objectName: "certificateRow"
                            Accessible.name: certificateRow.fileName + ", " + certificateRow.certificateText + ": " + certificateRow.verdictTitle
                            width: certificateList.width
                            highlighted: certificateRow.index === checker.selectedCertificate
                            onClicked: checker.selectedCertificate = certificateRow.index

                            contentItem: RowLayout {
                                spacing: 12
                                Icon {
                                    size: 22
                                    glyph: screen.iconOf(screen.verdictOfKey(certificateRow.verdict))
                                    color: certificateRow.rowColor
                                    Layout.alignment: Qt.AlignVCenter
                                }
                                ColumnLayout {
                                    spacing: 0
                                    Layout.fillWidth: true
                                    Label {
                                        objectName: "certificateRowFile"
                                        text: Bidi.name(certificateRow.fileName)
                                        font.bold: true
                                        elide: Text.ElideMiddle
                                        horizontalAlignment: Text.AlignLeft
                                        Layout.fillWidth: true
                                    }
                                    Label {
                                        objectName: "certificateRowCertificate"
                                        visible: certificateRow.certificateText.length > 1
                                        text: certificateRow.certificateText
                                        color: Theme.colors.onSurfaceVariant
                                        font.pixelSize: Theme.smallSize
                                        elide: Text.ElideRight
                                        horizontalAlignment: Text.AlignLeft
                                        Layout.fillWidth: true
                                    }
                                }
                                Label {
                                    objectName: "certificateRowVerdict"
                                    text: certificateRow.verdictTitle
                                    color: certificateRow.rowColor
                                    font.bold: true
                                    horizontalAlignment: Text.AlignRight
                                    Layout.maximumWidth: certificateList.width * 0.4
                                    elide: Text.ElideRight
                                }
                            }
                        }
                    }
                }
            }

            // The verdict, in plain words and colour.
            AppCard {
                objectName: "verdictCard"
                // Received files have a verdict once a row is there to have one.
                visible: screen.checking && (!screen.received || checker.selectedCertificate >= 0)
                borderColor: screen.verdictColor
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                RowLayout {
                    width: parent.width
                    spacing: 16
                    Icon {
                        glyph: screen.iconOf(checker.verdict)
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
                            visible: text.length > 0
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignLeft
                            Layout.fillWidth: true
                        }
                        Label {
                            objectName: "verdictFile"
                            visible: checker.filePath.length > 0
                            text: Bidi.leftToRight(checker.filePath)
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
                visible: screen.checking && stepRepeater.count > 0
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                ColumnLayout {
                    width: parent.width
                    spacing: 10
                    CardHeading { text: qsTr("Checks") }
                    Repeater {
                        id: stepRepeater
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
            Repeater {
                model: screen.storedCertificate.standardData !== undefined ? 1 : 0
                delegate: AppCard {
                    objectName: "storedCertificateCard"
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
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
                        CertificateDataRows { certificateData: screen.storedCertificate.standardData || ({}) }
                        InfoRow {
                            objectName: "storedNameRow"
                            label: qsTr("Name")
                            value: screen.storedCertificate.name || ""
                        }
                    }
                }
            }

            // The certificate as its page would show it: the archive's, or the data a code on the
            // paper carries, beside a prompt to hold it against the printed text.
            AppCard {
                objectName: "checkedCertificateCard"
                visible: screen.checkedCertificate.standardData !== undefined || screen.fromCode
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                ColumnLayout {
                    width: parent.width
                    spacing: 8
                    CardHeading {
                        text: screen.fromCode ? qsTr("Certificate data from the code") : qsTr("Certificate Details")
                    }
                    Label {
                        objectName: "compareWithPaperPrompt"
                        visible: screen.fromCode
                        text: qsTr("Compare every line below with the text printed on the paper. The code proves only the data it holds: if the printed recipient, issuer, date or any other line differs, the page was altered.")
                        font.bold: true
                        color: Theme.colors.tertiary
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignLeft
                        Layout.fillWidth: true
                    }
                    CertificateDataRows {
                        certificateData: screen.fromCode ? checker.codeData : (screen.checkedCertificate.standardData || ({}))
                    }
                    // The record's own labels: outside the hashed data, and not covered by the check.
                    InfoRow {
                        objectName: "checkedNameRow"
                        visible: !screen.fromCode
                        label: qsTr("Name (label, not checked)")
                        value: screen.checkedCertificate.name || ""
                    }
                    InfoRow {
                        objectName: "checkedDescriptionRow"
                        visible: (screen.checkedCertificate.description || "").length > 0
                        label: qsTr("Description (label, not checked)")
                        value: screen.checkedCertificate.description || ""
                    }
                    InfoRow {
                        objectName: "checkedHashRow"
                        label: screen.fromCode ? qsTr("Certificate Hash (recomputed offline)") : qsTr("Certificate Hash")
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
