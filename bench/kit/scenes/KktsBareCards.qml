import QtQuick
import Qt.labs.qmlmodels

// A second reference: the folded register cards and their page drawn with bare Qt Quick items
// (the same pictures, texts and colours of the dark theme), in one list over the local then
// the remote rows.
Window {
    id: _window

    required property var rowsModel

    width: 1280
    height: 800
    visible: true
    color: "#1D1D1D"

    component Badge: Rectangle {
        property alias text: _badgeText.text

        y: 10
        width: _badgeText.implicitWidth + 24
        height: 24
        radius: 12
        color: "#404040"

        Text {
            id: _badgeText
            anchors.centerIn: parent
            color: "#FFFFFF"
            font.pixelSize: 10
        }
    }

    component Picture: Image {
        antialiasing: true
        mipmap: true
    }

    component Title: Row {
        property string name
        property string kind

        x: 8
        height: 44
        spacing: 8

        Image {
            y: 12
            width: 20
            height: 20
            sourceSize: Qt.size(20, 20)
            source: "qrc:/kx3uikit/icons/terminal-gray.svg"
        }

        Text {
            y: 12
            text: parent.name
            color: "#FFFFFF"
            font.pixelSize: 13
            font.bold: true
        }

        Text {
            y: 13
            leftPadding: 8
            text: parent.kind
            color: "#FFFFFF"
            font.pixelSize: 11
            font.bold: true
        }
    }

    // A folded card: title, badges ending `badgesEnd` before the card's end, chevron, divider.
    component Card: Item {
        id: _card

        default property alias badges: _badges.data
        property alias title: _title.name
        property alias kind: _title.kind
        property real badgesEnd: 150

        width: ListView.view.width
        height: 44

        Title {
            id: _title
        }

        Row {
            id: _badges
            x: _card.width - _card.badgesEnd - width
            spacing: 16
        }

        Picture {
            x: _card.width - 40
            y: 10
            width: 24
            height: 24
            sourceSize: Qt.size(24, 24)
            source: "qrc:/kx3uikit/icons/arrow-down-blue.svg"
        }

        Rectangle {
            y: 43
            width: _card.width
            height: 1
            color: "#404040"
        }
    }

    Rectangle {
        width: _window.width
        height: _window.height - 104
        radius: 12
        color: "#252525"

        Text {
            x: 24
            y: 24
            text: "Доступные устройства"
            color: "#FFFFFF"
            font.pixelSize: 13
            font.weight: Font.DemiBold
        }

        ListView {
            x: 24
            y: 64
            width: parent.width - 48
            height: parent.height - 72
            clip: true
            reuseItems: true
            cacheBuffer: 0
            model: _window.rowsModel

            delegate: DelegateChooser {
                role: "remoteRow"

                DelegateChoice {
                    roleValue: false

                    Card {
                        id: _local

                        required property string name
                        required property string deviceModel
                        required property string legalEntityName
                        required property bool isConnected

                        title: _local.name
                        kind: _local.deviceModel
                        badgesEnd: 150 + 16 + 100 - 24 - 16 - _badges1.width

                        Badge { text: _local.legalEntityName }
                        Badge {
                            id: _badges1
                            text: _local.isConnected ? "Подключен" : "Не подключен"
                            color: _local.isConnected ? "#64CC64" : "#EC4D74"
                        }

                        Repeater {
                            model: ["qrc:/kx3uikit/icons/pen-white.svg", "qrc:/kx3uikit/icons/trash-white.svg"]

                            Rectangle {
                                required property string modelData
                                required property int index

                                x: _local.width - 104 + index * 32
                                y: 6
                                width: 32
                                height: 32
                                radius: 8
                                color: "#252525"

                                Picture {
                                    x: 6
                                    y: 6
                                    width: 20
                                    height: 20
                                    source: parent.modelData
                                }
                            }
                        }
                    }
                }

                DelegateChoice {
                    roleValue: true

                    Card {
                        id: _remote

                        required property string name
                        required property string deviceModel
                        required property string legalEntityName
                        required property string ownerTerminalName
                        required property string shiftStateName
                        required property bool isOnline

                        title: _remote.name
                        kind: _remote.deviceModel
                        badgesEnd: 150 - 16 - _online.width

                        Badge { text: _remote.legalEntityName }
                        Badge {
                            visible: _remote.isOnline
                            text: ({ opened: "Открыта", closed: "Закрыта" })[_remote.shiftStateName] ?? "Смена истекла"
                            color: _remote.shiftStateName === "opened" ? "#64CC64"
                                                                       : (_remote.shiftStateName === "closed" ? "#EC4D74" : "#F36E0E")
                        }
                        Badge { text: "Терминал: " + _remote.ownerTerminalName }
                        Badge {
                            id: _online
                            text: _remote.isOnline ? "В сети" : "Не в сети"
                            color: _remote.isOnline ? "#64CC64" : "#EC4D74"
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        y: _window.height - 104
        width: _window.width
        height: 104
        color: "#252525"

        Row {
            x: parent.width - width - 24
            y: 24
            spacing: 24

            Rectangle {
                width: _manager.implicitWidth + 48
                height: 56
                radius: 12
                color: "transparent"
                border.color: "#009CF3"
                border.width: 1

                Text {
                    id: _manager
                    anchors.centerIn: parent
                    text: "Диспетчер команд"
                    color: "#009CF3"
                    font.family: "Onest"
                    font.pixelSize: 15
                    font.weight: 700
                }
            }

            Rectangle {
                width: _add.implicitWidth + 48
                height: 56
                radius: 12
                color: "#64CC64"

                Text {
                    id: _add
                    anchors.centerIn: parent
                    text: "Добавить"
                    color: "#FFFFFF"
                    font.family: "Onest"
                    font.pixelSize: 15
                    font.weight: 700
                }
            }
        }
    }
}
