import QtQuick
import QtTest
import kx3App
import kx3UiKit

Item {
    id: _root

    width: 1280
    height: 776

    // A 1 x 1 PNG.
    readonly property string pngDataUrl: "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg=="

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

    QRPaymentDialog {
        id: _dialog

        backgroundItem: _content
    }

    Component {
        id: _freshDialog

        QRPaymentDialog {
            backgroundItem: _content
        }
    }

    TestCase {
        name: "QRPaymentDialog"
        when: windowShown

        function init() {
            _dialog.amount = 101700
            _dialog.discount = -11300
            _dialog.bonus = 5085
            _dialog.qrCodeTable = _root.pngDataUrl
            _dialog.open()
            tryCompare(_dialog, "opened", true)
        }

        function cleanup() {
            _dialog.close()
            tryCompare(_dialog, "visible", false)
        }

        function card() { return _dialog.contentItem }
        function lines() { return findChild(card(), "caption").parent.parent }

        function rows() {
            const result = []
            const children = lines().children
            for (let i = 0; i < children.length; ++i) {
                if (findChild(children[i], "caption"))
                    result.push(children[i])
            }
            return result
        }

        // The picture loads with the dialog's first opening, not with the window, and stays.
        function test_logoLoadsWithTheFirstOpening() {
            const dialog = createTemporaryObject(_freshDialog, _root)
            const picture = findChild(dialog.contentItem, "logo")
            compare(picture.status, Image.Null)
            dialog.open()
            tryCompare(picture, "status", Image.Ready)
            dialog.close()
            tryCompare(dialog, "visible", false)
            compare(picture.status, Image.Ready)
        }

        function test_shell() {
            compare(_dialog.width, 428)
            compare(_dialog.height, 426)
            compare(_dialog.padding, 0)
            verify(_dialog.modal)
            verify(_dialog.dim)
            compare(_dialog.closePolicy, 0)
            compare(_dialog.x, (_dialog.parent.width - 428) / 2)
            compare(_dialog.y, (_dialog.parent.height - 426) / 2)
            compare(card().radius, 12)
            verify(Qt.colorEqual(card().color, Theme.colorBackgroundPrimary))
        }

        function test_logo() {
            const logo = findChild(card(), "logo")
            compare(String(logo.source), "qrc:/icons/sbp.svg")
            tryCompare(logo, "status", Image.Ready)
            compare(logo.width, 100)
            compare(logo.height, 54)
            compare(logo.x, 164)
            compare(logo.y, 24)
        }

        function test_code() {
            const codeCard = findChild(card(), "codeCard")
            const code = findChild(card(), "code")
            verify(codeCard.visible)
            compare(codeCard.width, 166)
            compare(codeCard.height, 166)
            compare(codeCard.x, 131)
            compare(codeCard.y, 94)
            compare(codeCard.radius, 8)
            verify(Qt.colorEqual(codeCard.color, Theme.colorTextPrimary))
            compare(code.width, 145)
            compare(code.height, 145)
            compare(code.x, 10.5)
            compare(code.y, 10.5)
            compare(code.fillMode, Image.Stretch)
            compare(String(code.source), _root.pngDataUrl)
            tryCompare(code, "status", Image.Ready)
        }

        function test_emptyCodeHidesTheCard() {
            _dialog.qrCodeTable = ""
            verify(!findChild(card(), "codeCard").visible)
            verify(findChild(card(), "logo").visible)
            verify(lines().visible)
        }

        function test_undecodableCodeKeepsTheCard() {
            _dialog.qrCodeTable = "data:image/png;base64,"
            verify(findChild(card(), "codeCard").visible)
            tryVerify(() => findChild(card(), "code").status !== Image.Ready)
        }

        function test_lines() {
            const column = lines()
            compare(column.x, 24)
            compare(column.y, 282)
            compare(column.width, 380)
            compare(column.height, 120)
            const expected = [
                { caption: "Сумма к оплате", value: "1 017,00", colour: Theme.colorBrand, unit: "₽" },
                { caption: "Скидка", value: "-113,00", colour: Theme.colorTextPrimary, unit: "₽" },
                { caption: "Начислим бонусов", value: "50,85", colour: Theme.colorGreen, unit: "б." },
            ]
            const list = rows()
            compare(list.length, 3)
            for (let i = 0; i < 3; ++i) {
                const row = list[i]
                const caption = findChild(row, "caption")
                const value = findChild(row, "value")
                const unit = findChild(row, "unit")
                compare(row.width, 380)
                compare(row.height, 40)
                tryCompare(row, "y", i * 41)
                compare(caption.text, expected[i].caption)
                compare(caption.x, 0)
                compare(caption.y, 20 - caption.height / 2)
                compare(caption.font.pixelSize, 14)
                compare(caption.font.weight, Font.Normal)
                verify(Qt.colorEqual(caption.color, Theme.colorTextPrimary))
                compare(value.text, expected[i].value)
                verify(Qt.colorEqual(value.color, expected[i].colour), expected[i].caption)
                compare(value.font.pixelSize, 14)
                compare(value.font.weight, Font.DemiBold)
                compare(unit.text, expected[i].unit)
                verify(Qt.colorEqual(unit.color, Theme.colorTextDisable))
                compare(unit.font.weight, Font.DemiBold)
                const group = value.parent
                compare(group.height, 18)
                compare(group.y, 11)
                tryCompare(group, "x", 380 - group.width)
                tryCompare(unit, "x", value.width + 4)
            }
            // Dividers between the rows.
            const dividers = []
            for (let i = 0; i < column.children.length; ++i) {
                const child = column.children[i]
                if (child instanceof Rectangle)
                    dividers.push(child)
            }
            compare(dividers.length, 2)
            for (const divider of dividers) {
                compare(divider.height, 1)
                compare(divider.width, 380)
                verify(Qt.colorEqual(divider.color, Theme.colorStrokeDark))
            }
            tryCompare(dividers[0], "y", 40)
            tryCompare(dividers[1], "y", 81)
        }

        function test_bonusFollowsWhileOpen() {
            _dialog.bonus = 35000
            compare(findChild(rows()[2], "value").text, "350,00")
        }

        function test_staysOpen() {
            keyClick(Qt.Key_Escape)
            mouseClick(_root, 10, 10)
            verify(_dialog.opened)
        }
    }
}
