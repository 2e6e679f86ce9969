import QtQuick
import QtTest
import VexoCertifier

// The colours of both themes, read from the theme itself: text is legible on every surface it is
// drawn on (WCAG AA, 4.5:1 for body text) and cards, dialogs and the search field stand apart
// from the page.
TestCase {
    name: "Theme"

    function luminance(color) {
        const channel = (c) => c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4)
        return 0.2126 * channel(color.r) + 0.7152 * channel(color.g) + 0.0722 * channel(color.b)
    }

    function contrast(a, b) {
        const la = luminance(Qt.lighter(a, 1.0))
        const lb = luminance(Qt.lighter(b, 1.0))
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }

    function cleanup() {
        ThemeProvider.chooseThemeMode("system")
    }

    function init_data() {
        return [{ tag: "light", mode: "light" }, { tag: "dark", mode: "dark" }]
    }

    // [text role, surface role] pairs as the screens draw them.
    readonly property var textOnSurfaces: {
        const pairs = []
        for (const surface of ["surface", "surfaceContainerLow", "surfaceContainer", "surfaceContainerHigh",
                               "surfaceContainerHighest"]) {
            for (const text of ["onSurface", "onSurfaceVariant", "primary", "error"])
                pairs.push([text, surface])
        }
        return pairs.concat([["onPrimary", "primary"], ["onPrimaryContainer", "primaryContainer"],
                             ["onSecondaryContainer", "secondaryContainer"], ["onError", "error"],
                             ["onErrorContainer", "errorContainer"], ["inverseOnSurface", "inverseSurface"]])
    }

    function test_textContrastAndSurfaces_data() {
        return init_data()
    }

    function test_textContrastAndSurfaces(data) {
        compare(ThemeProvider.chooseThemeMode(data.mode), "")
        compare(Theme.dark, data.mode === "dark")
        const scheme = Theme.scheme
        const failures = []
        for (const [text, surface] of textOnSurfaces) {
            const ratio = contrast(scheme[text], scheme[surface])
            if (ratio < 4.5)
                failures.push(text + " on " + surface + ": " + ratio.toFixed(2))
        }
        // The snack bars: their own colours.
        const success = contrast(Theme.colors.onSuccess, Theme.success)
        if (success < 4.5)
            failures.push("snack bar text on success: " + success.toFixed(2))
        compare(failures, [])

        // Cards, dialogs and the search field are told apart from the page by their tone.
        for (const raised of ["surfaceContainerLow", "surfaceContainer", "surfaceContainerHigh"])
            verify(Qt.colorEqual(scheme[raised], scheme.surface) === false, raised + " equals surface")
        verify(contrast(scheme.surfaceContainerLow, scheme.surface) > 1.04)
    }

    function test_scrimDimsInBothThemes_data() {
        return init_data()
    }

    function test_scrimDimsInBothThemes(data) {
        ThemeProvider.chooseThemeMode(data.mode)
        const scrim = Theme.scrim
        verify(scrim.a > 0.2 && scrim.a < 0.6)
        // Laid over the page, it darkens it.
        const page = Qt.lighter(Theme.scheme.surface, 1.0)
        const under = Qt.rgba(page.r * (1 - scrim.a) + scrim.r * scrim.a, page.g * (1 - scrim.a) + scrim.g * scrim.a,
                              page.b * (1 - scrim.a) + scrim.b * scrim.a, 1)
        verify(luminance(under) < luminance(page))
    }
}
