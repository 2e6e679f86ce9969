import QtQuick
import QtTest
import VexoCertifier

TestCase {
    id: testCase
    name: "StandardContentFormDialog"
    when: windowShown
    visible: true
    width: 800
    height: 600

    Component {
        id: dialogComponent
        StandardContentFormDialog {
            property var results: []
            onSubmitted: (result) => results.push(result)
        }
    }

    function openDialog() {
        const dialog = createTemporaryObject(dialogComponent, testCase)
        dialog.open()
        tryCompare(dialog, "opened", true)
        return dialog
    }

    function field(dialog, name) {
        return findChild(dialog.contentItem, name)
    }

    function fillRequired(dialog, date) {
        field(dialog, "nameField").text = "Jane Doe Diploma"
        field(dialog, "recipientField").text = "Jane Doe"
        field(dialog, "issuerField").text = "Test University"
        field(dialog, "certificateDescriptionField").text = "Bachelor of Science"
        field(dialog, "dateField").text = date || "2025-07-01"
    }

    function pressCreate(dialog) {
        mouseClick(findChild(dialog.footer, "createButton"))
    }

    function test_emptyFormIsRefusedFieldByField() {
        const dialog = openDialog()
        pressCreate(dialog)
        compare(dialog.results.length, 0)
        verify(dialog.visible)
        compare(field(dialog, "nameField").errorText, "Please enter a name")
        compare(field(dialog, "recipientField").errorText, "Please enter recipient name")
        compare(field(dialog, "issuerField").errorText, "Please enter issuer name")
        compare(field(dialog, "certificateDescriptionField").errorText, "Please enter a description")
        compare(field(dialog, "dateField").errorText, "Please enter a date")
        compare(field(dialog, "durationField").errorText, "")
    }

    function test_optionalFieldsStayEmptyWhenLeftOut() {
        const dialog = openDialog()
        fillRequired(dialog)
        pressCreate(dialog)
        compare(dialog.results.length, 1)
        const result = dialog.results[0]
        compare(result.type, "degree")
        compare(result.description, "Bachelor of Science")
        compare([result.duration, result.event, result.location, result.certificateId, result.contentDescription],
                ["", "", "", "", ""])
        compare(result.tags, [])
        tryCompare(dialog, "visible", false)
    }

    function test_optionalFieldsTagsAndSpacesAreCarried() {
        const dialog = openDialog()
        fillRequired(dialog)
        field(dialog, "recipientField").text = "   "
        field(dialog, "durationField").text = "3 days"
        field(dialog, "certificateIdField").text = "C-007"
        const tags = findChild(field(dialog, "tagsField"), "tagsInput")
        tags.forceActiveFocus()
        for (const ch of "a, , b, a")
            keyClick(ch)
        pressCreate(dialog)
        compare(dialog.results.length, 1)
        const result = dialog.results[0]
        compare(result.recipient, "   ")
        compare(result.duration, "3 days")
        compare(result.certificateId, "C-007")
        compare(result.tags, ["a", "b", "a"])
        compare(result.event, "")
    }

    // Read in the window language's day/month order, shown written out before it is stored.
    function test_dateIsReadInTheLanguagesOrderAndShownBeforeSaving_data() {
        return [
            { tag: "en month first", language: "en", date: "06/07/2025", iso: "2025-06-07", preview: "Will be stored as 7 June 2025 (2025-06-07)" },
            { tag: "tr day first", language: "tr", date: "06/07/2025", iso: "2025-07-06", preview: "6 Temmuz 2025 (2025-07-06) olarak saklanacak" },
            { tag: "tr dots", language: "tr", date: "15.06.2024", iso: "2024-06-15", preview: "15 Haziran 2024 (2024-06-15) olarak saklanacak" },
            { tag: "tr month name", language: "tr", date: "7 Haziran 2025", iso: "2025-06-07", preview: "7 Haziran 2025 (2025-06-07) olarak saklanacak" },
            { tag: "ar day first", language: "ar", date: "06/07/2025", iso: "2025-07-06", preview: "سيُحفظ بتاريخ ٦ يوليو ٢٠٢٥ (2025-07-06)" },
            { tag: "iso in any language", language: "tr", date: "2025-06-07", iso: "2025-06-07", preview: "7 Haziran 2025 (2025-06-07) olarak saklanacak" },
        ]
    }

    function test_dateIsReadInTheLanguagesOrderAndShownBeforeSaving(data) {
        SettingsProvider.setLanguage(data.language)
        tryCompare(AppLocalizations, "languageCode", data.language)
        const dialog = openDialog()
        fillRequired(dialog, data.date)
        const preview = findChild(dialog.contentItem, "datePreview")
        verify(preview.visible)
        compare(preview.text.replace(/[\u2066\u2069]/g, ""), data.preview) // less the isolates around the ISO date
        pressCreate(dialog)
        compare(dialog.results.length, 1)
        compare(dialog.results[0].date, data.iso)
        SettingsProvider.setLanguage("en")
        tryCompare(AppLocalizations, "languageCode", "en")
    }

    function test_datesThatCannotBeStoredAreRefused_data() {
        return [
            { tag: "two-digit year", date: "06/15/24", error: "Please write the year with four digits (for example 2025)" },
            { tag: "year 0024", date: "0024-06-15", error: "Please write the year with four digits (for example 2025)" },
            { tag: "February 30", date: "2024-02-30", error: "This date does not exist in the calendar" },
            { tag: "April 31", date: "31.04.2024", error: "This date does not exist in the calendar" },
            { tag: "day-first in a month-first window", date: "15/06/2024", error: "This date does not exist in the calendar" },
            { tag: "month 13", date: "2024-13-01", error: "This date does not exist in the calendar" },
            { tag: "not a date", date: "someday", error: "Please enter a valid date" },
            { tag: "the hint's own form", date: "July 1, 2025", error: "" },
            { tag: "leap day", date: "29.02.2024", error: "" },
        ]
    }

    function test_datesThatCannotBeStoredAreRefused(data) {
        const dialog = openDialog()
        fillRequired(dialog, data.date)
        pressCreate(dialog)
        compare(field(dialog, "dateField").errorText, data.error)
        compare(dialog.results.length, data.error.length > 0 ? 0 : 1)
        compare(field(dialog, "dateField").text, data.date)
        verify(!findChild(dialog.contentItem, "datePreview").visible || data.error.length === 0)
    }

    function test_hintOffersTheLanguagesOwnForm() {
        const dialog = openDialog()
        compare(field(dialog, "dateField").placeholderText, "e.g., 2025-07-01 or MM/DD/YYYY")
    }

    function test_aFieldsErrorGoesWhenItsTextChanges() {
        const dialog = openDialog()
        pressCreate(dialog)
        const date = field(dialog, "dateField")
        const name = field(dialog, "nameField")
        compare(date.errorText, "Please enter a date")
        date.input.forceActiveFocus()
        keyClick("2")
        compare(date.errorText, "")
        compare(name.errorText, "Please enter a name")
    }

    function test_cancelGivesNoResult() {
        const dialog = openDialog()
        fillRequired(dialog)
        mouseClick(findChild(dialog.footer, "cancelButton"))
        tryCompare(dialog, "visible", false)
        compare(dialog.results.length, 0)
        compare(dialog.formResult, null)
    }

    function test_typeChoiceIsLowerCase() {
        const dialog = openDialog()
        fillRequired(dialog)
        const box = field(dialog, "typeBox")
        compare(box.currentText, "Degree")
        box.currentIndex = 5
        box.activated(5)
        pressCreate(dialog)
        compare(dialog.results[0].type, "honor")
    }
}
