pragma Singleton
import QtQml
import VexoCertifier

// The one wording of every failure an operation reports (an operationFailure value), in the
// window's language. The English texts are those the console and the command line show.
QtObject {
    function of(failure) {
        if (!failure || !failure.failed)
            return ""
        switch (failure.kind) {
        case "noFileSelected":
            return qsTr("Exception: No file selected")
        case "notAnArchiveName":
            return qsTr("Exception: Please select a .pcontent file")
        case "contentNotFound":
            return qsTr("Exception: Content not found")
        case "nothingSelectedForExport":
            return qsTr("Exception: No certificates selected for export")
        case "nothingFoundForExport":
            return qsTr("Exception: No certificates found for export")
        case "folderNotWritable":
            return qsTr("Exception: Cannot write to the folder %1").arg(Bidi.leftToRight(failure.arguments[0]))
        case "changedElsewhere":
            return qsTr("\"%1\" was changed by another program meanwhile, so your change was not saved. Its stored version is shown now: make your change again if it is still needed.").arg(Bidi.name(failure.arguments[0]))
        case "deletedElsewhere":
            return qsTr("\"%1\" was deleted by another program meanwhile, so your change was not saved.").arg(Bidi.name(failure.arguments[0]))
        case "severalChangedElsewhere":
            return qsTr("%n certificate(s) were changed or deleted by another program meanwhile and were left as stored: make your change to them again if it is still needed.", "", Number(failure.arguments[0]))
        case "archiveAltered":
            return qsTr("This archive failed its check, so it was not imported: %1").arg(failure.arguments.join("; "))
        default:
            // A failure of the store: its own message, which only the store can word.
            return qsTr("Exception: %1").arg(failure.arguments[0])
        }
    }
}
