import QtQuick
import QtQuick.Controls
import QtTest
import kx3UiKit

Rectangle {
    id: _root
    width: 900
    height: 600
    color: "white"

    readonly property string whiteIcon: "qrc:/kx3uikit/icons/arrow-back-white.svg"
    readonly property string blueIcon: "qrc:/kx3uikit/icons/info-blue.svg"

    Item {
        id: _page
        anchors.fill: parent

        ImageButton {
            id: _shadowButton
            x: 60
            y: 60
            type: "primary-blue"
            isEffect: true
            source: _root.whiteIcon
        }

        ImageButton {
            id: _systemButton
            x: 160
            y: 60
            type: "system"
            source: _root.whiteIcon
        }

        ImageButton {
            id: _strokeButton
            x: 260
            y: 60
            type: "stroke-blue"
            source: _root.whiteIcon
        }

        TextButton {
            id: _textButton
            x: 60
            y: 160
            type: "clear"
            text: "Назад"
            beforeIcon: _root.whiteIcon
        }

        KXBadge {
            id: _badge
            x: 60
            y: 260
            text: "Онлайн"
            beforeIcon: _root.blueIcon
        }

        ToolTipImage {
            id: _info
            x: 60
            y: 340
            source: _root.blueIcon
            text: "Пояснение"
        }

        KXToolTip {
            id: _hotkey
            x: 160
            y: 340
            type: "hotkey"
            text: "F2"
        }

        Item {
            width: 384
            height: 72
            x: 300
            y: 400
            DialogFooter {}
        }

        StatusDialog {
            id: _dialog
            backgroundItem: _page
            text: "Проверка эффектов"
            body: "Размытие фона"
        }
    }

    TestCase {
        name: "Effects"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        // An effect that feeds on itself or a broken binding shows up as a warning.
        function init() {
            failOnWarning(/.?/)
        }

        function cleanup() {
            Theme.isEnabledEffects = false
            Theme.theme = "dark"
            _dialog.close()
            tryCompare(_dialog, "visible", false)
        }

        function isEffect(item) {
            return item.colorizationColor !== undefined || item.transparentBorder !== undefined
        }

        // An effect's own internals are checked through the effect's visibility.
        function allItems(item, into) {
            into.push(item)
            if (isEffect(item))
                return into
            for (let i = 0; i < item.children.length; ++i)
                allItems(item.children[i], into)
            return into
        }

        function sceneItems() {
            return allItems(_root, []).concat(allItems(_dialog.Overlay.overlay, []))
        }

        function countNear(image, x0, y0, w, h, colour) {
            const c = Qt.color(colour)
            let count = 0
            for (let x = x0; x < x0 + w; ++x) {
                for (let y = y0; y < y0 + h; ++y) {
                    const p = image.pixel(x, y)
                    if (Math.abs(p.r - c.r) < 0.08 && Math.abs(p.g - c.g) < 0.08 && Math.abs(p.b - c.b) < 0.08)
                        ++count
                }
            }
            return count
        }

        function openEverything() {
            _dialog.open()
            _hotkey.open()
            mouseClick(_info.children[0])
            tryCompare(_dialog, "opened", true)
            waitForRendering(_root)
        }

        // Shows once every effect the buttons make the first time it shows, then turns effects off.
        function showEveryEffectOnce() {
            Theme.isEnabledEffects = true
            Theme.theme = "light"
            for (const button of [_systemButton, _strokeButton]) {
                mousePress(button)
                waitForRendering(_root)
                mouseRelease(button)
            }
            Theme.theme = "dark"
            Theme.isEnabledEffects = false
        }

        function test_effectsOffEnableNoLayer() {
            showEveryEffectOnce()
            openEverything()
            const items = sceneItems()
            verify(items.length > 50)
            let effects = 0
            for (const item of items) {
                verify(!item.layer.enabled, "layer enabled on " + item)
                if (isEffect(item)) {
                    ++effects
                    verify(!item.visible, "effect shown: " + item)
                }
            }
            verify(effects >= 7, "effects: " + effects)
            compare(_shadowButton.layer.effect, null)
        }

        function test_everyComponentLoadsWithEffects_data() {
            return [
                { tag: "ImageButton", qml: "ImageButton { source: \"" + _root.whiteIcon + "\"; isEffect: true }" },
                { tag: "TextButton", qml: "TextButton { beforeIcon: \"" + _root.whiteIcon + "\" }" },
                { tag: "KXBadge", qml: "KXBadge { afterIcon: \"" + _root.blueIcon + "\" }" },
                { tag: "KXToolTip", qml: "KXToolTip { text: \"x\" }" },
                { tag: "ToolTipImage", qml: "ToolTipImage { source: \"" + _root.blueIcon + "\"; text: \"x\" }" },
                { tag: "DialogLoader", qml: "DialogLoader { sourceComponent: StatusDialog {} }" },
                { tag: "DialogBlur", qml: "DialogBlur { source: parent }" },
                { tag: "DialogFooter", qml: "DialogFooter {}" },
                { tag: "StatusDialog", qml: "StatusDialog {}" }
            ]
        }

        function test_everyComponentLoadsWithEffects(data) {
            Theme.isEnabledEffects = true
            const object = Qt.createQmlObject("import QtQuick; import kx3UiKit; " + data.qml, _page, data.tag)
            verify(object)
            if (object.ensure !== undefined)
                verify(object.ensure())
            object.destroy()
        }

        function test_shadow() {
            Theme.isEnabledEffects = true
            tryVerify(() => _shadowButton.layer.enabled)
            verify(_shadowButton.layer.effect !== null)
            waitForRendering(_root)
            const image = grabImage(_root)
            const right = image.pixel(_shadowButton.x + _shadowButton.width + 2, _shadowButton.y + 24)
            verify(right.r < 0.95, "shadow right of the button: " + right)
            Theme.isEnabledEffects = false
            verify(!_shadowButton.layer.enabled)
            waitForRendering(_root)
            const plain = grabImage(_root).pixel(_shadowButton.x + _shadowButton.width + 2, _shadowButton.y + 24)
            verify(Qt.colorEqual(plain, "white"), "no shadow: " + plain)
        }

        function test_pressTint() {
            const area = [_systemButton.x + 8, _systemButton.y + 8, 32, 32]
            Theme.isEnabledEffects = true
            waitForRendering(_root)
            compare(countNear(grabImage(_root), area[0], area[1], area[2], area[3], Theme.colorBrand), 0)
            mousePress(_systemButton)
            waitForRendering(_root)
            verify(countNear(grabImage(_root), area[0], area[1], area[2], area[3], Theme.colorBrand) > 5,
                   "picture turns brand blue while pressed")
            verify(Qt.colorEqual(_systemButton.color, Theme.colorBackgroundMain))
            mouseRelease(_systemButton)
            Theme.isEnabledEffects = false
            mousePress(_systemButton)
            waitForRendering(_root)
            compare(countNear(grabImage(_root), area[0], area[1], area[2], area[3], Theme.colorBrand), 0)
            mouseRelease(_systemButton)
        }

        function test_lightThemeOverlay() {
            const area = [_strokeButton.x + 8, _strokeButton.y + 8, 32, 32]
            Theme.theme = "light"
            waitForRendering(_root)
            compare(countNear(grabImage(_root), area[0], area[1], area[2], area[3], "#404040"), 0)
            Theme.isEnabledEffects = true
            waitForRendering(_root)
            const idle = countNear(grabImage(_root), area[0], area[1], area[2], area[3], "#404040")
            verify(idle > 5, "picture in colorIconPrimary")
            mousePress(_strokeButton)
            waitForRendering(_root)
            verify(countNear(grabImage(_root), area[0], area[1], area[2], area[3], "#404040") > 5,
                   "overlay also while pressed")
            mouseRelease(_strokeButton)
        }

        function test_textButtonIconTint() {
            const area = [_textButton.x, _textButton.y, 60, _textButton.height]
            waitForRendering(_root)
            compare(countNear(grabImage(_root), area[0], area[1], area[2], area[3], Theme.colorBrand), 0)
            Theme.isEnabledEffects = true
            waitForRendering(_root)
            verify(countNear(grabImage(_root), area[0], area[1], area[2], area[3], Theme.colorBrand) > 5,
                   "icon tinted with the label colour")
        }

        function test_badgeIconTint() {
            const area = [_badge.x, _badge.y, 40, _badge.height]
            waitForRendering(_root)
            verify(countNear(grabImage(_root), area[0], area[1], area[2], area[3], "#009CF3") > 10, "icon in its own colour")
            Theme.isEnabledEffects = true
            waitForRendering(_root)
            compare(countNear(grabImage(_root), area[0], area[1], area[2], area[3], "#009CF3"), 0)
        }

        function test_dialogBlur() {
            Theme.isEnabledEffects = true
            openEverything()
            let blur = null
            for (const item of allItems(_dialog.Overlay.overlay, [])) {
                if (item.transparentBorder !== undefined && item.z === -1)
                    blur = item
            }
            verify(blur)
            verify(blur.visible)
            compare(blur.width, _page.width)
            grabImage(_root).save("effects-on.png")
        }
    }
}
