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

    function fixture(name) {
        return Qt.resolvedUrl(name).toString().replace("file://", "")
    }

    function test_a_theTemplatesSampleRowIsNamedNotImported() {
        const screen = createTemporaryObject(screenComponent, testCase)
        const path = writeTemplate(screen)
        compare("file://" + path, FileLocations.exportFolder + "/certificate_template.csv")
        compare(messages, ["Template downloaded to: \u2066" + path + "\u2069\nYou can open it with any spreadsheet application."])

        // Open dialogs start in the export folder, then where the last file was picked.
        compare(FileLocations.openFolder, FileLocations.exportFolder)
        messages = []
        pick(screen, path)
        compare(messages, ["error: No valid certificate data found in the CSV file"])
        compare(findChild(screen, "selectedFileLabel").text, "Selected file: certificate_template.csv")
        verify(!findChild(screen, "reviewCard").visible)
        compare(skippedTexts(screen), ["Row 2: This is the template's sample row; it is not imported."])
    }

    function test_b_aRefusedRowNeverStopsTheRest() {
        const screen = createTemporaryObject(screenComponent, testCase)
        pick(screen, fixture("fixtures/bad_type.csv"))
        compare(messages, ["Found 3 certificates to process."])
        // Rows carry the spreadsheet's own numbers, the header being row 1.
        compare(skippedTexts(screen), ["Row 3: Issuer: this required value is empty."])
        compare(findChild(screen, "leftOutLabel").text, "1 row left out by the reader (listed below)")
        // The review marks the row the standard will refuse, and only that one.
        const rows = findChild(screen, "previewList")
        const problems = []
        for (let i = 0; i < rows.count; ++i)
            problems.push(rows.itemAtIndex(i).problem.length > 0)
        compare(problems, [false, true, false])
        verify(rows.itemAtIndex(1).problem.startsWith("Invalid certificate type: wizardry"))

        // Common tags join the row's own, repeated ones once.
        typeTags(screen, "first, ceremony")
        compare(screen.commonTags, ["first", "ceremony"])

        const before = ContentProvider.contentCount
        messages = []
        create(screen)
        compare(ContentProvider.contentCount, before + 2)
        compare(screen.processedCount, 3)
        compare(messages, ["error: Successfully created 2 certificates. 1 row refused (listed below)"])
        verify(!findChild(screen, "errorCard").visible)
        compare(skippedTexts(screen), ["Row 3: Issuer: this required value is empty.",
                                       "Row 4: Refused: Invalid certificate type: wizardry. Allowed types: degree, "
                                       + "attendance, appreciation, participation, completion, honor"])

        ContentFilterModel.clear()
        ContentFilterModel.searchText = "Ada Row One"
        tryCompare(ContentFilterModel, "count", 1, 5000)
        tryCompare(pageRows, "count", 1)
        const created = ContentProvider.contentMap(pageRows.objectAt(0).contentId)
        compare(created.name, "Ada Row One - 2025-03-01")
        compare(created.standardData.tags, ["first", "ceremony"])
        ContentFilterModel.searchText = ""

        // Again: nothing new, and nothing new is no success.
        messages = []
        create(screen)
        compare(ContentProvider.contentCount, before + 2)
        compare(messages, ["error: No certificate was created. 2 duplicates skipped. 1 row refused (listed below)"])
        compare(skippedTexts(screen), ["Row 2: duplicate of a certificate in the collection",
                                       "Row 3: Issuer: this required value is empty.",
                                       "Row 4: Refused: Invalid certificate type: wizardry. Allowed types: degree, "
                                       + "attendance, appreciation, participation, completion, honor",
                                       "Row 5: duplicate of a certificate in the collection"])
    }

    // A Turkish spreadsheet's "CSV": semicolons, Windows-1254, CR LF, DD.MM.YYYY.
    function test_ba_aSemicolonCodePageFileIsReadAndShownHowItWasRead() {
        const screen = createTemporaryObject(screenComponent, testCase)
        pick(screen, fixture("../core/fixtures/csv/spreadsheets/tr_tr_semicolon_1254_crlf.csv"))
        compare(messages, ["Found 3 certificates to process."])
        compare(findChild(screen, "readingLabel").text, "Read as Windows-1254, values separated by semicolons.")
        compare(findChild(screen, "dateOrderLabel").text, "Dates are read day first (DD/MM/YYYY), as the rows show.")
        const rows = findChild(screen, "previewList")
        compare(findChild(rows.itemAtIndex(1), "rowDate").text.replace(/[\u2066\u2069]/g, ""),
                "Row 3: the sheet says \"01.07.2024\", stored as 2024-07-01 (1 July 2024)")
        compare(screen.certificates[1].recipient, "Işık Şahin")

        // The user corrects the encoding: the file is read again in it.
        messages = []
        screen.isLoading = true
        screen.batch.rereadFile("UTF-8", "")
        tryCompare(screen, "isLoading", false, 10000)
        verify(!findChild(screen, "reviewCard").visible)
        compare(findChild(screen, "errorText").text,
                "Failed to process CSV file: The file is not UTF-8 text. Choose another encoding.")
        // The encoding can still be changed, in the box that shows it, for the same file.
        compare(findChild(screen, "selectedFileLabel").text, "Selected file: tr_tr_semicolon_1254_crlf.csv")
        const encodings = findChild(screen, "encodingBox")
        verify(encodings.visible)
        compare(encodings.currentText, "UTF-8")
        verify(!findChild(screen, "readingLabel").visible)
        encodings.currentIndex = encodings.find("ISO-8859-9")
        encodings.activated(encodings.currentIndex)
        tryCompare(screen, "isLoading", false, 10000)
        compare(findChild(screen, "readingLabel").text, "Read as ISO-8859-9, values separated by semicolons.")
        compare(screen.certificates[1].recipient, "Işık Şahin")
    }

    function test_bb_aDateColumnReadBothWaysAsksForItsOrder() {
        const screen = createTemporaryObject(screenComponent, testCase)
        pick(screen, fixture("fixtures/mixed_date_orders.csv"))
        compare(findChild(screen, "dateOrderLabel").text,
                "Some dates read only day first and others only month first. Choose the order of the date column.")
        verify(!findChild(screen, "createButton").enabled)
        screen.isLoading = true
        screen.batch.rereadFile("", "month-first")
        tryCompare(screen, "isLoading", false, 10000)
        compare(findChild(screen, "dateOrderLabel").text, "Dates are read month first (MM/DD/YYYY), as you chose.")
        verify(findChild(screen, "createButton").enabled)
        compare(screen.certificates.map(row => row.date), ["2024-06-16"])
        compare(skippedTexts(screen),
                ["Row 2: Date: \"15/06/2024\" is not a day of the calendar in the column's day/month order."])
    }

    function test_c_cancelKeepsTheFileNameButDropsTheRows() {
        const screen = createTemporaryObject(screenComponent, testCase)
        pick(screen, fixture("fixtures/bad_type.csv"))
        verify(findChild(screen, "reviewCard").visible)
        messages = []
        pick(screen, null)
        verify(!findChild(screen, "reviewCard").visible)
        compare(findChild(screen, "selectedFileLabel").text, "Selected file: bad_type.csv")
        compare(messages, [])
        verify(!findChild(screen, "errorCard").visible)
    }

    function test_d_notACsvFile() {
        const screen = createTemporaryObject(screenComponent, testCase)
        pick(screen, Qt.resolvedUrl("fixtures/certificate_with_files.pcontent").toString().replace("file://", ""))
        const expected = "Failed to process CSV file: Exception: Selected file is not a CSV file"
        compare(messages, [])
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
