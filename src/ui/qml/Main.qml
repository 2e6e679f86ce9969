import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import VexoCertifier

ApplicationWindow {
    id: window

    width: 1100
    height: 760
    minimumWidth: 720
    minimumHeight: 480
    visible: true
    title: "VexoCertifier"

    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.colors.primary
    Material.accent: Theme.colors.primary
    Material.background: Theme.colors.surface
    Material.foreground: Theme.colors.onSurface
    font.capitalization: Font.MixedCase

    // Arabic runs the whole window, popups included, from right to left.
    LayoutMirroring.enabled: AppLocalizations.rightToLeft
    LayoutMirroring.childrenInherit: true
    // Qt 6.4's qmllint has no type for a locale.
    locale: Qt.locale(AppLocalizations.languageCode) // qmllint disable type

    StackView {
        id: stack
        objectName: "pageStack"
        anchors.fill: parent
        initialItem: HomeScreen { id: homeScreen }
        onCurrentItemChanged: console.info(windowLog, "Page shown: " + (currentItem ? currentItem.objectName : ""))
    }

    // The page on top, told to whoever switches the trace on ("vexo.window.info=true"): a program
    // that drives the real window from outside sees what it shows. Declared after the stack, as
    // objects are completed last first and the stack shows its first page as it completes.
    LoggingCategory {
        id: windowLog
        name: "vexo.window"
        defaultLogLevel: LoggingCategory.Warning
    }

    // In the overlay, above every dialog and its scrim.
    SnackBar {
        id: snackBar
        parent: Overlay.overlay
    }

    FileDropArea {
        objectName: "fileDropArea"
        anchors.fill: parent
        onFilesDropped: (files) => window.openFiles(files)
    }

    // Files from outside (the command line, a second start, a drop), each opened by its kind:
    // archives, PDFs, images and folders together on one check page, a CSV file on the batch
    // screen.
    function openFiles(files) {
        const checked = []
        for (const file of files) {
            const kind = OpenedFiles.kindOf(file)
            if (kind === OpenedFiles.Archive)
                checked.push(file)
            else if (kind === OpenedFiles.Csv)
                homeScreen.openBatch(file)
            else
                Shell.showError(qsTr("%1 cannot be opened: only certificate archives (.pcontent), PDFs, PNG and JPEG images, folders and CSV files can.")
                                .arg(Bidi.isolated(OpenedFiles.fileName(file))), 5000)
        }
        if (checked.length === 1)
            homeScreen.openArchiveCheck(checked[0].toString())
        else if (checked.length > 1)
            homeScreen.openArchiveCheck("").checkFiles(checked)
    }

    // An edit of this window was not saved because another program changed the certificate first.
    Connections {
        target: ContentProvider
        function onChangedElsewhere(contentIds, failure) { Shell.showError(FailureText.of(failure), 8000) }
        function onLoadFailed(failure) { Shell.showError(FailureText.of(failure), 8000) }
    }

    Connections {
        target: OpenedFiles
        function onArrived() { window.openFiles(OpenedFiles.takePending()) }
    }

    Component.onCompleted: {
        Shell.stack = stack
        Shell.overlay = Overlay.overlay
        Shell.messageHost = snackBar
        openFiles(OpenedFiles.takePending())
    }
}
