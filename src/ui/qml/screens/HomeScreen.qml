import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import VexoCertifier

// First screen: logo, search, filter and the actions; the certificate list below.
Page {
    id: screen
    objectName: "homeScreen"

    property bool importing: false
    // The archive being imported, to import it after all when its failed check is confirmed.
    property string importingFile
    readonly property alias importDialog: importDialog
    // The window's shortcuts act only while this page is on top and no dialog is open.
    readonly property bool isCurrent: StackView.status === StackView.Active || StackView.status === StackView.Activating


    function startImport() {
        if (!importing)
            importDialog.ask()
    }

    function importArchive(file, confirmed) {
        importing = true
        importingFile = file
        ContentProvider.importContent(file, confirmed)
    }

    // An archive that failed its check is written only once the user has read what failed.
    function askToImportAltered(failedChecks) {
        const file = importingFile
        const dialog = Shell.openDialog(confirmDialog, {
            title: qsTr("Import an altered archive?"),
            text: qsTr("This archive failed its check. Import it anyway?") + "\n\n" + failedChecks.join("\n"),
            confirmText: qsTr("IMPORT")
        })
        dialog.confirmed.connect(() => screen.importArchive(file, true))
        return dialog
    }

    // The check page, on an archive (a path or a file URL) when one is given.
    function openArchiveCheck(path) {
        return Shell.push(checkPage, path ? { filePath: path } : {})
    }

    // The batch screen with a CSV file already picked (opened with the program or dropped).
    function openBatch(fileUrl) {
        const page = Shell.push(batchPage)
        page.readCSVFile(fileUrl)
        return page
    }

    function focusSearch() {
        searchField.forceActiveFocus(Qt.ShortcutFocusReason)
        searchField.selectAll()
    }

    function createCertificate() {
        const dialog = Shell.openDialog(createDialog)
        dialog.submitted.connect((form) => ContentProvider.createContent(form))
    }

    // Used by the window's --screenshot option to picture a dialog.
    function openDialogByName(name) {
        if (name === "create")
            createCertificate()
        else if (name === "filter")
            Shell.openDialog(filterDialog)
        else if (name === "help")
            Shell.push(helpPage)
        else if (name === "settings")
            Shell.push(settingsPage)
        else if (name === "batch")
            Shell.push(batchPage)
        else if (name === "check")
            openArchiveCheck("")
        else if (name === "details" || name === "qr")
            openFirstDetails(name === "qr")
    }

    // The first certificate of the list, for pictures of its page and of its QR dialog.
    function openFirstDetails(withQr) {
        const model = ContentPages
        if (model.count === 0)
            return
        const id = model.data(model.index(0, 0), ContentListModel.ContentIdRole)
        const page = Shell.push(Qt.resolvedUrl("ContentDetailsScreen.qml"), { contentId: id })
        if (withQr)
            page.showCertificateQR()
    }

    background: Rectangle { color: Theme.colors.surface }

    Shortcut { sequence: AppShortcuts.newCertificate; enabled: screen.isCurrent; onActivated: screen.createCertificate() }
    Shortcut { sequence: AppShortcuts.find; enabled: screen.isCurrent; onActivated: screen.focusSearch() }
    Shortcut { sequence: AppShortcuts.importArchive; enabled: screen.isCurrent; onActivated: screen.startImport() }
    Shortcut { sequence: AppShortcuts.batchImport; enabled: screen.isCurrent; onActivated: Shell.push(batchPage) }
    Shortcut { sequence: AppShortcuts.refresh; enabled: screen.isCurrent; onActivated: ContentProvider.refresh() }
    Shortcut { sequence: AppShortcuts.settings; enabled: screen.isCurrent; onActivated: Shell.push(settingsPage) }
    Shortcut { sequence: AppShortcuts.help; enabled: screen.isCurrent; onActivated: Shell.push(helpPage) }

    Connections {
        target: ContentProvider
        function onCreateContentFinished(ok, contentId, failure) {
            if (!ok)
                Shell.showError(FailureText.of(failure))
        }
        function onImportContentFinished(ok, contentId, warnings, failure) {
            if (!screen.importing)
                return // the check page imports too, and answers for itself
            screen.importing = false
            if (!ok && failure.kind === "archiveAltered")
                screen.askToImportAltered(failure.arguments)
            else if (ok && warnings.length > 0)
                Shell.openDialog(importWarningDialog, { title: qsTr("Imported with warnings"), text: warnings.join("\n\n") })
            else if (ok)
                Shell.showSuccess(qsTr("Certificate imported successfully"))
            else
                Shell.showError(qsTr("Failed to import content: %1").arg(FailureText.of(failure)), 5000)
        }
    }

    OpenFileDialog {
        id: importDialog
        title: qsTr("Import Certificate")
        nameFilters: [qsTr("Certificate archives (*.pcontent *.PCONTENT)"), qsTr("All files (*)")]
        onPicked: (file) => screen.importArchive(file.toString(), false)
    }

    Component { id: createDialog; StandardContentFormDialog {} }
    Component { id: filterDialog; FilterDialog {} }
    Component { id: batchPage; CertificateBatchScreen {} }
    Component { id: helpPage; HelpScreen {} }
    Component { id: settingsPage; SettingsScreen {} }
    Component { id: checkPage; ArchiveCheckScreen {} }
    Component { id: importWarningDialog; MessageDialog {} }
    Component { id: confirmDialog; ConfirmDialog {} }

    header: ToolBar {
        Material.elevation: 0
        Material.background: Theme.colors.surface
        implicitHeight: 64

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 8
            spacing: 8

            AppLogo {
                size: 24
            }
            LineField {
                id: searchField
                objectName: "searchField"
                Layout.fillWidth: true
                Layout.minimumWidth: 160
                Layout.maximumWidth: 560
                placeholderText: qsTr("Search certificates...")
                ToolTip.visible: hovered && !activeFocus
                ToolTip.delay: 500
                ToolTip.text: qsTr("Search certificates...") + " (" + AppShortcuts.text(AppShortcuts.find) + ")"
                leftPadding: LayoutMirroring.enabled ? (clearButton.visible ? 40 : 12) : 40
                rightPadding: LayoutMirroring.enabled ? 40 : (clearButton.visible ? 40 : 12)
                Accessible.name: qsTr("Search certificates...")
                onTextChanged: ContentFilterModel.searchText = text
                background: Rectangle {
                    implicitHeight: 44
                    radius: 22
                    color: Theme.colors.surfaceContainerHigh
                    border.width: searchField.activeFocus ? 2 : 0
                    border.color: Theme.colors.primary
                }
                Icon {
                    glyph: Icons.search
                    size: 20
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                }
                IconButton {
                    id: clearButton
                    objectName: "clearSearchButton"
                    visible: searchField.text.length > 0
                    glyph: Icons.clear
                    iconSize: 20
                    tooltip: qsTr("Clear")
                    anchors.right: parent.right
                    anchors.rightMargin: 2
                    anchors.verticalCenter: parent.verticalCenter
                    onClicked: {
                        searchField.clear()
                        ContentFilterModel.searchText = ""
                    }
                }
            }
            IconButton {
                objectName: "filterButton"
                glyph: Icons.filter
                tooltip: qsTr("Filter Content")
                badge: ContentFilterModel.hasActiveFilters
                onClicked: Shell.openDialog(filterDialog)
            }
            Item { Layout.fillWidth: true; Layout.maximumWidth: 24 }
            IconButton {
                objectName: "createButton"
                glyph: Icons.addCircle
                tooltip: qsTr("Create Certificate")
                shortcutText: AppShortcuts.text(AppShortcuts.newCertificate)
                color: Theme.colors.primary
                onClicked: screen.createCertificate()
            }
            IconButton {
                objectName: "importButton"
                glyph: Icons.upload
                tooltip: qsTr("Import Certificate")
                shortcutText: AppShortcuts.text(AppShortcuts.importArchive)
                enabled: !screen.importing
                onClicked: screen.startImport()
            }
            IconButton {
                objectName: "checkButton"
                glyph: Icons.verifiedUser
                tooltip: qsTr("Check a certificate")
                onClicked: screen.openArchiveCheck("")
            }
            IconButton {
                objectName: "batchButton"
                glyph: Icons.batch
                tooltip: qsTr("Batch Import")
                shortcutText: AppShortcuts.text(AppShortcuts.batchImport)
                onClicked: Shell.push(batchPage)
            }
            IconButton {
                objectName: "refreshButton"
                glyph: Icons.refresh
                tooltip: qsTr("Refresh")
                shortcutText: AppShortcuts.text(AppShortcuts.refresh)
                onClicked: ContentProvider.refresh()
            }
            IconButton {
                objectName: "helpButton"
                glyph: Icons.help
                tooltip: qsTr("Help")
                shortcutText: AppShortcuts.text(AppShortcuts.help)
                onClicked: Shell.push(helpPage)
            }
            IconButton {
                objectName: "settingsButton"
                glyph: Icons.settings
                tooltip: qsTr("Settings")
                shortcutText: AppShortcuts.text(AppShortcuts.settings)
                onClicked: Shell.push(settingsPage)
            }
        }

        ProgressBar {
            objectName: "busyBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            indeterminate: true
            // A new order over a large store takes a moment too; the list keeps the old one meanwhile.
            visible: ContentProvider.loading || ContentFilterModel.sorting
        }
    }

    ContentListScreen {
        anchors.fill: parent
        shortcutsEnabled: screen.isCurrent
        onCreateRequested: screen.createCertificate()
        onImportRequested: screen.startImport()
        onBatchRequested: Shell.push(batchPage)
        onClearSearchRequested: {
            searchField.clear()
            ContentFilterModel.clear()
        }
    }

    // An import keeps a dialog-free progress note at the bottom while the archive is read.
    Rectangle {
        visible: screen.importing
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: importRow.implicitWidth + 32
        height: 48
        radius: 24
        color: Theme.colors.inverseSurface
        RowLayout {
            id: importRow
            anchors.centerIn: parent
            spacing: 12
            BusyIndicator {
                running: screen.importing
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
                Material.accent: Theme.colors.inversePrimary
            }
            Label {
                text: qsTr("Importing certificate...")
                color: Theme.colors.inverseOnSurface
            }
        }
    }
}
