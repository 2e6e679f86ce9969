import QtQuick
import QtQuick.Controls
import QtTest
import VexoCertifier

// The list's order and its two views, cards and table.
TestCase {
    id: testCase
    name: "ListViews"
    when: windowShown
    visible: true
    width: 900
    height: 600

    Component {
        id: screenComponent
        ContentListScreen { anchors.fill: parent }
    }

    property certificateForm form
    // Oldest first.
    readonly property var people: [
        { name: "Delta", recipient: "Yusuf", date: "2024-02-01" },
        { name: "alpha", recipient: "Ada", date: "2023-05-06" },
        { name: "Charlie", recipient: "Mia", date: "2025-01-01" },
        { name: "bravo", recipient: "Cem", date: "2022-11-30" },
    ]

    function initTestCase() {
        Shell.overlay = testCase.Overlay.overlay
        tryCompare(ContentProvider, "loading", false, 5000)
        for (const person of people) {
            const before = ContentProvider.contentCount
            form.name = person.name
            form.description = "Course"
            form.type = "attendance"
            form.recipient = person.recipient
            form.issuer = "Test Academy"
            form.date = person.date
            ContentProvider.createContent(form)
            // One at a time, so that the creation times follow the list.
            tryCompare(ContentProvider, "contentCount", before + 1, 20000)
        }
        tryCompare(ContentProvider, "loading", false, 5000)
    }

    function init() {
        ContentFilter.sortKey = "created"
        ContentFilter.sortOrder = Qt.DescendingOrder
        ListPreferences.tableView = false
        if (ContentSelection.multiSelectMode)
            ContentSelection.clear()
    }

    function shownNames() {
        const names = []
        for (let row = 0; row < ContentPages.count; ++row)
            names.push(ContentPages.data(ContentPages.index(row, 0), ContentListModel.NameRole))
        return names
    }

    function test_sortMenuByPointer() {
        const screen = createTemporaryObject(screenComponent, testCase)
        const button = findChild(screen, "sortButton")
        compare(button.tooltip, "Sort by: Date created")
        mouseClick(button)
        const menu = findChild(button, "sortMenu")
        tryVerify(() => menu.opened)
        verify(findChild(menu.contentItem, "createdSortItem").checked)
        verify(findChild(menu.contentItem, "descendingSortItem").checked)

        mouseClick(findChild(menu.contentItem, "nameSortItem"))
        compare(ContentFilter.sortKey, "name")
        compare(ContentFilter.sortOrder, Qt.AscendingOrder)
        tryCompare(ContentFilter, "sorting", false)
        compare(shownNames(), ["alpha", "bravo", "Charlie", "Delta"])

        mouseClick(button)
        tryVerify(() => menu.opened)
        verify(findChild(menu.contentItem, "nameSortItem").checked)
        verify(!findChild(menu.contentItem, "createdSortItem").checked)
        mouseClick(findChild(menu.contentItem, "descendingSortItem"))
        tryCompare(ContentFilter, "sorting", false)
        compare(shownNames(), ["Delta", "Charlie", "bravo", "alpha"])

        // A change from elsewhere still shows in the menu.
        ContentFilter.sortKey = "date"
        mouseClick(button)
        tryVerify(() => menu.opened)
        verify(findChild(menu.contentItem, "dateSortItem").checked)
        verify(!findChild(menu.contentItem, "nameSortItem").checked)
        menu.close()
    }

    function test_sortMenuByKeyboard() {
        const screen = createTemporaryObject(screenComponent, testCase)
        const button = findChild(screen, "sortButton")
        button.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        const menu = findChild(button, "sortMenu")
        tryVerify(() => menu.opened)
        // Down to "Recipient", the fourth item.
        for (let i = 0; i < 4; ++i)
            keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        tryVerify(() => !menu.visible)
        compare(ContentFilter.sortKey, "recipient")
        tryCompare(ContentFilter, "sorting", false)
        compare(shownNames(), ["alpha", "bravo", "Charlie", "Delta"])
    }
}
