pragma Singleton
import QtQuick
import QtQuick.Controls

// The window's page stack, dialog layer and snack bar, reachable from every screen.
QtObject {
    property StackView stack: null
    property Item overlay: null
    property var messageHost: null

    function push(page, properties) {
        return stack ? stack.push(page, properties || {}) : null
    }

    function pop() {
        if (stack && stack.depth > 1)
            stack.pop()
    }

    // Creates the dialog in the window's overlay, opens it and destroys it once it has closed.
    function openDialog(component, properties) {
        const source = typeof component === "string" ? Qt.createComponent(component) : component
        const dialog = source.createObject(overlay, Object.assign({ parent: overlay }, properties || {}))
        if (!dialog) {
            console.warn("Cannot open dialog:", source.errorString())
            return null
        }
        dialog.closed.connect(function() {
            if (dialog && typeof dialog.destroy === "function")
                dialog.destroy()
        })
        dialog.open()
        return dialog
    }

    function showSuccess(text) {
        if (messageHost)
            messageHost.show(text, false, 3000)
    }

    // A message with one action, such as taking a deletion back.
    function showAction(text, actionText, action, duration, isError) {
        if (messageHost)
            messageHost.show(text, isError === true, duration === undefined ? 5000 : duration, actionText, action)
    }

    // A saved file's message with a button that shows its folder (openFolder, a function).
    function showSaved(text, openFolder) {
        showAction(text, qsTr("Open folder"), openFolder, 8000)
    }

    function showError(text, duration) {
        if (messageHost)
            messageHost.show(text, true, duration === undefined ? 3000 : duration)
    }
}
