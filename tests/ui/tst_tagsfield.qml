import QtQuick
import QtTest
import VexoCertifier

TestCase {
    id: testCase
    name: "TagsField"
    when: windowShown
    visible: true
    width: 600
    height: 400

    Component {
        id: fieldComponent
        TagsField {
            width: 500
            property var reports: []
            onTagsEdited: (tags) => reports.push(tags)
        }
    }

    function makeField(initialTags) {
        const field = createTemporaryObject(fieldComponent, testCase, { initialTags: initialTags || [] })
        verify(field)
        return field
    }

    function type(field, text) {
        const input = findChild(field, "tagsInput")
        input.forceActiveFocus()
        for (const ch of text)
            keyClick(ch)
    }

    function chipTexts(field) {
        const flow = findChild(field, "tagChips")
        const texts = []
        for (let i = 0; i < flow.children.length; ++i) {
            const chip = flow.children[i]
            if (chip.text !== undefined && chip.deletable)
                texts.push(chip.text)
        }
        return texts
    }

    function test_parsesPiecesKeepingOrderAndDuplicates() {
        const field = makeField()
        type(field, "a, , b, a")
        compare(field.tags, ["a", "b", "a"])
        compare(chipTexts(field), ["a", "b", "a"])
        // Reported once per change of the parsed list: a / a, b / a, b, a.
        compare(field.reports[field.reports.length - 1], ["a", "b", "a"])
        compare(field.reports.map(r => r.join("|")), ["a", "a|b", "a|b|a"])
    }

    function test_trailingCommaIsNoChange() {
        const field = makeField()
        type(field, "a, b")
        const before = field.reports.length
        type(field, ",")
        compare(field.reports.length, before)
        compare(field.tags, ["a", "b"])
    }

    function test_deletingChipRemovesFirstOccurrence() {
        const field = makeField(["x", "y", "x"])
        compare(findChild(field, "tagsInput").text, "x, y, x")
        const flow = findChild(field, "tagChips")
        let firstX = null
        for (let i = 0; i < flow.children.length && !firstX; ++i) {
            if (flow.children[i].text === "x")
                firstX = flow.children[i]
        }
        firstX.deleteClicked()
        compare(field.tags, ["y", "x"])
        compare(findChild(field, "tagsInput").text, "y, x")
        compare(field.reports, [["y", "x"]])
    }

    function test_clearingInputReportsEmptyList() {
        const field = makeField(["a", "b"])
        const input = findChild(field, "tagsInput")
        input.forceActiveFocus()
        input.selectAll()
        keyClick(Qt.Key_Delete)
        compare(field.tags, [])
        compare(field.reports, [[]])
        verify(!findChild(field, "tagChips").visible)
    }

    function test_initialTagsAreCopiedOnce() {
        const tags = ["one"]
        const field = makeField(tags)
        field.initialTags = ["two", "three"]
        compare(field.tags, ["one"])
        compare(field.reports.length, 0)
    }
}
