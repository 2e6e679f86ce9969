pragma Singleton
import QtQml

// What the six certificate types are called in the window's language; the stored type stays the
// standard's English word.
QtObject {
    function of(type) {
        switch (type.toLowerCase()) {
        case "degree": return qsTr("Degree")
        case "attendance": return qsTr("Attendance")
        case "appreciation": return qsTr("Appreciation")
        case "participation": return qsTr("Participation")
        case "completion": return qsTr("Completion")
        case "honor": return qsTr("Honor")
        }
        return type.charAt(0).toUpperCase() + type.slice(1)
    }
}
