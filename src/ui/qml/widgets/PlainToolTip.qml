import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A tooltip for text that came from outside (a certificate's name, say): shown as written,
// never read as markup. The attached tooltip's text would be.
ToolTip {
    id: tip

    contentItem: Text {
        text: tip.text
        font: tip.font
        wrapMode: Text.Wrap
        color: tip.Material.foreground
        textFormat: Text.PlainText
    }
}
