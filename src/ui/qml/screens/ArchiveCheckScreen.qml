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

    readonly property var verdictColors: ({
        "verified": Theme.success,
        "intact": Theme.success,
        "not-registered": Theme.colors.tertiary,
        "altered": Theme.colors.error,
        "could-not-check": Theme.colors.onSurfaceVariant,
        "checking": Theme.colors.primary
    })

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
                visible: checker.mode === ""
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
                visible: checker.mode !== ""
                borderColor: screen.verdictColors[checker.verdict] || Theme.colors.outline
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                RowLayout {
                    width: parent.width
                    spacing: 16
                    Icon {
                        glyph: checker.verdict === "verified" || checker.verdict === "intact" ? Icons.verifiedUser
                             : checker.verdict === "altered" ? Icons.error
                             : checker.verdict === "checking" ? Icons.refresh : Icons.info
                        size: 40
                        color: screen.verdictColors[checker.verdict] || Theme.colors.onSurfaceVariant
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
                            color: screen.verdictColors[checker.verdict] || Theme.colors.onSurface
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
                visible: checker.mode !== ""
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
                            required property var modelData
                            objectName: "step_" + modelData.key
                            spacing: 12
                            Layout.fillWidth: true
                            Item {
                                Layout.preferredWidth: 24
                                Layout.preferredHeight: 24
                                Layout.alignment: Qt.AlignTop
                                BusyIndicator {
                                    anchors.fill: parent
                                    running: modelData.status === "pending"
                                    visible: running
                                }
                                Icon {
                                    objectName: "stepMark"
                                    anchors.fill: parent
                                    visible: modelData.status !== "pending"
                                    size: 22
                                    glyph: modelData.status === "passed" ? Icons.checkCircle
                                         : modelData.status === "failed" ? Icons.cancel
                                         : modelData.status === "could-not-check" ? Icons.help : Icons.radioUnchecked
                                    color: modelData.status === "passed" ? Theme.success
                                         : modelData.status === "failed" ? Theme.colors.error
                                         : Theme.colors.onSurfaceVariant
                                }
                            }
                            ColumnLayout {
                                spacing: 2
                                Layout.fillWidth: true
                                Label {
                                    objectName: "stepTitle"
                                    text: modelData.status === "could-not-check"
                                          ? qsTr("%1: could not check").arg(modelData.title) : modelData.title
                                    font.bold: true
                                    horizontalAlignment: Text.AlignLeft
                                    Layout.fillWidth: true
                                }
                                Label {
                                    objectName: "stepDetail"
                                    text: modelData.detail
                                    visible: text.length > 0
                                    wrapMode: Text.WrapAnywhere
                                    color: Theme.colors.onSurfaceVariant
                                    horizontalAlignment: Text.AlignLeft
                                    Layout.fillWidth: true
                                }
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
                visible: checker.mode === "archive"
                text: qsTr("Save as PDF…")
                glyph: Icons.pictureAsPdf
                kind: "outlined"
                enabled: checker.canImport && !printing.busy
                onClicked: printing.saveAsPdfWith(checker.suggestedPdfName(),
                                                  file => checker.saveAsPdf(CertificatePrinter, file))
            }
            AppButton {
                objectName: "importCheckedButton"
                visible: checker.mode === "archive"
                text: qsTr("Import into my store")
                enabled: checker.canImport && !screen.importing
                onClicked: {
                    screen.importing = true
                    ContentProvider.importContent(checker.filePath)
                }
            }
        }
    }
}
