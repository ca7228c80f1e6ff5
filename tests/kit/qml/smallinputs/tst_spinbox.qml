import QtQuick
import QtTest
import kx3UiKit

Rectangle {
    id: _root
    width: 400
    height: 300
    color: "#000000"

    Component {
        id: _spinComponent
        KXSpinBox {
            x: 50
            y: 50
        }
    }

    // Owner double: steps the value by one on each signal and logs what came.
    Component {
        id: _ownerComponent
        QtObject {
            required property var spinBox
            property var log: []
            Component.onCompleted: {
                spinBox.valueModified.connect(() => log = log.concat(["modified"]))
                spinBox.decreaseClicked.connect(() => log = log.concat(["decrease"]))
                spinBox.increaseClicked.connect(() => log = log.concat(["increase"]))
            }
        }
    }

    TestCase {
        name: "KXSpinBox"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function compareColor(actual, expected, what) {
            verify(Qt.colorEqual(actual, expected), what + ": " + actual + " instead of " + expected)
        }

        function create(props) {
            const spinBox = createTemporaryObject(_spinComponent, _root, props)
            verify(spinBox)
            const owner = createTemporaryObject(_ownerComponent, _root, { spinBox: spinBox })
            return { spinBox: spinBox, owner: owner }
        }

        function parts(spinBox) {
            const row = spinBox.children[0]
            return { row: row, minus: row.children[0], value: row.children[1], plus: row.children[2] }
        }

        function test_look() {
            const spinBox = create({ value: 3, suffix: "шт" }).spinBox
            compare(spinBox.width, 98)
            compare(spinBox.height, 28)
            compare(spinBox.radius, 4)
            compare(spinBox.color.a, 0)
            compare(spinBox.border.width, 1)
            compareColor(spinBox.border.color, Theme.colorStrokeDark, "border")
            const p = parts(spinBox)
            compare(p.row.x, 4)
            compare(p.row.y, 4)
            compare(p.row.width, 90)
            compare(p.row.height, 20)
            compare(p.minus.x, 0)
            compare(p.minus.width, 18)
            compare(p.value.x, 18)
            compare(p.value.width, 54)
            compare(p.plus.x, 72)
            compare(p.plus.width, 18)
            for (const label of [p.minus, p.plus]) {
                compare(label.font.pixelSize, 36)
                compare(label.font.weight, Font.Light)
                compare(label.height, 20)
                compare(label.horizontalAlignment, Text.AlignHCenter)
                compare(label.verticalAlignment, Text.AlignVCenter)
            }
            compare(p.minus.text, "-")
            compare(p.plus.text, "+")
            compare(p.value.text, "3 шт")
            compare(p.value.font.pixelSize, 12)
            compare(p.value.font.weight, Font.Bold)
            compareColor(p.value.color, Theme.colorTextPrimary, "value")
        }

        function test_defaultBounds() {
            const spinBox = create({}).spinBox
            compare(spinBox.min, Number.MIN_VALUE)
            compare(spinBox.max, Number.MAX_VALUE)
        }

        function test_valuePixelSizeIsWhole() {
            DpiSettings.parentWidth = 1000
            const spinBox = create({ value: 1 }).spinBox
            compare(spinBox.valuePixelSize, 10)
            DpiSettings.parentWidth = 1280
            compare(spinBox.valuePixelSize, 12)
        }

        function test_bounds_data() {
            return [
                { tag: "0 with the default bounds", props: { value: 0 }, minus: false, plus: true },
                { tag: "1 with the default bounds", props: { value: 1 }, minus: true, plus: true },
                { tag: "a tiny positive value", props: { value: 1e-300 }, minus: true, plus: true },
                { tag: "negative with the default bounds", props: { value: -4 }, minus: false, plus: true },
                { tag: "negative above a lower min", props: { value: -5, min: -10 }, minus: true, plus: true },
                { tag: "at min", props: { value: -10, min: -10 }, minus: false, plus: true },
                { tag: "at max", props: { value: 10, max: 10 }, minus: true, plus: false },
                { tag: "numeric text", props: { value: "7", max: 10 }, minus: true, plus: true },
                { tag: "numeric text at max", props: { value: "10", max: 10 }, minus: true, plus: false },
                { tag: "unset", props: {}, minus: false, plus: false },
                { tag: "not a number", props: { value: "много" }, minus: false, plus: false }
            ]
        }

        function test_bounds(data) {
            const made = create(data.props)
            const p = parts(made.spinBox)
            compare(p.minus.enabled, data.minus)
            compare(p.plus.enabled, data.plus)
            compareColor(p.minus.color, data.minus ? Theme.colorBrand : Theme.colorTextDisable, "minus")
            compareColor(p.plus.color, data.plus ? Theme.colorBrand : Theme.colorTextDisable, "plus")
            mouseClick(p.minus)
            mouseClick(p.plus)
            let expected = []
            if (data.minus)
                expected = expected.concat(["modified", "decrease"])
            if (data.plus)
                expected = expected.concat(["modified", "increase"])
            compare(made.owner.log, expected)
        }

        function test_valueIsTheOwners() {
            const made = create({})
            made.spinBox.value = Qt.binding(() => _counter.count)
            made.spinBox.increaseClicked.connect(() => _counter.count += 2)
            const p = parts(made.spinBox)
            mouseClick(p.minus)
            compare(made.owner.log, ["modified", "decrease"])
            compare(made.spinBox.value, 1)
            compare(p.value.text, "1 ")
            mouseClick(p.plus)
            compare(made.spinBox.value, 3)
            compare(p.value.text, "3 ")
            _counter.count = 0
            compare(p.minus.enabled, false)
        }

        QtObject {
            id: _counter
            property int count: 1
        }

        function test_shownText_data() {
            return [
                { tag: "unset", props: {}, text: "undefined %" },
                { tag: "no suffix", props: { value: 5, suffix: "" }, text: "5 " },
                { tag: "text value", props: { value: "много", suffix: "кг" }, text: "много кг" }
            ]
        }

        function test_shownText(data) {
            const spinBox = create(Object.assign({ suffix: "%" }, data.props)).spinBox
            compare(parts(spinBox).value.text, data.text)
        }

        function test_disabledBox() {
            const made = create({ value: 5, enabled: false })
            const p = parts(made.spinBox)
            compareColor(p.minus.color, Theme.colorTextDisable, "minus")
            compareColor(p.plus.color, Theme.colorTextDisable, "plus")
            compareColor(p.value.color, Theme.colorBackgroundAdditive, "value")
            mouseClick(p.minus)
            mouseClick(p.plus)
            compare(made.owner.log, [])
        }

        function test_touch() {
            const made = create({ value: 5 })
            const p = parts(made.spinBox)
            const touch = touchEvent(p.plus)
            touch.press(0, p.plus).commit()
            touch.release(0, p.plus).commit()
            compare(made.owner.log, ["modified", "increase"])
        }

        function test_pressSlidOffDoesNotStep() {
            const made = create({ value: 5 })
            const p = parts(made.spinBox)
            mousePress(p.plus, 5, 5)
            mouseMove(p.plus, 5, 100)
            mouseRelease(p.plus, 5, 100)
            compare(made.owner.log, [])
        }
    }
}
