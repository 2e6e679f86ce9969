pragma ComponentBehavior: Bound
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

    // keepFile: the file stays chosen, to be read again in another encoding.
    function failReading(error, keepFile) {
        errorMessage = AppLocalizations.failedToProcessCSV(error)
        if (!keepFile)
            selectedFileName = ""
    }

    // A certificate field as the window names it.
    function columnName(key) {
        switch (key) {
        case "type": return qsTr("Certificate Type")
        case "recipient": return qsTr("Recipient")
        case "issuer": return qsTr("Issuer")
        case "description": return qsTr("Description")
        case "date": return qsTr("Date")
        case "tags": return qsTr("Tags")
        case "duration": return qsTr("Duration")
        case "event": return qsTr("Event")
        case "location": return qsTr("Location")
        case "certificate_id": return qsTr("Certificate ID")
        }
        return key
    }

    // Why a file could not be read at all, in the window's language.
    function readErrorText(kind, detail, error) {
        switch (kind) {
        case "Empty": return qsTr("The CSV file is empty.")
        case "MissingColumn": return qsTr("The column \"%1\" (%2) is missing from the header row.").arg(detail).arg(columnName(detail))
        case "UnclosedQuote": return qsTr("A quoted value starting on line %1 is never closed.").arg(detail)
        case "NotText": return qsTr("The file is not %1 text. Choose another encoding.").arg(detail)
        }
        return error
    }

    // Why a row was left out, in the window's language.
    function skippedText(entry) {
        const column = columnName(entry.column)
        switch (entry.kind) {
        case "ValueCount": {
            const counts = entry.value.split("/")
            return qsTr("It has %1 values but the header row has %2.").arg(counts[0]).arg(counts[1])
        }
        case "MissingValue": return qsTr("%1: this required value is empty.").arg(column)
        case "ShortYear": return qsTr("%1: \"%2\" has a two-digit year. Write the year with four digits (for example 2024).").arg(column).arg(entry.value)
        case "NotADate": return qsTr("%1: \"%2\" is not a date.").arg(column).arg(entry.value)
        case "NotInCalendar":
            return entry.ordered ? qsTr("%1: \"%2\" is not a day of the calendar in the column's day/month order.").arg(column).arg(entry.value)
                                 : qsTr("%1: \"%2\" is not a day of the calendar.").arg(column).arg(entry.value)
        case "SampleRow": return qsTr("This is the template's sample row; it is not imported.")
        case "Duplicate": return qsTr("duplicate of a certificate in the collection")
        case "Refused": return qsTr("Refused: %1").arg(entry.reason)
        }
        return entry.reason
    }

    function readingText(reading) {
        const separator = reading.separator === "semicolon" ? qsTr("semicolons")
                        : reading.separator === "tab" ? qsTr("tabs") : qsTr("commas")
        return qsTr("Read as %1, values separated by %2.").arg(reading.encoding).arg(separator)
    }

    function dateOrderText(reading) {
        const order = reading.dateOrder === "day-first" ? qsTr("day first (DD/MM/YYYY)") : qsTr("month first (MM/DD/YYYY)")
        switch (reading.dateOrderSource) {
        case "rows": return qsTr("Dates are read %1, as the rows show.").arg(order)
        case "file": return qsTr("Dates are read %1, as the file's encoding or separator shows.").arg(order)
        case "language": return qsTr("Dates are read %1, as the window's language writes them. No row tells the order: check it.").arg(order)
        case "chosen": return qsTr("Dates are read %1, as you chose.").arg(order)
        case "unsettled": return qsTr("Some dates read only day first and others only month first. Choose the order of the date column.")
        }
        return ""
    }

    readonly property bool dateOrderUnsettled: batch.reading.dateOrderSource === "unsettled"

    title: qsTr("Batch Certificate Upload")

    BatchUploadProvider {
        id: batch
        contentProvider: ContentProvider
        languageCode: AppLocalizations.languageCode

        onTemplateFinished: (ok, path, error) => {
            if (ok)
                Shell.showSaved(AppLocalizations.templateDownloaded(path), () => FileLocations.showFolderOf(path))
            else
                Shell.showError(AppLocalizations.failedToCreateTemplate(error))
            screen.isLoading = false
        }
        onFileSelected: (fileName) => screen.selectedFileName = fileName
        onReadFinished: (ok, count, error, errorKind, detail) => {
            if (!ok)
                screen.failReading(screen.readErrorText(errorKind, detail, error), errorKind === "NotText")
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
        onCreationFinished: (ok, processed, skipped, refused, stoppedAtRow, error) => {
            screen.processedCount = processed
            const created = processed - skipped - refused
            if (!ok) {
                screen.errorMessage = AppLocalizations.failedToCreateCertificates(error)
                if (stoppedAtRow > 0)
                    screen.errorMessage += "\n" + qsTr("Stopped at row %1; %n certificate(s) created before it.", "",
                                                        created).arg(stoppedAtRow)
                Shell.showError(screen.errorMessage)
            } else {
                const parts = [created === 0 ? qsTr("No certificate was created")
                               : skipped === 0 ? AppLocalizations.certificatesCreatedSuccess(created)
                               : AppLocalizations.certificatesCreatedWithSkipped(created, skipped)]
                if (created === 0 && skipped > 0)
                    parts.push(qsTr("%n duplicate(s) skipped", "", skipped))
                if (refused > 0)
                    parts.push(qsTr("%n row(s) refused (listed below)", "", refused))
                const text = parts.join(". ")
                if (created === 0 || refused > 0)
                    Shell.showError(text)
                else
                    Shell.showSuccess(text)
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
                    ColumnLayout {
                        objectName: "readingBox"
                        visible: batch.reading.encoding.length > 0
                        spacing: 8
                        Layout.fillWidth: true
                        Label {
                            objectName: "readingLabel"
                            visible: batch.reading.separator.length > 0
                            horizontalAlignment: Text.AlignLeft
                            text: batch.reading.encoding.length === 0 ? "" : screen.readingText(batch.reading)
                            wrapMode: Text.Wrap
                            Layout.fillWidth: true
                        }
                        Label {
                            objectName: "dateOrderLabel"
                            horizontalAlignment: Text.AlignLeft
                            visible: text.length > 0
                            text: batch.reading.encoding.length === 0 ? "" : screen.dateOrderText(batch.reading)
                            color: screen.dateOrderUnsettled ? Theme.colors.error : Theme.colors.onSurface
                            font.bold: screen.dateOrderUnsettled
                            wrapMode: Text.Wrap
                            Layout.fillWidth: true
                        }
                        Label {
                            objectName: "ignoredColumnsLabel"
                            horizontalAlignment: Text.AlignLeft
                            textFormat: Text.PlainText
                            visible: batch.reading.ignoredColumns.length > 0
                            // Qt 6.4's qmllint takes the list for a C++ list, not the JavaScript array it is here.
                            text: qsTr("Ignored columns (not certificate fields): %1").arg(batch.reading.ignoredColumns.join(", ")) // qmllint disable type
                            wrapMode: Text.Wrap
                            Layout.fillWidth: true
                        }
                        Flow {
                            spacing: 12
                            Layout.fillWidth: true
                            ColumnLayout {
                                spacing: 2
                                Label {
                                    text: qsTr("Encoding")
                                    font.pixelSize: Theme.labelSize
                                    color: Theme.colors.onSurfaceVariant
                                }
                                ComboBox {
                                    objectName: "encodingBox"
                                    model: batch.encodings()
                                    currentIndex: model.indexOf(batch.reading.encoding.length > 0 ? batch.reading.encoding : "UTF-8")
                                    enabled: !screen.isLoading && !screen.isProcessing
                                    implicitContentWidthPolicy: ComboBox.WidestText
                                    onActivated: {
                                        screen.isLoading = true
                                        batch.rereadFile(currentText, batch.reading.dateOrderSource === "chosen" ? batch.reading.dateOrder : "")
                                    }
                                    Accessible.name: qsTr("Encoding")
                                }
                            }
                            ColumnLayout {
                                spacing: 2
                                visible: batch.reading.dateOrderSource !== "none"
                                Label {
                                    text: qsTr("Day/month order of the dates")
                                    font.pixelSize: Theme.labelSize
                                    color: Theme.colors.onSurfaceVariant
                                }
                                ComboBox {
                                    objectName: "dateOrderBox"
                                    readonly property var orders: ["day-first", "month-first"]
                                    model: [qsTr("Day first (DD/MM/YYYY)"), qsTr("Month first (MM/DD/YYYY)")]
                                    displayText: screen.dateOrderUnsettled ? qsTr("Choose…") : currentText
                                    currentIndex: orders.indexOf(batch.reading.dateOrder)
                                    enabled: !screen.isLoading && !screen.isProcessing
                                    implicitContentWidthPolicy: ComboBox.WidestText
                                    onActivated: (index) => {
                                        screen.isLoading = true
                                        batch.rereadFile(batch.reading.encoding, orders[index])
                                    }
                                    Accessible.name: qsTr("Day/month order of the dates")
                                }
                            }
                        }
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
                        readonly property int leftOut: batch.skippedRows.filter(row => !row.duplicate && !row.refused).length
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
                                id: row
                                required property var modelData
                                required property int index
                                // The standard's refusal of this row, "" when it will be accepted.
                                readonly property string problem: batch.rowProblem(index)
                                objectName: "previewRow"
                                width: ListView.view.width
                                contentItem: RowLayout {
                                    spacing: 16
                                    Icon {
                                        glyph: row.problem.length > 0 ? Icons.error : Icons.verified
                                        color: row.problem.length > 0 ? Theme.colors.error : Theme.verified
                                    }
                                    ColumnLayout {
                                        spacing: 2
                                        Layout.fillWidth: true
                                        // The same words in every language.
                                        Label {
                                            textFormat: Text.PlainText
                                            horizontalAlignment: Text.AlignLeft
                                            text: row.modelData.recipient + " - " + row.modelData.date
                                            elide: Text.ElideRight
                                            Layout.fillWidth: true
                                        }
                                        Label {
                                            objectName: "rowDate"
                                            textFormat: Text.PlainText
                                            horizontalAlignment: Text.AlignLeft
                                            // Isolated left to right: in Arabic, 2024-06-15 must not read as 15-06-2024.
                                            text: qsTr("Row %1: the sheet says \"%2\", stored as %3 (%4)")
                                                  .arg(batch.rowNumbers[row.index])
                                                  .arg(Bidi.leftToRight(batch.writtenDates[row.index]))
                                                  .arg(Bidi.leftToRight(row.modelData.date))
                                                  .arg(CertificateDates.writtenOut(row.modelData.date, AppLocalizations.languageCode))
                                            color: Theme.colors.onSurfaceVariant
                                            font.pixelSize: Theme.labelSize
                                            elide: Text.ElideRight
                                            Layout.fillWidth: true
                                        }
                                        Label {
                                            textFormat: Text.PlainText
                                            horizontalAlignment: Text.AlignLeft
                                            objectName: "rowSubtitle"
                                            // The row's values as the sheet gives them.
                                            text: qsTr("%1 from %2").arg(Bidi.isolated(row.modelData.type)).arg(Bidi.isolated(row.modelData.issuer))
                                            color: Theme.colors.onSurfaceVariant
                                            font.pixelSize: Theme.labelSize
                                            elide: Text.ElideRight
                                            Layout.fillWidth: true
                                        }
                                        Label {
                                            objectName: "rowProblem"
                                            horizontalAlignment: Text.AlignLeft
                                            visible: row.problem.length > 0
                                            text: qsTr("Will fail: %1").arg(row.problem)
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
                        enabled: !screen.isLoading && !screen.dateOrderUnsettled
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
                            text: qsTr("Row %1: %2").arg(modelData.row).arg(screen.skippedText(modelData))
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
