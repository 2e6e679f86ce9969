import QtQuick
import QtQuick.Dialogs
import VexoCertifier

// Asks where to save a file: it starts in the export folder with the file's usual name filled
// in, so confirming at once saves where the program always has. Replacing an existing file is
// confirmed by the dialog.
FileDialog {
    id: dialog

    signal saveTo(url file)

    function ask(fileName) {
        // Qt 6.4's qmllint does not see a url's toString().
        if (FileLocations.exportFolder.toString().length > 0) // qmllint disable type
            currentFolder = FileLocations.exportFolder
        selectedFile = FileLocations.inExportFolder(fileName)
        open()
    }

    fileMode: FileDialog.SaveFile
    // The toolkit's own dialog labels its accept button "Open" in every mode unless told otherwise.
    acceptLabel: qsTr("Save")
    onAccepted: saveTo(selectedFile)
}
