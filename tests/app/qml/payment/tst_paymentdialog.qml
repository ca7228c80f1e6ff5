import QtQuick
import QtTest
import kx3App
import kx3UiKit

Item {
    id: _root

    width: 1280
    height: 776

    Binding {
        target: DpiSettings
        property: "parentWidth"
        value: _root.width
    }

    Rectangle {
        id: _content

        anchors.fill: parent
        color: "steelblue"
    }

    PaymentDialog {
        id: _dialog

        backgroundItem: _content
        amount: 101700
    }

    Component {
        id: _freshDialog

        PaymentDialog {
            backgroundItem: _content
        }
    }

    TestCase {
        name: "PaymentDialog"
        when: windowShown

        function init() {
            _dialog.amount = 101700
            _dialog.open()
            tryCompare(_dialog, "opened", true)
        }

        function cleanup() {
            _dialog.close()
            tryCompare(_dialog, "visible", false)
        }

        function card() { return _dialog.contentItem }

        function dimmer() {
            const children = _dialog.parent.children
            for (let i = 0; i < children.length; ++i) {
                if (children[i] instanceof Rectangle && Qt.colorEqual(children[i].color, "#AA000000"))
                    return children[i]
            }
            return null
        }

        // The picture loads with the dialog's first opening, not with the window, and stays.
        function test_pictureLoadsWithTheFirstOpening() {
            const dialog = createTemporaryObject(_freshDialog, _root)
            const picture = findChild(dialog.contentItem, "terminal")
            compare(picture.status, Image.Null)
            dialog.open()
            tryCompare(picture, "status", Image.Ready)
            dialog.close()
            tryCompare(dialog, "visible", false)
            compare(picture.status, Image.Ready)
        }

        function test_shell() {
            compare(_dialog.width, 428)
            compare(_dialog.height, 312)
            compare(_dialog.padding, 0)
            verify(_dialog.modal)
            verify(_dialog.dim)
            compare(_dialog.closePolicy, 0)
            compare(_dialog.x, (_dialog.parent.width - 428) / 2)
            compare(_dialog.y, (_dialog.parent.height - 312) / 2)
            compare(card().width, 428)
            compare(card().height, 312)
            compare(card().radius, 12)
            verify(Qt.colorEqual(card().color, Theme.colorBackgroundPrimary))
            compare(_dialog.currency, "₽")
        }

        // The overlay makes a new dimmer for every opening; the blur in it stays the same item.
        function test_blurKeptAcrossOpenings() {
            const firstDimmer = dimmer()
            const blur = firstDimmer.children[0]
            for (let opening = 0; opening < 3; ++opening) {
                _dialog.close()
                tryCompare(_dialog, "visible", false)
                tryCompare(blur, "parent", null)
                _dialog.open()
                tryCompare(_dialog, "opened", true)
                const dim = dimmer()
                verify(dim !== firstDimmer)
                compare(dim.children.length, 1)
                verify(dim.children[0] === blur)
                compare(blur.z, 0)
                compare(blur.width, dim.width)
            }
        }

        function test_dimmerBlursTheWindow() {
            const dim = dimmer()
            verify(dim)
            compare(dim.width, _dialog.parent.width)
            compare(dim.height, _dialog.parent.height)
            compare(dim.children.length, 1)
            const blur = dim.children[0]
            compare(blur.source, _content)
            compare(blur.radius, 48)
            compare(blur.z, 0)
            compare(blur.width, dim.width)
            verify(blur.visible)
        }

        function test_texts() {
            const title = findChild(card(), "title")
            compare(title.text, "Сумма к оплате")
            compare(title.y, 24)
            compare(title.x, (428 - title.width) / 2)
            compare(title.font.pixelSize, 18)
            compare(title.font.weight, Font.DemiBold)
            verify(Qt.colorEqual(title.color, Theme.colorTextPrimary))

            const amount = findChild(card(), "amount")
            const currency = findChild(card(), "currency")
            compare(amount.text, "1 017,00")
            compare(currency.text, "₽")
            compare(amount.font.pixelSize, 24)
            compare(currency.font.pixelSize, 24)
            compare(currency.font.weight, Font.DemiBold)
            verify(Qt.colorEqual(amount.color, Theme.colorTextPrimary))
            verify(Qt.colorEqual(currency.color, Theme.colorTextDisable))
            const row = amount.parent
            compare(row.y, 60)
            compare(row.height, 28)
            tryCompare(currency, "x", amount.width + 4)
            compare(row.x, (428 - row.width) / 2)

            const hint = findChild(card(), "hint")
            compare(hint.text, "Воспользуйтесь терминалом для оплаты")
            compare(hint.y, 240)
            compare(hint.width, 228)
            compare(hint.x, 100)
            compare(hint.wrapMode, Text.WordWrap)
            compare(hint.horizontalAlignment, Text.AlignHCenter)
            compare(hint.font.pixelSize, 16)
            compare(hint.font.weight, Font.Normal)
            verify(Qt.colorEqual(hint.color, Theme.colorTextSecondary))
            verify(hint.lineCount > 1)
        }

        function test_terminalPicture() {
            const picture = findChild(card(), "terminal")
            compare(String(picture.source), "qrc:/icons/terminal.svg")
            tryCompare(picture, "status", Image.Ready)
            compare(picture.width, 120)
            compare(picture.height, 120)
            compare(picture.x, 154)
            compare(picture.y, 108)
        }

        function test_amounts_data() {
            return [
                { tag: "zero", amount: 0, text: "0,00" },
                { tag: "negative", amount: -150, text: "-1,50" },
                { tag: "large", amount: 2147483647, text: "21 474 836,47" },
            ]
        }

        function test_amounts(data) {
            _dialog.amount = data.amount
            compare(findChild(card(), "amount").text, data.text)
        }

        function test_staysOpen() {
            keyClick(Qt.Key_Escape)
            mouseClick(_root, 10, 10)
            mouseClick(_root, _root.width - 10, _root.height - 10)
            verify(_dialog.opened)
        }

        function test_centredAfterResize() {
            const window = _root.Window.window
            const width = window.width
            window.width = width - 200
            tryCompare(_dialog, "x", (window.width - 428) / 2)
            window.width = width
            tryCompare(_dialog, "x", (width - 428) / 2)
        }
    }
}
