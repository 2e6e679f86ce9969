import QtQuick
import QtQuick.Dialogs
import VexoCertifier

// Asks for a file to open, starting in the folder the user last opened from (the export folder
// the first time), and remembers the folder of the file picked.
FileDialog {
    id: dialog

    signal picked(url file)

    function ask() {
        // Qt 6.4's qmllint does not see a url's toString().
        if (FileLocations.openFolder.toString().length > 0) // qmllint disable type
            currentFolder = FileLocations.openFolder
        open()
    }

    fileMode: FileDialog.OpenFile
    onAccepted: {
        FileLocations.rememberOpened(selectedFile)
        picked(selectedFile)
    }
}
