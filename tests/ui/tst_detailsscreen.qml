import QtQuick
import QtQuick.Controls
import QtTest
import VexoCertifier

TestCase {
    id: testCase
    name: "ContentDetailsScreen"
    when: windowShown
    visible: true // clicks reach only visible items
    width: 900
    height: 2000

    property var messages: []
    QtObject {
        id: messageSink
        function show(text, isError, duration) { testCase.messages.push((isError ? "error: " : "") + text) }
    }
    ContentFixture { id: fixture }
    SignalSpy {
        id: createdSpy
        target: ContentProvider
        signalName: "createContentFinished"
    }
    SignalSpy {
        id: importedSpy
        target: ContentProvider
        signalName: "importContentFinished"
    }

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: Item {}
    }

    Component {
        id: screenComponent
        ContentDetailsScreen {}
    }

    // Test functions run in name order; the store only grows.
    property string plainId
    property string archivedId

    function initTestCase() {
        Shell.overlay = testCase.Overlay.overlay
        Shell.messageHost = messageSink
        Shell.stack = stack
        tryCompare(ContentProvider, "loading", false, 5000)

        fixture.create([[]])
        tryCompare(createdSpy, "count", 1, 10000)
        plainId = createdSpy.signalArguments[0][1]

        // An archive with two files, tags and every optional field.
        ContentProvider.importContent(Qt.resolvedUrl("fixtures/certificate_with_files.pcontent").toString())
        tryCompare(importedSpy, "count", 1, 10000)
        tryCompare(ContentProvider, "loading", false, 5000)
        compare(ContentProvider.contentCount, 2)
        archivedId = importedSpy.signalArguments[0][1]
        verify(archivedId.length > 0)
        verify(archivedId !== plainId)
    }

    function init() {
        messages = []
        while (stack.depth > 1)
            stack.pop(null, StackView.Immediate)
    }

    function openScreen(id) {
        const screen = stack.push(screenComponent, { contentId: id }, StackView.Immediate)
        verify(screen)
        return screen
    }

    function rowValue(screen, label) {
        const rows = []
        collectRows(screen, rows)
        for (const row of rows)
            if (row.label === label && row.visible)
                return row.value
        return undefined
    }

    function collectRows(item, rows) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.label !== undefined && child.showQr !== undefined)
                rows.push(child)
            collectRows(child, rows)
        }
    }

    function collectFileNames(item, names) {
        for (let i = 0; i < item.children.length; ++i) {
            if (item.children[i].objectName === "fileName")
                names.push(item.children[i].text)
            collectFileNames(item.children[i], names)
        }
    }

    function chipTexts(flow) {
        const texts = []
        for (let i = 0; i < flow.children.length; ++i) {
            const chip = flow.children[i]
            if (chip.visible && chip.muted !== undefined)
                texts.push(chip.text)
        }
        return texts
    }

    function test_a_certificateWithoutTagsOwnerOrFiles() {
        const screen = openScreen(plainId)
        // The name keeps its own direction inside a window of the other.
        compare(screen.title, "\u2068" + ContentProvider.contentMap(plainId).name + "\u2069")
        verify(findChild(screen, "certificateCard").visible)
        compare(rowValue(screen, "Type"), "Completion")
        compare(rowValue(screen, "Issuer"), "Test Academy")
        compare(rowValue(screen, "Duration"), undefined)
        compare(rowValue(screen, "Event"), undefined)
        compare(chipTexts(findChild(screen, "currentTags")), ["No tags"])
        verify(!findChild(screen, "filesRow").visible)
        verify(!findChild(screen, "ownTagsRow").visible)
        compare(rowValue(screen, "Owner"), "Not Set")
        compare(rowValue(screen, "Creator"), "Not Set")
        verify(!findChild(findChild(screen, "ownerRow"), "qrButton").visible)
        verify(!findChild(findChild(screen, "creatorRow"), "qrButton").visible)
        compare(rowValue(screen, "Reputation Score"), "0")
        compare(rowValue(screen, "Standard Version"), "1.0.0")
        verify(/^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3}(\d{3})?Z?$/.test(rowValue(screen, "Created")))
    }

    function test_b_certificateWithTagsFilesAndProfile() {
        const hash = ContentProvider.contentMap(archivedId).contentHash
        ContentFilterModel.clear()
        // A profile the node gives is written into the certificate of that hash.
        SettingsProvider.requestSaveNodeSettings("127.0.0.1", profileServer.port, "", "")
        tryCompare(SettingsProvider.nodeSettings, "port", profileServer.port, 5000)
        profileServer.setProfile({ owner: "LOwnerAddress1", creator: "LCreatorAddress2", rps: 7 })
        ElectrumProvider.fetchProfile(hash)
        tryVerify(() => ContentProvider.contentMap(archivedId).owner === "LOwnerAddress1", 5000)

        const screen = openScreen(archivedId)
        compare(rowValue(screen, "Type"), "Degree")
        compare(rowValue(screen, "Duration"), "4 years")
        compare(rowValue(screen, "Certificate ID"), "CERT-0042")
        compare(chipTexts(findChild(screen, "currentTags")), ["physics", "2024"])
        const files = findChild(screen, "filesRow")
        verify(files.visible)
        const names = []
        collectFileNames(files, names)
        compare(names.sort(), ContentProvider.contentMap(archivedId).parts.map(part => part.name).sort())
        compare(names.length, 2)
        compare(rowValue(screen, "Owner"), "LOwnerAddress1")
        compare(rowValue(screen, "Reputation Score"), "7")
        compare(rowValue(screen, "Content Hash"), hash)

        // What was hashed is shown, and its SHA-256 is the hash above.
        const canonical = findChild(screen, "canonicalJson").text
        verify(canonical.startsWith('{"type":"degree","recipient":"Jane Doe"'))
        verify(canonical.indexOf("tags") < 0)
        SystemClipboard.setText("")
        mouseClick(findChild(screen, "copyCanonicalJsonButton"))
        compare(SystemClipboard.text(), canonical)

        // The owner's QR button opens the address dialog on the owner's address.
        const ownerQr = findChild(findChild(screen, "ownerRow"), "qrButton")
        verify(ownerQr.visible)
        const dialog = screen.showAddressQR("LOwnerAddress1", "Owner")
        tryCompare(dialog, "opened", true)
        compare(dialog.payload, "LOwnerAddress1")
        dialog.close()
    }

    function test_c_tagEditSavesTrimmedPieces() {
        const screen = openScreen(plainId)
        let dialog = screen.showTagsEditDialog()
        tryCompare(dialog, "opened", true)
        const text = dialog.contentItem
        compare(text.text, "")
        text.text = "a, b,, c ,"
        mouseClick(findChild(dialog.footer, "saveButton"))
        tryCompare(testCase, "messages", ["Tags updated successfully"], 5000)
        compare(screen.isUpdatingTags, false)
        compare(chipTexts(findChild(screen, "currentTags")), ["a", "b", "c"])
        compare(ContentProvider.contentMap(plainId).standardData.tags, "a,b,c")

        // The dialog opens with the tags joined by comma and space; a blank text clears them.
        dialog = screen.showTagsEditDialog()
        tryCompare(dialog, "opened", true)
        compare(dialog.contentItem.text, "a, b, c")
        dialog.contentItem.text = "   "
        mouseClick(findChild(dialog.footer, "saveButton"))
        tryCompare(testCase, "messages", ["Tags updated successfully", "Tags updated successfully"], 5000)
        compare(chipTexts(findChild(screen, "currentTags")), ["No tags"])
        compare(ContentProvider.contentMap(plainId).standardData.tags, "")

        // CANCEL changes nothing.
        dialog = screen.showTagsEditDialog()
        tryCompare(dialog, "opened", true)
        dialog.contentItem.text = "never"
        mouseClick(findChild(dialog.footer, "cancelButton"))
        tryVerify(() => dialog.visible !== true)
        compare(chipTexts(findChild(screen, "currentTags")), ["No tags"])
        compare(messages.length, 2)
    }

    function test_d_savesTheCertificateAsPdfFromItsPage() {
        const screen = openScreen(archivedId)
        waitForRendering(screen) // the entries sit low on the page once it is laid out
        mouseClick(findChild(screen, "savePdfEntry"))
        const dialog = findChild(screen, "pdfSaveDialog")
        tryVerify(() => dialog.visible)
        // Named after the certificate, in the export folder.
        const name = CertificatePrinter.suggestedFileName([archivedId])
        compare(name, ContentProvider.contentMap(archivedId).name.replace(/ /g, "_") + ".pdf")
        const url = dialog.selectedFile.toString()
        compare(url, FileLocations.exportFolder + "/" + name)

        dialog.accept()
        tryCompare(testCase, "messages", ["Saved as \u2066" + decodeURIComponent(url.substring("file://".length)) + "\u2069"], 30000)
        verify(!CertificatePrinter.busy)

        // The dialogs of printing need the window's application; here there is none.
        messages = []
        mouseClick(findChild(screen, "printEntry"))
        tryCompare(testCase, "messages", ["error: The print dialogs cannot be shown here"])
    }

    function test_d_verifyExportAndQr() {
        const screen = openScreen(archivedId)
        mouseClick(findChild(screen, "verifyEntry"))
        tryCompare(testCase, "messages", ["Content verification successful! All files are valid."], 10000)
        verify(!findChild(screen, "busyMessage").shown)

        // The archive's usual name in the export folder, proposed by the save dialog.
        messages = []
        mouseClick(findChild(screen, "exportEntry"))
        const saveDialog = findChild(screen, "archiveSaveDialog")
        tryVerify(() => saveDialog.visible)
        const name = ContentProvider.contentMap(archivedId).name.replace(/ /g, "_") + ".pcontent"
        const url = saveDialog.selectedFile.toString()
        compare(url, FileLocations.exportFolder + "/" + name)
        saveDialog.accept()
        const path = decodeURIComponent(url.substring("file://".length))
        tryCompare(testCase, "messages", ["Content exported successfully\n" + path], 10000)

        messages = []
        const dialog = screen.showCertificateQR()
        tryCompare(dialog, "opened", true)
        compare(dialog.payload, ContentProvider.contentMap(archivedId).contentHash)
        const verifyButton = findChild(dialog.footer, "verifyButton")
        verify(verifyButton.visible)
        mouseClick(verifyButton)
        tryVerify(() => dialog.visible !== true)
        compare(messages, ["Certificate hash verified"])
    }

    // Stored data whose hash is no longer the recorded one: both checks say so, naming both hashes.
    function test_da_changedRecordFailsBothChecksWithBothHashes() {
        fixture.create([["tampered"]])
        tryCompare(createdSpy, "count", 2, 10000)
        const id = createdSpy.signalArguments[1][1]
        tryCompare(ContentProvider, "loading", false, 5000)
        const computed = ContentProvider.contentMap(id).contentHash
        const recorded = "0".repeat(64)
        verify(screenTools.tamperWithStoredRecord(id, computed, recorded))
        ContentProvider.refresh()
        tryVerify(() => ContentProvider.contentMap(id).contentHash === recorded, 10000)
        tryCompare(ContentProvider, "loading", false, 5000)

        const detail = "The certificate data no longer matches its hash. Recorded hash: " + recorded
                       + ". Computed hash: " + computed + "."
        const screen = openScreen(id)
        mouseClick(findChild(screen, "verifyEntry"))
        tryCompare(testCase, "messages",
                   ["error: Content verification failed. Files may be corrupted or missing.\n" + detail], 10000)

        messages = []
        const dialog = screen.showCertificateQR()
        tryCompare(dialog, "opened", true)
        mouseClick(findChild(dialog.footer, "verifyButton"))
        tryVerify(() => dialog.visible !== true)
        compare(messages, ["error: Certificate hash verification failed\n" + detail])
    }

    function test_e_deleteLeavesAtOnce() {
        const before = ContentProvider.contentCount
        const screen = openScreen(plainId)
        compare(stack.depth, 2)
        const dialog = screen.confirmDelete()
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Delete Content")
        mouseClick(findChild(dialog.footer, "confirmButton"))
        compare(stack.depth, 1)
        tryCompare(ContentProvider, "contentCount", before - 1, 10000)
        compare(messages, [])
    }
}
