import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// The home screen's body: the current page of certificates, paging, multi-selection and the
// per-certificate QR, profile and delete actions.
Item {
    id: screen

    readonly property int fromItem: ContentPages.count > 0
                                    ? ContentPages.page * ContentPages.pageSize + 1 : 0
    // An empty page (the filter shrank the result below it) shows 0-0, not a range past the end.
    readonly property int toItem: ContentPages.count > 0
                                  ? ContentPages.page * ContentPages.pageSize + ContentPages.count : 0
    readonly property string headerText: qsTr("Showing %1-%2 of %n", "", ContentFilterModel.count)
                                         .arg(fromItem).arg(toItem)
    // An empty result still reads as one (empty) page.
    readonly property string pagingText: (ContentPages.page + 1) + "/" + Math.max(1, ContentPages.pageCount)
    readonly property bool canGoBack: ContentPages.page >= 1
    readonly property bool canGoForward: ContentPages.hasMore

    // Why the list is empty, if it is: "store", "tags", "search" or "" (not empty, or loading).
    readonly property string emptyReason: {
        if (ContentPages.count > 0 || ContentProvider.loading)
            return ""
        if (ContentProvider.contentCount === 0)
            return "store"
        // A page past the end of a shrunken result is not an empty result: the pager leads back.
        if (ContentFilterModel.count > 0)
            return ""
        return ContentFilterModel.selectedTags.length > 0 ? "tags" : "search"
    }
    signal createRequested()
    signal importRequested()
    signal batchRequested()
    signal clearSearchRequested()

    property string profileHash: ""
    property var profileProgress: null
    property var exportProgress: null
    // The card a Shift+click selects from: the last one clicked into or out of the selection.
    property string selectionAnchor: ""
    // The home screen's shortcuts act only while it is the current page.
    property bool shortcutsEnabled: true

    function openDetails(contentId) {
        Shell.push(detailsPage, { contentId: contentId })
    }

    function longPress(contentId) {
        if (ContentSelection.multiSelectMode)
            return
        ContentSelection.toggleMultiSelectMode()
        ContentSelection.toggle(contentId)
        selectionAnchor = contentId
    }

    function pageIds() {
        const ids = []
        for (let row = 0; row < ContentPages.count; ++row)
            ids.push(ContentPages.data(ContentPages.index(row, 0), ContentListModel.ContentIdRole))
        return ids
    }

    // Toggles every card of the page, in page order: selected ones become unselected.
    function selectAll() {
        for (const id of pageIds())
            ContentSelection.toggle(id)
    }

    // Adds to the selection, leaving what is already selected selected.
    function select(ids) {
        ContentSelection.multiSelectMode = true
        for (const id of ids) {
            if (!ContentSelection.contains(id))
                ContentSelection.toggle(id)
        }
    }

    // Ctrl+click: one card in or out of the selection, which starts if need be.
    function toggleOne(contentId) {
        ContentSelection.toggle(contentId)
        selectionAnchor = contentId
    }

    // Shift+click: every card from the last one clicked to this one joins the selection.
    function selectRange(contentId) {
        const ids = pageIds()
        const from = ids.indexOf(selectionAnchor)
        if (from < 0) {
            toggleOne(contentId)
            return
        }
        const to = ids.indexOf(contentId)
        select(ids.slice(Math.min(from, to), Math.max(from, to) + 1))
    }

    function exportOne(contentId) {
        archiveExport.exportArchive(contentId)
    }

    function exportSelection() {
        if (ContentSelection.ids.length === 0) {
            Shell.showError(qsTr("No certificates found"))
            return
        }
        csvDialog.ids = ContentSelection.ids
        csvDialog.ask(FileLocations.csvExportFileName())
    }

    function updateTags() {
        Shell.openDialog(updateTagsDialog, { commonTags: ContentProvider.commonTags(ContentSelection.ids) })
    }

    function deleteSelection() {
        const count = ContentSelection.ids.length
        if (count === 0)
            return
        const dialog = Shell.openDialog(confirmDialog, {
            title: qsTr("Delete Certificates"),
            text: qsTr("Are you sure you want to delete %n selected certificate(s)?", "", count),
            cancelText: qsTr("Cancel"),
            confirmText: qsTr("Delete")
        })
        dialog.confirmed.connect(() => ContentProvider.deleteContents(ContentSelection.ids))
    }

    function deleteOne(contentId) {
        const dialog = Shell.openDialog(confirmDialog, { title: qsTr("DELETE"), text: qsTr("Delete selected") })
        dialog.confirmed.connect(() => ContentProvider.deleteContent(contentId))
    }

    // The deletion's message, with "Undo" for as long as the deletion can be taken back.
    function showDeleted(message, isError) {
        const undo = ContentProvider.deletionUndo
        if (undo.available)
            Shell.showAction(message, qsTr("Undo"), () => ContentProvider.undoDelete(), undo.timeoutMs, isError)
        else if (isError)
            Shell.showError(message)
        else
            Shell.showSuccess(message)
    }

    function showRestored(ok, restored, refused, failure) {
        if (ok) {
            Shell.showSuccess(qsTr("%n certificate(s) restored", "", restored))
            return
        }
        if (refused.length === 0) {
            Shell.showError(qsTr("Nothing was restored: %1").arg(FailureText.of(failure)), 5000)
            return
        }
        const lines = refused.map(function(report) {
            if (report.files.length > 0)
                return qsTr("%1 was not restored: the backup of %2 no longer matches its recorded hash.")
                    .arg(Bidi.name(report.name)).arg(report.files.map(Bidi.isolated).join(", "))
            return qsTr("%1 was not restored: %2").arg(Bidi.name(report.name)).arg(report.error)
        })
        if (restored > 0)
            lines.unshift(qsTr("%n certificate(s) restored", "", restored))
        Shell.openDialog(messageDialog, { title: qsTr("Some certificates were not restored"),
                                          text: lines.join("\n\n") })
    }

    function fetchProfile(contentHash) {
        if (profileProgress)
            return
        profileHash = contentHash
        profileProgress = Shell.openDialog(progressDialog, {
            title: qsTr("Verifying Certificate"),
            text: qsTr("Fetching certificate profile..."),
            cancellable: true
        })
        profileProgress.cancelled.connect(ElectrumProvider.cancelFetch)
        ElectrumProvider.fetchProfile(contentHash)
    }

    function closeProfileProgress() {
        if (profileProgress) {
            profileProgress.close()
            profileProgress = null
        }
    }

    function finishProfile(lookupError) {
        closeProfileProgress()
        // A profile found is in the certificate already: the lookup hands it to the store.
        const profile = ElectrumProvider.profileObject(profileHash)
        const node = SettingsProvider.nodeSettings
        Shell.openDialog(profileDialog, { profile: profile ? profile : null, error: lookupError,
                                          node: node && node.host ? node.host + ":" + node.port : "" })
    }

    Connections {
        target: ElectrumProvider
        function onProfileFetchFinished(ok, contentHash, error) {
            if (!screen.profileProgress || contentHash !== screen.profileHash)
                return
            // Cancelled: the user asked for nothing more.
            if (!ok && error.length === 0)
                screen.closeProfileProgress()
            else
                screen.finishProfile(error)
        }
    }

    Connections {
        target: ContentProvider
        function onCsvExportFinished(ok, filePath, failure) {
            if (screen.exportProgress) {
                screen.exportProgress.close()
                screen.exportProgress = null
            }
            if (ok)
                Shell.openDialog(messageDialog, {
                    title: qsTr("Export Successful"),
                    text: qsTr("Certificates exported to: %1").arg(Bidi.leftToRight(filePath)),
                    savedFile: filePath,
                    closeText: qsTr("Close")
                })
            else
                Shell.showError(qsTr("Export to CSV: %1").arg(FailureText.of(failure)))
        }
        function onDeleteContentsFinished(deleted, failed, failure) {
            if (deleted > 0 || failed > 0)
                ContentSelection.clear()
            // A run that failed as a whole deleted nothing and counted nothing: never a success.
            if (failure && failure.failed)
                screen.showDeleted(qsTr("Failed to delete contents: %1").arg(FailureText.of(failure)), true)
            else if (failed > 0)
                screen.showDeleted(qsTr("%1 certificates deleted, %2 failed").arg(deleted).arg(failed), true)
            else
                screen.showDeleted(qsTr("%1 certificates deleted successfully").arg(deleted), deleted === 0)
        }
        // From this screen's cards and from a certificate's page alike, which has closed by now.
        function onDeleteContentFinished(ok, contentId, failure) {
            if (ok)
                screen.showDeleted(qsTr("Certificate deleted"), false)
            else
                Shell.showError(qsTr("Failed to delete content: %1").arg(FailureText.of(failure)))
        }
        function onUndoDeleteFinished(ok, restored, refused, failure) {
            screen.showRestored(ok, restored, refused, failure)
        }
    }

    Shortcut {
        sequence: AppShortcuts.selectAll
        enabled: screen.shortcutsEnabled && ContentPages.count > 0
        onActivated: screen.select(screen.pageIds())
    }
    Shortcut {
        sequence: AppShortcuts.deleteItems
        enabled: screen.shortcutsEnabled && ContentSelection.multiSelectMode
        onActivated: screen.deleteSelection()
    }
    Shortcut {
        sequence: AppShortcuts.print
        enabled: screen.shortcutsEnabled && ContentSelection.count > 0 && !printing.busy
        onActivated: printing.printCertificates(ContentSelection.ids)
    }
    Shortcut {
        sequence: AppShortcuts.undo
        enabled: screen.shortcutsEnabled && ContentProvider.deletionUndo.available
        onActivated: ContentProvider.undoDelete()
    }
    Shortcut {
        sequence: AppShortcuts.escapeKey
        enabled: screen.shortcutsEnabled && ContentSelection.multiSelectMode
        onActivated: ContentSelection.clear()
    }

    Component { id: detailsPage; ContentDetailsScreen {} }
    Component { id: progressDialog; ProgressDialog {} }
    CertificatePrinting { id: printing }
    ArchiveExport { id: archiveExport }
    SaveFileDialog {
        id: csvDialog
        objectName: "csvSaveDialog"
        property var ids: []
        title: qsTr("Export to CSV")
        defaultSuffix: "csv"
        nameFilters: ["CSV (*.csv)"]
        onSaveTo: (file) => {
            screen.exportProgress = Shell.openDialog(progressDialog, { text: qsTr("Export to CSV") })
            ContentProvider.exportCertificatesToCsvFile(ids, file.toString())
        }
    }
    Component { id: confirmDialog; ConfirmDialog {} }
    Component { id: messageDialog; MessageDialog {} }
    Component { id: updateTagsDialog; UpdateTagsDialog {} }
    Component { id: profileDialog; ProfileDialog {} }
    Component { id: qrDialog; QRDialog {} }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SelectionBar {
            objectName: "selectionBar"
            visible: ContentSelection.multiSelectMode
            count: ContentSelection.ids.length
            printBusy: printing.busy
            Layout.fillWidth: true
            onCancelClicked: ContentSelection.toggleMultiSelectMode()
            onSelectAllClicked: screen.selectAll()
            onExportClicked: screen.exportSelection()
            onPrintClicked: printing.printCertificates(ContentSelection.ids)
            onSavePdfClicked: printing.saveAsPdf(ContentSelection.ids)
            onUpdateTagsClicked: screen.updateTags()
            onDeleteClicked: screen.deleteSelection()
        }

        RowLayout {
            visible: ContentFilterModel.selectedTags.length > 0
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 8
            Label {
                horizontalAlignment: Text.AlignLeft
                text: qsTr("Active Tags:")
                font.bold: true
            }
            Flow {
                objectName: "activeTags"
                spacing: 6
                Layout.fillWidth: true
                Repeater {
                    model: ContentFilterModel.selectedTags
                    AppChip {
                        required property string modelData
                        text: modelData
                        selected: true
                        small: true
                        deletable: true
                        onDeleteClicked: ContentFilterModel.removeTag(modelData)
                    }
                }
            }
            AppButton {
                objectName: "clearTagFilters"
                text: qsTr("Clear Filters")
                kind: "text"
                onClicked: ContentFilterModel.selectedTags = []
            }
        }

        RowLayout {
            visible: screen.emptyReason.length === 0
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 8
            Label {
                horizontalAlignment: Text.AlignLeft
                objectName: "listHeader"
                text: screen.headerText
                color: Theme.colors.onSurfaceVariant
                Layout.fillWidth: true
            }
            SortMenuButton {}
            IconButton {
                objectName: "tableViewButton"
                glyph: Icons.tableRows
                tooltip: qsTr("Table view")
                checkable: true
                checked: ListPreferences.tableView
                color: checked ? Theme.colors.primary : Theme.colors.onSurfaceVariant
                // The setting checks the button; a plain toggle would cut it loose from it.
                onToggled: {
                    ListPreferences.tableView = checked
                    checked = Qt.binding(() => ListPreferences.tableView)
                }
            }
            ComboBox {
                id: pageSizeBox
                objectName: "pageSizeBox"
                model: [10, 20, 50, 100]
                displayText: ContentPages.pageSize + " " + qsTr("per page")
                // The items use the box's id, which qmllint cannot tell here (see the list's header).
                // qmllint disable unqualified
                delegate: MenuItem {
                    required property int modelData
                    text: modelData + " " + qsTr("per page")
                    width: pageSizeBox.width
                    highlighted: pageSizeBox.highlightedIndex === index
                    required property int index
                }
                // qmllint enable unqualified
                currentIndex: model.indexOf(ContentPages.pageSize)
                onActivated: (index) => ContentPages.pageSize = model[index]
                Layout.preferredWidth: Math.max(150, pageSizeMetrics.advanceWidth + 64)
                TextMetrics { id: pageSizeMetrics; font: pageSizeBox.font; text: "100 " + qsTr("per page") }
                Accessible.name: qsTr("per page")
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ContentTableColumns {
                id: tableColumns
                // A row's width less its padding and, while selecting, its check box.
                width: list.width - list.leftMargin - list.rightMargin - 24
                       - (ContentSelection.multiSelectMode ? selectWidth + spacing : 0)
            }
            // The header, the cards and the page-size items use the screen's ids. Qt 6.4's ListView
            // cannot make its header from a component bound to this file (pragma ComponentBehavior:
            // Bound), the way that tells qmllint that they may.
            // qmllint disable unqualified
            Component {
                id: tableHeader
                ContentTableHeader {
                    width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
                    columns: tableColumns
                    leadingWidth: ContentSelection.multiSelectMode ? tableColumns.selectWidth + tableColumns.spacing : 0
                    z: 2
                }
            }

            ListView {
                id: list
                objectName: "contentList"
                anchors.fill: parent
                clip: true
                spacing: ListPreferences.tableView ? 2 : 8
                header: ListPreferences.tableView ? tableHeader : null
                headerPositioning: ListView.OverlayHeader
                topMargin: 8
                bottomMargin: 24
                leftMargin: 16
                rightMargin: 16
                model: ContentPages
                ScrollBar.vertical: ScrollBar {}
                delegate: ContentCard {
                    width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
                    multiSelect: ContentSelection.multiSelectMode
                    compact: ListPreferences.tableView
                    columns: tableColumns
                    activeTags: ContentFilterModel.selectedTags
                    onOpened: screen.openDetails(contentId)
                    onSelectionToggled: screen.toggleOne(contentId)
                    onToggleClicked: screen.toggleOne(contentId)
                    onRangeClicked: screen.selectRange(contentId)
                    onLongPressed: screen.longPress(contentId)
                    onSelectRequested: {
                        screen.select([contentId])
                        screen.selectionAnchor = contentId
                    }
                    onExportClicked: screen.exportOne(contentId)
                    onTagClicked: (tag) => ContentFilterModel.toggleTag(tag)
                    onShareClicked: Shell.openDialog(qrDialog, { contentHash: contentHash, contentName: name })
                    onProfileClicked: screen.fetchProfile(contentHash)
                    onDeleteClicked: screen.deleteOne(contentId)
                }
            }
            // qmllint enable unqualified

            EmptyListState {
                objectName: "emptyState"
                visible: screen.emptyReason.length > 0
                reason: screen.emptyReason || "store"
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 520)
                onCreateClicked: screen.createRequested()
                onImportClicked: screen.importRequested()
                onBatchClicked: screen.batchRequested()
                onClearTagsClicked: ContentFilterModel.selectedTags = []
                onClearAllClicked: screen.clearSearchRequested()
            }

            ColumnLayout {
                objectName: "loadingIndicator"
                anchors.centerIn: parent
                visible: ContentProvider.loading && ContentProvider.contentCount === 0
                spacing: 12
                BusyIndicator {
                    running: parent.visible
                    Layout.alignment: Qt.AlignHCenter
                }
                Label {
                    text: qsTr("Loading certificates...")
                    color: Theme.colors.onSurfaceVariant
                    Layout.alignment: Qt.AlignHCenter
                }
            }
        }

        RowLayout {
            visible: screen.emptyReason.length === 0
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 8
            spacing: 4
            IconButton {
                objectName: "firstPageButton"
                glyph: LayoutMirroring.enabled ? Icons.lastPage : Icons.firstPage
                tooltip: qsTr("First page")
                enabled: screen.canGoBack
                onClicked: ContentPages.page = 0
            }
            IconButton {
                objectName: "previousPageButton"
                glyph: LayoutMirroring.enabled ? Icons.chevronRight : Icons.chevronLeft
                tooltip: qsTr("Previous page")
                enabled: screen.canGoBack
                onClicked: ContentPages.previousPage()
            }
            Label {
                objectName: "pagingText"
                text: screen.pagingText
                Layout.leftMargin: 8
                Layout.rightMargin: 8
            }
            IconButton {
                objectName: "nextPageButton"
                glyph: LayoutMirroring.enabled ? Icons.chevronLeft : Icons.chevronRight
                tooltip: qsTr("Next page")
                enabled: screen.canGoForward
                onClicked: ContentPages.nextPage()
            }
            IconButton {
                objectName: "lastPageButton"
                glyph: LayoutMirroring.enabled ? Icons.firstPage : Icons.lastPage
                tooltip: qsTr("Last page")
                enabled: screen.canGoForward
                onClicked: ContentPages.page = ContentPages.pageCount - 1
            }
        }
    }
}
