import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import VexoCertifier

ApplicationWindow {
    id: window

    width: 1100
    height: 760
    minimumWidth: 720
    minimumHeight: 480
    visible: true
    title: "VexoCertifier"

    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.colors.primary
    Material.accent: Theme.colors.primary
    Material.background: Theme.colors.surface
    Material.foreground: Theme.colors.onSurface
    font.capitalization: Font.MixedCase

    // Arabic runs the whole window, popups included, from right to left.
    LayoutMirroring.enabled: AppLocalizations.rightToLeft
    LayoutMirroring.childrenInherit: true
    locale: Qt.locale(AppLocalizations.languageCode)

    StackView {
        id: stack
        objectName: "pageStack"
        anchors.fill: parent
        initialItem: HomeScreen { id: homeScreen }
    }

    // In the overlay, above every dialog and its scrim.
    SnackBar {
        id: snackBar
        parent: Overlay.overlay
    }

    // Opens the check page on an archive (a path or a file URL): for files opened with the
    // application or dropped on it.
    function openArchiveCheck(path) {
        return homeScreen.openArchiveCheck(path)
    }

    Component.onCompleted: {
        Shell.stack = stack
        Shell.overlay = Overlay.overlay
        Shell.messageHost = snackBar
    }
}
