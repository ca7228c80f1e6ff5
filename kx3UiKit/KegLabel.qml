import QtQuick
import QtQuick.Controls.Basic
import "internal"

// What is left in a keg: a keg picture filled by the remaining share and the remaining quantity.
Row {
    id: _keg

    required property real quantity
    property bool showMeasurement: false
    required property real usedQuantity

    // Remaining share in percent.
    readonly property real _share: 100 - UiUtils.calculatePercentage(quantity, usedQuantity)

    function _iconName() {
        if (quantity === 0 || _share === 0)
            return "keg-empty"
        if (_share === 100)
            return "keg-full"
        if (_share > 66 && _share < 100)
            return "keg-green"
        if (_share > 33 && _share <= 66)
            return "keg-orange"
        if (_share > 0 && _share <= 33)
            return "keg-red"
        return "keg-empty"
    }

    // General format, at most six significant digits, a point as the separator.
    function _remainingText() {
        const remaining = (quantity - usedQuantity).toLocaleString(Qt.locale("C"), "g", 6)
        return qsTr("%1 %2").arg(remaining).arg(showMeasurement ? qsTr("л") : "").trim()
    }

    height: DpiSettings.scaling(16)
    spacing: DpiSettings.scaling(5)

    Image {
        width: height
        height: _keg.height
        sourceSize.width: width
        sourceSize.height: height
        source: "qrc:/kx3uikit/icons/" + _keg._iconName() + ".svg"
    }

    Label {
        id: _quantity

        height: _keg.height
        text: _keg._remainingText()
        color: Theme.colorTextPrimary
        font.pixelSize: DpiSettings.fontScaling(14)
        font.weight: Font.Bold
        verticalAlignment: Text.AlignVCenter

        ShadowLayer {
            target: _quantity
        }
    }
}
