pragma Singleton
import QtQml

// The window's name of each certificate type. The stored value stays the English word.
QtObject {
    function of(type) {
        const text = String(type === undefined || type === null ? "" : type)
        switch (text.toLowerCase()) {
        case "degree": return qsTr("Degree")
        case "attendance": return qsTr("Attendance")
        case "appreciation": return qsTr("Appreciation")
        case "participation": return qsTr("Participation")
        case "completion": return qsTr("Completion")
        case "honor": return qsTr("Honor")
        }
        // A type that another program wrote is shown as written, with a capital first letter.
        return text.length > 0 ? text.charAt(0).toUpperCase() + text.substring(1) : text
    }
}
