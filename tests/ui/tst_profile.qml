import QtQuick
import QtQuick.Controls
import QtTest
import VexoCertifier

TestCase {
    id: testCase
    name: "ProfileFlow"
    when: windowShown
    visible: true
    width: 800
    height: 600

    ContentFixture { id: fixture }
    Component { id: screenComponent; ContentListScreen { anchors.fill: parent } }

    function initTestCase() {
        Shell.overlay = testCase.Overlay.overlay
        tryCompare(ContentProvider, "loading", false, 5000)
        fixture.create([[], []])
        tryCompare(ContentProvider, "contentCount", 2, 10000)
        tryCompare(ContentProvider, "loading", false, 5000)
        SettingsProvider.requestSaveNodeSettings("127.0.0.1", profileServer.port, "", "")
        tryCompare(SettingsProvider.nodeSettings, "port", profileServer.port, 5000)
    }

    function cardAt(screen, row) {
        const list = findChild(screen, "contentList")
        list.positionViewAtBeginning()
        waitForRendering(list)
        const cards = []
        for (let i = 0; i < list.contentItem.children.length; ++i) {
            if (list.contentItem.children[i].contentId !== undefined)
                cards.push(list.contentItem.children[i])
        }
        return cards.sort((a, b) => a.y - b.y)[row]
    }

    function showProfile(screen, row) {
        const card = cardAt(screen, row)
        mouseClick(findChild(card, "profileButton"))
        tryVerify(() => findChild(Overlay.overlay, "profileDialog") !== null, 5000)
        tryVerify(() => !findChild(Overlay.overlay, "progressDialog") || !findChild(Overlay.overlay, "progressDialog").visible)
        return findChild(Overlay.overlay, "profileDialog")
    }

    function closeProfile(dialog) {
        dialog.close()
        tryVerify(() => findChild(Overlay.overlay, "profileDialog") === null)
    }

    function test_profileIsRecordedOnTheCertificate() {
        const screen = createTemporaryObject(screenComponent, testCase)
        const card = cardAt(screen, 0)
        const id = card.contentId
        const hash = card.contentHash
        verify(!findChild(card, "verifiedMark").visible)

        profileServer.setProfile({ owner: "owner-address", creator: "creator-address", rps: "12", note: "kept" })
        let dialog = showProfile(screen, 0)
        compare(profileServer.requestedHashes[profileServer.requestedHashes.length - 1], hash)
        // Entries in the order the server wrote them (its JSON writer sorts the keys).
        compare(dialog.entries.map(e => e.key), ["creator", "note", "owner", "rps"])
        tryVerify(() => ContentProvider.contentMap(id).rps === 12, 5000)
        compare(ContentProvider.contentMap(id).owner, "owner-address")
        compare(ContentProvider.contentMap(id).creator, "creator-address")
        tryVerify(() => findChild(cardAt(screen, 0), "verifiedMark").visible, 5000)
        closeProfile(dialog)

        // Without "rps" the reputation points stay as they were.
        profileServer.setProfile({ owner: "new-owner" })
        dialog = showProfile(screen, 0)
        tryVerify(() => ContentProvider.contentMap(id).owner === "new-owner", 5000)
        compare(ContentProvider.contentMap(id).rps, 12)
        compare(ContentProvider.contentMap(id).creator, "creator-address")
        closeProfile(dialog)
    }

    // The reply's JSON as the node writes it: a number stays a number on its way to the record.
    function test_reputationPointsFromTheReplysJson_data() {
        return [
            { tag: "number", rps: 12, expected: 12 },
            { tag: "text", rps: "13", expected: 13 },
            { tag: "fraction", rps: 12.5, expected: 13 },
            { tag: "fraction text", rps: "12.0", expected: 13 },
        ]
    }

    function test_reputationPointsFromTheReplysJson(data) {
        const screen = createTemporaryObject(screenComponent, testCase)
        const id = cardAt(screen, 1).contentId
        profileServer.setProfile({ owner: "owner-" + data.tag, rps: data.rps })
        const dialog = showProfile(screen, 1)
        tryVerify(() => ContentProvider.contentMap(id).owner === "owner-" + data.tag, 5000)
        compare(ContentProvider.contentMap(id).rps, data.expected)
        closeProfile(dialog)
    }

    function test_noProfileShowsNotice() {
        const screen = createTemporaryObject(screenComponent, testCase)
        profileServer.setProfile(null) // the node answers that it holds no profile
        const dialog = showProfile(screen, 1)
        verify(findChild(dialog.contentItem, "noProfileText").visible)
        verify(!findChild(dialog.contentItem, "profileErrorText").visible)
        compare(ElectrumProvider.error, "")
        compare(dialog.entries, [])
        closeProfile(dialog)
    }

    // The node's failure in the window's language, the toolkit's own words for the cause included.
    function test_unreachableNodeShowsItsErrorNotNoProfile_data() {
        return [
            { tag: "en", language: "en", error: "Exception: Failed to connect to Electrum server: Connection refused", node: "Node: 127.0.0.1:1" },
            { tag: "tr", language: "tr", error: "Hata: Electrum sunucusuna bağlanılamadı: Bağlantı reddedildi", node: "Düğüm: 127.0.0.1:1" },
            { tag: "ar", language: "ar", error: "خطأ: فشل الاتصال بخادم Electrum: رُفض الاتّصال", node: "العقدة: 127.0.0.1:1" }
        ]
    }

    function test_unreachableNodeShowsItsErrorNotNoProfile(data) {
        const screen = createTemporaryObject(screenComponent, testCase)
        SettingsProvider.setLanguage(data.language)
        tryCompare(AppLocalizations, "languageCode", data.language)
        SettingsProvider.requestSaveNodeSettings("127.0.0.1", 1, "", "")
        tryCompare(SettingsProvider.nodeSettings, "port", 1, 5000)
        const dialog = showProfile(screen, 1)
        const error = findChild(dialog.contentItem, "profileErrorText")
        verify(error.visible)
        compare(error.text, data.error)
        compare(findChild(dialog.contentItem, "profileNodeText").text, data.node)
        verify(!findChild(dialog.contentItem, "noProfileText").visible)
        closeProfile(dialog)
        SettingsProvider.setLanguage("en")
        tryCompare(AppLocalizations, "languageCode", "en")
        SettingsProvider.requestSaveNodeSettings("127.0.0.1", profileServer.port, "", "")
        tryCompare(SettingsProvider.nodeSettings, "port", profileServer.port, 5000)
    }

    // A silent node no longer holds the window: Cancel and Escape end the lookup at once.
    function test_aSilentNodesLookupIsCancelled_data() {
        return [{ tag: "cancel button" }, { tag: "escape" }]
    }

    function test_aSilentNodesLookupIsCancelled(data) {
        const screen = createTemporaryObject(screenComponent, testCase)
        profileServer.setSilent(true)
        const asked = profileServer.requestedHashes.length
        mouseClick(findChild(cardAt(screen, 1), "profileButton"))
        tryVerify(() => profileServer.requestedHashes.length === asked + 1, 5000)
        const progress = findChild(Overlay.overlay, "progressDialog")
        verify(progress && progress.visible)
        verify(ElectrumProvider.loading)
        if (data.tag === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(findChild(progress, "cancelButton"))
        tryVerify(() => !findChild(Overlay.overlay, "progressDialog") || !findChild(Overlay.overlay, "progressDialog").visible, 2000)
        verify(!ElectrumProvider.loading)
        compare(ElectrumProvider.error, "")
        wait(100)
        compare(findChild(Overlay.overlay, "profileDialog"), null)
        profileServer.setSilent(false)

        // The next lookup runs as ever.
        closeProfile(showProfile(screen, 1))
    }
}
