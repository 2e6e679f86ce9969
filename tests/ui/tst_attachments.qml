import QtQuick
import QtQuick.Controls
import QtTest
import VexoCertifier

// Files attached in the create dialog reach the certificate page under their own names, and a
// copy saved from there has the very bytes attached.
TestCase {
    id: testCase
    name: "Attachments"
    when: windowShown
    visible: true
    width: 900
    height: 1600

    property var messages: []
    QtObject {
        id: messageSink
        function show(text, isError, duration) { testCase.messages.push((isError ? "error: " : "") + text) }
    }
    SignalSpy {
        id: createdSpy
        target: ContentProvider
        signalName: "createContentFinished"
    }
    StackView {
        id: stack
        anchors.fill: parent
        initialItem: Item {}
    }
    Component {
        id: dialogComponent
        StandardContentFormDialog {}
    }
    Component {
        id: screenComponent
        ContentDetailsScreen {}
    }
    Component { id: signalSpy; SignalSpy {} }

    function initTestCase() {
        Shell.overlay = testCase.Overlay.overlay
        Shell.messageHost = messageSink
        Shell.stack = stack
        tryCompare(ContentProvider, "loading", false, 5000)
    }

    function texts(item, objectName, found) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === objectName && child.visible)
                found.push(child.text)
            texts(child, objectName, found)
        }
        return found
    }

    function test_attachTwoFilesSeeThemOnThePageAndSaveOneAsItWas() {
        const letter = screenTools.writeFile("Davet mektubu.txt", "Sayın Ayşe Yılmaz,\nDavetlisiniz.\n")
        const transcript = screenTools.writeFile("transcript.pdf", "%PDF-1.4\n% not really a PDF\n")
        const extra = screenTools.writeFile("extra.png", "png")

        const dialog = createTemporaryObject(dialogComponent, testCase)
        dialog.open()
        tryCompare(dialog, "opened", true)
        findChild(dialog.contentItem, "nameField").text = "Ayşe Yılmaz - 2025"
        findChild(dialog.contentItem, "recipientField").text = "Ayşe Yılmaz"
        findChild(dialog.contentItem, "issuerField").text = "Test Academy"
        findChild(dialog.contentItem, "certificateDescriptionField").text = "Course with attachments"
        findChild(dialog.contentItem, "contentDescriptionField").text = "Shown on the certificate page"
        findChild(dialog.contentItem, "dateField").text = "2025-06-07"

        // Dropped onto the dialog as a file manager drops them; then what the picker hands over.
        // One added twice is kept once; one is taken away again before saving.
        verify(screenTools.dragFiles(testCase.Window.window, [letter, transcript], true))
        dialog.addFiles([screenTools.fileUrl(extra), screenTools.fileUrl(letter)])
        compare(texts(dialog.contentItem, "attachedFileName", []), ["Davet mektubu.txt", "transcript.pdf", "extra.png"])
        compare(texts(dialog.contentItem, "attachedFileSize", []).length, 3)
        const rows = []
        const collect = (item) => {
            for (let i = 0; i < item.children.length; ++i) {
                if (item.children[i].objectName === "attachedFile")
                    rows.push(item.children[i])
                collect(item.children[i])
            }
        }
        collect(dialog.contentItem)
        mouseClick(findChild(rows[2], "removeFileButton"))
        compare(texts(dialog.contentItem, "attachedFileName", []), ["Davet mektubu.txt", "transcript.pdf"])

        dialog.submitted.connect((form) => ContentProvider.createContent(form))
        createdSpy.clear()
        mouseClick(findChild(dialog.footer, "createButton"))
        tryCompare(createdSpy, "count", 1, 10000)
        verify(createdSpy.signalArguments[0][0], createdSpy.signalArguments[0][2])
        const contentId = createdSpy.signalArguments[0][1]

        const screen = stack.push(screenComponent, { contentId: contentId })
        tryCompare(stack, "busy", false)
        compare(texts(findChild(screen, "filesRow"), "fileName", []).sort(), ["Davet mektubu.txt", "transcript.pdf"])
        compare(findChild(screen, "contentDescriptionRow").value, "Shown on the certificate page")

        const part = ContentProvider.contentMap(contentId).parts.find(p => p.name === "Davet mektubu.txt")
        const savedSpy = createTemporaryObject(signalSpy, testCase,
                                               { target: findChild(screen, "attachmentFiles"), signalName: "saved" })
        const target = screenTools.tempFile("saved copy.txt")
        screen.saveAttachment(part.id, part.name)
        const saveDialog = findChild(screen, "attachmentSaveDialog")
        tryVerify(() => saveDialog.visible)
        compare(saveDialog.selectedFile, FileLocations.inExportFolder("Davet mektubu.txt"))
        // accept() would take the dialog's own selection; the signal carries ours.
        saveDialog.close()
        saveDialog.selectedFile = screenTools.fileUrl(target)
        saveDialog.accepted()
        tryCompare(savedSpy, "count", 1, 10000)
        verify(savedSpy.signalArguments[0][0], savedSpy.signalArguments[0][2])
        compare(savedSpy.signalArguments[0][1], target)
        compare(screenTools.readFile(target), screenTools.readFile(letter))
        // The path reads left to right in any window.
        compare(messages[messages.length - 1], "Saved to \u2066" + target + "\u2069")
        stack.pop()
    }
}
