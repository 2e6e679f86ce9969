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

    function test_dateIsValidatedAndStandardisedAfterThePass() {
        const dialog = openDialog()
        fillRequired(dialog, "07/01/2025")
        field(dialog, "nameField").text = ""
        pressCreate(dialog)
        compare(dialog.results.length, 0)
        compare(field(dialog, "dateField").errorText, "")
        compare(field(dialog, "dateField").text, "2025-07-01")

        field(dialog, "dateField").text = "not a date"
        pressCreate(dialog)
        compare(field(dialog, "dateField").errorText, "Please enter a valid date")
    }

    function test_datesTheCalendarDoesNotHaveAreRefused_data() {
        return [
            { tag: "February 30", date: "2024-02-30", error: "This date does not exist in the calendar" },
            { tag: "April 31", date: "31.04.2024", error: "This date does not exist in the calendar" },
            { tag: "month 13", date: "2024-13-01", error: "This date does not exist in the calendar" },
            { tag: "not a date", date: "someday", error: "Please enter a valid date" },
            { tag: "the hint's own form", date: "July 1, 2025", error: "" },
            { tag: "leap day", date: "29.02.2024", error: "" },
        ]
    }

    function test_datesTheCalendarDoesNotHaveAreRefused(data) {
        const dialog = openDialog()
        fillRequired(dialog, data.date)
        pressCreate(dialog)
        compare(field(dialog, "dateField").errorText, data.error)
        compare(dialog.results.length, data.error.length > 0 ? 0 : 1)
        if (data.error.length > 0)
            compare(field(dialog, "dateField").text, data.date)
    }

    function test_hintOffersOnlyFormsTheReaderAccepts() {
        const dialog = openDialog()
        const forms = ["2025-07-01", "07/01/2025", "July 1, 2025"]
        compare(field(dialog, "dateField").placeholderText, "e.g., " + forms.join(", "))
        for (const form of forms)
            verify(CertificateDates.standardize(form).length > 0, form)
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

    function test_resultCarriesTheDateAsTyped() {
        const dialog = openDialog()
        fillRequired(dialog, "07/01/2025")
        pressCreate(dialog)
        compare(dialog.results.length, 1)
        compare(dialog.results[0].date, "07/01/2025")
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
