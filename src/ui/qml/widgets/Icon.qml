import QtQuick
import VexoCertifier

Text {
    property string glyph
    property real size: 24

    text: glyph
    color: Theme.colors.onSurfaceVariant
    font.family: Icons.family
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
