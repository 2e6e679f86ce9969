import QtQuick
import QtQuick.Controls
import VexoCertifier

// A single-line text input; the style's accent underline shows its focus. Pasted text loses the
// line breaks at its ends, and those inside become spaces, so what the user sees on one line is
// what is kept (and hashed).
TextField {
    id: control

    function oneLine(text) {
        return text.replace(/^[\r\n]+|[\r\n]+$/g, "").replace(/\r\n|[\r\n]/g, " ")
    }

    horizontalAlignment: TextInput.AlignLeft
    selectByMouse: true

    // The input's own paste cuts the text at a carriage return.
    Keys.onPressed: (event) => {
        if (!event.matches(StandardKey.Paste) || readOnly)
            return
        if (selectedText.length > 0)
            remove(selectionStart, selectionEnd)
        insert(cursorPosition, oneLine(SystemClipboard.text()))
        event.accepted = true
    }

    // Whatever else brings a line break in (a drop, a program) meets the same rule.
    onTextChanged: {
        if (!/[\r\n]/.test(text))
            return
        const at = cursorPosition
        text = oneLine(text)
        cursorPosition = Math.min(at, text.length)
    }
}
