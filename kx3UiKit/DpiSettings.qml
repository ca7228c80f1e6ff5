pragma Singleton
import QtQuick
import QtQuick.Window

QtObject {
    property double dFontScale: 1.0
    property double dpi: Screen.pixelDensity * 25.4
    property double dpiScale: 1.0
    property double fontScale: parentWidth <= 1024 ? 0.85
                             : parentWidth < 1140 ? 0.9
                             : parentWidth < 1280 ? 0.95 : 1
    property int paddingScale: parentWidth <= 1024 ? 12
                             : parentWidth < 1140 ? 8
                             : parentWidth < 1280 ? 4 : 0
    // The host binds the application window's width here.
    property int parentWidth
    property double pix: Screen.pixelDensity
    property int sideBarWidth: parentWidth <= 1024 ? 56
                             : parentWidth < 1140 ? 38
                             : parentWidth < 1280 ? 20 : 0

    // Below 120 dpi the design maps 1:1; from there on it is taken as drawn for 160 dpi.
    function scaling(x: double): double {
        return dpi < 120 ? x * dpiScale : x * dpi / 160
    }

    function fontScaling(x: double): double {
        return x * fontScale * dFontScale
    }

    function paddingScaling(x: double): double {
        return dpiScale * (x - paddingScale > 0 ? x - paddingScale : x)
    }

    function sideBarScaling(x: double): double {
        return dpiScale * (x - sideBarWidth > 0 ? x - sideBarWidth : x)
    }
}
