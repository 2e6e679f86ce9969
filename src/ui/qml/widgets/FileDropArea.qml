import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VexoCertifier

// Takes files dragged onto the window. While they hover, a veil says what a drop will do:
// check the certificates in the archives, PDFs, images and folders, open the CSV file for batch
// import, or nothing for other files.
DropArea {
    id: area

    signal filesDropped(var files)

    // What the hovering files would do: "check", "batch" or "refuse".
    property string action: "refuse"
    property int fileCount: 0
    readonly property string actionText: {
        if (action === "check")
            return fileCount === 1 ? qsTr("Drop to check the certificates in this archive, PDF, image or folder")
                                   : qsTr("Drop to check the certificates in these %n archives, PDFs, images or folders", "", fileCount)
        if (action === "batch")
            return qsTr("Drop to open this CSV file in batch import")
        return qsTr("Only certificate archives (.pcontent), PDFs, PNG and JPEG images, folders, and one CSV file at a time can be dropped here")
    }

    function actionFor(files) {
        const kind = OpenedFiles.commonKind(files)
        if (kind === OpenedFiles.Archive)
            return "check"
        if (kind === OpenedFiles.Csv && files.length === 1)
            return "batch"
        return "refuse"
    }

    keys: ["text/uri-list"]
    onEntered: (drag) => {
        fileCount = drag.urls.length
        action = actionFor(drag.urls)
        drag.accept(Qt.CopyAction)
    }
    onDropped: (drop) => {
        const files = drop.urls
        const refused = actionFor(files) === "refuse"
        drop.accept(Qt.CopyAction)
        if (refused)
            Shell.showError(actionText, 5000)
        else
            filesDropped(files)
    }

    Rectangle {
        objectName: "dropVeil"
        anchors.fill: parent
        visible: area.containsDrag
        z: 2000
        color: Qt.rgba(Theme.colors.surface.r, Theme.colors.surface.g, Theme.colors.surface.b, 0.88)
        border.width: 3
        border.color: area.action === "refuse" ? Theme.colors.error : Theme.colors.primary
        radius: 12

        ColumnLayout {
            anchors.centerIn: parent
            width: Math.min(parent.width - 64, 520)
            spacing: 12
            Icon {
                glyph: area.action === "check" ? Icons.verifiedUser : area.action === "batch" ? Icons.batch : Icons.error
                size: 48
                color: area.action === "refuse" ? Theme.colors.error : Theme.colors.primary
                Layout.alignment: Qt.AlignHCenter
            }
            Label {
                objectName: "dropVeilText"
                text: area.actionText
                font.pixelSize: Theme.headlineSize
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
        }
    }
}
