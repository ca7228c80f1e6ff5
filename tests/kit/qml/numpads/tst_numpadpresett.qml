import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 600
    height: 300

    Item {
        id: _holder
        x: 50
        y: 50
        width: 400
        height: 46
    }

    Component {
        id: _presetComponent
        NumpadPresett {
            model: []
        }
    }

    SignalSpy {
        id: _clickSpy
        signalName: "clicked"
    }

    TestCase {
        id: _case
        name: "NumpadPresett"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            _clickSpy.clear()
            _clickSpy.target = null
        }

        function createPresets(model) {
            const presets = createTemporaryObject(_presetComponent, _holder, { model: model })
            verify(presets)
            _clickSpy.target = presets
            return presets
        }

        function cells(presets) {
            const row = presets.children[0]
            let found = []
            for (let i = 0; i < row.children.length; ++i) {
                if (row.children[i].text !== undefined)
                    found.push(row.children[i])
            }
            return found
        }

        function separator(cell) {
            return cell.children[0]
        }

        function entries(n) {
            let list = []
            for (let i = 0; i < n; ++i)
                list.push({ key: String(100 * (i + 1)), value: 100 * (i + 1) })
            return list
        }

        function test_bar() {
            const presets = createPresets([])
            compare(presets.width, 400)
            compare(presets.height, 46)
            compare(presets.radius, 12)
            compare(presets.border.width, 1)
            verify(Qt.colorEqual(presets.border.color, Theme.colorStrokeLight))
            compare(presets.color.a, 0)
            compare(cells(presets).length, 0)
        }

        function test_cellGeometry_data() {
            return [
                { tag: "one", count: 1, width: 399 },
                { tag: "three", count: 3, width: 400 / 3 - 1 },
                { tag: "four", count: 4, width: 99 }
            ]
        }

        function test_cellGeometry(data) {
            const presets = createPresets(entries(data.count))
            const list = cells(presets)
            compare(list.length, data.count)
            for (let i = 0; i < list.length; ++i) {
                const cell = list[i]
                compare(cell.width, data.width, "cell " + i + " width")
                compare(cell.height, 46)
                tryCompare(cell, "x", i * data.width)
                compare(cell.text, String(100 * (i + 1)))
                compare(cell.font.pixelSize, 18)
                compare(cell.font.bold, true)
                compare(cell.horizontalAlignment, Text.AlignHCenter)
                compare(cell.verticalAlignment, Text.AlignVCenter)
                const line = separator(cell)
                compare(line.visible, i < list.length - 1, "separator of cell " + i)
                compare(line.x, data.width - 1)
                compare([line.width, line.height], [1, 46])
                verify(Qt.colorEqual(line.color, Theme.colorStrokeLight))
            }
            const last = list[list.length - 1]
            fuzzyCompare(400 - (last.x + last.width), data.count, 1e-9)
        }

        function test_fourCellsOnAFourHundredBar() {
            const presets = createPresets(entries(4))
            const list = cells(presets)
            tryCompare(list[3], "x", 297)
            compare(list.map(cell => cell.x), [0, 99, 198, 297])
            compare(list.slice(0, 3).map(cell => cell.x + separator(cell).x), [98, 197, 296])
        }

        function test_clickEmitsValueUnchanged_data() {
            const record = { id: 7, name: "Пиво" }
            return [
                { tag: "number", value: 250 },
                { tag: "text", value: "0,5" },
                { tag: "record", value: record },
                { tag: "zero", value: 0 }
            ]
        }

        function test_clickEmitsValueUnchanged(data) {
            const model = [{ key: "A", value: "first" }, { key: "B", value: data.value }]
            const presets = createPresets(model)
            const list = cells(presets)
            tryCompare(list[1], "x", 199)
            mouseClick(list[1])
            compare(_clickSpy.count, 1)
            const emitted = _clickSpy.signalArguments[0][0]
            compare(typeof emitted, typeof data.value)
            compare(emitted, data.value)
        }

        function test_pressColourAndReleaseOutside() {
            const presets = createPresets(entries(2))
            const cell = cells(presets)[0]
            verify(Qt.colorEqual(cell.color, Theme.colorTextPrimary))
            mousePress(cell, 20, 20)
            verify(Qt.colorEqual(cell.color, Theme.colorBrand))
            mouseMove(cell, 20, 120)
            verify(Qt.colorEqual(cell.color, Theme.colorBrand), "brand until the release")
            mouseRelease(cell, 20, 120)
            verify(Qt.colorEqual(cell.color, Theme.colorTextPrimary))
            compare(_clickSpy.count, 0)
        }

        function test_newListRebuilds() {
            const presets = createPresets(entries(4))
            compare(cells(presets).length, 4)
            presets.model = [{ key: "x", value: 1 }, { key: "y", value: 2 }]
            const list = cells(presets)
            compare(list.length, 2)
            compare(list[0].width, 199)
            compare(list.map(cell => cell.text), ["x", "y"])
            presets.model = [{ key: "z", value: 3 }, { key: "w", value: 4 }]
            compare(cells(presets).map(cell => cell.text), ["z", "w"])
            mouseClick(cells(presets)[1])
            compare(_clickSpy.signalArguments[0][0], 4)
        }
    }
}
