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

    function choose(box, value) {
        const index = box.indexOfValue(value)
        verify(index >= 0, value)
        box.currentIndex = index
        box.activated(index)
    }

    // The fixture's three certificates are completions from "Test Academy", dated 1, 2 and 3
    // January 2025; the window is in English, so slash dates are read month first.
    function test_typeIssuerAndDatesSetThroughTheDialog() {
        let dialog = openDialog()
        const box = chip(dialog, "typeBox")
        compare(box.count, 7)
        compare(box.currentText, "All Types")
        choose(box, "degree")
        compare(ContentFilterModel.certificateType, "degree")
        compare(ContentFilterModel.count, 0)
        verify(ContentFilterModel.hasActiveFilters)
        choose(box, "completion")
        compare(box.currentText, "Completion")
        compare(ContentFilterModel.count, 3)

        const issuer = chip(dialog, "issuerField")
        const from = chip(dialog, "dateFromField")
        const to = chip(dialog, "dateToField")
        issuer.text = "ACADEMY"
        from.text = "01/02/2025"
        to.text = "2025-01-31"
        compare(chip(dialog, "dateFromPreview").text, "2 January 2025")
        compare(chip(dialog, "dateToPreview").text, "31 January 2025")
        compare(ContentFilterModel.issuer, "", "the texts wait for Apply")
        mouseClick(findChild(dialog.footer, "applyButton"))
        tryCompare(dialog, "visible", false)
        compare(ContentFilterModel.issuer, "ACADEMY")
        compare(ContentFilterModel.dateFrom, "2025-01-02")
        compare(ContentFilterModel.dateTo, "2025-01-31")
        compare(ContentFilterModel.count, 2)

        dialog = openDialog()
        compare(chip(dialog, "typeBox").currentText, "Completion")
        compare(chip(dialog, "issuerField").text, "ACADEMY")
        compare(chip(dialog, "dateFromField").text, "2025-01-02")
        chip(dialog, "dateToField").text = "1/31/25"
        chip(dialog, "issuerField").text = "nobody"
        mouseClick(findChild(dialog.footer, "applyButton"))
        verify(dialog.visible, "a date that cannot be read keeps the dialog open")
        compare(chip(dialog, "dateToField").errorText,
                "Please write the year with four digits (for example 2025)")
        compare(ContentFilterModel.dateTo, "2025-01-31")
        compare(ContentFilterModel.issuer, "ACADEMY", "nothing is applied while a date is refused")

        chip(dialog, "dateToField").text = "2024-12-31"
        verify(chip(dialog, "dateOrderWarning").visible)
        chip(dialog, "dateToField").text = ""
        verify(!chip(dialog, "dateOrderWarning").visible)
        mouseClick(findChild(dialog.footer, "clearFiltersButton"))
        tryCompare(dialog, "visible", false)
        compare([ContentFilterModel.certificateType, ContentFilterModel.issuer,
                 ContentFilterModel.dateFrom, ContentFilterModel.dateTo], ["", "", "", ""])
        verify(!ContentFilterModel.hasActiveFilters)
        compare(ContentFilterModel.count, 3)
    }

    function test_datesAndTypesInTheWindowsLanguage_data() {
        return [
            { tag: "en month first", language: "en", iso: "2025-02-01", written: "1 February 2025", type: "Completion" },
            { tag: "tr day first", language: "tr", iso: "2025-01-02", written: "2 Ocak 2025", type: "Tamamlama" },
            { tag: "ar day first", language: "ar", iso: "2025-01-02", written: "٢ يناير ٢٠٢٥", type: "إتمام" },
        ]
    }

    function test_datesAndTypesInTheWindowsLanguage(data) {
        SettingsProvider.setLanguage(data.language)
        tryCompare(AppLocalizations, "languageCode", data.language)
        const dialog = openDialog()
        const box = chip(dialog, "typeBox")
        choose(box, "completion")
        compare(box.currentText, data.type)
        chip(dialog, "dateFromField").text = "02/01/2025"
        compare(chip(dialog, "dateFromPreview").text, data.written)
        mouseClick(findChild(dialog.footer, "applyButton"))
        tryCompare(dialog, "visible", false)
        compare(ContentFilterModel.dateFrom, data.iso)
        SettingsProvider.setLanguage("en")
        tryCompare(AppLocalizations, "languageCode", "en")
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
        verify(!badgeButton.badge)
        for (const setting of ["certificateType", "issuer", "dateFrom", "dateTo"]) {
            ContentFilterModel[setting] = setting.startsWith("date") ? "2025-01-02" : "completion"
            verify(badgeButton.badge, setting)
            ContentFilterModel[setting] = ""
            verify(!badgeButton.badge, setting)
        }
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
