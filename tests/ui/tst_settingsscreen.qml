import QtQuick
import QtQuick.Controls
import QtTest
import VexoCertifier

TestCase {
    id: testCase
    name: "SettingsScreen"
    when: windowShown
    visible: true // clicks reach only visible items
    width: 800
    height: 1400

    property var messages: []
    QtObject {
        id: messageSink
        function show(text, isError, duration) { testCase.messages.push((isError ? "error: " : "") + text) }
    }

    Component {
        id: designComponent
        CertificateDesignSection { width: 700 }
    }

    Component {
        id: screenComponent
        SettingsScreen { anchors.fill: parent }
    }

    function initTestCase() {
        Shell.messageHost = messageSink
        tryVerify(() => SettingsProvider.nodeSettings.host !== undefined, 5000)
    }

    function init() {
        messages = []
        screenTools.failCredentialWrites = false
    }

    function field(screen, name) {
        return findChild(screen, name)
    }

    function fillForm(screen, host, port) {
        field(screen, "hostField").text = host
        field(screen, "portField").text = port
        field(screen, "usernameField").text = "user"
        findChild(screen, "passwordField").text = "secret"
    }

    function save(screen) {
        mouseClick(findChild(screen, "saveButton"))
    }

    function test_opensWithTheStoredOrDefaultSettings() {
        const screen = createTemporaryObject(screenComponent, testCase)
        const stored = SettingsProvider.nodeSettings
        compare(field(screen, "hostField").text, stored.host)
        compare(field(screen, "portField").text, String(stored.port))
        compare(field(screen, "usernameField").text, stored.username)
        compare(findChild(screen, "passwordField").echoMode, TextInput.Password)
    }

    function test_portValidation_data() {
        return [
            { tag: "0", port: "0", error: "Please enter a valid port number (1-65535)" },
            { tag: "1", port: "1", error: "" },
            { tag: "65535", port: "65535", error: "" },
            { tag: "65536", port: "65536", error: "Please enter a valid port number (1-65535)" },
            { tag: "abc", port: "abc", error: "Please enter a valid port number (1-65535)" },
            { tag: "empty", port: "", error: "Please enter the port number" }
        ]
    }

    function test_portValidation(data) {
        const screen = createTemporaryObject(screenComponent, testCase)
        const before = SettingsProvider.nodeSettings
        fillForm(screen, "node.example", data.port)
        save(screen)
        compare(field(screen, "portField").errorText, data.error)
        if (data.error.length > 0) {
            compare(messages, [])
            compare(SettingsProvider.nodeSettings.port, before.port)
            verify(findChild(screen, "saveButton").enabled)
            return
        }
        tryCompare(testCase, "messages", ["Settings saved successfully"], 5000)
        compare(SettingsProvider.nodeSettings.port, Number(data.port))
        compare(SettingsProvider.nodeSettings.password, "secret")
        verify(findChild(screen, "saveButton").enabled)
    }

    function test_addressIsCheckedOnlyForEmptiness() {
        const screen = createTemporaryObject(screenComponent, testCase)
        fillForm(screen, "", "50001")
        save(screen)
        compare(field(screen, "hostField").errorText, "Please enter the node address")
        compare(messages, [])

        fillForm(screen, "   ", "50001")
        save(screen)
        compare(field(screen, "hostField").errorText, "")
        tryCompare(testCase, "messages", ["Settings saved successfully"], 5000)
        compare(SettingsProvider.nodeSettings.host, "   ")
    }

    function test_failingSaveReportsAndReenables() {
        const screen = createTemporaryObject(screenComponent, testCase)
        const before = SettingsProvider.nodeSettings
        screenTools.failCredentialWrites = true
        fillForm(screen, "other.example", "12345")
        save(screen)
        tryCompare(testCase, "messages", ["error: Error saving settings: Exception: Credential store locked"], 5000)
        verify(findChild(screen, "saveButton").enabled)
        verify(!findChild(screen, "savingIndicator").visible)
        compare(SettingsProvider.nodeSettings.host, before.host)
    }

    function test_resetFillsDefaultsWithoutSaving() {
        const screen = createTemporaryObject(screenComponent, testCase)
        const before = SettingsProvider.nodeSettings
        fillForm(screen, "changed.example", "1234")
        mouseClick(findChild(screen, "resetButton"))
        compare(field(screen, "hostField").text, SettingsProvider.defaultNodeSettings.host)
        compare(field(screen, "portField").text, "50001")
        compare(field(screen, "usernameField").text, "")
        compare(findChild(screen, "passwordField").text, "")
        compare(SettingsProvider.nodeSettings, before)
        compare(messages, [])
    }

    function test_themeAndLanguageChoices() {
        const screen = createTemporaryObject(screenComponent, testCase)
        const dark = findChild(screen, "theme_dark")
        mouseClick(dark)
        compare(ThemeProvider.themeMode, "dark")
        verify(dark.checked)
        verify(!findChild(screen, "theme_system").checked)
        mouseClick(dark) // the marked choice again changes nothing
        compare(ThemeProvider.themeMode, "dark")
        verify(dark.checked)
        mouseClick(findChild(screen, "theme_light"))
        compare(ThemeProvider.themeMode, "light")

        mouseClick(findChild(screen, "language_ar"))
        tryCompare(SettingsProvider, "locale", "ar")
        verify(findChild(screen, "language_ar").checked)
        verify(!findChild(screen, "language_en").checked)
        tryCompare(screen, "title", "الإعدادات")
        compare(findChild(screen, "saveButton").text, "حفظ الإعدادات")
        compare(Qt.application.layoutDirection, Qt.RightToLeft)
        mouseClick(findChild(screen, "language_en"))
        tryCompare(screen, "title", "Settings")
        compare(Qt.application.layoutDirection, Qt.LeftToRight)
    }

    function test_connectionCards() {
        const screen = createTemporaryObject(screenComponent, testCase)
        verify(!findChild(screen, "connectionErrorCard").visible)
        verify(!findChild(screen, "connectedCard").visible)
    }

    function test_useTlsWritesTheSchemeAndProposesItsPort() {
        const screen = createTemporaryObject(screenComponent, testCase)
        fillForm(screen, "https://node.example", "50001")
        const tls = findChild(screen, "useTlsSwitch")
        verify(!tls.checked)
        mouseClick(tls)
        compare(field(screen, "hostField").text, "ssl://node.example")
        compare(field(screen, "portField").text, "50002")
        verify(tls.checked)
        mouseClick(tls)
        compare(field(screen, "hostField").text, "node.example")
        compare(field(screen, "portField").text, "50001")
        // A port of the user's own stays.
        field(screen, "portField").text = "60002"
        mouseClick(tls)
        compare(field(screen, "portField").text, "60002")
    }

    function test_furtherNodesAreAddedAndRemovedAtOnce() {
        const screen = createTemporaryObject(screenComponent, testCase)
        const section = findChild(screen, "furtherNodesSection")
        const ask = findChild(section, "askEveryNodeSwitch")
        verify(!ask.enabled)
        findChild(section, "furtherNodeAddressField").text = ""
        mouseClick(findChild(section, "addNodeButton"))
        compare(findChild(section, "furtherNodeAddressField").errorText, "Please enter the node address")

        findChild(section, "furtherNodeAddressField").text = "b.example"
        const tls = findChild(section, "useTlsSwitch")
        tls.toggle(); tls.toggled()
        compare(findChild(section, "furtherNodeAddressField").text, "ssl://b.example")
        mouseClick(findChild(section, "addNodeButton"))
        compare(SettingsProvider.furtherNodes.length, 1)
        compare(SettingsProvider.furtherNodes[0].host, "ssl://b.example")
        compare(SettingsProvider.furtherNodes[0].node, "b.example:50002")
        compare(findChild(section, "furtherNodeAddressField").text, "")
        compare(findChild(section, "furtherNodePortField").text, "50001")
        tryVerify(() => findChild(section, "furtherNode0") !== null)

        // The same node twice is refused with the reason.
        findChild(section, "furtherNodeAddressField").text = "ssl://b.example"
        findChild(section, "furtherNodePortField").text = "50002"
        mouseClick(findChild(section, "addNodeButton"))
        compare(SettingsProvider.furtherNodes.length, 1)
        verify(messages.length > 0 && messages[messages.length - 1].indexOf("b.example:50002 is in the list already") >= 0)

        // Below the fold of the page: clicked as a keyboard or assistive tool would.
        verify(ask.enabled)
        ask.toggle(); ask.toggled()
        verify(SettingsProvider.askEveryNode)
        ask.toggle(); ask.toggled()
        verify(!SettingsProvider.askEveryNode)

        findChild(findChild(section, "furtherNode0"), "removeNodeButton").clicked()
        compare(SettingsProvider.furtherNodes.length, 0)
    }

    function test_signingKeyAndTrustedIssuers() {
        const screen = createTemporaryObject(screenComponent, testCase)
        verify(!SigningProvider.hasKey)
        verify(!findChild(screen, "createKeyButton").enabled)
        findChild(screen, "keyLabelField").text = "Example University, registrar"
        SigningProvider.createKey("Example University, registrar")
        tryVerify(() => SigningProvider.hasKey, 5000)
        const fingerprint = SigningProvider.fingerprint
        verify(/^([0-9A-F]{4} ){4}[0-9A-F]{4}$/.test(fingerprint), fingerprint)
        compare(findChild(screen, "signingFingerprintRow").value, fingerprint)
        // The institution's own key is trusted.
        compare(SettingsProvider.trustedIssuers.map(issuer => issuer.fingerprint), [fingerprint])

        findChild(screen, "issuerFingerprintField").text = "not a key"
        findChild(screen, "issuerLabelField").text = "Ankara University"
        const add = findChild(screen, "addTrustedIssuerButton")
        add.forceActiveFocus()
        add.clicked()
        compare(messages, ["Signing key saved", "error: A key's fingerprint is 20 hexadecimal digits, such as 3F2A 91C0 5B7E D4A8 0C61"])
        findChild(screen, "issuerFingerprintField").text = "3f2a-91c0-5b7e-d4a8-0c61"
        findChild(screen, "issuerAddressesField").text = "RXowner, RXcreator RXowner"
        add.clicked()
        compare(SettingsProvider.trustedIssuers.map(issuer => issuer.label), ["Example University, registrar", "Ankara University"])
        compare(SettingsProvider.trustedIssuers[1].fingerprint, "3F2A 91C0 5B7E D4A8 0C61")
        compare(SettingsProvider.trustedIssuers[1].addresses, ["RXowner", "RXcreator"])
        compare(findChild(screen, "issuerAddressesField").text, "")
        const named = (item, name) => Array.from(item.children).reduce(
            (found, child) => found.concat(child.objectName === name ? [child] : [], named(child, name)), [])
        const shown = named(screen, "trustedIssuerAddresses").map(label => label.text)
        compare(shown.length, 2)
        compare(shown[1], "Addresses on the chain: \u2066RXowner, RXcreator\u2069")
        compare(SettingsProvider.removeTrustedIssuer("3F2A 91C0 5B7E D4A8 0C61"), "")
        SigningProvider.removeKey()
        tryVerify(() => !SigningProvider.hasKey, 5000)
        compare(SettingsProvider.removeTrustedIssuer(fingerprint), "")
    }

    // The design section keeps what is typed and chosen, and its preview redraws the page.
    function test_certificateDesignSectionSavesAndThePreviewFollows() {
        verify(findChild(createTemporaryObject(screenComponent, testCase), "certificateDesignSection"))
        const section = createTemporaryObject(designComponent, testCase)
        const preview = findChild(section, "certificatePreview")
        tryVerify(() => preview.height > 0 && Math.abs(preview.width / preview.height - 297 / 210) < 0.01)
        waitForRendering(preview)
        const plain = grabImage(preview)

        const institution = findChild(section, "design_institution")
        institution.text = "Northwind Institute"
        institution.accepted()
        compare(CertificateDesign.texts.institution, "Northwind Institute")

        const logo = screenTools.writeFile("logo.svg",
            "<svg xmlns='http://www.w3.org/2000/svg' width='60' height='30'><rect width='60' height='30' fill='#00c000'/></svg>")
        compare(CertificateDesign.choosePicture("logo", screenTools.fileUrl(logo)), "")
        compare(CertificateDesign.pictures, ["logo"])
        verify(findChild(section, "remove_logo").enabled)
        verify(CertificateDesign.choosePicture("seal", screenTools.fileUrl(screenTools.writeFile("seal.png", "not a picture"))).length > 0)
        compare(CertificateDesign.chooseAccent("#ff0000"), "")

        // The logo, green, at the start of the heading; the border in the accent colour.
        waitForRendering(preview)
        const designed = grabImage(preview)
        verify(!designed.equals(plain))
        const greenAt = (x0, x1) => {
            for (let x = Math.floor(x0); x < x1; x += 2)
                for (let y = 0; y < preview.height / 4; y += 2) {
                    const pixel = designed.pixel(x, y)
                    if (pixel.g > 0.6 && pixel.r < 0.3 && pixel.b < 0.3)
                        return true
                }
            return false
        }
        verify(greenAt(0, preview.width / 4))
        verify(!greenAt(preview.width * 3 / 4, preview.width))
        let redBorder = false
        for (let x = 0; x < preview.width * 15 / 297; ++x) {
            const pixel = designed.pixel(x, Math.floor(preview.height / 2))
            redBorder = redBorder || (pixel.r > 0.7 && pixel.g < 0.4 && pixel.b < 0.4)
        }
        verify(redBorder)

        findChild(section, "previewOrientation").currentIndex = 1
        tryVerify(() => Math.abs(preview.width / preview.height - 210 / 297) < 0.01)

        mouseClick(findChild(section, "remove_logo"))
        compare(CertificateDesign.pictures, [])
        compare(CertificateDesign.chooseAccent(""), "")
        compare(CertificateDesign.chooseText("institution", ""), "")
    }
}
