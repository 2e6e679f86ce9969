import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// Print, Save as PDF and Page Layout for one or several certificates (a page each), with a
// progress bar and Cancel while a longer document is drawn. Answers only the runs it started.
Item {
    id: printing

    readonly property bool busy: CertificatePrinter.busy
    property bool started: false
    // Writes the PDF to the file URL the save dialog gives.
    property var writePdf: null

    function printCertificates(ids) {
        started = true
        CertificatePrinter.print(ids)
    }

    function saveAsPdf(ids) {
        saveAsPdfWith(CertificatePrinter.suggestedFileName(ids), file => CertificatePrinter.saveAsPdf(ids, file))
    }

    // The save dialog, starting in the export folder at `fileName`; `write(fileUrl)` starts the run.
    function saveAsPdfWith(fileName, write) {
        writePdf = write
        saveDialog.ask(fileName)
    }

    function pageSetup() {
        CertificatePrinter.pageSetup()
    }

    Connections {
        target: CertificatePrinter
        enabled: printing.started
        function onBusyChanged() {
            if (CertificatePrinter.busy && CertificatePrinter.total > 1)
                progressDialog.open()
            else if (!CertificatePrinter.busy)
                progressDialog.close()
        }
        function onPrintDismissed() {
            printing.started = false
        }
        function onFinished(ok, cancelled, filePath, error) {
            printing.started = false
            if (cancelled)
                Shell.showSuccess(qsTr("Cancelled; nothing was written"))
            else if (!ok)
                Shell.showError(error, 5000)
            else if (filePath.length > 0)
                Shell.showSaved(qsTr("Saved as %1").arg(Bidi.leftToRight(filePath)), () => FileLocations.showFolderOf(filePath))
            else
                Shell.showSuccess(qsTr("Sent to the printer"))
        }
    }

    SaveFileDialog {
        id: saveDialog
        objectName: "pdfSaveDialog"
        title: qsTr("Save as PDF")
        defaultSuffix: "pdf"
        nameFilters: [qsTr("PDF documents (*.pdf)")]
        onSaveTo: (file) => {
            printing.started = true
            if (printing.writePdf(file.toString()) === false)
                printing.started = false
        }
    }

    AppDialog {
        id: progressDialog
        objectName: "printProgressDialog"
        title: qsTr("Preparing the document")
        closePolicy: Popup.NoAutoClose
        width: Math.min(420, (parent ? parent.width : 420) - 48)
        parent: Overlay.overlay

        contentItem: ColumnLayout {
            spacing: 12
            Label {
                horizontalAlignment: Text.AlignLeft
                text: qsTr("Page %1 of %2").arg(CertificatePrinter.done).arg(CertificatePrinter.total)
                Layout.fillWidth: true
            }
            ProgressBar {
                from: 0
                to: Math.max(1, CertificatePrinter.total)
                value: CertificatePrinter.done
                Layout.fillWidth: true
            }
        }
        footer: DialogButtons {
            Button {
                objectName: "cancelPrintButton"
                text: qsTr("CANCEL")
                flat: true
                // Qt 6.4's qmllint does not see the roles the box takes from the platform's dialogs.
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole // qmllint disable type
                onClicked: CertificatePrinter.cancel()
            }
        }
    }
}
