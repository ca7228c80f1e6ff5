import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 600
    height: 400

    readonly property string icon: "qrc:/kx3uikit/icons/info-blue.svg"

    Component {
        id: _buttonComponent
        ImageButton {
            source: _root.icon
        }
    }

    Component {
        id: _userSizeComponent
        ImageButton {
            source: _root.icon
            width: 50
            height: 50
            imageWidth: 3
            imageHeight: 3
        }
    }

    SignalSpy {
        id: _clickSpy
        signalName: "clicked"
    }

    TestCase {
        id: _case
        name: "ImageButton"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            _clickSpy.clear()
            _clickSpy.target = null
        }

        function createButton(props) {
            // Geometry is assigned after creation: an initial value does not replace the
            // component's own geometry binding on Qt 6.4.
            let initial = Object.assign({}, props)
            let geometry = {}
            for (const key of ["x", "y", "width", "height"]) {
                if (initial[key] !== undefined) {
                    geometry[key] = initial[key]
                    delete initial[key]
                }
            }
            const button = createTemporaryObject(_buttonComponent, _root, initial)
            verify(button)
            Object.assign(button, geometry)
            _clickSpy.target = button
            return button
        }

        function iconArea(button) {
            for (let i = 0; i < button.children.length; ++i) {
                if (button.children[i].width === button.imageWidth && button.children[i].children.length > 0
                        && button.children[i].children[0].source !== undefined)
                    return button.children[i]
            }
            return null
        }

        function compareColor(actual, expected, what) {
            verify(Qt.colorEqual(actual, expected), what + ": " + actual + " instead of " + expected)
        }

        function renderedFill(button) {
            // The top-left corner region lies outside the icon and inside the rounded fill.
            return grabImage(button).pixel(button.radius, 2)
        }

        function test_type_data() {
            const user = { "enabledColor": "#112233", "pressedColor": "#223344", "disabledColor": "#334455",
                           "coloredImage": false, "colorImage": "#445566" }
            return [
                { tag: "none", type: "", fill: ["#112233", "#223344", "#334455"], coloredImage: false, colorImage: "#445566" },
                { tag: "unknown", type: "flashy", fill: ["#112233", "#223344", "#334455"], coloredImage: false, colorImage: "#445566" },
                { tag: "primary", type: "primary",
                  fill: [Theme.colorBackgroundPrimary, Theme.colorBackgroundSecondary, Theme.colorBackgroundAdditive],
                  coloredImage: false, colorImage: "#445566" },
                { tag: "primary-blue", type: "primary-blue",
                  fill: [Theme.colorBrand, Theme.colorBrandDark, Theme.colorBackgroundAdditive],
                  coloredImage: false, colorImage: "#445566" },
                { tag: "clear", type: "clear", fill: ["transparent", "transparent", "transparent"],
                  coloredImage: false, colorImage: "#445566" },
                { tag: "stroke-blue", type: "stroke-blue", fill: ["transparent", "transparent", "transparent"],
                  coloredImage: true, colorImage: Theme.colorBrand },
                { tag: "system", type: "system",
                  fill: [Theme.colorBackgroundMain, Theme.colorBackgroundMain, Theme.colorBackgroundBasic],
                  coloredImage: true, colorImage: Theme.colorBrand },
                { tag: "attention", type: "attention",
                  fill: [Theme.colorBackgroundBasic, Theme.colorAttention, Theme.colorBackgroundBasic],
                  coloredImage: false, colorImage: "#445566" }
            ].map(row => Object.assign(row, { user: user }))
        }

        function test_type(data) {
            const button = createButton(Object.assign({ "type": data.type }, data.user))
            compare(button.type, data.type)
            compare(button.coloredImage, data.coloredImage)
            compareColor(button.colorImage, data.colorImage, "tint colour")

            compareColor(button.color, data.fill[0], "enabled fill")
            if (Qt.color(data.fill[0]).a === 1)
                compareColor(renderedFill(button), data.fill[0], "rendered enabled fill")
            mousePress(button)
            compareColor(button.color, data.fill[1], "pressed fill")
            if (Qt.color(data.fill[1]).a === 1)
                compareColor(renderedFill(button), data.fill[1], "rendered pressed fill")
            mouseRelease(button)
            compare(_clickSpy.count, 1)
            button.enabled = false
            compareColor(button.color, data.fill[2], "disabled fill")
        }

        function test_clearShowsOnlyThePicture() {
            const button = createButton({ "type": "clear" })
            compare(button.color.a, 0)
            mousePress(button)
            compare(button.color.a, 0)
            mouseRelease(button)
        }

        function test_size_data() {
            return [
                { tag: "xl", size: "xl", button: 64, image: 24 },
                { tag: "l", size: "l", button: 56, image: 24 },
                { tag: "m", size: "m", button: 48, image: 32 },
                { tag: "s", size: "s", button: 40, image: 20 },
                { tag: "xs", size: "xs", button: 32, image: 20 },
                { tag: "xxs", size: "xxs", button: 20, image: 20 },
                { tag: "xxxs", size: "xxxs", button: 16, image: 16 }
            ]
        }

        function test_size(data) {
            const button = createTemporaryObject(_userSizeComponent, _root, { "size": data.size })
            compare(button.width, data.button)
            compare(button.height, data.button)
            compare(button.imageWidth, data.image)
            compare(button.imageHeight, data.image)
            compare(button.radius, 8)
            const area = iconArea(button)
            verify(area)
            compare(area.x, data.button / 2 - data.image / 2)
            compare(area.y, data.button / 2 - data.image / 2)
            compare(area.children[0].width, data.image)
            const image = grabImage(button)
            compare(image.width, data.button)
            compare(image.height, data.button)
        }

        function test_customSize_data() {
            return [
                { tag: "custom", size: "custom" },
                { tag: "unknown", size: "gigantic" },
                { tag: "empty", size: "" }
            ]
        }

        function test_customSize(data) {
            const button = createButton({ "size": data.size })
            compare(button.width, 48)
            compare(button.height, 48)
            compare(button.imageWidth, 0)
            compare(button.imageHeight, 0)
            button.width = 70
            button.imageWidth = 30
            compare(button.width, 70)
            compare(iconArea(button).width, 30)
            button.size = "s"
            compare(button.width, 40)
            button.size = data.size
            compare(button.width, 70)
            compare(button.imageWidth, 30)
        }

        function test_defaults() {
            const button = createButton({})
            compare(button.size, "m")
            compare(button.type, "")
            compare(button.width, 48)
            compare(button.height, 48)
            compare(button.radius, 8)
            compare(button.imageWidth, 32)
            compareColor(button.color, Theme.colorBackgroundBasic, "fill")
            mousePress(button)
            compareColor(button.color, Theme.colorBackgroundMain, "pressed fill")
            mouseRelease(button)
        }

        function test_userColorHolds() {
            const button = createButton({ "type": "primary-blue", "color": "#ABCDEF" })
            compareColor(button.color, "#ABCDEF", "enabled")
            mousePress(button)
            compareColor(button.color, "#ABCDEF", "pressed")
            mouseRelease(button)
            button.enabled = false
            compareColor(button.color, "#ABCDEF", "disabled")
        }

        function test_click() {
            const button = createButton({ "x": 30, "y": 40 })
            mouseClick(button, 10, 12)
            compare(_clickSpy.count, 1)
            const mouse = _clickSpy.signalArguments[0][0]
            compare(mouse.x, 10)
            compare(mouse.y, 12)
            compare(mouse.button, Qt.LeftButton)
        }

        function test_keysDoNotClick() {
            const button = createButton({})
            button.forceActiveFocus()
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Return)
            compare(_clickSpy.count, 0)
        }

        function test_pressSlidOutside() {
            const button = createButton({ "x": 100, "y": 100 })
            mousePress(button, 10, 10)
            verify(button.isPressed)
            compareColor(button.color, Theme.colorBackgroundMain, "pressed inside")
            mouseMove(button, 120, 10)
            verify(button.isPressed)
            compareColor(button.color, Theme.colorBackgroundBasic, "pressed outside")
            mouseRelease(button, 120, 10)
            verify(!button.isPressed)
            compare(_clickSpy.count, 0)
        }

        function test_disabled() {
            const button = createButton({ "enabled": false, "type": "primary" })
            mousePress(button)
            compareColor(button.color, Theme.colorBackgroundAdditive, "disabled fill")
            verify(!button.isPressed)
            mouseRelease(button)
            compare(_clickSpy.count, 0)
        }

        function test_points_data() {
            return [
                { tag: "none", points: 0, type: "dot", shown: false },
                { tag: "negative", points: -4, type: "dot", shown: false },
                { tag: "dot", points: 3, type: "dot", shown: true },
                { tag: "label", points: 3, type: "label", shown: true }
            ]
        }

        function test_points(data) {
            const button = createButton({ "points": data.points, "pointsType": data.type, "pointsColor": "#00FF00" })
            const area = iconArea(button)
            const picture = area.children[0]
            let dot = null
            for (let i = 0; i < area.children.length; ++i) {
                if (area.children[i].points !== undefined)
                    dot = area.children[i]
            }
            // A dot that never showed is not made at all.
            if (!data.shown) {
                verify(!dot || (!dot.visible && dot.item === null))
                return
            }
            verify(dot && dot.visible && dot.item !== null)
            compare(dot.x, picture.width - 7)
            compare(dot.y, -2)
            compareColor(dot.color, "#00FF00", "dot colour")
            if (data.type === "label")
                compare(dot.item.text, "3")
            else
                compare([dot.width, dot.height], [6, 6])
        }

        function test_pointsComeAndGo() {
            const button = createButton({ "pointsType": "label" })
            button.points = 5
            const area = iconArea(button)
            const dots = () => Array.from(area.children).filter(child => child.points !== undefined)
            const dot = dots()[0]
            verify(dot && dot.visible)
            compare(dot.item.text, "5")
            compare(dot.x, area.children[0].width - 7)
            button.points = 0
            verify(!dot.visible)
            button.points = 120
            compare(dots().length, 1)
            compare(dot.item.text, "99+")
        }

        function test_missingSourceIsRefused() {
            let error = ""
            try {
                Qt.createQmlObject("import kx3UiKit; ImageButton {}", _root, "sourceless")
            } catch (e) {
                error = e.qmlErrors.map(e => e.message).join("; ")
            }
            verify(/Required property source was not initialized/.test(error), error)
        }

        function test_noLayerWithoutEffects() {
            const button = createButton({ "isEffect": true })
            verify(!Theme.isEnabledEffects)
            verify(!button.layer.enabled)
            compare(button.layer.effect, null)
        }
    }
}
