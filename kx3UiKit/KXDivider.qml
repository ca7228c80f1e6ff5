import QtQuick

Rectangle {
    height: 1
}
