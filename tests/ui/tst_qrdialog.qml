import QtQuick
import QtQuick.Controls
import QtTest
import VexoCertifier

TestCase {
    id: testCase
    name: "QRDialogs"
    when: windowShown
    visible: true // clicks reach only visible items
    width: 800
    height: 800

    readonly property string hash: "f59df016fb7a9b04aed6791d36c4915531941c807606f0bb5072826fabae45c3"
    property var messages: []

    QtObject {
        id: messageSink
        function show(text, isError, duration) { testCase.messages.push(text) }
    }

    // Stands in for the window: its width picks the size of the code.
    Item {
        id: host
        width: 800
        height: 800
    }

    Component { id: qrDialog; QRDialog {} }
    Component { id: addressDialog; AddressQRDialog {} }

    function initTestCase() {
        Shell.messageHost = messageSink
    }

    function init() {
        messages = []
        host.width = 800
    }

    function open(component, properties) {
        const dialog = createTemporaryObject(component, host, properties)
        dialog.open()
        tryCompare(dialog, "opened", true)
        return dialog
    }

    function clickMode(dialog, index) {
        mouseClick(findChild(dialog.contentItem, "modeButton" + index))
    }

    // Grabs the code as it is drawn on screen and reads it back with zbarimg.
    function scanned(dialog) {
        const code = findChild(dialog.contentItem, "qrCode")
        let decoded = ""
        const path = screenTools.tempFile("dialog_code.png")
        verify(code.grabToImage(function(result) {
            verify(result.saveToFile(path))
            decoded = screenTools.decodeQr(path)
        }))
        tryVerify(() => decoded.length > 0, 5000)
        return decoded
    }

    function test_modesSwitchPayloadSubtitleAndLineAtOneHeight() {
        const dialog = open(qrDialog, { contentHash: hash, contentName: "Jane Doe - 2024-06-15" })
        const line = findChild(dialog.contentItem, "payloadLine")
        const subtitle = findChild(dialog.contentItem, "qrSubtitle")
        // Isolated, so that a right-to-left window keeps the date's parts in order.
        compare(findChild(dialog.contentItem, "qrTitle").text, "\u2068Jane Doe - \u20662024-06-15\u2069\u2069")

        const modes = [
            { payload: hash, line: hash.substring(0, 20) + "...", subtitle: "" },
            { payload: "UR:SEND-RPS/" + hash, line: "UR:SEND-RPS/" + hash.substring(0, 8) + "...",
              subtitle: "Register Certificate" },
            { payload: "UR:VERIFY-PROFILE/" + hash, line: "UR:VERIFY-PROFILE/" + hash.substring(0, 2) + "...",
              subtitle: "Verify Certificate" }
        ]
        const height = dialog.height
        for (let mode = 0; mode < modes.length; ++mode) {
            clickMode(dialog, mode)
            compare(dialog.height, height)
            compare(dialog.selectedMode, mode)
            compare(dialog.payload, modes[mode].payload)
            compare(line.text, modes[mode].line)
            compare(line.text.length, 23)
            compare(subtitle.opacity > 0, mode !== 0)
            if (mode !== 0)
                compare(subtitle.text, modes[mode].subtitle)
            compare(findChild(dialog.contentItem, "modeButton" + mode).kind, "filled")
            compare(scanned(dialog), modes[mode].payload)
        }
        compare(findChild(dialog.contentItem, "modeButton0").text, "Hash")
        compare(findChild(dialog.contentItem, "modeButton1").text, "Register")
        compare(findChild(dialog.contentItem, "modeButton2").text, "Verify")
    }

    function test_copyPutsTheWholePayloadOnTheClipboard() {
        const dialog = open(qrDialog, { contentHash: hash, contentName: "x" })
        clickMode(dialog, 1)
        SystemClipboard.setText("")
        mouseClick(findChild(dialog.contentItem, "copyPayloadButton"))
        compare(SystemClipboard.text(), "UR:SEND-RPS/" + hash)
        compare(messages, ["Copied to clipboard"])
    }

    function test_lineShortensOnlyBeyondTwentyCharacters() {
        const twenty = "abcdefghijklmnopqrst"
        let dialog = open(qrDialog, { contentHash: twenty, contentName: "x" })
        compare(findChild(dialog.contentItem, "payloadLine").text, twenty)
        dialog = open(qrDialog, { contentHash: twenty + "u", contentName: "x" })
        compare(findChild(dialog.contentItem, "payloadLine").text, twenty + "...")
    }

    function test_verifyButtonOnlyWithAnAction() {
        let dialog = open(qrDialog, { contentHash: hash, contentName: "x" })
        verify(!findChild(dialog.footer, "verifyButton").visible)
        verify(findChild(dialog.contentItem, "modeButton2").visible)

        let verified = 0
        dialog = open(qrDialog, { contentHash: hash, contentName: "x", verifiable: true })
        dialog.verifyClicked.connect(() => verified++)
        const button = findChild(dialog.footer, "verifyButton")
        verify(button.visible)
        mouseClick(button)
        compare(verified, 1)
        verify(dialog.opened) // the action decides whether the dialog closes
    }

    function test_reopeningStartsInHashMode() {
        const dialog = open(qrDialog, { contentHash: hash, contentName: "x" })
        clickMode(dialog, 2)
        dialog.close()
        tryCompare(dialog, "visible", false)
        dialog.open()
        tryCompare(dialog, "opened", true)
        compare(dialog.selectedMode, 0)
        compare(dialog.payload, hash)
    }

    function test_sizeFollowsTheWindowWidth() {
        host.width = 599
        let dialog = open(qrDialog, { contentHash: hash, contentName: "x" })
        compare(findChild(dialog.contentItem, "qrCode").width, 180)
        host.width = 600
        compare(findChild(dialog.contentItem, "qrCode").width, 240)
        compare(findChild(dialog.contentItem, "qrCode").margin, 8)
    }

    function test_addressDialog() {
        const address = "LmRq7u9JpW3xYzT2bV8cN4kH6sD1fG5aE0"
        const dialog = open(addressDialog, { address: address, label: "Owner" })
        compare(findChild(dialog.contentItem, "qrTitle").text, "Address: Owner")
        compare(findChild(dialog.contentItem, "modeButton1").text, "Support")
        clickMode(dialog, 1)
        compare(findChild(dialog.contentItem, "qrSubtitle").text, "Support Address")
        compare(scanned(dialog), "UR:SEND-RPS/" + address)
        clickMode(dialog, 2)
        compare(findChild(dialog.contentItem, "qrSubtitle").text, "Verify Address")

        SystemClipboard.setText("")
        mouseClick(findChild(dialog.footer, "copyButton"))
        compare(SystemClipboard.text(), "UR:VERIFY-PROFILE/" + address)
        compare(messages, ["Copied to clipboard"])
        compare(scanned(dialog), "UR:VERIFY-PROFILE/" + address)
    }
}
