import QtQuick
import QtQuick.Controls.Basic

// One line of the performance test table; the header line blanks the name.
Item {
    id: _delegate

    property string calcScore: ""
    property string dbScore: ""
    property string fullScore: ""
    property bool isHeader: false
    property string listScore: ""
    property string name: ""

    function reset() {
        dbScore = "0"
        calcScore = "0"
        listScore = "0"
        fullScore = "0"
    }

    component ScoreLabel: Label {
        width: DpiSettings.scaling(70)
        height: DpiSettings.scaling(32)
        color: Theme.colorTextSecondary
        font.pixelSize: DpiSettings.fontScaling(14)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }

    width: parent ? parent.width : 0
    height: DpiSettings.scaling(32)

    Row {
        width: _delegate.width
        height: _delegate.height
        spacing: DpiSettings.scaling(43)

        Label {
            width: DpiSettings.scaling(120)
            height: DpiSettings.scaling(32)
            visible: !_delegate.isHeader
            text: _delegate.name
            color: Theme.colorTextSecondary
            font.pixelSize: DpiSettings.fontScaling(14)
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
        }

        Item {
            width: DpiSettings.scaling(120)
            height: DpiSettings.scaling(32)
            visible: _delegate.isHeader
        }

        ScoreLabel {
            text: _delegate.dbScore
        }

        ScoreLabel {
            text: _delegate.calcScore
        }

        ScoreLabel {
            text: _delegate.listScore
        }

        ScoreLabel {
            text: _delegate.fullScore
        }
    }
}
