import QtQuick
import QtQuick.Controls
import QtTest
import VexoCertifier

TestCase {
    id: testCase
    name: "ContentListScreen"
    when: windowShown
    visible: true
    width: 800
    height: 600

    property var messages: []
    property var errors: []
    QtObject {
        id: messageSink
        function show(text, isError, duration) {
            testCase.messages.push(text)
            testCase.errors.push(isError)
        }
    }
    ContentFixture { id: fixture }
    // Where opened certificates go; out of sight, so the list keeps the keyboard.
    StackView {
        id: stack
        visible: false
    }
    TextMetrics { id: metrics }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    Component {
        id: screenComponent
        ContentListScreen { anchors.fill: parent }
    }

    Component {
        id: snackBarComponent
        SnackBar {}
    }

    // The certificate the screen opened, taken off the page stack again.
    function openedId() {
        const id = stack.currentItem ? stack.currentItem.contentId : ""
        stack.clear(StackView.Immediate)
        return id
    }

    function initTestCase() {
        Shell.stack = stack
        Shell.overlay = testCase.Overlay.overlay
        Shell.messageHost = messageSink
        tryCompare(ContentProvider, "loading", false, 5000)
    }

    function init() {
        Shell.messageHost = messageSink
        if (ContentSelection.multiSelectMode)
            ContentSelection.toggleMultiSelectMode()
        ContentFilterModel.selectedTags = []
        ContentPages.pageSize = 20
        ContentPages.page = 0
    }

    // Adds certificates until the store holds `count`; the last ones get `tagLists` (newest last).
    function fill(count, tagLists) {
        const lists = tagLists || []
        while (lists.length < count - ContentProvider.contentCount)
            lists.unshift([])
        fixture.create(lists)
        tryCompare(ContentProvider, "contentCount", count, 20000)
        tryCompare(ContentProvider, "loading", false, 5000)
    }

    // The cards of the current model in row order; delegates of a reset model may linger, unseen.
    function cards(screen) {
        const list = findChild(screen, "contentList")
        const found = []
        for (let row = 0; row < list.count; ++row) {
            const item = list.itemAtIndex(row)
            if (item)
                found.push(item)
        }
        return found
    }

    function pagingState(screen) {
        return [findChild(screen, "firstPageButton").enabled, findChild(screen, "previousPageButton").enabled,
                findChild(screen, "nextPageButton").enabled, findChild(screen, "lastPageButton").enabled]
    }

    // Test functions run in name order; the store starts empty and only grows.
    // An empty store shows an invitation instead of "Showing 0-0 of 0" and a "1/0" pager.
    function test_a_emptyCollection() {
        compare(ContentProvider.contentCount, 0)
        const screen = createTemporaryObject(screenComponent, testCase)
        const empty = findChild(screen, "emptyState")
        tryVerify(() => empty.visible)
        compare(empty.reason, "store")
        compare(findChild(empty, "emptyTitle").text, "No certificates yet")
        verify(!findChild(screen, "listHeader").visible)
        verify(!findChild(screen, "pagingText").visible)
        for (const [button, signalName] of [["emptyCreateButton", "createRequested"],
                                            ["emptyImportButton", "importRequested"],
                                            ["emptyBatchButton", "batchRequested"]]) {
            const spy = createTemporaryObject(spyComponent, testCase, { target: screen, signalName: signalName })
            mouseClick(findChild(empty, button))
            compare(spy.count, 1, button)
        }
    }

    function test_b_headerAndPagingFor45Items() {
        fill(45)
        const screen = createTemporaryObject(screenComponent, testCase)
        tryCompare(findChild(screen, "listHeader"), "text", "Showing 1-20 of 45")
        tryVerify(() => pagingState(screen).join() === [false, false, true, true].join())

        mouseClick(findChild(screen, "nextPageButton"))
        tryCompare(findChild(screen, "listHeader"), "text", "Showing 21-40 of 45")
        tryCompare(findChild(screen, "pagingText"), "text", "2/3")
        tryVerify(() => pagingState(screen).join() === [true, true, true, true].join())

        mouseClick(findChild(screen, "lastPageButton"))
        tryCompare(findChild(screen, "listHeader"), "text", "Showing 41-45 of 45")
        tryCompare(findChild(screen, "pagingText"), "text", "3/3")
        tryVerify(() => pagingState(screen).join() === [true, true, false, false].join())

        // Another page size starts again from the first page.
        ContentPages.pageSize = 100
        tryCompare(findChild(screen, "listHeader"), "text", "Showing 1-45 of 45")
        tryCompare(findChild(screen, "pagingText"), "text", "1/1")
    }

    // A search typed on a later page shows its match from the first page.
    function test_bb_searchOnALaterPageShowsItsMatch() {
        const screen = createTemporaryObject(screenComponent, testCase)
        mouseClick(findChild(screen, "nextPageButton"))
        tryCompare(findChild(screen, "pagingText"), "text", "2/3")
        const name = cards(screen)[0].name
        ContentFilterModel.searchText = name
        tryCompare(findChild(screen, "listHeader"), "text", "Showing 1-1 of 1")
        tryCompare(findChild(screen, "pagingText"), "text", "1/1")
        compare(cards(screen).length, 1)
        ContentFilterModel.searchText = ""
    }

    function test_c_longPressSelectAllAndCancel() {
        ContentPages.pageSize = 10
        const screen = createTemporaryObject(screenComponent, testCase)
        waitForRendering(screen)
        let shown = cards(screen)
        verify(shown.length >= 5)
        tryVerify(() => findChild(shown[0], "shareButton").visible)

        mousePress(shown[0])
        tryVerify(() => ContentSelection.multiSelectMode, 3000)
        mouseRelease(shown[0])
        compare(ContentSelection.ids, [shown[0].contentId])
        verify(findChild(screen, "selectionBar").visible)
        compare(findChild(screen, "selectionTitle").text, "Selected (1)")
        verify(!findChild(shown[0], "shareButton").visible)
        verify(findChild(shown[0], "selectBox").visible)

        mouseClick(shown[1])
        compare(ContentSelection.ids.length, 2)

        // "Select all" toggles each card of the page: the two selected ones drop out.
        mouseClick(findChild(screen, "selectAllButton"))
        const pageIds = cards(screen).map(card => card.contentId)
        compare(ContentSelection.ids.slice().sort(), pageIds.slice(2).sort())

        mouseClick(findChild(screen, "cancelSelection"))
        verify(!ContentSelection.multiSelectMode)
        compare(ContentSelection.ids.length, 0)
    }

    function test_d_tagsDialogOffersCommonTags() {
        fill(48, [["a", "b"], ["b", "c"], ["c"]])
        const screen = createTemporaryObject(screenComponent, testCase)
        waitForRendering(screen)
        // Newest first: the three tagged certificates lead the first page.
        const shown = cards(screen)
        compare(shown[2].tags, ["a", "b"])
        compare(shown[1].tags, ["b", "c"])

        ContentSelection.toggle(shown[2].contentId)
        ContentSelection.toggle(shown[1].contentId)
        mouseClick(findChild(screen, "updateTagsButton"))
        let dialog = findChild(Overlay.overlay, "tagsField")
        verify(dialog)
        compare(findChild(dialog, "tagsInput").text, "b")
        findChild(Overlay.overlay, "updateTagsDialog").close()
        tryVerify(() => !findChild(Overlay.overlay, "updateTagsDialog"))

        ContentSelection.toggle(shown[0].contentId)
        mouseClick(findChild(screen, "updateTagsButton"))
        dialog = findChild(Overlay.overlay, "tagsField")
        compare(findChild(dialog, "tagsInput").text, "")
        findChild(Overlay.overlay, "updateTagsDialog").close()
        tryVerify(() => !findChild(Overlay.overlay, "updateTagsDialog"))
    }

    // Typing only edits the dialog's list; Save or Enter applies it, Cancel drops it.
    function test_da_tagsDialogAppliesOnlyOnSave_data() {
        return [
            { tag: "cancel", finish: "cancelButton", applied: false },
            { tag: "save", finish: "saveButton", applied: true },
            { tag: "enter", finish: "", applied: true },
        ]
    }

    function test_da_tagsDialogAppliesOnlyOnSave(data) {
        const screen = createTemporaryObject(screenComponent, testCase)
        waitForRendering(screen)
        const shown = cards(screen)
        const ids = [shown[1].contentId, shown[2].contentId]
        const before = ids.map(id => ContentProvider.certificateTags(id))
        for (const id of ids)
            ContentSelection.toggle(id)
        mouseClick(findChild(screen, "updateTagsButton"))
        const dialog = findChild(Overlay.overlay, "updateTagsDialog")
        const input = findChild(dialog, "tagsInput")
        const typed = input.text + ", " + data.tag
        mouseClick(input)
        input.cursorPosition = input.text.length
        for (const key of ", " + data.tag)
            keyClick(key)
        compare(input.text, typed)
        wait(50)
        verify(dialog.visible)
        compare(ids.map(id => ContentProvider.certificateTags(id)), before)

        if (data.finish.length > 0)
            mouseClick(findChild(dialog, data.finish))
        else
            keyClick(Qt.Key_Return)
        tryVerify(() => !findChild(Overlay.overlay, "updateTagsDialog"))
        if (data.applied) {
            const common = before[0].filter(tag => before[1].includes(tag))
            tryVerify(() => ContentProvider.certificateTags(ids[0]).join() === common.concat([data.tag]).join(), 5000)
            compare(ContentProvider.certificateTags(ids[1]), common.concat([data.tag]))
        } else {
            wait(100)
            tryCompare(ContentProvider, "loading", false, 5000)
            compare(ids.map(id => ContentProvider.certificateTags(id)), before)
        }
    }

    function test_db_batchDeletionOutcomesAreWordedAsWhatHappened_data() {
        return [
            { tag: "all deleted", deleted: 2, failed: 0, message: "2 certificates deleted successfully", error: false },
            { tag: "some failed", deleted: 1, failed: 1, message: "1 certificates deleted, 1 failed", error: true },
            { tag: "run failed", deleted: 0, failed: 0, runFailed: true,
              message: "Failed to delete contents: Exception: No certificates selected for export", error: true },
        ]
    }

    function test_db_batchDeletionOutcomesAreWordedAsWhatHappened(data) {
        // A real failure value and a real "no failure", as the provider hands them out.
        const outcome = createTemporaryObject(spyComponent, testCase,
                                              { target: ContentProvider, signalName: "csvExportFinished" })
        ContentProvider.exportCertificatesToCsvFile([])
        tryCompare(outcome, "count", 1)
        const failure = outcome.signalArguments[0][2]
        createTemporaryObject(screenComponent, testCase)
        messages = []
        errors = []
        ContentProvider.deleteContentsFinished(data.deleted, data.failed, data.runFailed ? failure : undefined)
        compare(messages, [data.message])
        compare(errors, [data.error])
    }

    function test_e_tagChipTogglesFilterAndEmptyResultOffersClear() {
        const screen = createTemporaryObject(screenComponent, testCase)
        const empty = findChild(screen, "emptyState")
        ContentFilterModel.selectedTags = ["no-such-tag", "other"]
        tryVerify(() => empty.visible)
        compare(empty.reason, "tags")
        compare(findChild(empty, "emptyTitle").text, "No certificates found")
        // The bar above lists the active tags, each removable.
        const chips = findChild(screen, "activeTags")
        tryVerify(() => Array.from(chips.children).filter(chip => chip.text !== undefined).length === 2)
        mouseClick(findChild(empty, "clearTagFiltersButton"))
        compare(ContentFilterModel.selectedTags, [])
        tryVerify(() => !empty.visible)
    }

    function test_f_searchWithoutMatchOffersToClearEverything() {
        const screen = createTemporaryObject(screenComponent, testCase)
        const empty = findChild(screen, "emptyState")
        ContentFilterModel.searchText = "no certificate is called this"
        tryVerify(() => empty.visible)
        compare(empty.reason, "search")
        compare(findChild(empty, "emptyTitle").text, "No certificates match")
        verify(!findChild(screen, "pagingText").visible)
        const spy = createTemporaryObject(spyComponent, testCase, { target: screen, signalName: "clearSearchRequested" })
        mouseClick(findChild(empty, "clearSearchAndFiltersButton"))
        compare(spy.count, 1)
        ContentFilterModel.searchText = ""
        tryVerify(() => !empty.visible)
    }

    // In multi-selection Ctrl+A takes the whole page, Del asks before deleting, Escape closes
    // the question and then leaves the selection.
    function test_g_selectionKeys() {
        ContentPages.pageSize = 10
        const screen = createTemporaryObject(screenComponent, testCase)
        tryVerify(() => cards(screen).length === 10)
        const ids = cards(screen).map(card => card.contentId)
        const selected = () => ContentSelection.ids.slice().sort()
        ContentSelection.multiSelectMode = true

        keySequence(StandardKey.SelectAll)
        compare(selected(), ids.slice().sort())

        const count = ContentProvider.contentCount
        keyClick(Qt.Key_Delete)
        const confirm = findChild(Overlay.overlay, "confirmDialog")
        tryVerify(() => confirm && confirm.opened)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !findChild(Overlay.overlay, "confirmDialog"))
        compare(ContentProvider.contentCount, count)
        verify(ContentSelection.multiSelectMode)
        keyClick(Qt.Key_Escape)
        verify(!ContentSelection.multiSelectMode)
    }

    // Right click (or the Menu key on a focused card) opens the card's menu; each item acts on
    // that card, and Delete only asks.
    function test_h_contextMenuActions_data() {
        return [
            { tag: "view", item: "viewItem" },
            { tag: "show QR code", item: "qrItem", popup: "qrDialog" },
            { tag: "delete asks first", item: "deleteItem", popup: "confirmDialog" },
            { tag: "export asks where", item: "exportItem" },
            { tag: "select", item: "selectItem" },
            { tag: "menu key", key: Qt.Key_Menu, item: "selectItem" },
            { tag: "shift+F10", key: Qt.Key_F10, modifiers: Qt.ShiftModifier, item: "viewItem" },
        ]
    }

    function test_h_contextMenuActions(data) {
        const screen = createTemporaryObject(screenComponent, testCase)
        tryVerify(() => cards(screen).length > 3)
        const card = cards(screen)[2]
        if (data.key) {
            card.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key, data.modifiers || Qt.NoModifier)
        } else {
            mouseClick(card, card.width / 2, 16, Qt.RightButton)
        }
        tryVerify(() => card.menu && card.menu.opened)
        const count = ContentProvider.contentCount
        messages = []
        mouseClick(findChild(card.menu.contentItem, data.item))
        if (data.item === "selectItem") {
            verify(ContentSelection.multiSelectMode)
            compare(ContentSelection.ids, [card.contentId])
        } else if (data.item === "viewItem") {
            compare(openedId(), card.contentId)
        } else if (data.popup) {
            const popup = findChild(Overlay.overlay, data.popup)
            tryVerify(() => popup && popup.opened)
            if (data.popup === "qrDialog")
                compare(popup.payload, card.contentHash)
            popup.close()
            tryVerify(() => !findChild(Overlay.overlay, data.popup))
            compare(ContentProvider.contentCount, count)
        } else {
            const saveDialog = findChild(screen, "archiveSaveDialog")
            tryVerify(() => saveDialog.visible)
            const name = ContentProvider.contentMap(card.contentId).name.replace(/ /g, "_") + ".pcontent"
            compare(saveDialog.selectedFile, FileLocations.exportFolder + "/" + name)
            saveDialog.accept()
            tryVerify(() => messages.length === 1, 10000)
            verify(messages[0].startsWith("Content exported successfully\n/"), messages[0])
        }
    }

    // Ctrl+click toggles one card, Shift+click adds the run from the last card clicked, whether
    // the selection had started or not; a plain click then toggles as in multi-selection.
    function test_i_ctrlAndShiftClickSelection() {
        const screen = createTemporaryObject(screenComponent, testCase)
        tryVerify(() => cards(screen).length > 5)
        const shown = cards(screen)
        const ids = shown.map(card => card.contentId)
        const selected = () => ContentSelection.ids.slice().sort()
        const click = (row, modifiers) => mouseClick(shown[row], shown[row].width / 2, 16, Qt.LeftButton, modifiers)

        click(0, Qt.ControlModifier)
        verify(ContentSelection.multiSelectMode)
        compare(selected(), [ids[0]])
        click(2, Qt.ControlModifier)
        click(4, Qt.ShiftModifier)
        compare(selected(), [ids[0], ids[2], ids[3], ids[4]].sort())
        click(3, Qt.ControlModifier)
        compare(selected(), [ids[0], ids[2], ids[4]].sort())
        // The anchor is now the third card: the run goes upwards from it.
        click(1, Qt.ShiftModifier)
        compare(selected(), [ids[0], ids[1], ids[2], ids[3], ids[4]].sort())
        click(4, Qt.NoModifier)
        compare(selected(), [ids[0], ids[1], ids[2], ids[3]].sort())
    }

    // A card reached with Tab shows its focus ring and answers Return (open, or toggle in
    // multi-selection), Space likewise, and Delete, which only asks.
    function test_j_keysOnAFocusedCard() {
        const screen = createTemporaryObject(screenComponent, testCase)
        tryVerify(() => cards(screen).length > 3)
        const card = cards(screen)[1]
        findChild(cards(screen)[0], "deleteButton").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        verify(card.activeFocus)
        verify(card.visualFocus)

        keyClick(Qt.Key_Return)
        compare(openedId(), card.contentId)

        const count = ContentProvider.contentCount
        keyClick(Qt.Key_Delete)
        const confirm = findChild(Overlay.overlay, "confirmDialog")
        tryVerify(() => confirm && confirm.opened)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !findChild(Overlay.overlay, "confirmDialog"))
        compare(ContentProvider.contentCount, count)

        ContentSelection.multiSelectMode = true
        card.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        compare(ContentSelection.ids, [card.contentId])
        keyClick(Qt.Key_Return)
        verify(!ContentSelection.multiSelectMode)
    }

    // A name may come from any archive: markup in it shows as the characters it is made of.
    function test_f_namesShowAsPlainText() {
        const name = "<b>Bold</b> <a href=\"https://x.example\">link</a>"
        const certificate = fixture.certificate(ContentProvider.contentCount)
        certificate.name = name
        const count = ContentProvider.contentCount
        ContentProvider.createContent(certificate)
        tryCompare(ContentProvider, "contentCount", count + 1, 20000)
        tryCompare(ContentProvider, "loading", false, 5000)
        const screen = createTemporaryObject(screenComponent, testCase)
        tryVerify(() => cards(screen).length > 0)
        const label = cards(screen).map(card => findChild(card, "cardName")).find(l => l && l.text === "\u2068" + name + "\u2069")
        verify(label)
        metrics.font = label.font
        metrics.text = name
        verify(Math.abs(label.contentWidth - metrics.advanceWidth) < 2, label.contentWidth + " " + metrics.advanceWidth)
    }

    // A deleted card comes back where it was through the message's "Undo", or Ctrl+Z while the
    // offer stands.
    function test_k_deleteOffersUndoThatBringsTheCardBack_data() {
        return [
            { tag: "undo button" },
            { tag: "ctrl+z", key: true },
        ]
    }

    function test_k_deleteOffersUndoThatBringsTheCardBack(data) {
        const bar = createTemporaryObject(snackBarComponent, testCase)
        Shell.messageHost = bar
        const screen = createTemporaryObject(screenComponent, testCase)
        tryVerify(() => cards(screen).length > 3)
        const idsBefore = screen.pageIds()
        const count = ContentProvider.contentCount

        const card = cards(screen).find(card => card.contentId === idsBefore[2])
        mouseClick(findChild(card, "deleteButton"))
        const confirm = findChild(Overlay.overlay, "confirmDialog")
        tryVerify(() => confirm && confirm.opened)
        mouseClick(findChild(confirm, "confirmButton"))
        tryCompare(ContentProvider, "contentCount", count - 1, 20000)
        // Until the closing dialog is gone, its modal overlay takes the clicks meant for the bar.
        tryVerify(() => !findChild(Overlay.overlay, "confirmDialog"))
        tryCompare(findChild(bar, "snackBarText"), "text", "Certificate deleted")
        const action = findChild(bar, "snackBarAction")
        tryVerify(() => action.visible)
        compare(action.text, "Undo")
        tryCompare(bar, "y", testCase.height - bar.height - 16)
        verify(screen.pageIds().indexOf(idsBefore[2]) < 0)

        if (data.key)
            keySequence(StandardKey.Undo)
        else
            mouseClick(action)
        // A restore syncs the file system before it commits: behind another program's heavy
        // writing, that takes many seconds.
        tryCompare(ContentProvider, "contentCount", count, 60000)
        tryCompare(findChild(bar, "snackBarText"), "text", "1 certificate restored")
        tryVerify(() => screen.pageIds().join() === idsBefore.join())
        verify(!ContentProvider.deletionUndo.available)
    }
}
