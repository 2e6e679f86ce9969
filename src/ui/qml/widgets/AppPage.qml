import QtQuick
import QtQuick.Controls
import VexoCertifier

// A pushed page: centred title, back arrow that returns to the page below; Escape and the
// platform's Back key (Alt+Left) do the same. `firstField` takes the focus once the page is shown.
Page {
    id: page

    property bool showBack: true
    property alias actions: appBar.actions
    property Item firstField: null
    // On top of the stack, or on its way there.
    readonly property bool isCurrent: StackView.status === StackView.Active || StackView.status === StackView.Activating

    background: Rectangle { color: Theme.colors.surface }

    StackView.onActivated: if (firstField) firstField.forceActiveFocus(Qt.TabFocusReason)

    Shortcut {
        objectName: "backShortcut"
        sequences: [AppShortcuts.back, AppShortcuts.escapeKey]
        enabled: page.isCurrent && page.showBack
        onActivated: Shell.pop()
    }

    header: AppBar {
        id: appBar
        title: page.title
        showBack: page.showBack
        backShortcutText: AppShortcuts.text(AppShortcuts.escapeKey)
        onBackClicked: Shell.pop()
    }
}
