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
        ContentFilterModel.clear()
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
        compare(ContentFilterModel.selectedTags, [])

        dialog = openDialog()
        chip(dialog, "tagChoice_x").clicked()
        chip(dialog, "tagChoice_z").clicked()
        chip(dialog, "tagChoice_z").clicked()
        chip(dialog, "tagChoice_y").clicked()
        mouseClick(findChild(dialog.footer, "applyButton"))
        tryCompare(dialog, "visible", false)
        compare(ContentFilterModel.selectedTags, ["x", "y"])
    }

    function test_deletingActiveTagActsAtOnce() {
        ContentFilterModel.selectedTags = ["x", "y"]
        const dialog = openDialog()
        chip(dialog, "activeTag_x").deleteClicked()
        compare(ContentFilterModel.selectedTags, ["y"])
        compare(dialog.pendingTags, ["y"])
        mouseClick(findChild(dialog.footer, "closeButton"))
        compare(ContentFilterModel.selectedTags, ["y"])
    }

    function test_logicChipsSwitchesAndClearFilters() {
        const dialog = openDialog()
        verify(!ContentFilterModel.useAndLogic)
        mouseClick(chip(dialog, "orChip")) // the selected chip switches too
        verify(ContentFilterModel.useAndLogic)
        mouseClick(chip(dialog, "andChip"))
        verify(!ContentFilterModel.useAndLogic)

        mouseClick(chip(dialog, "registeredSwitch"))
        verify(ContentFilterModel.registeredOnly)
        mouseClick(findChild(dialog.footer, "clearFiltersButton"))
        tryCompare(dialog, "visible", false)
        verify(!ContentFilterModel.registeredOnly)
    }

    function test_homeSearchAndFilterBadge() {
        const home = createTemporaryObject(homeComponent, testCase)
        const badgeButton = findChild(home, "filterButton")
        verify(!badgeButton.badge)
        ContentFilterModel.useAndLogic = !ContentFilterModel.useAndLogic
        ContentFilterModel.unified = !ContentFilterModel.unified
        verify(!badgeButton.badge)
        ContentFilterModel.registeredOnly = true
        verify(badgeButton.badge)
        ContentFilterModel.registeredOnly = false
        ContentFilterModel.useAndLogic = !ContentFilterModel.useAndLogic
        ContentFilterModel.unified = !ContentFilterModel.unified

        const search = findChild(home, "searchField")
        const clear = findChild(home, "clearSearchButton")
        verify(!clear.visible)
        search.forceActiveFocus()
        keyClick("e")
        keyClick(" ")
        keyClick("2")
        compare(ContentFilterModel.searchText, "e 2")
        tryVerify(() => clear.visible)
        tryCompare(ContentFilterModel, "count", 1)
        mouseClick(clear)
        compare(search.text, "")
        compare(ContentFilterModel.searchText, "")
        verify(!clear.visible)
    }
}
