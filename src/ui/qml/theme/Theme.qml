pragma Singleton
import QtQuick
import VexoCertifier

// The active colour scheme and the few measures every screen shares.
QtObject {
    id: theme

    // Qt 6.4 has no colour-scheme hint yet; the platform palette's window colour tells a dark desktop.
    readonly property SystemPalette systemPalette: SystemPalette { colorGroup: SystemPalette.Active }
    readonly property bool systemDark: systemPalette.window.hslLightness < 0.5
    readonly property bool dark: ThemeProvider.themeMode === "dark"
                                 || (ThemeProvider.themeMode !== "light" && systemDark)
    readonly property var scheme: dark ? SchemeColors.dark : SchemeColors.light
    readonly property int changeDuration: 200

    readonly property int cardRadius: 12
    // The label column of the details cards: "Reputation Score" on one line in every language.
    readonly property int infoLabelWidth: 150
    readonly property int cardElevation: 2
    readonly property int titleSize: 22
    readonly property int headlineSize: 18
    readonly property int bodySize: 14
    readonly property int labelSize: 13
    readonly property int smallSize: 12

    // Material 3 dims what lies under a modal dialog with the scrim colour at 32 %.
    readonly property color scrimBase: scheme.scrim
    readonly property color scrim: Qt.rgba(scrimBase.r, scrimBase.g, scrimBase.b, 0.32)
    readonly property color success: dark ? "#81c995" : "#137333"
    readonly property color verified: dark ? "#90caf9" : "#1976d2"

    // Colours fade into each other when the theme changes instead of snapping. QML takes a
    // declared "onX" beside "x" for a signal handler, so the fading values of the "on" roles are
    // named "textX" and `colors` hands every value out under its role name.
    readonly property QtObject fadingColors: QtObject {
        id: fading
        property color primary: theme.scheme.primary
        Behavior on primary { ColorAnimation { duration: theme.changeDuration } }
        property color textPrimary: theme.scheme.onPrimary
        Behavior on textPrimary { ColorAnimation { duration: theme.changeDuration } }
        property color primaryContainer: theme.scheme.primaryContainer
        Behavior on primaryContainer { ColorAnimation { duration: theme.changeDuration } }
        property color textPrimaryContainer: theme.scheme.onPrimaryContainer
        Behavior on textPrimaryContainer { ColorAnimation { duration: theme.changeDuration } }
        property color inversePrimary: theme.scheme.inversePrimary
        Behavior on inversePrimary { ColorAnimation { duration: theme.changeDuration } }
        property color secondary: theme.scheme.secondary
        Behavior on secondary { ColorAnimation { duration: theme.changeDuration } }
        property color secondaryContainer: theme.scheme.secondaryContainer
        Behavior on secondaryContainer { ColorAnimation { duration: theme.changeDuration } }
        property color textSecondaryContainer: theme.scheme.onSecondaryContainer
        Behavior on textSecondaryContainer { ColorAnimation { duration: theme.changeDuration } }
        property color tertiary: theme.scheme.tertiary
        Behavior on tertiary { ColorAnimation { duration: theme.changeDuration } }
        property color error: theme.scheme.error
        Behavior on error { ColorAnimation { duration: theme.changeDuration } }
        property color textError: theme.scheme.onError
        Behavior on textError { ColorAnimation { duration: theme.changeDuration } }
        property color errorContainer: theme.scheme.errorContainer
        Behavior on errorContainer { ColorAnimation { duration: theme.changeDuration } }
        property color textErrorContainer: theme.scheme.onErrorContainer
        Behavior on textErrorContainer { ColorAnimation { duration: theme.changeDuration } }
        property color surface: theme.scheme.surface
        Behavior on surface { ColorAnimation { duration: theme.changeDuration } }
        property color textSurface: theme.scheme.onSurface
        Behavior on textSurface { ColorAnimation { duration: theme.changeDuration } }
        property color surfaceVariant: theme.scheme.surfaceVariant
        Behavior on surfaceVariant { ColorAnimation { duration: theme.changeDuration } }
        property color textSurfaceVariant: theme.scheme.onSurfaceVariant
        Behavior on textSurfaceVariant { ColorAnimation { duration: theme.changeDuration } }
        property color surfaceContainerLowest: theme.scheme.surfaceContainerLowest
        Behavior on surfaceContainerLowest { ColorAnimation { duration: theme.changeDuration } }
        property color surfaceContainerLow: theme.scheme.surfaceContainerLow
        Behavior on surfaceContainerLow { ColorAnimation { duration: theme.changeDuration } }
        property color surfaceContainer: theme.scheme.surfaceContainer
        Behavior on surfaceContainer { ColorAnimation { duration: theme.changeDuration } }
        property color surfaceContainerHigh: theme.scheme.surfaceContainerHigh
        Behavior on surfaceContainerHigh { ColorAnimation { duration: theme.changeDuration } }
        property color surfaceContainerHighest: theme.scheme.surfaceContainerHighest
        Behavior on surfaceContainerHighest { ColorAnimation { duration: theme.changeDuration } }
        property color inverseSurface: theme.scheme.inverseSurface
        Behavior on inverseSurface { ColorAnimation { duration: theme.changeDuration } }
        property color inverseOnSurface: theme.scheme.inverseOnSurface
        Behavior on inverseOnSurface { ColorAnimation { duration: theme.changeDuration } }
        property color outline: theme.scheme.outline
        Behavior on outline { ColorAnimation { duration: theme.changeDuration } }
        property color outlineVariant: theme.scheme.outlineVariant
        Behavior on outlineVariant { ColorAnimation { duration: theme.changeDuration } }
    }
    readonly property var colors: ({
        primary: fading.primary,
        onPrimary: fading.textPrimary,
        primaryContainer: fading.primaryContainer,
        onPrimaryContainer: fading.textPrimaryContainer,
        inversePrimary: fading.inversePrimary,
        secondary: fading.secondary,
        secondaryContainer: fading.secondaryContainer,
        onSecondaryContainer: fading.textSecondaryContainer,
        tertiary: fading.tertiary,
        error: fading.error,
        onError: fading.textError,
        errorContainer: fading.errorContainer,
        onErrorContainer: fading.textErrorContainer,
        surface: fading.surface,
        onSurface: fading.textSurface,
        surfaceVariant: fading.surfaceVariant,
        onSurfaceVariant: fading.textSurfaceVariant,
        surfaceContainerLowest: fading.surfaceContainerLowest,
        surfaceContainerLow: fading.surfaceContainerLow,
        surfaceContainer: fading.surfaceContainer,
        surfaceContainerHigh: fading.surfaceContainerHigh,
        surfaceContainerHighest: fading.surfaceContainerHighest,
        inverseSurface: fading.inverseSurface,
        inverseOnSurface: fading.inverseOnSurface,
        outline: fading.outline,
        outlineVariant: fading.outlineVariant,
        onSuccess: dark ? "#0b3d1a" : "#ffffff"
    })
}
