import QtQuick
import QtQuick.Controls
import VexoCertifier
import VexoCertifier

// A pushed page: centred title, back arrow that returns to the page below.
Page {
    id: page

    property bool showBack: true
    property alias actions: appBar.actions

    background: Rectangle { color: Theme.colors.surface }

    header: AppBar {
        id: appBar
        title: page.title
        showBack: page.showBack
        onBackClicked: Shell.pop()
    }
}
