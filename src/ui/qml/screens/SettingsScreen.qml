import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import VexoCertifier

// Theme, interface language and the ElectrumX nodes the lookups go to.
AppPage {
    id: screen
    objectName: "settingsScreen"

    property bool isSaving: false

    // The node form is checked only when "Save Settings" is pressed; "" means accepted.
    function hostError(text) {
        return text.length === 0 ? qsTr("Please enter the node address") : ""
    }

    function portError(text) {
        if (text.length === 0)
            return qsTr("Please enter the port number")
        if (!/^[+-]?[0-9]+$/.test(text))
            return qsTr("Please enter a valid port number (1-65535)")
        const port = Number(text)
        return port >= 1 && port <= 65535 ? "" : qsTr("Please enter a valid port number (1-65535)")
    }

    function fill(settings) {
        hostField.text = settings.host
        portField.text = String(settings.port)
        usernameField.text = settings.username
        passwordField.text = settings.password
    }

    function saveSettings() {
        hostField.errorText = hostError(hostField.text)
        portField.errorText = portError(portField.text)
        if (hostField.errorText.length > 0 || portField.errorText.length > 0)
            return
        isSaving = true
        // The address goes as typed: the client strips a scheme or a path when it connects.
        SettingsProvider.requestSaveNodeSettings(hostField.text, Number(portField.text),
                                                 usernameField.text, passwordField.text)
    }

    function resetToDefaults() {
        const defaults = SettingsProvider.defaultNodeSettings
        // Qt 6.4's qmllint does not see the keys of a map.
        hostField.text = defaults.host // qmllint disable type
        portField.text = String(defaults.port)
        usernameField.text = ""
        passwordField.text = ""
    }

    title: qsTr("Settings")
    firstField: hostField.input

    // Filled once: settings saved elsewhere while the page is open do not overwrite what is typed.
    Component.onCompleted: {
        const settings = SettingsProvider.nodeSettings
        fill(settings && settings.host !== undefined ? settings : SettingsProvider.defaultNodeSettings)
    }

    Connections {
        target: SettingsProvider
        function onNodeSettingsSaveFinished(errorText) {
            if (!screen.isSaving)
                return
            screen.isSaving = false
            if (errorText.length === 0)
                Shell.showSuccess(qsTr("Settings saved successfully"))
            else
                Shell.showError(AppLocalizations.errorSavingSettings(errorText))
        }
    }

    FocusScrollView {
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth
        // The page takes the size it is given; a size taken from the wrapped texts would loop.
        implicitWidth: 0

        ColumnLayout {
            width: Math.min(scroll.availableWidth, 720)
            x: (scroll.availableWidth - width) / 2
            spacing: 16

            Item { Layout.preferredHeight: 0 }

            AppCard {
                objectName: "connectionErrorCard"
                visible: ElectrumProvider.error.length > 0
                color: Theme.colors.errorContainer
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                RowLayout {
                    width: parent.width
                    spacing: 12
                    Icon {
                        glyph: Icons.error
                        color: Theme.colors.onErrorContainer
                        Layout.alignment: Qt.AlignTop
                    }
                    ColumnLayout {
                        spacing: 4
                        Layout.fillWidth: true
                        Label {
                            text: qsTr("Connection Error")
                            font.bold: true
                            color: Theme.colors.onErrorContainer
                        }
                        Label {
                            horizontalAlignment: Text.AlignLeft
                            textFormat: Text.PlainText
                            text: ElectrumProvider.error
                            color: Theme.colors.onErrorContainer
                            wrapMode: Text.Wrap
                            Layout.fillWidth: true
                        }
                    }
                }
            }

            AppCard {
                objectName: "connectedCard"
                visible: ElectrumProvider.connected
                color: Theme.colors.primaryContainer
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                RowLayout {
                    width: parent.width
                    spacing: 12
                    Icon {
                        glyph: Icons.checkCircle
                        color: Theme.colors.onPrimaryContainer
                    }
                    Label {
                        horizontalAlignment: Text.AlignLeft
                        text: qsTr("Connected to Electrum server")
                        color: Theme.colors.onPrimaryContainer
                        wrapMode: Text.WordWrap
                        Layout.fillWidth: true
                    }
                }
            }

            AppCard {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                ColumnLayout {
                    width: parent.width
                    spacing: 4

                    Label {
                        text: qsTr("Theme")
                        font.bold: true
                        font.pixelSize: Theme.headlineSize
                    }
                    Repeater {
                        model: [
                            { mode: "system", label: qsTr("System") },
                            { mode: "light", label: qsTr("Light") },
                            { mode: "dark", label: qsTr("Dark") }
                        ]
                        RadioButton {
                            required property var modelData
                            objectName: "theme_" + modelData.mode
                            text: modelData.label
                            autoExclusive: false
                            checked: ThemeProvider.themeMode === modelData.mode
                            onClicked: {
                                // The mark follows the provider, not the click.
                                checked = Qt.binding(() => ThemeProvider.themeMode === modelData.mode)
                                if (ThemeProvider.themeMode === modelData.mode)
                                    return
                                const error = ThemeProvider.chooseThemeMode(modelData.mode)
                                if (error.length > 0)
                                    Shell.showError(error)
                            }
                        }
                    }
                }
            }

            AppCard {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                ColumnLayout {
                    width: parent.width
                    spacing: 4

                    // The same in every language, so that anyone can find their way back.
                    Label {
                        text: "Language / اللغة / Dil"
                        font.bold: true
                        font.pixelSize: Theme.headlineSize
                    }
                    GridLayout {
                        columns: 2
                        columnSpacing: 24
                        rowSpacing: 0
                        Repeater {
                            model: [
                                { code: "en", label: "English" },
                                { code: "ar", label: "العربية" },
                                { code: "tr", label: "Türkçe" }
                            ]
                            RadioButton {
                                required property var modelData
                                objectName: "language_" + modelData.code
                                text: modelData.label
                                autoExclusive: false
                                checked: SettingsProvider.locale === modelData.code
                                onClicked: {
                                    checked = Qt.binding(() => SettingsProvider.locale === modelData.code)
                                    if (SettingsProvider.locale !== modelData.code)
                                        SettingsProvider.setLanguage(modelData.code)
                                }
                            }
                        }
                    }
                }
            }

            AppCard {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                ColumnLayout {
                    width: parent.width
                    spacing: 12

                    Label {
                        text: qsTr("Node Settings")
                        font.bold: true
                        font.pixelSize: Theme.headlineSize
                    }
                    // An earlier version kept the password in the settings file; no credential
                    // store could take it over.
                    ColumnLayout {
                        objectName: "cleartextPasswordWarning"
                        visible: SettingsProvider.cleartextPasswordStored
                        spacing: 8
                        Layout.fillWidth: true
                        Label {
                            horizontalAlignment: Text.AlignLeft
                            text: qsTr("The node password is stored in clear text in the settings file. Remove it and save it again once a credential store is available.")
                            color: Theme.colors.error
                            wrapMode: Text.Wrap
                            Layout.fillWidth: true
                        }
                        AppButton {
                            objectName: "removeCleartextPasswordButton"
                            text: qsTr("Remove the stored password")
                            kind: "outlined"
                            Layout.fillWidth: true
                            onClicked: {
                                if (SettingsProvider.removeCleartextPassword())
                                    passwordField.text = ""
                            }
                        }
                    }
                    FormField {
                        id: hostField
                        onAccepted: screen.saveSettings()
                        objectName: "hostField"
                        labelText: qsTr("Node Address")
                        placeholderText: qsTr("e.g., localhost or http://localhost")
                        helperText: qsTr("You can include http:// or https:// in the address")
                        Layout.fillWidth: true
                        onTextEdited: errorText = ""
                    }
                    UseTlsSwitch {
                        addressInput: hostField
                        portInput: portField
                        Layout.fillWidth: true
                    }
                    NodeCertificate {
                        objectName: "mainNodeCertificate"
                        node: {
                            const saved = SettingsProvider.nodeSettings
                            return saved && saved.host !== undefined ? SettingsProvider.nodeKey(saved.host, saved.port) : ""
                        }
                        Layout.fillWidth: true
                    }
                    FormField {
                        id: portField
                        onAccepted: screen.saveSettings()
                        objectName: "portField"
                        labelText: "Port"
                        placeholderText: qsTr("e.g., 19332")
                        Layout.fillWidth: true
                        onTextEdited: errorText = ""
                        inputMethodHints: Qt.ImhDigitsOnly
                    }
                    FormField {
                        id: usernameField
                        onAccepted: screen.saveSettings()
                        objectName: "usernameField"
                        labelText: qsTr("Username (Optional)")
                        placeholderText: qsTr("Leave empty if not required")
                        Layout.fillWidth: true
                    }
                    ColumnLayout {
                        spacing: 4
                        Layout.fillWidth: true
                        Label {
                            text: qsTr("Password (Optional)")
                            font.pixelSize: Theme.labelSize
                            color: Theme.colors.onSurfaceVariant
                        }
                        LineField {
                            id: passwordField
                            onAccepted: screen.saveSettings()
                            objectName: "passwordField"
                            echoMode: TextInput.Password
                            placeholderText: qsTr("Leave empty if not required")
                            Accessible.name: qsTr("Password (Optional)")
                            Layout.fillWidth: true
                        }
                    }

                    AppButton {
                        objectName: "saveButton"
                        text: qsTr("Save Settings")
                        enabled: !screen.isSaving
                        Layout.fillWidth: true
                        Layout.topMargin: 8
                        onClicked: screen.saveSettings()

                        BusyIndicator {
                            objectName: "savingIndicator"
                            anchors.centerIn: parent
                            width: 24
                            height: 24
                            padding: 0
                            running: screen.isSaving
                            visible: running
                        }
                        contentItem.visible: !screen.isSaving
                    }
                    AppButton {
                        objectName: "resetButton"
                        text: qsTr("Reset to Defaults")
                        kind: "outlined"
                        Layout.fillWidth: true
                        onClicked: screen.resetToDefaults()
                    }
                    FurtherNodesSection {
                        Layout.fillWidth: true
                    }
                }
            }

            SigningSettings {
                visible: SigningProvider !== null
                Layout.fillWidth: true
            }
            CertificateDesignSection {}

            Item { Layout.preferredHeight: 8 }
        }
    }
}
