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
        { name: "Delta", recipient: "Yusuf", date: "2024-02-01", certificateId: "AU-10" },
        { name: "alpha", recipient: "Ada", date: "2023-05-06", certificateId: "AU-9" },
        { name: "Charlie", recipient: "Mia", date: "2025-01-01", certificateId: "" },
        { name: "bravo", recipient: "Cem", date: "2022-11-30", certificateId: "AU-100" },
    ]

    // Where opened certificates go; out of sight, so the list keeps the keyboard.
    StackView {
        id: stack
        visible: false
    }

    // The certificate the screen opened, taken off the page stack again.
    function openedId() {
        const id = stack.currentItem ? stack.currentItem.contentId : ""
        stack.clear(StackView.Immediate)
        return id
    }

    function initTestCase() {
        Shell.stack = stack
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
            form.certificateId = person.certificateId
            ContentProvider.createContent(form)
            // One at a time, so that the creation times follow the list.
            tryCompare(ContentProvider, "contentCount", before + 1, 20000)
        }
        tryCompare(ContentProvider, "loading", false, 5000)
    }

    function init() {
        ContentFilterModel.sortKey = "created"
        ContentFilterModel.sortOrder = Qt.DescendingOrder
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
        compare(ContentFilterModel.sortKey, "name")
        compare(ContentFilterModel.sortOrder, Qt.AscendingOrder)
        tryCompare(ContentFilterModel, "sorting", false)
        compare(shownNames(), ["alpha", "bravo", "Charlie", "Delta"])

        mouseClick(button)
        tryVerify(() => menu.opened)
        verify(findChild(menu.contentItem, "nameSortItem").checked)
        verify(!findChild(menu.contentItem, "createdSortItem").checked)
        mouseClick(findChild(menu.contentItem, "descendingSortItem"))
        tryCompare(ContentFilterModel, "sorting", false)
        compare(shownNames(), ["Delta", "Charlie", "bravo", "alpha"])

        // A change from elsewhere still shows in the menu.
        ContentFilterModel.sortKey = "date"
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
        compare(ContentFilterModel.sortKey, "recipient")
        tryCompare(ContentFilterModel, "sorting", false)
        compare(shownNames(), ["alpha", "bravo", "Charlie", "Delta"])
    }

    // The delegates of the current page in row order.
    function rows(screen) {
        const list = findChild(screen, "contentList")
        const found = []
        for (let row = 0; row < list.count; ++row) {
            const item = list.itemAtIndex(row)
            if (item)
                found.push(item)
        }
        return found
    }

    function cellText(row, name) {
        return findChild(row, name).text
    }

    function test_tableShowsOneLinePerCertificate() {
        const screen = createTemporaryObject(screenComponent, testCase)
        const toggle = findChild(screen, "tableViewButton")
        verify(!toggle.checked)
        mouseClick(toggle)
        verify(ListPreferences.tableView)
        verify(toggle.checked)
        tryVerify(() => findChild(screen, "tableHeader") !== null)
        tryVerify(() => rows(screen).length === 4 && rows(screen)[0].compact)

        const newest = rows(screen)[0]
        compare([cellText(newest, "nameCell"), cellText(newest, "typeCell"), cellText(newest, "certificateIdCell"),
                 cellText(newest, "recipientCell"), cellText(newest, "issuerCell"), cellText(newest, "dateCell")],
                ["\u2068bravo\u2069", "Attendance", "AU-100", "Cem", "Test Academy", "2022-11-30"])
        verify(!findChild(newest, "registeredCell").visible)
        verify(findChild(newest, "nameCell").visible)
        verify(!findChild(newest, "shareButton").visible, "actions live in the row's menu")
        tryVerify(() => newest.height < 48, 1000, "one line: " + newest.height)

        mouseClick(toggle)
        verify(!ListPreferences.tableView)
        tryVerify(() => findChild(screen, "tableHeader") === null)
    }

    function test_tableHeaderSorts() {
        ListPreferences.tableView = true
        const screen = createTemporaryObject(screenComponent, testCase)
        tryVerify(() => findChild(screen, "tableHeader") !== null)
        const header = findChild(screen, "tableHeader")
        const name = findChild(header, "nameColumn")
        // Laid out once the header has its width.
        tryVerify(() => findChild(header, "dateColumn").x > name.x + name.width)
        verify(!findChild(name, "sortArrow").visible)
        mouseClick(name)
        compare(ContentFilterModel.sortKey, "name")
        compare(ContentFilterModel.sortOrder, Qt.AscendingOrder)
        verify(findChild(name, "sortArrow").visible)
        tryCompare(ContentFilterModel, "sorting", false)
        compare(shownNames(), ["alpha", "bravo", "Charlie", "Delta"])

        mouseClick(name)
        compare(ContentFilterModel.sortOrder, Qt.DescendingOrder)
        tryCompare(ContentFilterModel, "sorting", false)
        compare(shownNames(), ["Delta", "Charlie", "bravo", "alpha"])

        // The heading is a control of its own for the keyboard too.
        const date = findChild(header, "dateColumn")
        date.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        compare(ContentFilterModel.sortKey, "date")
        verify(!findChild(name, "sortArrow").visible)
        tryCompare(ContentFilterModel, "sorting", false)
        compare(shownNames(), ["bravo", "alpha", "Delta", "Charlie"])
        verify(!findChild(header, "typeColumn"), "the type is no sort key")

        // Certificate ids with their numbers by value, the certificate without one first.
        mouseClick(findChild(header, "certificate-idColumn"))
        compare(ContentFilterModel.sortKey, "certificate-id")
        tryCompare(ContentFilterModel, "sorting", false)
        compare(shownNames(), ["Charlie", "alpha", "Delta", "bravo"])
    }

    function test_tableSharesSelectionAndActionsWithTheCards() {
        ListPreferences.tableView = true
        const screen = createTemporaryObject(screenComponent, testCase)
        tryVerify(() => rows(screen).length === 4 && rows(screen)[0].compact)
        // A long press starts selecting, as on a card.
        const first = rows(screen)[0]
        mousePress(first, first.width / 2, first.height / 2)
        tryVerify(() => ContentSelection.multiSelectMode, 2000)
        mouseRelease(first, first.width / 2, first.height / 2)
        compare(ContentSelection.ids, [first.contentId])
        const second = rows(screen)[1]
        mouseClick(findChild(second, "selectBox"))
        compare(ContentSelection.ids, [first.contentId, second.contentId])

        ListPreferences.tableView = false
        tryVerify(() => rows(screen).length === 4 && !rows(screen)[0].compact)
        verify(findChild(rows(screen)[1], "selectBox").checked)
        verify(rows(screen)[1].selected)
        ContentSelection.clear()

        // A click opens the certificate; the context menu is the card's.
        ListPreferences.tableView = true
        tryVerify(() => rows(screen).length === 4 && rows(screen)[0].compact)
        const row = rows(screen)[2]
        mouseClick(row, row.width / 2, row.height / 2)
        compare(openedId(), row.contentId)
        mouseClick(row, row.width / 2, row.height / 2, Qt.RightButton)
        tryVerify(() => row.menu && row.menu.opened)
        verify(findChild(row.menu.contentItem, "deleteItem"))
        row.menu.close()
    }
}
