import QtQuick
import QtTest
import kx3UiKit

TestCase {
    name: "DpiSettings"

    property real screenDpi

    function initTestCase() {
        screenDpi = DpiSettings.dpi
    }

    function cleanup() {
        DpiSettings.parentWidth = 0
        DpiSettings.dpi = screenDpi
        DpiSettings.dpiScale = 1.0
        DpiSettings.dFontScale = 1.0
    }

    function test_unboundWidth() {
        compare(DpiSettings.parentWidth, 0)
        fuzzyCompare(DpiSettings.fontScaling(10), 8.5, 1e-9)
        compare(DpiSettings.paddingScale, 12)
        compare(DpiSettings.sideBarWidth, 56)
    }

    function test_widthLadder_data() {
        return [
            { tag: "0", width: 0, font: 0.85, padding: 12, sideBar: 56 },
            { tag: "1024", width: 1024, font: 0.85, padding: 12, sideBar: 56 },
            { tag: "1025", width: 1025, font: 0.9, padding: 8, sideBar: 38 },
            { tag: "1139", width: 1139, font: 0.9, padding: 8, sideBar: 38 },
            { tag: "1140", width: 1140, font: 0.95, padding: 4, sideBar: 20 },
            { tag: "1279", width: 1279, font: 0.95, padding: 4, sideBar: 20 },
            { tag: "1280", width: 1280, font: 1, padding: 0, sideBar: 0 },
            { tag: "1920", width: 1920, font: 1, padding: 0, sideBar: 0 }
        ]
    }

    function test_widthLadder(data) {
        DpiSettings.parentWidth = data.width
        fuzzyCompare(DpiSettings.fontScale, data.font, 1e-9)
        compare(DpiSettings.paddingScale, data.padding)
        compare(DpiSettings.sideBarWidth, data.sideBar)
    }

    function test_fontScaling_data() {
        return [
            { tag: "1024", width: 1024, extra: 1.0, expected: 13.6 },
            { tag: "1100", width: 1100, extra: 1.0, expected: 14.4 },
            { tag: "1200", width: 1200, extra: 1.0, expected: 15.2 },
            { tag: "1280", width: 1280, extra: 1.0, expected: 16 },
            { tag: "1280 with dFontScale", width: 1280, extra: 1.5, expected: 24 }
        ]
    }

    function test_fontScaling(data) {
        DpiSettings.parentWidth = data.width
        DpiSettings.dFontScale = data.extra
        fuzzyCompare(DpiSettings.fontScaling(16), data.expected, 1e-9)
    }

    function test_fontScalingIgnoresDpi() {
        DpiSettings.parentWidth = 1280
        DpiSettings.dpi = 240
        compare(DpiSettings.fontScaling(16), 16)
    }

    function test_densityLadder_data() {
        return [
            { tag: "96 dpi", dpi: 96, x: 100, expected: 100 },
            { tag: "119 dpi", dpi: 119, x: 48, expected: 48 },
            { tag: "119.9 dpi", dpi: 119.9, x: 100, expected: 100 },
            { tag: "120 dpi", dpi: 120, x: 100, expected: 75 },
            { tag: "120 dpi, 48", dpi: 120, x: 48, expected: 36 },
            { tag: "160 dpi", dpi: 160, x: 100, expected: 100 },
            { tag: "240 dpi", dpi: 240, x: 100, expected: 150 }
        ]
    }

    function test_densityLadder(data) {
        DpiSettings.dpi = data.dpi
        fuzzyCompare(DpiSettings.scaling(data.x), data.expected, 1e-9)
    }

    function test_dpiScaleBelow120() {
        DpiSettings.dpi = 96
        DpiSettings.dpiScale = 2
        compare(DpiSettings.scaling(10), 20)
        DpiSettings.dpi = 160
        compare(DpiSettings.scaling(10), 10)
    }

    function test_scalingIgnoresWidth() {
        DpiSettings.dpi = 240
        DpiSettings.parentWidth = 800
        compare(DpiSettings.scaling(10), 15)
        DpiSettings.parentWidth = 1920
        compare(DpiSettings.scaling(10), 15)
    }

    function test_stepScaling_data() {
        return [
            { tag: "padding 10 of 12", fn: "paddingScaling", width: 0, dpiScale: 1.5, x: 10, expected: 15 },
            { tag: "padding 20 of 12", fn: "paddingScaling", width: 0, dpiScale: 1.5, x: 20, expected: 12 },
            { tag: "padding 12 of 12", fn: "paddingScaling", width: 0, dpiScale: 1, x: 12, expected: 12 },
            { tag: "padding wide", fn: "paddingScaling", width: 1280, dpiScale: 1, x: 20, expected: 20 },
            { tag: "sideBar 56 of 56", fn: "sideBarScaling", width: 0, dpiScale: 2, x: 56, expected: 112 },
            { tag: "sideBar 100 of 56", fn: "sideBarScaling", width: 0, dpiScale: 1, x: 100, expected: 44 },
            { tag: "sideBar 100 of 20", fn: "sideBarScaling", width: 1200, dpiScale: 1, x: 100, expected: 80 }
        ]
    }

    function test_stepScaling(data) {
        DpiSettings.parentWidth = data.width
        DpiSettings.dpiScale = data.dpiScale
        fuzzyCompare(DpiSettings[data.fn](data.x), data.expected, 1e-9)
    }

    // Bindings through the functions follow the properties the functions read.
    Item {
        id: _sized
        width: DpiSettings.scaling(100)
        property real fontSize: DpiSettings.fontScaling(20)
    }

    function test_bindingsFollow() {
        DpiSettings.dpi = 96
        DpiSettings.parentWidth = 1280
        compare(_sized.width, 100)
        compare(_sized.fontSize, 20)
        DpiSettings.dpi = 240
        DpiSettings.parentWidth = 1024
        compare(_sized.width, 150)
        fuzzyCompare(_sized.fontSize, 17, 1e-9)
    }
}
