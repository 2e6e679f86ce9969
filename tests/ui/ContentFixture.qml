import QtQuick
import VexoCertifier

// Fills the provider's store with certificates made through the same entry the create dialog uses.
QtObject {
    property certificateForm form

    function certificate(index, tags) {
        form.name = "Certificate " + index
        form.description = "Completed course " + index
        form.type = "completion"
        form.recipient = "Recipient " + index
        form.issuer = "Test Academy"
        form.date = "2025-01-" + String(1 + index % 28).padStart(2, "0")
        form.tags = tags || []
        return form
    }

    // Adds one certificate per entry of `tagLists` (a list of tag lists).
    function create(tagLists) {
        for (let i = 0; i < tagLists.length; ++i)
            ContentProvider.createContent(certificate(ContentProvider.contentCount + i, tagLists[i]))
    }
}
