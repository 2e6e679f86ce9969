import QtQuick
import QtQuick.Controls
import QtTest
import VexoCertifier

// The whole window and files from outside: archives, PDFs, images and folders dropped on it open
// one check page, a CSV file opens the batch screen with it, other files are refused, and the
// veil says which.
TestCase {
    id: testCase
    name: "WindowFiles"
    when: windowShown

    property var window: null
    readonly property string refusal: "Only certificate archives (.pcontent), PDFs, PNG and JPEG images, folders, and one CSV file at a time can be dropped here"

    function initTestCase() {
        const component = Qt.createComponent("qrc:/VexoCertifier/qml/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null, { width: 1000, height: 700 })
        verify(window)
        tryCompare(ContentProvider, "loading", false, 5000)
        waitForRendering(window.contentItem)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function cleanup() {
        stack().pop(null, StackView.Immediate)
    }

    function stack() { return findChild(window.contentItem, "pageStack") }
    function snackText() { return findChild(window.Overlay.overlay, "snackBarText").text }
    function veil() { return findChild(window.contentItem, "dropVeil") }

    function test_a_veilSaysWhatADropWillDo_data() {
        return [
            { tag: "one archive", files: ["a.pcontent"], text: "Drop to check the certificates in this archive, PDF, image or folder" },
            { tag: "archives in any case", files: ["a.pcontent", "B.PCONTENT"], text: "Drop to check the certificates in these 2 archives, PDFs, images or folders" },
            { tag: "what a recipient receives", files: ["a.pdf", "photo.JPG", "scan.png", "b.jpeg"], text: "Drop to check the certificates in these 4 archives, PDFs, images or folders" },
            { tag: "one CSV", files: ["rows.csv"], text: "Drop to open this CSV file in batch import" },
            { tag: "two CSV", files: ["rows.csv", "more.csv"], text: refusal },
            { tag: "mixed", files: ["a.pcontent", "notes.txt"], text: refusal },
        ]
    }

    function test_a_veilSaysWhatADropWillDo(data) {
        verify(screenTools.dragFiles(window, data.files.map(f => "/tmp/" + f), false))
        verify(veil().visible)
        compare(findChild(window.contentItem, "dropVeilText").text, data.text)
        screenTools.leaveDrag(window)
        verify(!veil().visible)
    }

    function test_b_droppedArchiveOpensItsCheckPage() {
        const storedBefore = screenTools.storeSnapshot()
        verify(screenTools.dragFiles(window, [Qt.resolvedUrl("fixtures/certificate_with_files.pcontent").toString()], true))
        verify(!veil().visible)
        tryCompare(stack(), "depth", 2)
        const page = stack().currentItem
        compare(page.objectName, "archiveCheckScreen")
        tryVerify(() => page.checker.mode === ArchiveCheckProvider.Archive && !page.checker.busy, 10000)
        compare(screenTools.storeSnapshot(), storedBefore)
    }

    // A folder and a file: one page, one row per certificate; the folder's CSV files are not
    // looked at.
    function test_ba_aFolderAndAFileOpenOneCheckPage() {
        const files = [Qt.resolvedUrl("fixtures").toString(), Qt.resolvedUrl("fixtures/certificate_with_files.pcontent").toString()]
        verify(screenTools.dragFiles(window, files, false))
        compare(findChild(window.contentItem, "dropVeilText").text, "Drop to check the certificates in these 2 archives, PDFs, images or folders")
        screenTools.leaveDrag(window)
        verify(screenTools.dragFiles(window, files, true))
        tryCompare(stack(), "depth", 2)
        const page = stack().currentItem
        compare(page.objectName, "archiveCheckScreen")
        tryVerify(() => page.checker.mode === ArchiveCheckProvider.Received && !page.checker.busy, 20000)
        // The folder's three archives and its photo, then the file.
        compare(page.checker.fileCount, 5)
        compare(page.checker.certificates.rowCount(), 5)
    }

    function test_c_droppedCsvOpensTheBatchScreenWithIt() {
        const csv = screenTools.writeFile("dropped rows.csv",
            "type,recipient,issuer,description,date\ndegree,Ayşe Yılmaz,Ankara Üniversitesi,BSc,2024-06-15\n")
        verify(screenTools.dragFiles(window, [csv], true))
        tryCompare(stack(), "depth", 2)
        const batch = stack().currentItem
        tryCompare(batch, "selectedFileName", "dropped rows.csv", 5000)
        tryCompare(batch, "isLoading", false, 5000)
        compare(batch.certificates.length, 1)
    }

    function test_d_otherFilesAreRefused() {
        verify(screenTools.dragFiles(window, [screenTools.writeFile("notes.txt", "hello")], true))
        compare(snackText(), refusal)
        compare(stack().depth, 1)
    }

    // What the command line and a second start hand over goes the same way.
    function test_e_openedFilesByKind() {
        OpenedFiles.open([Qt.resolvedUrl("fixtures/certificate_with_files.pcontent").toString()])
        tryCompare(stack(), "depth", 2)
        compare(stack().currentItem.objectName, "archiveCheckScreen")
    }
}
