import QtQuick
import QtQuick.Controls
import QtTest
import VexoCertifier

// The window driven from the keyboard alone: Tab order and Return in the create dialog, pasted
// line breaks, the shortcuts of the home screen and of a certificate's page, Escape and Back.
TestCase {
    id: testCase
    name: "Keyboard"
    when: windowShown
    visible: true
    width: 1000
    height: 900

    property var messages: []
    QtObject {
        id: messageSink
        function show(text, isError, duration) { testCase.messages.push(text) }
    }
    ContentFixture { id: fixture }

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: HomeScreen {}
    }

    Component {
        id: dialogComponent
        StandardContentFormDialog {
            property var results: []
            onSubmitted: (result) => results.push(result)
        }
    }

    function initTestCase() {
        Shell.overlay = testCase.Overlay.overlay
        Shell.messageHost = messageSink
        Shell.stack = stack
        tryCompare(ContentProvider, "loading", false, 5000)
        fixture.create([["alpha"]])
        tryCompare(ContentProvider, "contentCount", 1, 10000)
        tryCompare(ContentProvider, "loading", false, 5000)
    }

    readonly property var dialogNames: ["standardContentFormDialog", "qrDialog", "confirmDialog"]

    function cleanup() {
        for (const name of dialogNames) {
            const popup = popupNamed(name)
            if (popup)
                popup.close()
        }
        while (stack.depth > 1)
            stack.pop(null, StackView.Immediate)
        // A closing dialog still holds the keyboard until it is gone.
        tryVerify(() => dialogNames.every(name => !popupNamed(name)
                                          && !(findChild(testCase.Overlay.overlay, name) || {}).visible))
    }

    function popupNamed(name) {
        const popup = findChild(testCase.Overlay.overlay, name)
        return popup && popup.opened ? popup : undefined
    }

    // The object name of the field (or button) that has the keyboard focus.
    function focusedName() {
        for (let item = testCase.Window.activeFocusItem; item; item = item.parent) {
            // The tags field's own input is named too; the field is what counts.
            if (item.objectName.length > 0 && item.objectName !== "tagsInput")
                return item.objectName
        }
        return ""
    }

    function openDialog() {
        const dialog = createTemporaryObject(dialogComponent, testCase.Overlay.overlay)
        dialog.open()
        tryCompare(dialog, "opened", true)
        return dialog
    }

    function field(dialog, name) {
        return findChild(dialog.contentItem, name)
    }

    function test_createDialogTabsInReadingOrderBothWays() {
        const dialog = openDialog()
        const order = ["nameField", "contentDescriptionField", "typeBox", "recipientField", "issuerField",
                       "certificateDescriptionField", "dateField", "tagsField", "durationField", "eventField",
                       "locationField", "certificateIdField", "addFilesButton", "cancelButton", "createButton"]
        tryVerify(() => focusedName() === "nameField") // the first field, at once
        for (let i = 1; i < order.length; ++i) {
            keyClick(Qt.Key_Tab)
            compare(focusedName(), order[i], "Tab " + i)
        }
        for (let i = order.length - 2; i >= 0; --i) {
            keyClick(Qt.Key_Backtab)
            compare(focusedName(), order[i], "Shift+Tab back to " + order[i])
        }
        // Tab leaves a description without typing into it.
        compare(field(dialog, "contentDescriptionField").text, "")
    }

    function test_returnSubmitsOnlyAValidForm() {
        const dialog = openDialog()
        tryVerify(() => focusedName() === "nameField")
        keyClick(Qt.Key_Return)
        compare(dialog.results.length, 0)
        verify(dialog.opened)
        compare(field(dialog, "nameField").errorText, "Please enter a name")

        for (const [name, text] of [["nameField", "Jane Doe Diploma"], ["recipientField", "Jane Doe"],
                                    ["issuerField", "Test University"], ["certificateDescriptionField", "BSc"],
                                    ["dateField", "2025-07-01"]])
            field(dialog, name).text = text
        field(dialog, "eventField").input.forceActiveFocus()
        keyClick(Qt.Key_Enter) // the keypad's Enter too
        compare(dialog.results.length, 1)
        compare(dialog.results[0].recipient, "Jane Doe")
        tryCompare(dialog, "visible", false)
    }

    function test_aPastedLineBreakBecomesASpace_data() {
        return [
            { tag: "LF", pasted: "Jane\nDoe", kept: "Jane Doe" },
            { tag: "CR LF", pasted: "Jane\r\nDoe", kept: "Jane Doe" },
            { tag: "line breaks at the ends", pasted: "\r\nJane Doe\r\n", kept: "Jane Doe" }
        ]
    }

    function test_aPastedLineBreakBecomesASpace(data) {
        const dialog = openDialog()
        SystemClipboard.setText(data.pasted)
        field(dialog, "recipientField").input.forceActiveFocus()
        keySequence(StandardKey.Paste)
        compare(field(dialog, "recipientField").text, data.kept)
        // A description keeps its lines.
        if (data.tag === "LF") {
            field(dialog, "certificateDescriptionField").input.forceActiveFocus()
            keySequence(StandardKey.Paste)
            compare(field(dialog, "certificateDescriptionField").text, data.pasted)
        } else {
            field(dialog, "certificateDescriptionField").text = "BSc"
        }

        for (const [name, text] of [["nameField", "N"], ["issuerField", "I"], ["dateField", "2025-07-01"]])
            field(dialog, name).text = text
        mouseClick(findChild(dialog.footer, "createButton"))
        compare(dialog.results.length, 1)
        compare(dialog.results[0].recipient, data.kept)
    }

    function test_escapeClosesADialog() {
        const dialog = openDialog()
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        compare(dialog.results.length, 0)
    }

    function test_homeScreenShortcuts_data() {
        return [
            { tag: "new certificate", keys: "Ctrl+N", popup: "standardContentFormDialog" },
            { tag: "settings", keys: "Ctrl+,", page: "settingsScreen" },
            { tag: "help", keys: "F1", page: "helpScreen" },
            { tag: "batch import", keys: "Ctrl+Shift+O", page: "batchScreen" }
        ]
    }

    function test_homeScreenShortcuts(data) {
        keySequence(data.keys)
        if (data.popup)
            tryVerify(() => popupNamed(data.popup) !== undefined)
        else
            tryCompare(stack.currentItem, "objectName", data.page)
    }

    function test_findFocusesTheSearchAndRefreshReloads() {
        keySequence("Ctrl+F")
        const search = findChild(stack.currentItem, "searchField")
        tryCompare(search, "activeFocus", true)
        // In the search field Ctrl+A selects its text, not the certificates.
        keyClick("a")
        keyClick("l")
        keySequence(StandardKey.SelectAll)
        compare(search.selectedText, "al")
        verify(!ContentSelection.multiSelectMode)
        search.clear()
        stack.currentItem.forceActiveFocus()

        let loaded = false
        const watch = () => { if (ContentProvider.loading) loaded = true }
        ContentProvider.loadingChanged.connect(watch)
        keySequence("F5")
        tryVerify(() => loaded)
        ContentProvider.loadingChanged.disconnect(watch)
        tryCompare(ContentProvider, "loading", false, 5000)
    }

    function test_aPageIsLeftWithEscapeOrBack_data() {
        return [{ tag: "Escape", keys: "Escape" }, { tag: "Alt+Left", keys: "Alt+Left" }]
    }

    function test_aPageIsLeftWithEscapeOrBack(data) {
        keySequence("F1")
        tryCompare(stack.currentItem, "objectName", "helpScreen")
        keySequence(data.keys)
        tryCompare(stack, "depth", 1)
        tryCompare(stack.currentItem, "objectName", "homeScreen")
    }

    function test_certificatePageShortcuts() {
        stack.currentItem.openFirstDetails(false)
        tryCompare(stack.currentItem, "objectName", "detailsScreen")
        const page = stack.currentItem
        const hash = page.content.contentHash
        verify(hash.length === 64)

        SystemClipboard.setText("")
        keySequence("Ctrl+Shift+C")
        compare(SystemClipboard.text(), hash)

        keySequence("Ctrl+Shift+R")
        tryVerify(() => popupNamed("qrDialog") !== undefined)
        compare(popupNamed("qrDialog").payload, hash)
        // While a dialog is open, Escape closes it and the page stays.
        keyClick(Qt.Key_Escape)
        tryVerify(() => !findChild(testCase.Overlay.overlay, "qrDialog"))
        compare(stack.currentItem, page)

        keyClick(Qt.Key_Delete)
        tryVerify(() => popupNamed("confirmDialog") !== undefined)
        mouseClick(findChild(popupNamed("confirmDialog").footer, "cancelButton"))
        tryVerify(() => popupNamed("confirmDialog") === undefined)
        compare(ContentProvider.contentCount, 1)
    }
}
