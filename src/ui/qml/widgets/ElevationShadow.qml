pragma ComponentBehavior: Bound
import QtQuick

// The shadow of a raised rounded surface, drawn with plain rectangles so that every renderer,
// the software one included, shows it: a tight contact edge and a softer, wider key light
// below, both growing with `elevation` (in dp). Place it under the surface, filling it.
Item {
    id: shadow

    property real elevation: 1
    property real radius: 0

    visible: elevation > 0

    Repeater {
        // spread and drop in dp per dp of elevation, and opacity
        model: [
            { spread: 0.5, drop: 0.5, opacity: 0.05 },
            { spread: 0.25, drop: 0.35, opacity: 0.07 },
            { spread: 0, drop: 0.15, opacity: 0.12 }
        ]
        Rectangle {
            required property var modelData
            readonly property real spread: modelData.spread * shadow.elevation

            x: -spread
            y: -spread + modelData.drop * shadow.elevation
            width: shadow.width + 2 * spread
            height: shadow.height + 2 * spread
            radius: shadow.radius + spread
            color: "black"
            opacity: modelData.opacity
        }
    }
}
