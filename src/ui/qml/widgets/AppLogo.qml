import QtQuick

Item {
    property real size: 24
    implicitWidth: size
    implicitHeight: size
}
