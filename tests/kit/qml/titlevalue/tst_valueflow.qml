import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 800
    height: 400

    Item {
        id: _host
        width: 400
        height: 300
    }

    Component {
        id: _flowComponent
        KXValueFlow {
            title: "Сети:"
        }
    }

    ListModel {
        id: _listModel
    }

    TestCase {
        name: "KXValueFlow"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function shownTexts(flow) {
            let texts = []
            for (let i = 0; i < flow.children.length; ++i) {
                const child = flow.children[i]
                if (child.text !== undefined)
                    texts.push(child.text)
            }
            return texts
        }

        function test_commas_data() {
            return [
                { tag: "three", model: ["a", "b", "c"], texts: ["Сети:", "a,", "b,", "c"] },
                { tag: "one", model: ["only"], texts: ["Сети:", "only"] },
                { tag: "numbers", model: [1, 2.5], texts: ["Сети:", "1,", "2.5"] },
                { tag: "empty", model: [], texts: ["Сети:"] }
            ]
        }

        function test_commas(data) {
            const flow = createTemporaryObject(_flowComponent, _host, { model: data.model })
            compare(flow.count, data.model.length)
            compare(shownTexts(flow), data.texts)
            compare(flow.width, 400)
        }

        function test_appendMovesTheComma() {
            _listModel.clear()
            _listModel.append({ name: "wifi" })
            const flow = createTemporaryObject(_flowComponent, _host, { model: _listModel })
            compare(shownTexts(flow), ["Сети:", "wifi"])
            _listModel.append({ name: "lan" })
            compare(flow.count, 2)
            compare(shownTexts(flow), ["Сети:", "wifi,", "lan"])
        }

        function test_wraps() {
            const values = []
            for (let i = 0; i < 30; ++i)
                values.push("value" + i)
            const flow = createTemporaryObject(_flowComponent, _host, { model: values })
            const title = flow.children[0]
            tryVerify(() => flow.height > 3 * title.height, 2000, "several lines: " + flow.height)
            for (let i = 0; i < flow.children.length; ++i) {
                const child = flow.children[i]
                if (child.text !== undefined)
                    verify(child.x + child.width <= flow.width, child.text + " inside the width")
            }
            const first = Array.from(flow.children).find(child => child.text === "value0,")
            compare(first.x, title.width + 2)
        }

        function test_titleUnchangedAndLook() {
            const flow = createTemporaryObject(_flowComponent, _host, { model: ["x"], title: "Итого" })
            const title = flow.children[0]
            compare(title.text, "Итого")
            verify(Qt.colorEqual(title.color, Theme.colorTextPrimary))
            verify(Qt.colorEqual(flow.children[1].color, Theme.colorTextSecondary))
            compare(flow.children[1].font.pixelSize, 16)
            compare(flow.children[1].font.weight, Font.Medium)
        }
    }
}
