import QtQuick
import VexoCertifier

// Exports a certificate as a .pcontent archive where the user says, the export folder and the
// archive's usual name proposed; the message gives the saved file's full path and shows its
// folder on request. Answers only the export it started.
SaveFileDialog {
    id: archiveExport
    objectName: "archiveSaveDialog"

    property string pendingId: ""
    property string exportingId: ""

    function exportArchive(contentId) {
        const content = ContentProvider.contentMap(contentId)
        pendingId = contentId
        ask(FileLocations.archiveFileName(contentId, content.name || ""))
    }

    title: qsTr("Export Content")
    defaultSuffix: "pcontent"
    nameFilters: [qsTr("Certificate archives (*.pcontent *.PCONTENT)")]
    onSaveTo: (file) => {
        exportingId = pendingId
        ContentProvider.exportContent(exportingId, file.toString())
    }

    property Connections results: Connections {
        target: ContentProvider
        function onExportContentFinished(ok, id, filePath, failure) {
            if (id !== archiveExport.exportingId)
                return
            archiveExport.exportingId = ""
            if (ok)
                Shell.showSaved(qsTr("Content exported successfully") + "\n" + filePath,
                               () => FileLocations.showFolderOf(filePath))
            else
                Shell.showError(AppLocalizations.failedToExportContent(FailureText.of(failure)))
        }
    }
}
