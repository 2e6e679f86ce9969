import QtQuick
import QtQuick.Controls
import QtTest
import VexoCertifier

TestCase {
    id: testCase
    name: "FilterDialog"
    when: windowShown
    visible: true
    width: 800
    height: 600

    ContentFixture { id: fixture }
    Component { id: dialogComponent; FilterDialog {} }
    Component { id: homeComponent; HomeScreen { anchors.fill: parent } }

    function initTestCase() {
        Shell.overlay = testCase.Overlay.overlay
        tryCompare(ContentProvider, "loading", false, 5000)
        fixture.create([["x"], ["y"], ["z", "x"]])
        tryCompare(ContentProvider, "contentCount", 3, 10000)
        tryCompare(ContentProvider, "loading", false, 5000)
    }

    function init() {
        ContentFilter.clear()
    }

    function openDialog() {
        const dialog = createTemporaryObject(dialogComponent, testCase)
        dialog.open()
        tryCompare(dialog, "opened", true)
        return dialog
    }

    function chip(dialog, name) {
        const found = findChild(dialog.contentItem, name)
        verify(found, name)
        return found
    }

    function test_closeDropsTickedTagsApplySetsThem() {
        let dialog = openDialog()
        compare(dialog.tagChoices, ["x", "y", "z"])
        chip(dialog, "tagChoice_x").clicked()
        chip(dialog, "tagChoice_z").clicked()
        compare(dialog.pendingTags, ["x", "z"])
        mouseClick(findChild(dialog.footer, "closeButton"))
        tryCompare(dialog, "visible", false)
        compare(ContentFilter.selectedTags, [])

        dialog = openDialog()
        chip(dialog, "tagChoice_x").clicked()
        chip(dialog, "tagChoice_z").clicked()
        chip(dialog, "tagChoice_z").clicked()
        chip(dialog, "tagChoice_y").clicked()
        mouseClick(findChild(dialog.footer, "applyButton"))
        tryCompare(dialog, "visible", false)
        compare(ContentFilter.selectedTags, ["x", "y"])
    }

    function test_deletingActiveTagActsAtOnce() {
        ContentFilter.selectedTags = ["x", "y"]
        const dialog = openDialog()
        chip(dialog, "activeTag_x").deleteClicked()
        compare(ContentFilter.selectedTags, ["y"])
        compare(dialog.pendingTags, ["y"])
        mouseClick(findChild(dialog.footer, "closeButton"))
        compare(ContentFilter.selectedTags, ["y"])
    }

    function test_logicChipsSwitchesAndClearFilters() {
        const dialog = openDialog()
        verify(!ContentFilter.useAndLogic)
        mouseClick(chip(dialog, "orChip")) // the selected chip switches too
        verify(ContentFilter.useAndLogic)
        mouseClick(chip(dialog, "andChip"))
        verify(!ContentFilter.useAndLogic)

        mouseClick(chip(dialog, "registeredSwitch"))
        verify(ContentFilter.registeredOnly)
        mouseClick(findChild(dialog.footer, "clearFiltersButton"))
        tryCompare(dialog, "visible", false)
        verify(!ContentFilter.registeredOnly)
    }

    function test_homeSearchAndFilterBadge() {
        const home = createTemporaryObject(homeComponent, testCase)
        const badgeButton = findChild(home, "filterButton")
        verify(!badgeButton.badge)
        ContentFilter.useAndLogic = !ContentFilter.useAndLogic
        ContentFilter.unified = !ContentFilter.unified
        verify(!badgeButton.badge)
        ContentFilter.registeredOnly = true
        verify(badgeButton.badge)
        ContentFilter.registeredOnly = false
        ContentFilter.useAndLogic = !ContentFilter.useAndLogic
        ContentFilter.unified = !ContentFilter.unified

        const search = findChild(home, "searchField")
        const clear = findChild(home, "clearSearchButton")
        verify(!clear.visible)
        search.forceActiveFocus()
        keyClick("e")
        keyClick(" ")
        keyClick("2")
        compare(ContentFilter.searchText, "e 2")
        tryVerify(() => clear.visible)
        tryCompare(ContentFilter, "count", 1)
        mouseClick(clear)
        compare(search.text, "")
        compare(ContentFilter.searchText, "")
        verify(!clear.visible)
    }
}
