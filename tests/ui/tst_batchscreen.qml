import QtQuick
import QtQuick.Controls
import QtTest
import VexoCertifier

TestCase {
    id: testCase
    name: "CertificateBatchScreen"
    when: windowShown
    visible: true // clicks reach only visible items
    width: 900
    height: 1800

    property var messages: []
    QtObject {
        id: messageSink
        function show(text, isError, duration) { testCase.messages.push((isError ? "error: " : "") + text) }
    }

    Component {
        id: screenComponent
        CertificateBatchScreen { anchors.fill: parent }
    }

    function initTestCase() {
        Shell.overlay = testCase.Overlay.overlay
        Shell.messageHost = messageSink
        tryCompare(ContentProvider, "loading", false, 5000)
    }

    function init() {
        messages = []
    }

    // What the open-file dialog would hand over when the user picks `path` (or cancels: null).
    function pick(screen, path) {
        mouseClick(findChild(screen, "selectFileButton"))
        verify(screen.isLoading)
        if (path === null) {
            screen.fileDialog.reject()
        } else {
            // accept() would take the dialog's own selection; the signal carries ours.
            screen.fileDialog.close()
            screen.fileDialog.selectedFile = screenTools.fileUrl(path)
            screen.fileDialog.accepted()
        }
        tryCompare(screen, "isLoading", false, 10000)
        // The dialog's closing transition still takes the clicks meant for the page.
        tryVerify(() => !screen.fileDialog.visible)
        wait(400)
    }

    // Saves the template where the save dialog proposes: the export folder, the usual name.
    function writeTemplate(screen) {
        const spy = createTemporaryObject(signalSpy, testCase, { target: screen.batch, signalName: "templateFinished" })
        mouseClick(findChild(screen, "downloadTemplateButton"))
        tryVerify(() => screen.templateDialog.visible)
        compare(screen.templateDialog.selectedFile, FileLocations.exportFolder + "/certificate_template.csv")
        screen.templateDialog.accept()
        tryCompare(spy, "count", 1, 10000)
        tryCompare(screen, "isLoading", false)
        verify(spy.signalArguments[0][0], spy.signalArguments[0][2])
        return spy.signalArguments[0][1]
    }

    function typeTags(screen, text) {
        const input = findChild(findChild(screen, "commonTagsField"), "tagsInput")
        mouseClick(input)
        for (const character of text)
            keyClick(character)
    }

    function create(screen) {
        mouseClick(findChild(screen, "createButton"))
        verify(screen.isProcessing)
        tryCompare(screen, "isProcessing", false, 20000)
    }

    function skippedTexts(screen) {
        const texts = []
        const card = findChild(screen, "skippedCard")
        if (!card.visible)
            return texts
        collectLabels(card, texts)
        return texts.filter(text => text.startsWith("Row "))
    }

    function collectLabels(item, texts) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.text !== undefined && typeof child.text === "string")
                texts.push(child.text)
            collectLabels(child, texts)
        }
    }

    Component { id: signalSpy; SignalSpy {} }

    // The ids of the contents on the provider's current page.
    Instantiator {
        id: pageRows
        model: ContentPages
        delegate: QtObject { required property string contentId }
    }

    function test_a_templateTwiceCreatesThenSkips() {
        const screen = createTemporaryObject(screenComponent, testCase)
        const path = writeTemplate(screen)
        compare("file://" + path, FileLocations.exportFolder + "/certificate_template.csv")
        compare(messages, ["Template downloaded to: " + path + "\nYou can open it with any spreadsheet application."])

        // Open dialogs start in the export folder, then where the last file was picked.
        compare(FileLocations.openFolder, FileLocations.exportFolder)
        messages = []
        pick(screen, path)
        compare(messages, ["Found 1 certificate to process."])
        compare(findChild(screen, "selectedFileLabel").text, "Selected file: certificate_template.csv")
        verify(findChild(screen, "reviewCard").visible)
        compare(findChild(screen, "foundLabel").text, "Found 1 certificate to process.")
        compare(findChild(screen, "previewList").count, 1)

        // Common tags join the row's own, repeated ones once.
        typeTags(screen, "2025, ceremony")
        compare(screen.commonTags, ["2025", "ceremony"])

        const before = ContentProvider.contentCount
        messages = []
        create(screen)
        compare(messages, ["Successfully created 1 certificate"])
        compare(ContentProvider.contentCount, before + 1)
        compare(screen.processedCount, 1)
        compare(findChild(screen, "progressLabel").text, "Processing: 1 of 1")
        verify(findChild(screen, "createButton").visible)

        ContentFilterModel.clear()
        ContentFilterModel.searchText = "John Doe"
        tryCompare(ContentFilterModel, "count", 1, 5000)
        tryCompare(pageRows, "count", 1)
        const created = ContentProvider.contentMap(pageRows.objectAt(0).contentId)
        compare(created.name, "John Doe - 2025-06-30")
        compare(created.standardData.tags, ["academic", "computer science", "2025", "ceremony"])

        // The same file again: a duplicate of the certificate just made.
        messages = []
        create(screen)
        compare(messages, ["Successfully created 0 certificates, skipped 1 duplicate"])
        compare(ContentProvider.contentCount, before + 1)
        compare(skippedTexts(screen), ["Row 1: duplicate of a certificate in the collection"])
        ContentFilterModel.searchText = ""
    }

    function test_b_badTypeStopsTheRunAtItsRow() {
        const screen = createTemporaryObject(screenComponent, testCase)
        const file = Qt.resolvedUrl("fixtures/bad_type.csv").toString().replace("file://", "")
        pick(screen, file)
        compare(messages, ["Found 3 certificates to process."])
        // The row without an issuer was left out when the file was read.
        compare(skippedTexts(screen), ["Row 2: Missing required field: issuer"])
        compare(findChild(screen, "leftOutLabel").text, "1 row left out by the reader (listed below)")
        // The review marks the row the standard will refuse, and only that one.
        const rows = findChild(screen, "previewList")
        const problems = []
        for (let i = 0; i < rows.count; ++i)
            problems.push(rows.itemAtIndex(i).problem.length > 0)
        compare(problems, [false, true, false])
        verify(rows.itemAtIndex(1).problem.startsWith("Invalid certificate type: wizardry"))

        const before = ContentProvider.contentCount
        messages = []
        create(screen)
        compare(ContentProvider.contentCount, before + 1)
        compare(screen.processedCount, 1)
        compare(messages.length, 1)
        verify(messages[0].startsWith("error: Failed to create certificates: Exception: "), messages[0])
        verify(messages[0].endsWith("\nStopped at row 3; 1 certificate created before it."), messages[0])
        verify(findChild(screen, "errorCard").visible)
        compare(findChild(screen, "errorText").text, messages[0].substring("error: ".length))

        // Again: the first row is now a duplicate, and the run stops at the same row.
        messages = []
        create(screen)
        compare(ContentProvider.contentCount, before + 1)
        compare(screen.processedCount, 1)
        verify(messages[0].startsWith("error: Failed to create certificates: "))
        verify(messages[0].endsWith("\nStopped at row 3; 0 certificates created before it."), messages[0])
        compare(skippedTexts(screen), ["Row 2: Missing required field: issuer",
                                       "Row 1: duplicate of a certificate in the collection"])
    }

    function test_ba_aDateTheCalendarDoesNotHaveIsNamedWithTheStoredDate() {
        const screen = createTemporaryObject(screenComponent, testCase)
        pick(screen, Qt.resolvedUrl("fixtures/impossible_date.csv").toString().replace("file://", ""))
        compare(messages, ["Found 2 certificates to process."])
        compare(FileLocations.openFolder, Qt.resolvedUrl("fixtures"))
        verify(findChild(screen, "dateWarningsCard").visible)
        const texts = []
        collectLabels(findChild(screen, "dateWarningsCard"), texts)
        compare(texts.filter(text => text.startsWith("Row ")),
                ["Row 1: the date \"2025-02-29\" does not exist in the calendar; it will be stored as 2025-03-01"])
        verify(!findChild(screen, "leftOutLabel").visible)
    }

    function test_c_cancelKeepsTheFileNameButDropsTheRows() {
        const screen = createTemporaryObject(screenComponent, testCase)
        pick(screen, writeTemplate(screen))
        verify(findChild(screen, "reviewCard").visible)
        messages = []
        pick(screen, null)
        verify(!findChild(screen, "reviewCard").visible)
        compare(findChild(screen, "selectedFileLabel").text, "Selected file: certificate_template.csv")
        compare(messages, [])
        verify(!findChild(screen, "errorCard").visible)
    }

    function test_d_notACsvFile() {
        const screen = createTemporaryObject(screenComponent, testCase)
        pick(screen, Qt.resolvedUrl("fixtures/certificate_with_files.pcontent").toString().replace("file://", ""))
        const expected = "Failed to process CSV file: Exception: Selected file is not a CSV file"
        compare(messages, ["error: " + expected])
        compare(findChild(screen, "errorText").text, expected)
        verify(!findChild(screen, "selectedFileLabel").visible)
        verify(!findChild(screen, "reviewCard").visible)
    }

    function test_e_emptyRunIsRefused() {
        const screen = createTemporaryObject(screenComponent, testCase)
        screen.processCertificates()
        compare(messages, ["error: No certificates to process"])
        verify(!screen.isProcessing)
    }

    // A count picks its language's plural form: two in English, one in Turkish, six in Arabic.
    function test_f_countsTakeTheLanguagesPluralForm_data() {
        return [
            { tag: "en 1", language: "en", count: 1, text: "Found 1 certificate to process." },
            { tag: "en 2", language: "en", count: 2, text: "Found 2 certificates to process." },
            { tag: "tr 2", language: "tr", count: 2, text: "2 satır okunurken dışarıda bırakıldı (aşağıda listelenmiştir)", rows: true },
            { tag: "ar 0", language: "ar", count: 0, text: "تم العثور على 0 شهادة للمعالجة." },
            { tag: "ar 1", language: "ar", count: 1, text: "تم العثور على شهادة واحدة للمعالجة." },
            { tag: "ar 2", language: "ar", count: 2, text: "تم العثور على شهادتين للمعالجة." },
            { tag: "ar 3", language: "ar", count: 3, text: "تم العثور على 3 شهادات للمعالجة." },
            { tag: "ar 11", language: "ar", count: 11, text: "تم العثور على 11 شهادة للمعالجة." },
            { tag: "ar 100", language: "ar", count: 100, text: "تم العثور على 100 شهادة للمعالجة." }
        ]
    }

    function test_f_countsTakeTheLanguagesPluralForm(data) {
        SettingsProvider.setLanguage(data.language)
        tryCompare(AppLocalizations, "languageCode", data.language)
        if (data.rows)
            compare(qsTranslate("CertificateBatchScreen", "%n row(s) left out by the reader (listed below)", "", data.count), data.text)
        else
            compare(AppLocalizations.foundCertificates(data.count), data.text)
        SettingsProvider.setLanguage("en")
        tryCompare(AppLocalizations, "languageCode", "en")
    }
}
