import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// The settings screen's signing parts: the institution's key, which signs what it exports, and
// the issuers whose signatures the check trusts.
ColumnLayout {
    id: signing
    spacing: 16

    // What the next chosen file is for: "export", "import" or "public".
    property string pendingFile

    function report(errorText, success) {
        if (errorText.length === 0)
            Shell.showSuccess(success)
        else
            Shell.showError(errorText, 5000)
    }

    Connections {
        target: SigningProvider
        function onFinished(errorText) {
            signing.report(errorText, signing.pendingFile === "import" ? qsTr("Signing key imported")
                                    : signing.pendingFile === "" ? qsTr("Signing key saved") : qsTr("Key file saved"))
            signing.pendingFile = ""
        }
    }

    SaveFileDialog {
        id: saveDialog
        onSaveTo: (file) => {
            if (signing.pendingFile === "public")
                SigningProvider.exportPublicKey(file.toString())
            else
                SigningProvider.exportKeyPair(file.toString(), passphraseField.text)
        }
    }
    OpenFileDialog {
        id: openDialog
        nameFilters: [qsTr("Key files (*.key *.pem)"), qsTr("All files (*)")]
        onPicked: (file) => SigningProvider.importKeyPair(file.toString(), passphraseField.text, keyLabelField.text)
    }

    AppCard {
        objectName: "signingKeyCard"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16

        ColumnLayout {
            width: parent.width
            spacing: 12

            Label {
                text: qsTr("Signing key")
                font.bold: true
                font.pixelSize: Theme.headlineSize
            }
            Label {
                text: qsTr("With a signing key, every archive of a certificate created here carries your institution's signature, so that a recipient can prove who issued it and that none of its files was changed. The private key stays in the system's credential store.")
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                color: Theme.colors.onSurfaceVariant
                Layout.fillWidth: true
            }
            InfoRow {
                objectName: "signingFingerprintRow"
                visible: SigningProvider.hasKey
                label: qsTr("Fingerprint")
                value: SigningProvider.fingerprint
            }
            LineField {
                id: keyLabelField
                objectName: "keyLabelField"
                visible: !SigningProvider.hasKey
                placeholderText: qsTr("Your institution's name, e.g. Ankara University, registrar's office")
                Layout.fillWidth: true
            }
            TextField {
                id: passphraseField
                objectName: "keyPassphraseField"
                echoMode: TextInput.Password
                placeholderText: qsTr("Passphrase of the key file")
                horizontalAlignment: TextInput.AlignLeft
                Layout.fillWidth: true
            }
            Flow {
                spacing: 8
                Layout.fillWidth: true
                AppButton {
                    objectName: "createKeyButton"
                    visible: !SigningProvider.hasKey
                    text: qsTr("Create a signing key")
                    kind: "tonal"
                    enabled: keyLabelField.text.trim().length > 0 && !SigningProvider.busy
                    onClicked: {
                        signing.pendingFile = ""
                        SigningProvider.createKey(keyLabelField.text)
                    }
                }
                AppButton {
                    objectName: "importKeyButton"
                    visible: !SigningProvider.hasKey
                    text: qsTr("Import a key file…")
                    kind: "outlined"
                    enabled: keyLabelField.text.trim().length > 0 && passphraseField.text.length > 0
                    onClicked: {
                        signing.pendingFile = "import"
                        openDialog.ask()
                    }
                }
                AppButton {
                    objectName: "exportKeyButton"
                    visible: SigningProvider.hasKey
                    text: qsTr("Export the key pair…")
                    kind: "outlined"
                    enabled: passphraseField.text.length > 0 && !SigningProvider.busy
                    onClicked: {
                        signing.pendingFile = "export"
                        saveDialog.ask("signing-key.key")
                    }
                }
                AppButton {
                    objectName: "exportPublicKeyButton"
                    visible: SigningProvider.hasKey
                    text: qsTr("Export the public key…")
                    kind: "outlined"
                    onClicked: {
                        signing.pendingFile = "public"
                        saveDialog.ask("signing-key.pub.pem")
                    }
                }
            }
        }
    }

    AppCard {
        objectName: "trustedIssuersCard"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16

        ColumnLayout {
            width: parent.width
            spacing: 12

            Label {
                text: qsTr("Trusted issuers")
                font.bold: true
                font.pixelSize: Theme.headlineSize
            }
            Label {
                visible: SettingsProvider.trustedIssuers.length === 0
                text: qsTr("No issuer is trusted yet. A checked archive signed by a trusted issuer proves its files too.")
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                color: Theme.colors.onSurfaceVariant
                Layout.fillWidth: true
            }
            Repeater {
                model: SettingsProvider.trustedIssuers
                delegate: RowLayout {
                    id: issuer
                    required property var modelData
                    objectName: "trustedIssuer"
                    spacing: 8
                    Layout.fillWidth: true
                    ColumnLayout {
                        spacing: 0
                        Layout.fillWidth: true
                        Label {
                            text: issuer.modelData.label
                            textFormat: Text.PlainText
                            font.bold: true
                            horizontalAlignment: Text.AlignLeft
                            Layout.fillWidth: true
                        }
                        Label {
                            // Hex digits read left to right in every language.
                            text: Bidi.leftToRight(issuer.modelData.fingerprint)
                            font.family: "monospace"
                            color: Theme.colors.onSurfaceVariant
                            horizontalAlignment: Text.AlignLeft
                            Layout.fillWidth: true
                        }
                        Label {
                            objectName: "trustedIssuerAddresses"
                            visible: issuer.modelData.addresses.length > 0
                            // Addresses, like the fingerprint, read left to right in every language.
                            text: qsTr("Addresses on the chain: %1").arg(Bidi.leftToRight(issuer.modelData.addresses.join(", ")))
                            textFormat: Text.PlainText
                            font.family: "monospace"
                            color: Theme.colors.onSurfaceVariant
                            wrapMode: Text.WrapAnywhere
                            horizontalAlignment: Text.AlignLeft
                            Layout.fillWidth: true
                        }
                    }
                    AppButton {
                        objectName: "removeTrustedIssuerButton"
                        text: qsTr("Remove")
                        kind: "text"
                        onClicked: {
                            const error = SettingsProvider.removeTrustedIssuer(issuer.modelData.fingerprint)
                            if (error.length > 0)
                                Shell.showError(error, 5000)
                        }
                    }
                }
            }
            LineField {
                id: issuerFingerprintField
                objectName: "issuerFingerprintField"
                placeholderText: qsTr("Fingerprint, e.g. 3F2A 91C0 5B7E D4A8 0C61")
                Layout.fillWidth: true
            }
            LineField {
                id: issuerLabelField
                objectName: "issuerLabelField"
                placeholderText: qsTr("Issuer's name, e.g. the university and office")
                Layout.fillWidth: true
            }
            LineField {
                id: issuerAddressesField
                objectName: "issuerAddressesField"
                placeholderText: qsTr("Its addresses on the chain, separated by commas (optional)")
                Layout.fillWidth: true
            }
            AppButton {
                objectName: "addTrustedIssuerButton"
                text: qsTr("Trust this issuer")
                kind: "tonal"
                enabled: issuerFingerprintField.text.trim().length > 0 && issuerLabelField.text.trim().length > 0
                onClicked: {
                    const error = SettingsProvider.trustIssuer(issuerFingerprintField.text, issuerLabelField.text,
                                                               issuerAddressesField.text)
                    if (error.length > 0) {
                        Shell.showError(error, 5000)
                        return
                    }
                    issuerFingerprintField.text = ""
                    issuerLabelField.text = ""
                    issuerAddressesField.text = ""
                }
            }
        }
    }
}
