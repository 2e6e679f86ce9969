import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// User documentation: what the application does, the certificate fields, where exports go and
// the network behind the certificates, with a link to its certification page.
AppPage {
    id: screen
    objectName: "helpScreen"

    title: qsTr("Help & Information")

    // Opens the certification page in the default browser; tells the user when nothing could.
    function openLink(url) {
        if (!Qt.openUrlExternally(url))
            Shell.showError(qsTr("Could not launch %1").arg(url))
    }

    ScrollView {
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth
        // The page takes the size it is given; a size taken from the wrapped texts would loop.
        implicitWidth: 0

        ColumnLayout {
            id: column
            width: scroll.availableWidth
            spacing: 12

            Item { Layout.preferredHeight: 4 }

            HelpSection {
                objectName: "aboutSection"
                glyph: Icons.info
                title: qsTr("About Z5 Certificate Manager")
                text: qsTr("Z5 Certificate Manager is an application designed to create, manage, and verify academic certificates using the Z5CertificateStandard, which builds on Tavrin v1.1.")
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
            }

            HelpSection {
                glyph: Icons.category
                title: qsTr("Certificate Types")
                text: qsTr("The application supports various certificate types including: degree, attendance, appreciation, participation, completion, and honor certificates.")
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
            }

            HelpExpandableSection {
                objectName: "creatingSection"
                glyph: Icons.addCircle
                title: qsTr("Creating Certificates")
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                HelpSubsection {
                    title: qsTr("Single Certificate")
                    text: qsTr("Tap the + button in the bottom right corner to create a new certificate. Fill in all required fields (marked with *) and any optional fields.")
                }
                HelpSubsection {
                    title: qsTr("Batch Import")
                    text: qsTr("Tap the chart icon to import multiple certificates at once using a CSV file. The CSV must include all required fields (type, recipient, issuer, description, date).")
                }
                HelpSubsection {
                    title: qsTr("Required Fields")
                    text: qsTr("• Type: The certificate type (degree, attendance, etc.)\n• Recipient: Person receiving the certificate\n• Issuer: Organization issuing the certificate\n• Description: Brief description of achievement\n• Date: Issue date in YYYY-MM-DD format")
                }
                HelpSubsection {
                    title: qsTr("Optional Fields")
                    text: qsTr("• Duration: Length of course/program\n• Event: Associated event name\n• Location: Where certificate was issued\n• Certificate ID: Unique identifier\n• Tags: Keywords for filtering (comma-separated)")
                }
            }

            HelpExpandableSection {
                objectName: "managingSection"
                glyph: Icons.list
                title: qsTr("Managing Certificates")
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                HelpSubsection {
                    title: qsTr("Searching")
                    text: qsTr("Use the search bar at the top of the main screen to find certificates by recipient name, description, or other fields.")
                }
                HelpSubsection {
                    title: qsTr("Filtering by Tags")
                    text: qsTr("Click the tag icon in the top right to filter certificates by tags. You can choose between AND/OR logic for multiple tags.")
                }
                HelpSubsection {
                    title: qsTr("Certificate Details")
                    text: qsTr("Click on any certificate in the list to view its full details, including all fields and verification status.")
                }
                HelpSubsection {
                    title: qsTr("QR Code")
                    text: qsTr("Use the QR code button on a certificate to generate a QR code containing the certificate hash for easy verification.")
                }
                HelpSubsection {
                    title: qsTr("Deleting")
                    text: qsTr("Swipe left on a certificate or use the delete button to remove it from your collection.")
                }
            }

            HelpExpandableSection {
                glyph: Icons.batch
                title: qsTr("Batch Operations")
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                HelpSubsection {
                    title: qsTr("Multi-Select Mode")
                    text: qsTr("Long press on any certificate to enter multi-select mode. Then tap on other certificates to select multiple items.")
                }
                HelpSubsection {
                    title: qsTr("Batch Tag Updates")
                    text: qsTr("In multi-select mode, tap the tag icon to update tags for all selected certificates at once.")
                }
                HelpSubsection {
                    title: qsTr("CSV Export")
                    text: qsTr("In multi-select mode, tap the download icon to export all selected certificates to a CSV file that can be used for re-import.")
                }
                HelpSubsection {
                    title: qsTr("Batch Delete")
                    text: qsTr("In multi-select mode, tap the delete icon to remove all selected certificates at once.")
                }
            }

            HelpExpandableSection {
                glyph: Icons.verified
                title: qsTr("Verification & Blockchain")
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                HelpSubsection {
                    title: qsTr("Certificate Hash")
                    text: qsTr("Each certificate has a unique and deterministic hash created based on its content. This hash ensures the certificate cannot be tampered with.")
                }
                HelpSubsection {
                    title: qsTr("ElectrumX Connection")
                    text: qsTr("Configure your ElectrumX server connection in the settings screen to verify certificates against blockchain records.")
                }
                HelpSubsection {
                    title: qsTr("Verification Status")
                    text: qsTr("Certificates registered on the blockchain will show a verification badge with the number of confirmations.")
                }
            }

            HelpExpandableSection {
                glyph: Icons.settings
                title: qsTr("Settings")
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                HelpSubsection {
                    title: qsTr("ElectrumX Server")
                    text: qsTr("Configure the ElectrumX server connection details including host, port, and protocol.")
                }
                HelpSubsection {
                    title: qsTr("Theme Settings")
                    text: qsTr("Change between light and dark themes or use system default.")
                }
                HelpSubsection {
                    title: qsTr("Language Settings")
                    text: qsTr("Choose your preferred language for the application interface.")
                }
            }

            HelpExpandableSection {
                objectName: "shortcutsSection"
                glyph: Icons.keyboard
                title: qsTr("Keyboard shortcuts")
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                ColumnLayout {
                    objectName: "shortcutTable"
                    spacing: 6
                    Layout.fillWidth: true
                    Layout.bottomMargin: 8

                    Repeater {
                        model: [
                            { action: qsTr("New certificate"), keys: [AppShortcuts.newCertificate] },
                            { action: qsTr("Find"), keys: [AppShortcuts.find] },
                            { action: qsTr("Import archive"), keys: [AppShortcuts.importArchive] },
                            { action: qsTr("Batch import"), keys: [AppShortcuts.batchImport] },
                            { action: qsTr("Refresh"), keys: [AppShortcuts.refresh] },
                            { action: qsTr("Settings"), keys: [AppShortcuts.settings] },
                            { action: qsTr("Help"), keys: [AppShortcuts.help] },
                            { action: qsTr("Select all (multi-selection)"), keys: [AppShortcuts.selectAll] },
                            { action: qsTr("Delete (asks first)"), keys: [AppShortcuts.deleteItems] },
                            { action: qsTr("Undo a deletion (while its message shows)"), keys: [AppShortcuts.undo] },
                            { action: qsTr("Back"), keys: [AppShortcuts.escapeKey, AppShortcuts.back] },
                            { action: qsTr("Close a dialog"), keys: [AppShortcuts.escapeKey] },
                            { action: qsTr("Copy hash (certificate page)"), keys: [AppShortcuts.copyHash] },
                            { action: qsTr("Show QR code (certificate page)"), keys: [AppShortcuts.showQr] },
                            { action: qsTr("Context menu of a certificate"),
                              keys: [AppShortcuts.contextMenu, AppShortcuts.contextMenuAlternative] },
                            { action: qsTr("Print (certificate page or multi-selection)"), keys: [AppShortcuts.print] }
                        ]
                        delegate: RowLayout {
                            id: shortcut
                            required property var modelData
                            spacing: 24
                            Layout.fillWidth: true
                            Label {
                                text: shortcut.modelData.action
                                horizontalAlignment: Text.AlignLeft
                                wrapMode: Text.WordWrap
                                Layout.fillWidth: true
                            }
                            Label {
                                objectName: "shortcutKeys"
                                text: shortcut.modelData.keys.map(keys => AppShortcuts.text(keys)).join(" / ")
                                font.bold: true
                                // Key names read left to right in every language.
                                LayoutMirroring.enabled: false
                            }
                        }
                    }
                }
            }

            HelpSection {
                glyph: Icons.storage
                title: qsTr("Storage Information")
                text: qsTr("Certificate data is stored locally on your device in the application's documents directory. The app can efficiently handle thousands of certificates, but performance may decrease with very large collections.")
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
            }

            HelpExpandableSection {
                objectName: "exportSection"
                glyph: Icons.folderSpecial
                title: qsTr("Export Directories")
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                HelpSubsection {
                    title: qsTr("Export Location")
                    text: qsTr("All exported files (certificates and CSV exports) are saved to a dedicated \"VexoCertifier\" folder for easy access.")
                }
                HelpSubsection {
                    title: qsTr("Windows")
                    // Written with slashes: lupdate (Qt 6.4) loses backslashes in QML strings.
                    text: qsTr("C:/Users/Username/Documents/VexoCertifier/").replace(/\//g, "\\")
                }
                HelpSubsection {
                    title: qsTr("macOS")
                    text: qsTr("/Users/Username/Documents/VexoCertifier/")
                }
                HelpSubsection {
                    title: qsTr("Linux")
                    text: qsTr("/home/username/Documents/VexoCertifier/")
                }
                HelpSubsection {
                    title: qsTr("Android")
                    text: qsTr("In the Downloads/VexoCertifier folder in your device storage.")
                }
                HelpSubsection {
                    title: qsTr("iOS")
                    text: qsTr("In the app's documents directory under VexoCertifier folder.")
                }
            }

            HelpExpandableSection {
                glyph: Icons.link
                title: qsTr("Blockchain Integration")
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                HelpSubsection {
                    title: qsTr("Privacy-Preserving Verification")
                    text: qsTr("Only a cryptographic hash of the certificate data is recorded on-chain. The actual content remains off-chain, preserving privacy while allowing public verification.")
                }
                HelpSubsection {
                    title: qsTr("Immutable Issuer Identity")
                    text: qsTr("Each certificate is permanently linked to a blockchain-based identity representing the issuing institution, preventing forgery and ensuring trust.")
                }
                HelpSubsection {
                    title: qsTr("Delegated Certificate Issuance")
                    text: qsTr("Issuance can be done via a delegated profile that represents the institution rather than a personal cryptographic key, ensuring institutional continuity.")
                }
                HelpSubsection {
                    title: qsTr("Certificate Ownership")
                    text: qsTr("Students may optionally receive on-chain ownership of their certificates, enhancing control and portability without requiring it for verification.")
                }
                HelpSubsection {
                    title: qsTr("Implementation Process")
                    text: qsTr("1. Configure a blockchain-based identity for the institution\n2. Delegate issuance rights to a controlled profile\n3. Use this app to generate and hash certificate content\n4. Register the hash and metadata to the blockchain\n5. Export certificate data for the recipient to store or share")
                }
            }

            HelpExpandableSection {
                glyph: Icons.public_
                title: qsTr("About LUMARA Network")
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                HelpSubsection {
                    title: qsTr("Decentralized Identities (DIDs)")
                    text: qsTr("LUMARA provides secure, blockchain-verified digital identities directly connected to your wallet, ensuring ownership and control over your digital self with on-chain profiles and a comprehensive reputation system.")
                }
                HelpSubsection {
                    title: qsTr("Z5 Content Management")
                    text: qsTr("Create and secure NFTs locally with the Z5CM app, enabling offline content creation and direct blockchain registration without third parties. This app is part of the LUMARA ecosystem for certificate management.")
                }
                HelpSubsection {
                    title: qsTr("Reputation Points (RPs)")
                    text: qsTr("Earn and build Reputation Points through network participation, creating a trustless system for evaluating user credibility and institution trustworthiness.")
                }
                HelpSubsection {
                    title: qsTr("Multiple Profile Types")
                    text: qsTr("Choose from various profile types including Identity, NFTs, and Domains, each with specific features suited to different use cases including certificate issuance.")
                }
            }

            AppCard {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16

                ColumnLayout {
                    width: parent.width
                    spacing: 8

                    RowLayout {
                        spacing: 12
                        Icon {
                            glyph: Icons.public_
                            color: Theme.verified
                        }
                        Label {
                            horizontalAlignment: Text.AlignLeft
                            text: qsTr("Official Website")
                            font.bold: true
                            font.pixelSize: Theme.headlineSize
                            Layout.fillWidth: true
                        }
                    }
                    MenuSeparator {
                        padding: 0
                        Layout.fillWidth: true
                    }
                    Label {
                        horizontalAlignment: Text.AlignLeft
                        id: link
                        objectName: "certificationLink"
                        text: AppLinks.certificationUrl
                        color: Theme.verified
                        font.underline: true
                        font.pixelSize: Theme.bodySize
                        wrapMode: Text.WrapAnywhere
                        Layout.fillWidth: true
                        Accessible.role: Accessible.Link
                        Accessible.name: text

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: screen.openLink(link.text)
                        }
                    }
                }
            }

            Label {
                text: qsTr("Z5 Certificate Manager v1.0")
                color: Theme.colors.onSurfaceVariant
                font.italic: true
                font.pixelSize: Theme.bodySize
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
                Layout.topMargin: 16
                Layout.bottomMargin: 24
            }
        }
    }
}
