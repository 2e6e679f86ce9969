import QtQuick
import QtQuick.Controls
import QtTest
import VexoCertifier

// The check page on archives someone was given, against the local profile server, and the home
// screen's import of an archive whose claims were not taken over.
TestCase {
    id: testCase
    name: "ArchiveCheck"
    when: windowShown
    visible: true
    width: 1000
    height: 900

    readonly property string recordedHash: "49b7d09c137af0e7131c1f14cf45e0f94a4d0eb4db9f4d6bdbe1fb61898ef4c1"
    property var messages: []
    QtObject {
        id: messageSink
        function show(text, isError, duration) { testCase.messages.push(text) }
    }

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: HomeScreen {}
    }
    SignalSpy {
        id: importedSpy
        target: ContentProvider
        signalName: "importContentFinished"
    }

    function initTestCase() {
        Shell.overlay = testCase.Overlay.overlay
        Shell.messageHost = messageSink
        Shell.stack = stack
        tryCompare(ContentProvider, "loading", false, 5000)
    }

    function cleanup() {
        while (stack.depth > 1)
            stack.pop(null, StackView.Immediate)
        const dialog = findChild(testCase.Overlay.overlay, "messageDialog")
        if (dialog)
            dialog.close()
        // A modal dialog takes the clicks until its closing transition is over, which a busy
        // machine draws out into the next test.
        tryVerify(() => {
            const left = findChild(testCase.Overlay.overlay, "messageDialog")
            return !left || !left.visible
        })
        messages = []
    }

    function useNode(port) {
        SettingsProvider.requestSaveNodeSettings("127.0.0.1", port, "", "")
        tryCompare(SettingsProvider.nodeSettings, "port", port, 5000)
    }

    function fixture(name) {
        return Qt.resolvedUrl("fixtures/" + name).toString()
    }

    // The page once its push transition is over, so that clicks reach it.
    function openPage(path) {
        const page = stack.get(0).openArchiveCheck(path)
        tryCompare(page.StackView, "status", StackView.Active)
        return page
    }

    function checkedPage(file) {
        const page = openPage(fixture(file))
        tryVerify(() => page.checker.mode === ArchiveCheckProvider.Archive && !page.checker.busy, 10000)
        return page
    }

    function step(page, key) {
        const row = findChild(page, "step_" + key)
        verify(row, key)
        return {
            mark: findChild(row, "stepMark").glyph,
            title: findChild(row, "stepTitle").text,
            detail: findChild(row, "stepDetail").text
        }
    }

    function test_verdicts_data() {
        return [
            { tag: "registered", file: "certificate_with_files.pcontent", node: "server",
              profile: { owner: "owner-address", creator: "creator-address", rps: 5 },
              title: "Verified", marks: [Icons.checkCircle, Icons.info, Icons.checkCircle, Icons.checkCircle, Icons.info, Icons.checkCircle] },
            { tag: "no profile", file: "certificate_with_files.pcontent", node: "server", profile: null,
              title: "Not registered", marks: [Icons.checkCircle, Icons.info, Icons.checkCircle, Icons.checkCircle, Icons.info, Icons.cancel] },
            { tag: "node down", file: "certificate_with_files.pcontent", node: "down", profile: null,
              title: "Could not check", marks: [Icons.checkCircle, Icons.info, Icons.checkCircle, Icons.checkCircle, Icons.info, Icons.help] },
            { tag: "altered data", file: "altered_certificate.pcontent", node: "server", profile: null,
              title: "Altered", marks: [Icons.checkCircle, Icons.info, Icons.checkCircle, Icons.cancel, Icons.info, Icons.radioUnchecked] },
            { tag: "changed file", file: "changed_file.pcontent", node: "server", profile: null,
              title: "Altered", marks: [Icons.checkCircle, Icons.cancel, Icons.checkCircle, Icons.checkCircle, Icons.info, Icons.radioUnchecked] },
        ]
    }

    // Each step with its mark, the verdict on top, and the store left as it was.
    function test_verdicts(data) {
        useNode(data.node === "down" ? 1 : profileServer.port)
        profileServer.setProfile(data.profile)
        const before = screenTools.storeSnapshot()
        const page = checkedPage(data.file)
        tryCompare(findChild(page, "verdictTitle"), "text", data.title, 10000)

        const keys = ["archive", "files", "data", "hash", "signature", "chain"]
        compare(keys.map(key => step(page, key).mark), data.marks)
        const hash = step(page, "hash").detail
        const shownHash = findChild(page, "checkedHashRow").value
        verify(shownHash.length === 64)
        if (data.tag === "altered data") {
            // Both hashes, and what the import would not take over.
            verify(hash.includes(recordedHash) && hash.includes(shownHash), hash)
            verify(shownHash !== recordedHash)
            verify(step(page, "chain").detail.length > 0)
            // The archive's name still names the recipient the hashed data no longer holds.
            verify(page.checker.warnings[0].includes("does not mention the recipient \u2068Jane Dough\u2069"), page.checker.warnings[0])
            verify(page.checker.warnings[1].includes("owner-from-archive"), page.checker.warnings[1])
        } else if (data.tag === "changed file") {
            const files = step(page, "files").detail
            verify(files.includes("df179851-3f15-4b02-9ddc-a0d49a54dd6f.pdf") && !files.includes(".png"), files)
        } else {
            compare(shownHash, recordedHash)
            compare(profileServer.requestedHashes[profileServer.requestedHashes.length - 1], recordedHash)
        }
        if (data.node === "down") {
            const chain = step(page, "chain")
            verify(chain.title.includes("could not check"), chain.title)
            verify(chain.detail.includes("127.0.0.1:1"), chain.detail)
        }
        compare(findChild(page, "recipientRow").value, data.tag === "altered data" ? "Jane Dough" : "Jane Doe")
        compare(screenTools.storeSnapshot(), before)
        compare(ContentProvider.contentCount, 0)
    }

    // Several files at once: a row per certificate with its verdict, the chosen row's steps below.
    function test_severalFilesListARowEachAndShowTheChosenRowsSteps() {
        useNode(profileServer.port)
        profileServer.setProfile({ owner: "owner-address", creator: "creator-address", rps: 5 })
        const page = openPage("")
        page.checkFiles([fixture("certificate_with_files.pcontent"), fixture("altered_certificate.pcontent"),
                         fixture("changed_file.pcontent"), fixture("bad_type.csv")])
        tryVerify(() => page.checker.mode === ArchiveCheckProvider.Received && !page.checker.busy, 20000)
        const list = findChild(page, "certificateList")
        tryCompare(list, "count", 4)
        // The list tells of its rows when it is next laid out.
        tryVerify(() => findChild(page, "certificateRowsCard").visible)
        waitForRendering(page)
        verify(!findChild(page, "receivedProgressCard").visible)
        compare(findChild(page, "certificateRowsHint").text, "4 files checked. Choose a row to see its checks.")
        const verdicts = []
        for (let row = 0; row < list.count; ++row)
            verdicts.push(findChild(list.itemAtIndex(row), "certificateRowVerdict").text)
        compare(verdicts, ["Verified", "Altered", "Altered", "No certificate"])
        compare(findChild(list.itemAtIndex(1), "certificateRowCertificate").text.includes("Jane Dough"), true)

        // The first row is shown until another is chosen.
        compare(findChild(page, "verdictTitle").text, "Verified")
        compare(step(page, "chain").mark, Icons.checkCircle)
        waitForRendering(page)
        mouseClick(list.itemAtIndex(1))
        tryCompare(findChild(page, "verdictTitle"), "text", "Altered")
        compare(step(page, "hash").mark, Icons.cancel)
        mouseClick(list.itemAtIndex(3))
        tryCompare(findChild(page, "verdictTitle"), "text", "No certificate")
        verify(findChild(page, "verdictText").text.includes("neither a certificate archive"), findChild(page, "verdictText").text)
        verify(!findChild(page, "stepsCard").visible)
        // Rows are checked, not imported or printed from here.
        verify(!findChild(page, "importCheckedButton").visible)
        verify(!findChild(page, "savePdfButton").visible)
        compare(ContentProvider.contentCount, 0)
    }

    // A phone's photo of a printed page: the data its code carries, beside a prompt to compare it
    // with the paper, its hash recomputed, and the chain. (The photo: the page `vexocert pdf` wrote
    // for Jane Doe's BSc Physics, drawn by pdftoppm at 150 dpi, turned 3 degrees and shrunk to 70%
    // by ImageMagick as a JPEG of quality 60.)
    function test_aPhotoOfThePageShowsTheDataToCompareWithThePaper() {
        useNode(profileServer.port)
        profileServer.setProfile({ owner: "owner-address", creator: "creator-address", rps: 5 })
        const page = openPage(fixture("printed_page_photo.jpg"))
        tryVerify(() => page.checker.mode === ArchiveCheckProvider.Received && !page.checker.busy, 20000)
        tryCompare(findChild(page, "verdictTitle"), "text", "Verified")
        verify(findChild(page, "verdictText").text.startsWith("Read from the certificate data code"))
        verify(findChild(page, "compareWithPaperPrompt").visible)
        compare(findChild(page, "recipientRow").value, "Jane Doe")
        const photoHash = "02f4ea734a3b26dd075a58cdee4127792b6381b3db5bae0c269a5bc9ed006980"
        compare(findChild(page, "checkedHashRow").value, photoHash)
        compare(profileServer.requestedHashes[profileServer.requestedHashes.length - 1], photoHash)
        verify(!findChild(page, "checkedNameRow").visible, "a code holds no label")
        compare(["data", "hash", "chain", "codes"].map(key => step(page, key).mark), Array(4).fill(Icons.checkCircle))
        verify(findChild(page, "showHashedButton").visible)
        verify(findChild(page, "hashedText").text.includes("\"recipient\":\"Jane Doe\""))
        // One file, one certificate: no list of rows.
        verify(!findChild(page, "certificateRowsCard").visible)
    }

    // In an Arabic sentence the code's date and the recomputed hash keep their left-to-right order.
    function test_aPhotosValuesKeepTheirOrderInArabic() {
        SettingsProvider.setLanguage("ar")
        tryCompare(AppLocalizations, "languageCode", "ar")
        const page = openPage(fixture("printed_page_photo.jpg"))
        tryVerify(() => page.checker.mode === ArchiveCheckProvider.Received && !page.checker.busy, 20000)
        const photoHash = "02f4ea734a3b26dd075a58cdee4127792b6381b3db5bae0c269a5bc9ed006980"
        verify(step(page, "data").detail.includes("\u20662024-06-15\u2069"), step(page, "data").detail)
        verify(step(page, "data").detail.includes("\u2068Jane Doe\u2069"), step(page, "data").detail)
        verify(step(page, "hash").detail.includes("\u2066" + photoHash + "\u2069"), step(page, "hash").detail)
        SettingsProvider.setLanguage("en")
        tryCompare(AppLocalizations, "languageCode", "en")
    }

    function test_whatWasHashedIsTheCanonicalData() {
        useNode(profileServer.port)
        const page = checkedPage("certificate_with_files.pcontent")
        const hashed = findChild(page, "hashedText")
        verify(!hashed.visible)
        const button = findChild(page, "showHashedButton")
        const flickable = findChild(page, "checkScroll").contentItem
        flickable.contentY = button.mapToItem(flickable.contentItem, 0, 0).y - 100
        waitForRendering(page)
        mouseClick(button)
        verify(hashed.visible)
        verify(hashed.text.startsWith("{\"type\":\"degree\""), hashed.text)
        verify(hashed.text.includes("\"recipient\":\"Jane Doe\""))
    }

    function test_savesTheCheckedCertificateAsPdf() {
        useNode(profileServer.port)
        const page = checkedPage("certificate_with_files.pcontent")
        mouseClick(findChild(page, "savePdfButton"))
        const dialog = findChild(page, "pdfSaveDialog")
        tryVerify(() => dialog.visible)
        // Named after the certificate, in the export folder.
        const url = dialog.selectedFile.toString()
        compare(url, FileLocations.exportFolder + "/Jane_Doe_-_2024-06-15.pdf")
        dialog.accept()
        tryCompare(testCase, "messages", ["Saved as \u2066" + decodeURIComponent(url.substring("file://".length)) + "\u2069"], 30000)
        compare(ContentProvider.contentCount, 0)
    }

    function test_checkByHash_data() {
        return [
            { tag: "bare hash", text: recordedHash },
            { tag: "scanned profile", text: "UR:VERIFY-PROFILE/" + recordedHash },
            { tag: "scanned send", text: "UR:SEND-RPS/" + recordedHash },
        ]
    }

    function test_checkByHash(data) {
        useNode(profileServer.port)
        profileServer.setProfile({ owner: "owner-address", creator: "creator-address", rps: 3 })
        const page = openPage("")
        const field = findChild(page, "hashField")
        field.text = "not a hash"
        mouseClick(findChild(page, "checkHashButton"))
        verify(findChild(page, "hashError").visible)
        field.text = data.text
        verify(!findChild(page, "hashError").visible)
        mouseClick(findChild(page, "checkHashButton"))
        tryCompare(findChild(page, "verdictTitle"), "text", "This hash is registered", 10000)
        verify(!findChild(page, "verdictText").text.includes("nothing in it was changed"))
        compare(profileServer.requestedHashes[profileServer.requestedHashes.length - 1], recordedHash)
        verify(findChild(page, "step_chain"))
        verify(!findChild(page, "step_archive"))
        verify(!findChild(page, "importCheckedButton").visible)
        verify(!findChild(page, "storedCertificateCard"), "the store holds no certificate of that hash")
    }

    function test_trustThisIssuerMakesTheFilesGreen() {
        useNode(profileServer.port)
        profileServer.setProfile({ owner: "owner-address", creator: "creator-address", rps: 5 })
        const archive = screenTools.signedArchive("trusted", false)
        const page = openPage(archive.path)
        tryVerify(() => page.checker.mode === ArchiveCheckProvider.Archive && !page.checker.busy, 10000)
        compare(step(page, "files").mark, Icons.info)
        verify(step(page, "signature").detail.includes(archive.fingerprint))
        const row = findChild(page, "trustIssuerRow")
        verify(row.visible)
        findChild(page, "issuerLabelField").text = "Example University, registrar"
        mouseClick(findChild(page, "trustIssuerButton"))
        compare(step(page, "files").mark, Icons.checkCircle)
        compare(step(page, "signature").mark, Icons.checkCircle)
        verify(step(page, "signature").detail.includes("Example University, registrar"))
        verify(!row.visible)
        compare(findChild(page, "verdictText").text, "This certificate is registered on the chain, and nothing in it was changed.")
        compare(SettingsProvider.removeTrustedIssuer(archive.fingerprint), "")
    }

    function test_anAlteredSignedArchiveIsNeitherPrintedNorImportedUnasked() {
        useNode(profileServer.port)
        const page = openPage(screenTools.signedArchive("altered", true).path)
        tryVerify(() => page.checker.mode === ArchiveCheckProvider.Archive && !page.checker.busy, 10000)
        compare(findChild(page, "verdictTitle").text, "Altered")
        compare(step(page, "signature").mark, Icons.cancel)
        verify(!findChild(page, "savePdfButton").enabled)
        const before = screenTools.storeSnapshot()
        mouseClick(findChild(page, "importCheckedButton"))
        const dialog = findChild(testCase.Overlay.overlay, "confirmDialog")
        tryVerify(() => dialog && dialog.opened)
        verify(dialog.text.includes("changed after it was exported"), dialog.text)
        mouseClick(findChild(dialog, "cancelButton"))
        tryVerify(() => !dialog.visible)
        compare(screenTools.storeSnapshot(), before)
    }

    // The last test: it adds to the store.
    function test_zImportOpensTheCertificatesPage() {
        useNode(profileServer.port)
        profileServer.setProfile({ owner: "owner-address", creator: "creator-address", rps: 5 })
        const page = checkedPage("certificate_with_files.pcontent")
        tryCompare(findChild(page, "verdictTitle"), "text", "Verified", 10000)
        mouseClick(findChild(page, "importCheckedButton"))
        tryVerify(() => stack.currentItem.objectName === "detailsScreen", 10000)
        compare(ContentProvider.contentMap(stack.currentItem.contentId).contentHash, recordedHash)
        compare(stack.depth, 2)
    }

    function test_zzHomeImportWarnsOfWhatWasNotTakenOver_data() {
        return [
            { tag: "intact", file: "certificate_with_files.pcontent", warned: false },
            { tag: "altered, not confirmed", file: "altered_certificate.pcontent", warned: true, cancelled: true },
            { tag: "hash replaced and owner dropped", file: "altered_certificate.pcontent", warned: true },
        ]
    }

    // The home screen's import says plainly when the archive's own claims were not taken over.
    function test_zzHomeImportWarnsOfWhatWasNotTakenOver(data) {
        const home = stack.get(0)
        mouseClick(findChild(home, "importButton"))
        home.importDialog.close()
        home.importDialog.selectedFile = fixture(data.file)
        home.importDialog.accepted()
        tryCompare(home, "importing", false, 10000)
        if (data.warned) {
            // An archive that fails its check is written only once the user has read what failed.
            let question = null
            tryVerify(() => (question = findChild(testCase.Overlay.overlay, "confirmDialog")) && question.opened,
                      5000, "asked before writing")
            compare(question.title, "Import an altered archive?")
            verify(question.text.includes("Certificate hash") && question.text.includes(recordedHash), question.text)
            const count = ContentProvider.contentCount
            if (data.cancelled) {
                mouseClick(findChild(question, "cancelButton"))
                tryVerify(() => !question.visible)
                compare(ContentProvider.contentCount, count)
                verify(!findChild(testCase.Overlay.overlay, "messageDialog"))
                compare(messages, [])
                return
            }
            mouseClick(findChild(question, "confirmButton"))
            tryVerify(() => importedSpy.count > 0 && importedSpy.signalArguments[importedSpy.count - 1][0], 10000)
            tryCompare(home, "importing", false, 10000)
        }
        const dialog = findChild(testCase.Overlay.overlay, "messageDialog")
        if (!data.warned) {
            compare(messages, ["Certificate imported successfully"])
            verify(!dialog)
            return
        }
        verify(dialog)
        compare(dialog.title, "Imported with warnings")
        const text = findChild(dialog, "messageText").text
        const stored = ContentProvider.contentMap(importedSpy.signalArguments[importedSpy.count - 1][1])
        verify(stored.contentHash !== recordedHash, "the altered certificate is stored under its recomputed hash")
        verify(text.includes(recordedHash) && text.includes(stored.contentHash), text)
        verify(text.includes("owner (owner-from-archive), creator (not set)"), text)
        compare(messages, [])
    }

    // After the imports above: a hash alone brings up the store's own copy of its certificate.
    function test_zzzHashAloneShowsTheStoresCopy() {
        useNode(profileServer.port)
        profileServer.setProfile({ owner: "owner-address", creator: "creator-address", rps: 3 })
        const stored = ContentProvider.contentMap(importedSpy.signalArguments[importedSpy.count - 1][1])
        const page = openPage("")
        findChild(page, "hashField").text = "UR:VERIFY-PROFILE/" + stored.contentHash
        // On a busy machine the page may still be laid out: click the button once it is there.
        const checkButton = findChild(page, "checkHashButton")
        tryVerify(() => checkButton.enabled && checkButton.visible)
        waitForRendering(page)
        mouseClick(checkButton)
        tryCompare(findChild(page, "verdictTitle"), "text", "This hash is registered", 10000)
        const card = findChild(page, "storedCertificateCard")
        verify(card && card.visible)
        compare(findChild(card, "recipientRow").value, stored.standardData.recipient)
        compare(findChild(card, "storedNameRow").value, stored.name)
        verify(findChild(page, "step_chain").visible)
    }
}
