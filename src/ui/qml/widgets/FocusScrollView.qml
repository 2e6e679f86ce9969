import QtQuick
import QtQuick.Controls

// A scroll view that scrolls the control taking the keyboard focus into sight, so that Tab
// never moves into a field hidden below the edge.
ScrollView {
    id: view

    readonly property Item focusedItem: Window.activeFocusItem

    function isInside(item) {
        for (let at = item; at; at = at.parent) {
            if (at === view.contentItem)
                return true
        }
        return false
    }

    onFocusedItemChanged: {
        const flick = contentItem
        if (!focusedItem || !isInside(focusedItem) || !flick.contentItem)
            return
        const top = focusedItem.mapToItem(flick.contentItem, 0, 0).y - 8
        const bottom = top + focusedItem.height + 16
        if (top < flick.contentY)
            flick.contentY = Math.max(0, top)
        else if (bottom > flick.contentY + flick.height)
            flick.contentY = Math.min(bottom - flick.height, Math.max(0, flick.contentHeight - flick.height))
    }
}
