import QtQuick
import QtTest
import kx3UiKit

TestCase {
    name: "Theme"

    // Every colour of the palette in both themes; fixed colours hold the same value in each.
    readonly property var palette: [
        { tag: "colorBackgroundAdditive", property: "colorBackgroundAdditive", dark: "#404040", light: "#EBEDF4" },
        { tag: "colorBackgroundBasic", property: "colorBackgroundBasic", dark: "#252525", light: "#FFFFFF" },
        { tag: "colorBackgroundBurger", property: "colorBackgroundBurger", dark: "#404040", light: "#FFFFFF" },
        { tag: "colorBackgroundCardPay", property: "colorBackgroundCardPay", dark: "#353535", light: "#EBEDF4" },
        { tag: "colorBackgroundFieldComment", property: "colorBackgroundFieldComment", dark: "#1D1D1D", light: "#EBEDF4" },
        { tag: "colorBackgroundHeader", property: "colorBackgroundHeader", dark: "#252525", light: "#1E2936" },
        { tag: "colorBackgroundMain", property: "colorBackgroundMain", dark: "#1D1D1D", light: "#EFEFEF" },
        { tag: "colorBackgroundPrimary", property: "colorBackgroundPrimary", dark: "#1D1D1D", light: "#FFFFFF" },
        { tag: "colorBackgroundSecondary", property: "colorBackgroundSecondary", dark: "#252525", light: "#F2F2F2" },
        { tag: "colorDivider", property: "colorDivider", dark: "#1D1D1D", light: "#EBEDF4" },
        { tag: "colorIconPrimary", property: "colorIconPrimary", dark: "#FFFFFF", light: "#404040" },
        { tag: "colorIconSubsidiary", property: "colorIconSubsidiary", dark: "#717171", light: "#9DA4AE" },
        { tag: "colorStrokeDark", property: "colorStrokeDark", dark: "#404040", light: "#EBEDF4" },
        { tag: "colorTextDisable", property: "colorTextDisable", dark: "#717171", light: "#9DA4AE" },
        { tag: "colorTextPrimary", property: "colorTextPrimary", dark: "#FFFFFF", light: "#404040" },
        { tag: "colorTextSecondary", property: "colorTextSecondary", dark: "#9DA4AE", light: "#404040" },
        { tag: "colorBrand", property: "colorBrand", dark: "#009CF3", light: "#009CF3" },
        { tag: "colorBrandDark", property: "colorBrandDark", dark: "#0579BA", light: "#0579BA" },
        { tag: "colorBrandLigher", property: "colorBrandLigher", dark: "#CAECFF", light: "#CAECFF" },
        { tag: "colorBrandLight", property: "colorBrandLight", dark: "#8CD6FF", light: "#8CD6FF" },
        { tag: "colorBrandLightest", property: "colorBrandLightest", dark: "#E3F5FF", light: "#E3F5FF" },
        { tag: "colorBrandNeutral", property: "colorBrandNeutral", dark: "#35B6FF", light: "#35B6FF" },
        { tag: "colorGreen", property: "colorGreen", dark: "#64CC64", light: "#64CC64" },
        { tag: "colorGreenDark", property: "colorGreenDark", dark: "#31AC31", light: "#31AC31" },
        { tag: "colorGreenLigher", property: "colorGreenLigher", dark: "#D8F5D8", light: "#D8F5D8" },
        { tag: "colorGreenLight", property: "colorGreenLight", dark: "#BBECBB", light: "#BBECBB" },
        { tag: "colorGreenLightest", property: "colorGreenLightest", dark: "#EFFCEF", light: "#EFFCEF" },
        { tag: "colorGreenNeutral", property: "colorGreenNeutral", dark: "#7AD67A", light: "#7AD67A" },
        { tag: "colorOrange", property: "colorOrange", dark: "#F36E0E", light: "#F36E0E" },
        { tag: "colorOrangeDark", property: "colorOrangeDark", dark: "#C55300", light: "#C55300" },
        { tag: "colorOrangeLigher", property: "colorOrangeLigher", dark: "#FAE3D2", light: "#FAE3D2" },
        { tag: "colorOrangeLight", property: "colorOrangeLight", dark: "#FF9B53", light: "#FF9B53" },
        { tag: "colorOrangeLightest", property: "colorOrangeLightest", dark: "#FFEDDF", light: "#FFEDDF" },
        { tag: "colorOrangeNeutral", property: "colorOrangeNeutral", dark: "#E05E00", light: "#E05E00" },
        { tag: "colorRed", property: "colorRed", dark: "#EC4D74", light: "#EC4D74" },
        { tag: "colorRedDark", property: "colorRedDark", dark: "#B6002D", light: "#B6002D" },
        { tag: "colorRedLigher", property: "colorRedLigher", dark: "#FFE0E8", light: "#FFE0E8" },
        { tag: "colorRedLight", property: "colorRedLight", dark: "#FF9DB6", light: "#FF9DB6" },
        { tag: "colorRedLightest", property: "colorRedLightest", dark: "#FFECF0", light: "#FFECF0" },
        { tag: "colorRedNeutral", property: "colorRedNeutral", dark: "#E40038", light: "#E40038" },
        { tag: "colorAttention", property: "colorAttention", dark: "#EC4D74", light: "#EC4D74" },
        { tag: "colorBackgroundLight", property: "colorBackgroundLight", dark: "#9DA4AE", light: "#9DA4AE" },
        { tag: "colorElementSelected", property: "colorElementSelected", dark: "#009CF3", light: "#009CF3" },
        { tag: "colorIconButton", property: "colorIconButton", dark: "#FFFFFF", light: "#FFFFFF" },
        { tag: "colorIconDisable", property: "colorIconDisable", dark: "#717171", light: "#717171" },
        { tag: "colorIconSecondary", property: "colorIconSecondary", dark: "#9DA4AE", light: "#9DA4AE" },
        { tag: "colorSelected", property: "colorSelected", dark: "#1A009CF3", light: "#1A009CF3" },
        { tag: "colorStrokeLight", property: "colorStrokeLight", dark: "#9DA4AE", light: "#9DA4AE" },
        { tag: "colorTextButton", property: "colorTextButton", dark: "#FFFFFF", light: "#FFFFFF" },
        { tag: "colorTextCaption", property: "colorTextCaption", dark: "#9DA4AE", light: "#9DA4AE" },
        { tag: "colorTextDark", property: "colorTextDark", dark: "#252525", light: "#252525" }
    ]

    // Named style values of single parts: the same in both themes.
    readonly property var styleColors: [
        { tag: "colorOverlay", property: "colorOverlay", value: "#AA000000" },
        { tag: "colorOverlayLight", property: "colorOverlayLight", value: "#80000000" },
        { tag: "colorShadow", property: "colorShadow", value: "#80000000" },
        { tag: "colorShadowDark", property: "colorShadowDark", value: "#90000000" },
        { tag: "colorBackgroundDisableLight", property: "colorBackgroundDisableLight", value: "#EBEDF4" },
        { tag: "colorBackgroundMenu", property: "colorBackgroundMenu", value: "#353535" },
        { tag: "colorScrollIndicator", property: "colorScrollIndicator", value: "#C4C4C4" },
        { tag: "colorStrokeDisable", property: "colorStrokeDisable", value: "#717171" },
        { tag: "colorTextDisableDark", property: "colorTextDisableDark", value: "#404040" },
        { tag: "colorTextMenu", property: "colorTextMenu", value: "#FFFFFF" },
        { tag: "colorTextMenuPressed", property: "colorTextMenuPressed", value: "#4389CB" },
        { tag: "colorTextSelection", property: "colorTextSelection", value: "#33009CF3" }
    ]

    function init() {
        Theme.theme = "dark"
    }

    function cleanupTestCase() {
        Theme.theme = "dark"
    }

    function test_defaults() {
        compare(Theme.theme, "dark")
        verify(Theme.isDark)
        compare(Theme.isEnabledEffects, false)
        verify(Qt.colorEqual(Theme.colorBackgroundPrimary, "#1D1D1D"))
    }

    function test_palette_data() {
        return palette
    }

    function test_palette(data) {
        verify(Qt.colorEqual(Theme[data.property], data.dark),
               data.property + " dark: " + Theme[data.property])
        Theme.theme = "light"
        verify(Qt.colorEqual(Theme[data.property], data.light),
               data.property + " light: " + Theme[data.property])
        Theme.theme = "dark"
        verify(Qt.colorEqual(Theme[data.property], data.dark),
               data.property + " dark again: " + Theme[data.property])
    }

    function test_styleColors_data() {
        return styleColors
    }

    function test_styleColors(data) {
        for (const theme of ["dark", "light"]) {
            Theme.theme = theme
            verify(Qt.colorEqual(Theme[data.property], data.value),
                   data.property + " " + theme + ": " + Theme[data.property])
        }
    }

    function test_paletteIsComplete() {
        compare(palette.length, 51)
    }

    function test_switch() {
        _isDarkSpy.clear()
        const spy = _isDarkSpy
        Theme.theme = "light"
        compare(Theme.isDark, false)
        compare(spy.count, 1)
        Theme.theme = "dark"
        compare(Theme.isDark, true)
        compare(spy.count, 2)
    }

    function test_unknownTheme() {
        Theme.theme = "blue"
        compare(Theme.isDark, false)
        compare(Theme.colorBackgroundPrimary.valid, false)
        compare(Theme.colorTextPrimary.valid, false)
        verify(Qt.colorEqual(Theme.colorBrand, "#009CF3"))
        Theme.theme = "dark"
        verify(Qt.colorEqual(Theme.colorTextPrimary, "#FFFFFF"))
    }

    function test_attentionFollowsRed() {
        Theme.colorRed = "#112233"
        verify(Qt.colorEqual(Theme.colorAttention, "#112233"))
        Theme.colorAttention = "#445566"
        Theme.colorRed = "#EC4D74"
        verify(Qt.colorEqual(Theme.colorAttention, "#445566"))
        Theme.colorAttention = Qt.binding(() => Theme.colorRed)
    }

    function test_selectedIsTranslucent() {
        fuzzyCompare(Theme.colorSelected.a, 26 / 255, 0.001)
    }

    SignalSpy {
        id: _isDarkSpy
        target: Theme
        signalName: "isDarkChanged"
    }
}
