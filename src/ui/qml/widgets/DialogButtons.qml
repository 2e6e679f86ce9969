import QtQuick
import QtQuick.Controls

// The button row at the end of an AppDialog. It draws no background of its own, so the
// dialog's rounded corners stay visible under it.
DialogButtonBox {
    alignment: Qt.AlignRight
    padding: 16
    topPadding: 8
    background: null
}
