import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// The lines of a certificate's data, as its page shows them: type, recipient, issuer,
// description and date, then duration, event, location and certificate id when present.
ColumnLayout {
    id: rows

    property var certificateData: ({})

    function textOf(value) {
        if (value === undefined || value === null)
            return ""
        return typeof value === "object" ? JSON.stringify(value) : String(value)
    }
    function has(key) {
        return certificateData[key] !== undefined
    }

    spacing: 8
    Layout.fillWidth: true

    InfoRow { label: qsTr("Type"); value: CertificateTypeText.of(rows.textOf(rows.certificateData.type)) }
    InfoRow {
        objectName: "recipientRow"
        label: qsTr("Recipient")
        value: rows.textOf(rows.certificateData.recipient)
    }
    InfoRow { label: qsTr("Issuer"); value: rows.textOf(rows.certificateData.issuer) }
    InfoRow { label: qsTr("Description"); value: rows.textOf(rows.certificateData.description) }
    InfoRow { label: qsTr("Date"); value: rows.textOf(rows.certificateData.date) }
    InfoRow {
        visible: rows.has("duration")
        label: qsTr("Duration")
        value: rows.textOf(rows.certificateData.duration)
    }
    InfoRow {
        visible: rows.has("event")
        label: qsTr("Event")
        value: rows.textOf(rows.certificateData.event)
    }
    InfoRow {
        visible: rows.has("location")
        label: qsTr("Location")
        value: rows.textOf(rows.certificateData.location)
    }
    InfoRow {
        visible: rows.has("certificate_id")
        label: qsTr("Certificate ID")
        value: rows.textOf(rows.certificateData.certificate_id)
    }
}
