import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 400
    height: 300

    Component {
        id: _keyComponent
        KXKeyboardButton {
            x: 100
            y: 100
        }
    }

    // Host double: records the key's signals in the order they come.
    Component {
        id: _recorderComponent
        QtObject {
            property var target
            property var log: []
            function add(name) { log = log.concat([name]) }
            Component.onCompleted: {
                target.clicked.connect(() => add("clicked"))
                target.doubleClicked.connect(() => add("doubleClicked"))
                target.pressAndHold.connect(() => add("pressAndHold"))
                target.released.connect(() => add("released"))
            }
        }
    }

    // A key in a list that scrolls: the list takes the pointer over once a press becomes a drag.
    Component {
        id: _flickableComponent
        Flickable {
            property alias key: _flickedKey
            x: 250
            y: 20
            width: 100
            height: 200
            contentHeight: 600
            KXKeyboardButton {
                id: _flickedKey
                y: 20
                width: 60
                height: 50
            }
        }
    }

    TestCase {
        id: _case
        name: "KXKeyboardButton"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function createKey(props) {
            // Geometry is assigned after creation: an initial value does not replace the
            // component's own geometry binding on Qt 6.4.
            let initial = Object.assign({}, props)
            let geometry = {}
            for (const name of ["width", "height"]) {
                if (initial[name] !== undefined) {
                    geometry[name] = initial[name]
                    delete initial[name]
                }
            }
            const key = createTemporaryObject(_keyComponent, _root, initial)
            verify(key)
            Object.assign(key, geometry)
            const recorder = createTemporaryObject(_recorderComponent, _case, { target: key })
            verify(recorder)
            return { key: key, recorder: recorder }
        }

        function compareColor(actual, expected, what) {
            verify(Qt.colorEqual(actual, expected), what + ": " + actual + " instead of " + expected)
        }

        function label(key) {
            return key.children[0]
        }

        function image(key) {
            return key.children[1]
        }

        function test_defaults() {
            const key = createKey({}).key
            compare(key.type, "second")
            compare(key.width, 25)
            compare(key.height, 55)
            compare(key.radius, 8)
            compareColor(key.color, Theme.colorBackgroundAdditive, "fill")
            verify(!label(key).visible)
            verify(!image(key).visible)
            compare(label(key).font.pixelSize, 20)
            compareColor(label(key).color, Theme.colorTextPrimary, "label")
        }

        function test_type_data() {
            return [
                { tag: "second", type: "second", fill: Theme.colorBackgroundAdditive, pressed: Theme.colorBrand },
                { tag: "primary", type: "primary", fill: Theme.colorBrand, pressed: Theme.colorBrand },
                { tag: "unknown keeps the host's colour", type: "ghost", fill: "#123456", pressed: Theme.colorBrand },
                { tag: "empty keeps the host's colour", type: "", fill: "#123456", pressed: Theme.colorBrand }
            ]
        }

        function test_type(data) {
            const key = createKey({ backgroundColor: "#123456", type: data.type, width: 60, height: 50 }).key
            compareColor(key.color, data.fill, "fill")
            compareColor(grabImage(key).pixel(30, 25), data.fill, "rendered fill")
            mousePress(key, 30, 25)
            compareColor(key.color, data.pressed, "pressed fill")
            compareColor(grabImage(key).pixel(30, 25), data.pressed, "rendered pressed fill")
            mouseRelease(key, 30, 25)
            compareColor(key.color, data.fill, "fill after release")
        }

        function test_typeSwitchesAtOnce() {
            const key = createKey({}).key
            key.type = "primary"
            compareColor(key.color, Theme.colorBrand, "primary")
            key.type = "second"
            compareColor(key.color, Theme.colorBackgroundAdditive, "second")
        }

        function test_unknownTypeWithoutHostColour() {
            const key = createKey({ type: "other" }).key
            compareColor(key.color, Theme.colorBackgroundAdditive, "fill")
        }

        function test_pressReportsAtOnce() {
            const k = createKey({ width: 60, height: 50 })
            mousePress(k.key, 10, 10)
            compare(k.recorder.log, ["clicked"])
            mouseRelease(k.key, 10, 10)
            compare(k.recorder.log, ["clicked", "released"])
        }

        function test_dragOutAndBack() {
            const k = createKey({ width: 60, height: 50 })
            mousePress(k.key, 10, 10)
            compareColor(k.key.color, Theme.colorBrand, "pressed inside")
            mouseMove(k.key, 100, 10)
            compareColor(k.key.color, Theme.colorBackgroundAdditive, "pressed outside")
            compare(k.recorder.log, ["clicked"])
            mouseMove(k.key, 20, 20)
            compareColor(k.key.color, Theme.colorBrand, "back inside")
            mouseMove(k.key, 100, 10)
            mouseRelease(k.key, 100, 10)
            compare(k.recorder.log, ["clicked", "released"])
            compareColor(k.key.color, Theme.colorBackgroundAdditive, "after release")
        }

        function test_hold() {
            const k = createKey({ width: 60, height: 50 })
            mousePress(k.key, 10, 10)
            tryCompare(k.recorder, "log", ["clicked", "pressAndHold"], 2000)
            wait(100)
            mouseRelease(k.key, 10, 10)
            compare(k.recorder.log, ["clicked", "pressAndHold", "released"])
        }

        function test_shortPressDoesNotHold() {
            const k = createKey({ width: 60, height: 50 })
            mousePress(k.key, 10, 10)
            wait(200)
            mouseRelease(k.key, 10, 10)
            wait(800)
            compare(k.recorder.log, ["clicked", "released"])
        }

        function test_pressCancelledByTheWindow() {
            const flickable = createTemporaryObject(_flickableComponent, _root)
            const key = flickable.key
            const recorder = createTemporaryObject(_recorderComponent, _case, { target: key })
            mousePress(key, 30, 25)
            compareColor(key.color, Theme.colorBrand, "pressed")
            for (let y = 30; y <= 130; y += 10)
                mouseMove(key, 30, y)
            tryVerify(() => flickable.dragging || flickable.moving)
            compareColor(key.color, Theme.colorBackgroundAdditive, "after the list took the pointer")
            mouseRelease(key, 30, 130)
            compare(recorder.log, ["clicked"])
        }

        function test_doubleClick() {
            const k = createKey({ width: 60, height: 50 })
            mouseDoubleClickSequence(k.key, 10, 10)
            compare(k.recorder.log, ["clicked", "released", "clicked", "doubleClicked", "released"])
        }

        function test_touch() {
            const k = createKey({ width: 60, height: 50 })
            const touch = touchEvent(k.key)
            touch.press(0, k.key, 10, 10).commit()
            compare(k.recorder.log, ["clicked"])
            compareColor(k.key.color, Theme.colorBrand, "touched")
            touch.release(0, k.key, 10, 10).commit()
            compare(k.recorder.log, ["clicked", "released"])
            compareColor(k.key.color, Theme.colorBackgroundAdditive, "after touch")
        }

        function test_disabled() {
            const k = createKey({ width: 60, height: 50, text: "A", enabled: false })
            mousePress(k.key, 10, 10)
            compareColor(k.key.color, Theme.colorBackgroundAdditive, "fill")
            wait(900)
            mouseRelease(k.key, 10, 10)
            mouseDoubleClickSequence(k.key, 10, 10)
            compare(k.recorder.log, [])
            verify(label(k.key).visible)
            compareColor(label(k.key).color, Theme.colorTextPrimary, "label")
        }

        function test_textAndIcon() {
            const key = createKey({ width: 80, height: 60, text: "Ы",
                                    icon: "qrc:/kx3uikit/icons/delete-white.svg" }).key
            const text = label(key)
            const picture = image(key)
            verify(text.visible)
            verify(picture.visible)
            compare(text.text, "Ы")
            compare(text.width, 80)
            compare(text.height, 60)
            compare(text.horizontalAlignment, Text.AlignHCenter)
            compare(text.verticalAlignment, Text.AlignVCenter)
            compare(picture.width, 24)
            compare(picture.height, 24)
            compare(picture.x, 28)
            compare(picture.y, 18)
            tryCompare(picture, "status", Image.Ready)
            // The icon lies over the label.
            verify(Array.from(key.children).indexOf(picture) > Array.from(key.children).indexOf(text))
        }

        function test_longTextElided() {
            const key = createKey({ width: 40, text: "Пробелпробел" }).key
            const text = label(key)
            compare(text.elide, Text.ElideRight)
            verify(text.truncated)
        }
    }
}
