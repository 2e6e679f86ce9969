pragma Singleton
import QtQml
import VexoCertifier

// Isolates text of one direction inside a sentence of the other, so that neither reorders the
// other: an Arabic sentence would otherwise pull a path's leading "/" to its far end, and a
// date after an Arabic name would read with its parts reversed.
QtObject {
    // Paths, hashes, ids and dates: left to right in every language.
    function leftToRight(text) {
        return TextIsolation.leftToRight(String(text))
    }

    // Text whose direction only its own letters decide (a name, a value typed by the user).
    // Controls inside the text (a stray PDI, an override left open) end with it.
    function isolated(text) {
        return TextIsolation.isolated(String(text))
    }

    // A certificate's name as written ("Recipient - 2025-10-07"): the name keeps its own
    // direction and every number with separators inside it (a date, an id) reads left to right.
    function name(text) {
        return isolated(String(text).replace(/\d+(?:[-\/.:]\d+)+/g, match => leftToRight(match)))
    }
}
