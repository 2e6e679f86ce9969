import QtQuick
import VexoCertifier

// Fills the provider's store with certificates made through the same entry the create dialog uses.
QtObject {
    function certificate(index, tags) {
        const map = {
            standard: "Z5-CERT-HASH",
            name: "Certificate " + index,
            description: "Completed course " + index,
            type: "completion",
            recipient: "Recipient " + index,
            issuer: "Test Academy",
            date: "2025-01-" + String(1 + index % 28).padStart(2, "0")
        }
        if (tags && tags.length > 0)
            map.tags = tags.join(",")
        return map
    }

    // Adds one certificate per entry of `tagLists` (a list of tag lists).
    function create(tagLists) {
        for (let i = 0; i < tagLists.length; ++i)
            ContentProvider.createContentFromDialogResult(certificate(ContentProvider.contentCount + i, tagLists[i]))
    }
}
