import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// Many certificates from one CSV file: download the template, pick the filled-in file, review
// the rows, add common tags and create them, duplicates of the collection skipped.
AppPage {
    id: screen
    objectName: "batchScreen"

    property bool isLoading: false
    property bool isProcessing: false
    property string errorMessage
    property string selectedFileName
    property int processedCount: 0
    property int totalCount: 0
    property var commonTags: []
    readonly property var certificates: batch.certificates
    readonly property alias fileDialog: fileDialog
    readonly property alias templateDialog: templateDialog
    readonly property alias batch: batch

    function downloadTemplate() {
        errorMessage = ""
        templateDialog.ask(FileLocations.templateFileName())
    }

    function pickCSVFile() {
        isLoading = true
        errorMessage = ""
        batch.clearCertificates()
        fileDialog.ask()
    }

    // Reads a CSV file given from outside the screen's own dialog (a drop, an opened file).
    function readCSVFile(fileUrl) {
        isLoading = true
        errorMessage = ""
        batch.clearCertificates()
        batch.readFile(fileUrl.toString())
    }

    function processCertificates() {
        if (certificates.length === 0) {
            Shell.showError(qsTr("No certificates to process"))
            return
        }
        isProcessing = true
        processedCount = 0
        totalCount = certificates.length
        errorMessage = ""
        batch.createCertificates(commonTags)
    }

    function failReading(error) {
        errorMessage = AppLocalizations.failedToProcessCSV(error)
        selectedFileName = ""
        Shell.showError(errorMessage)
    }

    title: qsTr("Batch Certificate Upload")

    BatchUploadProvider {
        id: batch
        contentProvider: ContentProvider

        onTemplateFinished: (ok, path, error) => {
            if (ok)
                Shell.showSaved(AppLocalizations.templateDownloaded(path), () => FileLocations.showFolderOf(path))
            else
                Shell.showError(AppLocalizations.failedToCreateTemplate(error))
            screen.isLoading = false
        }
        onFileSelected: (fileName) => screen.selectedFileName = fileName
        onReadFinished: (ok, count, error) => {
            if (!ok)
                screen.failReading(error)
            else if (count === 0)
                Shell.showError(qsTr("No valid certificate data found in the CSV file"))
            else
                Shell.showSuccess(AppLocalizations.foundCertificates(count))
            screen.isLoading = false
        }
        onProgress: (processed, total) => {
            if (screen.isProcessing)
                screen.processedCount = processed
        }
        onCreationFinished: (ok, processed, skipped, stoppedAtRow, error) => {
            screen.processedCount = processed
            if (!ok) {
                screen.errorMessage = AppLocalizations.failedToCreateCertificates(error)
                if (stoppedAtRow > 0)
                    screen.errorMessage += "\n" + qsTr("Stopped at row %1; %n certificate(s) created before it.", "",
                                                        processed - skipped).arg(stoppedAtRow)
                Shell.showError(screen.errorMessage)
            } else if (skipped === 0) {
                Shell.showSuccess(AppLocalizations.certificatesCreatedSuccess(processed))
            } else {
                Shell.showSuccess(AppLocalizations.certificatesCreatedWithSkipped(processed - skipped, skipped))
            }
            screen.isProcessing = false
        }
    }

    SaveFileDialog {
        id: templateDialog
        title: qsTr("Save CSV Template")
        nameFilters: ["CSV (*.csv)"]
        defaultSuffix: "csv"
        onSaveTo: (file) => {
            screen.isLoading = true
            batch.createTemplate(file.toString())
        }
    }

    OpenFileDialog {
        id: fileDialog
        title: qsTr("Select CSV File")
        nameFilters: ["CSV (*.csv *.CSV)"]
        onPicked: (file) => batch.readFile(file.toString())
        // Cancelling keeps the name of the file picked before; the rows are gone already.
        onRejected: screen.isLoading = false
    }

    FocusScrollView {
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth
        // The page takes the size it is given; a size taken from the wrapped texts would loop.
        implicitWidth: 0

        ColumnLayout {
            width: Math.min(scroll.availableWidth, 900)
            x: (scroll.availableWidth - width) / 2
            spacing: 16

            ColumnLayout {
                spacing: 8
                Layout.fillWidth: true
                Layout.topMargin: 16
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                Label {
                    text: qsTr("Upload Multiple Certificates")
                    font.pixelSize: Theme.titleSize
                    font.bold: true
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                }
                Label {
                    horizontalAlignment: Text.AlignLeft
                    text: qsTr("Use this tool to upload multiple certificates at once using a CSV file. Each row in the CSV will be converted to a separate certificate.")
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                }
            }

            AppCard {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                ColumnLayout {
                    width: parent.width
                    spacing: 12
                    Label {
                        horizontalAlignment: Text.AlignLeft
                        text: qsTr("Step 1: Download Template")
                        font.pixelSize: Theme.headlineSize
                        font.bold: true
                        Layout.fillWidth: true
                    }
                    Label {
                        horizontalAlignment: Text.AlignLeft
                        text: qsTr("Download a CSV template with all required and optional fields for certificates.")
                        wrapMode: Text.WordWrap
                        Layout.fillWidth: true
                    }
                    AppButton {
                        objectName: "downloadTemplateButton"
                        text: qsTr("Download Template")
                        glyph: Icons.fileDownload
                        enabled: !screen.isLoading
                        onClicked: screen.downloadTemplate()
                    }
                }
            }

            AppCard {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                ColumnLayout {
                    width: parent.width
                    spacing: 12
                    Label {
                        horizontalAlignment: Text.AlignLeft
                        text: qsTr("Step 2: Upload CSV File")
                        font.pixelSize: Theme.headlineSize
                        font.bold: true
                        Layout.fillWidth: true
                    }
                    Label {
                        horizontalAlignment: Text.AlignLeft
                        text: qsTr("Fill in the template with your certificate data and upload it here.")
                        wrapMode: Text.WordWrap
                        Layout.fillWidth: true
                    }
                    AppButton {
                        objectName: "selectFileButton"
                        text: qsTr("Select CSV File")
                        glyph: Icons.upload
                        enabled: !screen.isLoading && !screen.isProcessing
                        onClicked: screen.pickCSVFile()
                    }
                    Label {
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignLeft
                        objectName: "selectedFileLabel"
                        visible: screen.selectedFileName.length > 0
                        text: {
                            AppLocalizations.languageCode
                            return AppLocalizations.selectedFile(screen.selectedFileName)
                        }
                        font.bold: true
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }
            }

            AppCard {
                objectName: "reviewCard"
                visible: screen.certificates.length > 0
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                ColumnLayout {
                    width: parent.width
                    spacing: 12
                    Label {
                        horizontalAlignment: Text.AlignLeft
                        text: qsTr("Step 3: Review & Process")
                        font.pixelSize: Theme.headlineSize
                        font.bold: true
                        Layout.fillWidth: true
                    }
                    Label {
                        horizontalAlignment: Text.AlignLeft
                        objectName: "foundLabel"
                        text: {
                            AppLocalizations.languageCode
                            return AppLocalizations.foundCertificates(screen.certificates.length)
                        }
                        font.bold: true
                        Layout.fillWidth: true
                    }
                    Label {
                        readonly property int leftOut: batch.skippedRows.filter(row => !row.duplicate).length
                        horizontalAlignment: Text.AlignLeft
                        objectName: "leftOutLabel"
                        visible: leftOut > 0
                        text: qsTr("%n row(s) left out by the reader (listed below)", "", leftOut)
                        color: Theme.colors.error
                        Layout.fillWidth: true
                    }
                    Label {
                        horizontalAlignment: Text.AlignLeft
                        text: qsTr("Add tags to all certificates:")
                        font.bold: true
                        Layout.fillWidth: true
                    }
                    TagsField {
                        id: commonTagsField
                        objectName: "commonTagsField"
                        initialTags: screen.commonTags
                        labelText: ""
                        hintText: qsTr("Enter common tags for all certificates")
                        Layout.fillWidth: true
                        onTagsEdited: (tags) => screen.commonTags = tags
                    }

                    Rectangle {
                        color: "transparent"
                        border.width: 1
                        border.color: Theme.colors.outlineVariant
                        radius: 8
                        Layout.fillWidth: true
                        Layout.preferredHeight: 250

                        ListView {
                            id: preview
                            objectName: "previewList"
                            anchors.fill: parent
                            anchors.margins: 1
                            clip: true
                            model: screen.certificates
                            ScrollBar.vertical: ScrollBar {}
                            delegate: ItemDelegate {
                                required property var modelData
                                required property int index
                                // The standard's refusal of this row, "" when it will be accepted.
                                readonly property string problem: batch.rowProblem(index)
                                objectName: "previewRow"
                                width: ListView.view.width
                                contentItem: RowLayout {
                                    spacing: 16
                                    Icon {
                                        glyph: problem.length > 0 ? Icons.error : Icons.verified
                                        color: problem.length > 0 ? Theme.colors.error : Theme.verified
                                    }
                                    ColumnLayout {
                                        spacing: 2
                                        Layout.fillWidth: true
                                        // The same words in every language.
                                        Label {
                                            textFormat: Text.PlainText
                                            horizontalAlignment: Text.AlignLeft
                                            text: modelData.recipient + " - " + modelData.date
                                            elide: Text.ElideRight
                                            Layout.fillWidth: true
                                        }
                                        Label {
                                            textFormat: Text.PlainText
                                            horizontalAlignment: Text.AlignLeft
                                            text: modelData.type + " from " + modelData.issuer
                                            color: Theme.colors.onSurfaceVariant
                                            font.pixelSize: Theme.labelSize
                                            elide: Text.ElideRight
                                            Layout.fillWidth: true
                                        }
                                        Label {
                                            objectName: "rowProblem"
                                            horizontalAlignment: Text.AlignLeft
                                            visible: problem.length > 0
                                            text: qsTr("Will fail: %1").arg(problem)
                                            color: Theme.colors.error
                                            font.pixelSize: Theme.labelSize
                                            wrapMode: Text.Wrap
                                            Layout.fillWidth: true
                                        }
                                    }
                                }
                            }
                        }
                    }

                    ColumnLayout {
                        objectName: "progressBox"
                        visible: screen.isProcessing
                        spacing: 8
                        Layout.fillWidth: true
                        ProgressBar {
                            objectName: "progressBar"
                            from: 0
                            to: 1
                            value: screen.totalCount < 1 ? 0 : screen.processedCount / screen.totalCount
                            Layout.fillWidth: true
                        }
                        Label {
                            objectName: "progressLabel"
                            text: {
                                AppLocalizations.languageCode
                                return AppLocalizations.processingProgress(screen.processedCount, screen.totalCount)
                            }
                            font.bold: true
                        }
                    }
                    AppButton {
                        objectName: "createButton"
                        visible: !screen.isProcessing
                        text: qsTr("Create Certificates")
                        glyph: Icons.check
                        enabled: !screen.isLoading
                        Layout.fillWidth: true
                        onClicked: screen.processCertificates()
                    }
                }
            }

            AppCard {
                objectName: "skippedCard"
                visible: batch.skippedRows.length > 0
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                ColumnLayout {
                    width: parent.width
                    spacing: 6
                    Label {
                        horizontalAlignment: Text.AlignLeft
                        text: qsTr("Skipped rows")
                        font.bold: true
                        Layout.fillWidth: true
                    }
                    Repeater {
                        objectName: "skippedRows"
                        model: batch.skippedRows
                        Label {
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignLeft
                            required property var modelData
                            text: qsTr("Row %1: %2").arg(modelData.row)
                                  .arg(modelData.duplicate ? qsTr("duplicate of a certificate in the collection")
                                                           : modelData.reason)
                            wrapMode: Text.Wrap
                            font.pixelSize: Theme.labelSize
                            Layout.fillWidth: true
                        }
                    }
                }
            }

            AppCard {
                objectName: "dateWarningsCard"
                visible: batch.dateWarnings.length > 0
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                ColumnLayout {
                    width: parent.width
                    spacing: 6
                    Label {
                        horizontalAlignment: Text.AlignLeft
                        text: qsTr("Dates that do not exist")
                        font.bold: true
                        Layout.fillWidth: true
                    }
                    Repeater {
                        objectName: "dateWarnings"
                        model: batch.dateWarnings
                        Label {
                            horizontalAlignment: Text.AlignLeft
                            required property var modelData
                            text: qsTr("Row %1: the date \"%2\" does not exist in the calendar; it will be stored as %3")
                                  .arg(modelData.row).arg(modelData.written).arg(modelData.stored)
                            wrapMode: Text.Wrap
                            font.pixelSize: Theme.labelSize
                            Layout.fillWidth: true
                        }
                    }
                }
            }

            AppCard {
                objectName: "errorCard"
                visible: screen.errorMessage.length > 0
                color: Theme.colors.errorContainer
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                RowLayout {
                    width: parent.width
                    spacing: 12
                    Icon {
                        glyph: Icons.error
                        color: Theme.colors.error
                        Layout.alignment: Qt.AlignTop
                    }
                    ColumnLayout {
                        spacing: 4
                        Layout.fillWidth: true
                        Label {
                            text: qsTr("Error")
                            font.bold: true
                            color: Theme.colors.error
                        }
                        Label {
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignLeft
                            objectName: "errorText"
                            text: screen.errorMessage
                            color: Theme.colors.onErrorContainer
                            wrapMode: Text.Wrap
                            Layout.fillWidth: true
                        }
                    }
                }
            }

            Item { Layout.preferredHeight: 16 }
        }
    }
}
