import QtQuick
import QtQuick.Controls
import QtTest
import VexoCertifier

TestCase {
    id: testCase
    name: "HelpScreen"
    when: windowShown
    visible: true // clicks reach only visible items
    width: 800
    height: 1200

    property var messages: []
    QtObject {
        id: messageSink
        function show(text, isError, duration) { testCase.messages.push((isError ? "error: " : "") + text) }
    }

    Component {
        id: screenComponent
        HelpScreen { anchors.fill: parent }
    }

    function initTestCase() {
        Shell.messageHost = messageSink
    }

    function cleanup() {
        SettingsProvider.setLanguage("en")
        tryCompare(AppLocalizations, "languageCode", "en")
    }

    function sections(item, found) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.expanded !== undefined && child.subsections !== undefined)
                found.push(child)
            sections(child, found)
        }
        return found
    }

    // The text of the subsection with that title, wherever it is.
    function subsectionText(item, title) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.title === title && child.text !== undefined && child.glyph === undefined)
                return child.text
            const found = subsectionText(child, title)
            if (found !== undefined)
                return found
        }
        return undefined
    }

    function test_sectionsOpenOneAtATime() {
        const screen = createTemporaryObject(screenComponent, testCase)
        compare(screen.title, "Help & Information")
        const all = sections(screen, [])
        compare(all.length, 9)
        verify(all.every(section => !section.expanded))

        const creating = findChild(screen, "creatingSection")
        mouseClick(findChild(creating, "expandableHeader"))
        verify(creating.expanded)
        verify(findChild(creating, "expandableBody").visible)
        compare(all.filter(section => section.expanded).length, 1)

        const exportSection = findChild(screen, "exportSection")
        mouseClick(findChild(exportSection, "expandableHeader"))
        verify(creating.expanded && exportSection.expanded)
        mouseClick(findChild(creating, "expandableHeader"))
        verify(!creating.expanded && exportSection.expanded)
    }

    function test_examplePathsByLanguage_data() {
        return [
            { tag: "en", windows: "C:\\Users\\Username\\Documents\\VexoCertifier\\",
              macos: "/Users/Username/Documents/VexoCertifier/", linux: "/home/username/Documents/VexoCertifier/",
              title: "Help & Information" },
            { tag: "tr", windows: "C:\\Users\\Kullanıcıadı\\Documents\\VexoCertifier\\",
              macos: "/Users/Kullanıcıadı/Documents/VexoCertifier/", linux: "/home/kullanıcıadı/Documents/VexoCertifier/",
              title: "Yardım ve Bilgi", windowsTitle: "Windows" },
            { tag: "ar", windows: "C:\\Users\\Username\\Documents\\VexoCertifier\\",
              macos: "/Users/Username/Documents/VexoCertifier/", linux: "/home/username/Documents/VexoCertifier/",
              title: "المساعدة والمعلومات", windowsTitle: "ويندوز" }
        ]
    }

    function test_examplePathsByLanguage(data) {
        SettingsProvider.setLanguage(data.tag)
        tryCompare(AppLocalizations, "languageCode", data.tag)
        const screen = createTemporaryObject(screenComponent, testCase)
        compare(screen.title, data.title)
        const windowsTitle = data.windowsTitle || "Windows"
        compare(subsectionText(screen, windowsTitle), data.windows)
        compare(subsectionText(screen, data.tag === "ar" ? "ماك أو إس" : "macOS"), data.macos)
        compare(subsectionText(screen, data.tag === "ar" ? "لينكس" : "Linux"), data.linux)
    }

    function test_linkFailureIsReported() {
        const screen = createTemporaryObject(screenComponent, testCase)
        const link = findChild(screen, "certificationLink")
        verify(/^https:\/\/[^/]+\/certification$/.test(link.text), link.text)
        // The test platform has no browser: the launch fails.
        screen.openLink(link.text)
        compare(messages, ["error: Could not launch " + link.text])
    }
}
