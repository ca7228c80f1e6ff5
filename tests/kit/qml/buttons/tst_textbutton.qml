import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 600
    height: 400

    Component {
        id: _buttonComponent
        TextButton {}
    }

    Component {
        id: _userHeightComponent
        TextButton {
            height: 52
            iconSize: 99
            margin: 99
            spacing: 99
            pixelSize: 99
        }
    }

    Component {
        id: _disabledParentComponent
        Item {
            property alias button: _inner
            enabled: false
            TextButton { id: _inner }
        }
    }

    TextInput {
        id: _focusStart
        width: 50
        height: 20
    }

    SignalSpy {
        id: _clickSpy
        signalName: "clicked"
    }

    TestCase {
        id: _case
        name: "TextButton"
        when: windowShown

        readonly property string icon: "qrc:/kx3uikit/icons/info-blue.svg"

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

        function label(button) {
            return findChild(button, "buttonTextLabel")
        }

        function facePixel(button) {
            // Left of the content row, inside the rounded face and clear of the border.
            return grabImage(button).pixel(6, button.height / 2)
        }

        function compareColor(actual, expected, what) {
            verify(Qt.colorEqual(actual, expected), what + ": " + actual + " instead of " + expected)
        }

        function test_type_data() {
            const userColors = {
                "enabledColor": "#123456", "pressedColor": "#234567", "disabledColor": "#345678",
                "enabledTextColor": "#456789", "pressedTextColor": "#56789a", "disabledTextColor": "#6789ab",
                "enabledBorderColor": "#789abc", "disabledBorderColor": "#89abcd"
            }
            const row = (tag, type, fill, text, borderWidth, border) => ({
                tag: tag, type: type, user: userColors, fill: fill, text: text, borderWidth: borderWidth, border: border
            })
            return [
                row("primary", "primary", [Theme.colorBrand, Theme.colorBrandDark, Theme.colorBackgroundAdditive],
                    [Theme.colorIconButton, Theme.colorIconButton, Theme.colorIconButton], 0, [Theme.colorBrand, "#717171"]),
                row("secondary", "secondary", [Theme.colorGreen, Theme.colorGreenDark, Theme.colorBackgroundAdditive],
                    [Theme.colorTextButton, Theme.colorTextButton, Theme.colorTextDisable], 0, [Theme.colorBrand, "#717171"]),
                row("ghost", "ghost", [Theme.colorBackgroundSecondary, Theme.colorBrand, "#EBEDF4"],
                    [Theme.colorBrand, Theme.colorBrand, Theme.colorTextDisable], 0, [Theme.colorBrand, "#717171"]),
                row("stroke", "stroke", ["transparent", Theme.colorBrand, "transparent"],
                    [Theme.colorBrand, Theme.colorTextButton, Theme.colorBackgroundAdditive], 1,
                    [Theme.colorBrand, Theme.colorBackgroundAdditive]),
                row("clear-white", "clear-white", ["transparent", "transparent", "transparent"],
                    [Theme.colorTextSecondary, Theme.colorTextSecondary, Theme.colorTextDisable], 0, [Theme.colorBrand, "#717171"]),
                row("clear", "clear", ["transparent", "transparent", "transparent"],
                    [Theme.colorBrand, Theme.colorBrandDark, "#404040"], 0, [Theme.colorBrand, "#717171"]),
                row("attention", "attention", [Theme.colorRed, Theme.colorRedDark, Theme.colorBackgroundAdditive],
                    [Theme.colorIconButton, Theme.colorIconButton, Theme.colorTextDisable], 0, ["transparent", "transparent"]),
                row("warning", "warning", [Theme.colorOrange, Theme.colorOrangeDark, Theme.colorBackgroundAdditive],
                    [Theme.colorTextButton, Theme.colorTextButton, Theme.colorTextDisable], 0, ["transparent", "transparent"]),
                row("attention-stroke", "attention-stroke", ["transparent", Theme.colorRed, Theme.colorBackgroundAdditive],
                    [Theme.colorRed, Theme.colorTextButton, Theme.colorTextDisable], 1,
                    [Theme.colorRed, Theme.colorBackgroundAdditive]),
                row("system", "system", [Theme.colorBackgroundAdditive, Theme.colorBackgroundAdditive, Theme.colorBackgroundAdditive],
                    [Theme.colorTextButton, Theme.colorTextButton, Theme.colorTextDisable], 0, [Theme.colorBrand, "#717171"]),
                row("basic", "basic", [Theme.colorBackgroundBasic, Theme.colorBackgroundMain, Theme.colorBackgroundBasic],
                    [Theme.colorTextButton, Theme.colorTextButton, Theme.colorTextDisable], 0, [Theme.colorBrand, "#717171"]),
                {
                    tag: "unknown key keeps the declared defaults", type: "ghostly", user: {},
                    fill: [Theme.colorBrand, Theme.colorBrandDark, Theme.colorBackgroundAdditive],
                    text: [Theme.colorTextButton, Theme.colorTextButton, Theme.colorTextDisable],
                    borderWidth: 0, border: [Theme.colorBrand, "#717171"]
                },
                {
                    tag: "empty key keeps the user's colours", type: "", user: userColors,
                    fill: ["#123456", "#234567", "#345678"], text: ["#456789", "#56789a", "#6789ab"],
                    borderWidth: 0, border: ["#789abc", "#89abcd"]
                }
            ]
        }

        function test_type(data) {
            let props = Object.assign({ "type": data.type, "text": "Оплатить" }, data.user)
            const button = createButton(props)
            compare(button.type, data.type)
            compare(button.border.width, data.borderWidth)

            compareColor(button.color, data.fill[0], "enabled fill")
            compareColor(label(button).color, data.text[0], "enabled label")
            compareColor(button.border.color, data.border[0], "enabled border")
            if (Qt.color(data.fill[0]).a === 1)
                compareColor(facePixel(button), data.fill[0], "rendered face")

            mousePress(button, 5, button.height / 2)
            compareColor(button.color, data.fill[1], "pressed fill")
            compareColor(label(button).color, data.text[1], "pressed label")
            compareColor(button.border.color, data.border[0], "pressed border")
            if (Qt.color(data.fill[1]).a === 1)
                compareColor(facePixel(button), data.fill[1], "rendered pressed face")
            mouseRelease(button, 5, button.height / 2)
            compare(_clickSpy.count, 1)

            button.enabled = false
            compareColor(button.color, data.fill[2], "disabled fill")
            compareColor(label(button).color, data.text[2], "disabled label")
            compareColor(button.border.color, data.border[1], "disabled border")
        }

        function test_typeChangeRestores() {
            const button = createButton({ "type": "stroke" })
            compare(button.border.width, 1)
            button.type = "secondary"
            compare(button.border.width, 0)
            compareColor(button.color, Theme.colorGreen, "secondary fill")
            button.type = "nothing"
            compareColor(button.color, Theme.colorBrand, "declared fill")
            compareColor(label(button).color, Theme.colorTextButton, "declared label")
        }

        function test_size_data() {
            return [
                { tag: "l", size: "l", userHeight: 52, height: 56, iconSize: 24, margin: 24, pixelSize: 18, spacing: 12 },
                { tag: "m", size: "m", userHeight: 52, height: 48, iconSize: 20, margin: 20, pixelSize: 16, spacing: 12 },
                { tag: "s", size: "s", userHeight: 52, height: 40, iconSize: 18, margin: 16, pixelSize: 14, spacing: 8 },
                { tag: "xs", size: "xs", userHeight: 52, height: 32, iconSize: 16, margin: 12, pixelSize: 12, spacing: 8 },
                { tag: "unknown keeps the user's height", size: "xxl", userHeight: 52, height: 52, iconSize: 24,
                  margin: 24, pixelSize: 18, spacing: 12 },
                { tag: "unknown without a height", size: "xxl", userHeight: undefined, height: 0, iconSize: 24,
                  margin: 24, pixelSize: 18, spacing: 12 },
                { tag: "empty", size: "", userHeight: undefined, height: 0, iconSize: 24, margin: 24, pixelSize: 18,
                  spacing: 12 }
            ]
        }

        function test_size(data) {
            const props = { "size": data.size, "beforeIcon": _case.icon }
            const button = data.userHeight !== undefined
                    ? createTemporaryObject(_userHeightComponent, _root, props) : createButton(props)
            compare(button.height, data.height)
            if (data.size === "xxl" || data.size === "") {
                compare(button.iconSize, data.userHeight !== undefined ? 99 : 24)
                return
            }
            compare(button.margin, data.margin)
            compare(button.horizontalPadding, data.margin)
            compare(button.pixelSize, data.pixelSize)
            compare(label(button).font.pixelSize, data.pixelSize)
            compare(button.spacing, data.spacing)
            compare(label(button).parent.spacing, data.spacing)
            compare(button.radius, 12)
            compare(button.width, 2 * data.margin + label(button).implicitWidth + data.iconSize + data.spacing)
            compare(grabImage(button).height, data.height)
        }

        function test_unknownSizeUsesInstanceDefaults() {
            const button = createButton({ "size": "huge" })
            compare(button.height, 0)
            compare(button.iconSize, 24)
            compare(button.margin, 24)
            compare(button.pixelSize, 18)
            compare(button.spacing, 12)
            button.size = "xs"
            compare(button.height, 32)
            button.size = "huge"
            compare(button.height, 0)
            compare(button.margin, 24)
        }

        function test_defaults() {
            const button = createButton({})
            compare(button.type, "primary")
            compare(button.size, "l")
            compare(button.text, "Button")
            compare(button.height, 56)
            compare(button.radius, 12)
            compare(button.border.width, 0)
            compare(label(button).font.family, "Onest")
            compare(label(button).font.weight, 700)
            compare(label(button).font.pixelSize, 18)
            compare(button.iconsWidth, 0)
            compare(button.contentWidth, 48 + label(button).implicitWidth)
            compare(button.width, button.contentWidth)
            verify(button.activeFocusOnTab)
        }

        function test_dot_data() {
            return [
                { tag: "hidden", points: -1, type: "label", visible: false },
                { tag: "zero label", points: 0, type: "label", visible: true },
                { tag: "zero dot", points: 0, type: "dot", visible: true },
                { tag: "count", points: 7, type: "label", visible: true },
                { tag: "capped", points: 100, type: "label", visible: true }
            ]
        }

        function test_dot(data) {
            const button = createButton({ "dotPoints": data.points, "dotType": data.type })
            const row = label(button).parent
            const dot = row.children[row.children.length - 1]
            compare(dot.visible, data.visible)
            const dotWidth = data.visible ? dot.width + button.spacing : 0
            compare(dot.item !== null, data.visible)
            compare(button.iconsWidth, dotWidth)
            compare(button.contentWidth, 48 + label(button).implicitWidth + dotWidth)
            if (data.visible && data.type === "dot")
                compare(button.iconsWidth, 6 + button.spacing)
            if (data.visible && data.type === "label")
                compare(dot.item.text, data.points > 99 ? "99+" : String(data.points))
        }

        function test_iconSlotsFollowTheirUrls() {
            const button = createButton({})
            const plain = button.width
            button.beforeIcon = _case.icon
            compare(button.width, plain + 24 + 12)
            button.afterIcon = _case.icon
            compare(button.width, plain + 2 * (24 + 12))
            button.beforeIcon = ""
            button.afterIcon = ""
            compare(button.width, plain)
            const row = label(button).parent
            compare(row.children[0].item, null)
            compare(row.children[2].item, null)
        }

        function test_narrowWidthWithoutElide() {
            const button = createButton({ "text": "Очень длинная надпись кнопки", "width": 120 })
            const text = label(button)
            compare(text.width, text.implicitWidth)
            const row = text.parent
            compare(row.x, (120 - row.width) / 2)
            verify(row.x < 0)
            compare(text.truncated, false)
        }

        function test_narrowWidthWithElide_data() {
            return [
                { tag: "cut", width: 120, icon: "" },
                { tag: "cut with icon", width: 120, icon: "qrc:/kx3uikit/icons/info-blue.svg" },
                { tag: "never below zero", width: 20, icon: "" }
            ]
        }

        function test_narrowWidthWithElide(data) {
            const button = createButton({ "text": "Очень длинная надпись кнопки", "elideText": true,
                                          "width": data.width, "beforeIcon": data.icon })
            const text = label(button)
            compare(text.width, Math.max(0, Math.min(text.implicitWidth, data.width - 48 - button.iconsWidth)))
            compare(text.elide, Text.ElideRight)
            verify(text.width === 0 || text.truncated)
            compare(button.contentWidth, 48 + text.implicitWidth + button.iconsWidth)
        }

        function test_alignContentLeft() {
            const button = createButton({ "alignContentLeft": true, "width": 400, "size": "s" })
            compare(label(button).parent.x, 16)
            button.alignContentLeft = false
            compare(label(button).parent.x, (400 - label(button).parent.width) / 2)
        }

        function test_afterText() {
            const button = createButton({ "afterText": "F2", "width": 300 })
            const after = button.afterTextItem
            compare(after.text, "F2")
            compare(after.x + after.width, 300 - 16)
            compare(after.height, button.height)
            compare(after.font.pixelSize, 16)
            compare(after.font.weight, Font.Medium)
            compare(button.contentWidth, 48 + label(button).implicitWidth)
        }

        function test_click() {
            const button = createButton({})
            mouseClick(button)
            compare(_clickSpy.count, 1)
            verify(button.activeFocus)
        }

        function test_pressDraggedOutside() {
            const button = createButton({ "x": 100, "y": 100 })
            mousePress(button, 10, 10)
            compareColor(button.color, Theme.colorBrandDark, "pressed")
            mouseMove(button, button.width + 40, 10)
            compareColor(button.color, Theme.colorBrand, "dragged out")
            mouseRelease(button, button.width + 40, 10)
            compare(_clickSpy.count, 0)

            mousePress(button, 10, 10)
            mouseMove(button, button.width + 40, 10)
            mouseMove(button, 12, 12)
            compareColor(button.color, Theme.colorBrandDark, "back inside")
            mouseRelease(button, 12, 12)
            compare(_clickSpy.count, 1)
        }

        function test_keysDoNotClick_data() {
            return [{ tag: "space", key: Qt.Key_Space }, { tag: "return", key: Qt.Key_Return },
                    { tag: "enter", key: Qt.Key_Enter }]
        }

        function test_keysDoNotClick(data) {
            const button = createButton({ "y": 50 })
            _focusStart.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(button.activeFocus)
            keyClick(data.key)
            compare(_clickSpy.count, 0)
        }

        function test_disabled() {
            const button = createButton({ "enabled": false })
            _focusStart.forceActiveFocus()
            mouseClick(button)
            compare(_clickSpy.count, 0)
            verify(!button.activeFocus)
            compareColor(button.color, Theme.colorBackgroundAdditive, "disabled fill")
        }

        function test_disabledByParent() {
            const holder = createTemporaryObject(_disabledParentComponent, _root)
            const button = holder.button
            _clickSpy.target = button
            mouseClick(button)
            compare(_clickSpy.count, 0)
            compareColor(button.color, Theme.colorBackgroundAdditive, "disabled fill")
            compareColor(label(button).color, Theme.colorIconButton, "primary disabled label")
        }

        function test_themeChangeApplies() {
            const button = createButton({ "type": "ghost" })
            Theme.theme = "light"
            compareColor(button.color, "#F2F2F2", "light secondary background")
            Theme.theme = "dark"
            compareColor(button.color, "#252525", "dark secondary background")
        }
    }
}
