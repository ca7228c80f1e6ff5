import QtQuick
import QtQuick.Controls
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 800
    height: 600

    // Vertical stripes: blurred they turn into an even grey, unblurred they alternate.
    Rectangle {
        id: _page
        x: 50
        y: 80
        width: 600
        height: 400
        color: "white"

        Row {
            spacing: 2
            Repeater {
                model: 150
                Rectangle {
                    width: 2
                    height: 400
                    color: "black"
                }
            }
        }

        MouseArea {
            id: _pageArea
            anchors.fill: parent
        }
    }

    StatusDialog {
        id: _dialog
        backgroundItem: _page
        text: "Удалить устройство?"
        body: "Принтер будет удалён из списка"
    }

    // Opened over _dialog: blurs the whole test window, not only the page.
    StatusDialog {
        id: _upperDialog
        backgroundItem: _root
        text: "Точно?"
    }

    Window {
        id: _narrowWindow
        width: 300
        height: 500
        color: "#202020"

        Item {
            id: _narrowPage
            anchors.fill: parent

            StatusDialog {
                id: _narrowDialog
                backgroundItem: _narrowPage
                text: "Узкое окно"
                body: "Диалог в окне шириной 300"
            }
        }
    }

    SignalSpy {
        id: _acceptedSpy
        target: _dialog
        signalName: "accepted"
    }

    SignalSpy {
        id: _rejectedSpy
        target: _dialog
        signalName: "rejected"
    }

    SignalSpy {
        id: _pageSpy
        target: _pageArea
        signalName: "pressed"
    }

    TestCase {
        id: _case
        name: "StatusDialog"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function init() {
            _dialog.text = "Удалить устройство?"
            _dialog.body = "Принтер будет удалён из списка"
            _dialog.isError = false
            _dialog.iconSource = ""
            _dialog.visibleCancel = true
            _dialog.visibleFooter = true
            _dialog.visibleAccept = true
            _dialog.enableAccept = true
            _acceptedSpy.clear()
            _rejectedSpy.clear()
            _pageSpy.clear()
        }

        function cleanup() {
            Theme.isEnabledEffects = false
            _upperDialog.close()
            tryCompare(_upperDialog, "visible", false)
            _dialog.close()
            tryCompare(_dialog, "visible", false)
        }

        function overlay() {
            return _dialog.Overlay.overlay
        }

        function footer() {
            return findChild(overlay(), "statusdialog.accept_button").parent
        }

        function card() {
            return footer().parent.children[0]
        }

        function textColumn() {
            return card().children[0]
        }

        function icon() {
            return textColumn().children[0]
        }

        function dimmer() {
            const items = overlay().children
            for (let i = 0; i < items.length; ++i) {
                if (items[i].visible && Qt.colorEqual(items[i].color, "#AA000000"))
                    return items[i]
            }
            return null
        }

        function openDialog() {
            _dialog.open()
            tryCompare(_dialog, "opened", true)
            waitForRendering(_root)
        }

        function luma(c) {
            return Math.round((c.r + c.g + c.b) / 3 * 255)
        }

        function stripeContrast(image, x, y) {
            let most = 0
            for (let i = 0; i < 8; ++i)
                most = Math.max(most, Math.abs(luma(image.pixel(x + i, y)) - luma(image.pixel(x + i + 2, y))))
            return most
        }

        function compareColor(actual, expected, what) {
            verify(Qt.colorEqual(actual, expected), what + ": " + actual + " instead of " + expected)
        }

        function compareRendered(image, x, y, expected, what) {
            const c = image.pixel(x, y)
            const e = Qt.color(expected)
            verify(Math.abs(c.r - e.r) < 0.02 && Math.abs(c.g - e.g) < 0.02 && Math.abs(c.b - e.b) < 0.02,
                   what + ": " + c + " instead of " + e)
        }

        function test_geometry() {
            openDialog()
            compare(_dialog.width, 384)
            compare(_dialog.x, 800 / 2 - 384 / 2)
            compare(_dialog.height, card().height + 72)
            compare(_dialog.y, 600 / 2 - _dialog.height / 2)
            compare(textColumn().width, 336)
            compare(textColumn().x, 24)
            compare(icon().x, 152)
            compare(icon().width, 32)
            const title = textColumn().children[2]
            compare(title.mapToItem(card(), 0, 0).y, 77)
            compare(title.font.pixelSize, 18)
            compare(title.font.bold, true)
            compare(title.wrapMode, Text.WordWrap)
            compare(textColumn().children[3].font.pixelSize, 14)
            compare(card().height, textColumn().height + 48)
            compare(card().radius, 12)
            compareColor(card().color, Theme.colorBackgroundPrimary, "card")
            compare(footer().y, card().height)
        }

        function test_narrowWindow() {
            _narrowWindow.show()
            tryCompare(_narrowWindow, "visible", true)
            _narrowDialog.open()
            tryCompare(_narrowDialog, "opened", true)
            compare(_narrowDialog.width, 284)
            compare(_narrowDialog.x, 8)
            waitForRendering(_narrowPage)
            const image = grabImage(_narrowPage)
            image.save("statusdialog-narrow.png")
            compareRendered(image, 4, 250, "#0b0b0b", "dimmed page at the side")
            compareRendered(image, 12, _narrowDialog.y + 10, Theme.colorBackgroundPrimary, "card at the edge")
            _narrowDialog.close()
            tryCompare(_narrowDialog, "visible", false)
            _narrowWindow.close()
        }

        function test_icon_data() {
            return [
                { tag: "show with two arguments", show: ["Ошибка", "Нет связи"], icon: "qrc:/kx3uikit/icons/attention-red.svg",
                  colour: "#EC4D74" },
                { tag: "show with false", show: ["Готово", "Сохранено", false], icon: "qrc:/kx3uikit/icons/attention-green.svg",
                  colour: "#64CC64" },
                { tag: "own icon wins over error", show: ["Инфо", "Текст", true], iconSource: "qrc:/kx3uikit/icons/info-blue.svg",
                  icon: "qrc:/kx3uikit/icons/info-blue.svg", colour: null }
            ]
        }

        function test_icon(data) {
            if (data.iconSource)
                _dialog.iconSource = data.iconSource
            _dialog.show.apply(_dialog, data.show)
            tryCompare(_dialog, "opened", true)
            compare(_dialog.text, data.show[0])
            compare(_dialog.body, data.show[1])
            compare(String(icon().source), data.icon)
            tryCompare(icon(), "status", Image.Ready)
            if (data.colour === null)
                return
            waitForRendering(_root)
            const image = grabImage(_root)
            const centre = icon().mapToItem(_root, 16, 6)
            compareRendered(image, centre.x, centre.y, data.colour, "icon colour")
        }

        function test_screenshots_data() {
            return [
                { tag: "confirm", props: { "text": "Удалить устройство?", "body": "Принтер будет удалён из списка" },
                  icon: "#64CC64", cancel: true },
                { tag: "error", props: { "text": "Ошибка печати", "body": "Принтер не отвечает", "isError": true,
                                         "visibleCancel": false }, icon: "#EC4D74", cancel: false },
                { tag: "success", props: { "text": "Готово", "body": "Настройки сохранены", "visibleCancel": false },
                  icon: "#64CC64", cancel: false },
                { tag: "nofooter", props: { "text": "Подождите", "body": "Идёт обмен с кассой", "visibleFooter": false },
                  icon: "#64CC64", cancel: false }
            ]
        }

        function test_screenshots(data) {
            for (const key in data.props)
                _dialog[key] = data.props[key]
            openDialog()
            tryCompare(icon(), "status", Image.Ready)
            waitForRendering(_root)
            const image = grabImage(_root)
            image.save("statusdialog-" + data.tag + ".png")
            // White window dimmed by #AA000000; the page stripes alternate under it.
            compareRendered(image, 20, 20, "#555555", "dimmed window")
            compareRendered(image, _dialog.x + 10, _dialog.y + 60, Theme.colorBackgroundPrimary, "card")
            const centre = icon().mapToItem(_root, 16, 6)
            compareRendered(image, centre.x, centre.y, data.icon, "status icon")
            if (data.props.visibleFooter === false) {
                compare(_dialog.height, card().height)
                const below = image.pixel(_dialog.x + 10, _dialog.y + _dialog.height + 20)
                verify(Qt.colorEqual(below, image.pixel(_dialog.x + 10, 470)), "page right below the card")
                return
            }
            compareRendered(image, _dialog.x + 10, _dialog.y + _dialog.height - 10, Theme.colorBackgroundSecondary, "footer")
            compare(findChild(overlay(), "statusdialog.reject_button").visible, data.cancel)
        }

        function test_acceptByClick() {
            openDialog()
            mouseClick(findChild(overlay(), "statusdialog.accept_button"))
            compare(_acceptedSpy.count, 1)
            compare(_rejectedSpy.count, 0)
            tryCompare(_dialog, "visible", false)
            openDialog()
            verify(_dialog.visible)
        }

        function test_rejectByClick() {
            openDialog()
            mouseClick(findChild(overlay(), "statusdialog.reject_button"))
            compare(_rejectedSpy.count, 1)
            compare(_acceptedSpy.count, 0)
            tryCompare(_dialog, "visible", false)
        }

        function test_loneAcceptSpans() {
            _dialog.visibleCancel = false
            openDialog()
            const accept = findChild(overlay(), "statusdialog.accept_button")
            compare(accept.width, 336)
            compare(accept.x, 24)
            verify(!findChild(overlay(), "statusdialog.reject_button").visible)
        }

        function test_withoutFooter() {
            _dialog.visibleFooter = false
            openDialog()
            compare(_dialog.height, card().height)
            verify(!footer().visible)
        }

        function test_acceptDisabled() {
            _dialog.enableAccept = false
            openDialog()
            mouseClick(findChild(overlay(), "statusdialog.accept_button"))
            compare(_acceptedSpy.count, 0)
            verify(_dialog.opened)
            mouseClick(findChild(overlay(), "statusdialog.reject_button"))
            compare(_rejectedSpy.count, 1)
        }

        function test_staysOpenAndBlocksThePage() {
            openDialog()
            mouseClick(_root, 100, 100)
            keyClick(Qt.Key_Escape)
            wait(50)
            verify(_dialog.opened)
            compare(_pageSpy.count, 0)
            compare(_rejectedSpy.count, 0)
        }

        function test_followsTextChangesWhileOpen() {
            openDialog()
            const height = _dialog.height
            _dialog.body = "Очень длинное сообщение, которое переносится на несколько строк внутри карточки диалога, "
                    + "поэтому карточка растёт, а диалог остаётся по центру окна"
            tryVerify(() => _dialog.height > height)
            compare(_dialog.height, card().height + 72)
            compare(_dialog.y, 300 - _dialog.height / 2)
        }

        function test_noBlurWithEffectsOff() {
            openDialog()
            const blur = dimmer().children[0]
            verify(!blur.visible)
            verify(!blur.enabled)
            const image = grabImage(_root)
            verify(stripeContrast(image, 70, 120) > 60, "stripes show through the dimmer")
        }

        function test_blurLiesOverTheBackgroundItem() {
            Theme.isEnabledEffects = true
            openDialog()
            const blur = dimmer().children[0]
            verify(blur.visible)
            compare(blur.x, 50)
            compare(blur.y, 80)
            compare(blur.width, 600)
            compare(blur.height, 400)
            compare(blur.radius, 48)
            compare(blur.z, -1)
            wait(100)
            waitForRendering(_root)
            const image = grabImage(_root)
            image.save("statusdialog-blurred.png")
            verify(stripeContrast(image, 100, 200) < 10, "stripes are blurred")
            compareRendered(image, 20, 20, "#555555", "window outside the page stays unblurred")
            compareRendered(image, 700, 300, "#555555", "window right of the page")
        }

        function visibleDimmers() {
            const found = []
            const items = overlay().children
            for (let i = 0; i < items.length; ++i) {
                if (items[i].visible && items[i].color !== undefined
                        && Qt.colorEqual(items[i].color, "#AA000000"))
                    found.push(items[i])
            }
            return found
        }

        function idleBlurs() {
            const items = overlay().children
            let count = 0
            for (let i = 0; i < items.length; ++i) {
                if (items[i].radius !== undefined && items[i].source !== undefined && items[i].color === undefined) {
                    verify(!items[i].visible, "an idle blur is hidden")
                    ++count
                }
            }
            return count
        }

        function test_blurLivesOnAcrossOpenings() {
            Theme.isEnabledEffects = true
            openDialog()
            const blur = dimmer().children[0]
            for (let i = 0; i < 3; ++i) {
                _dialog.close()
                tryCompare(_dialog, "visible", false)
                tryCompare(blur, "visible", false)
                compare(blur.parent, overlay())
                compare(idleBlurs(), 1)
                openDialog()
                compare(dimmer().children[0], blur)
                verify(blur.visible)
                compare(blur.source, _page)
            }
        }

        function test_nestedDialogsKeepTheirOwnBlurs() {
            Theme.isEnabledEffects = true
            openDialog()
            const lowerBlur = dimmer().children[0]
            _upperDialog.open()
            tryCompare(_upperDialog, "opened", true)
            waitForRendering(_root)
            const dimmers = visibleDimmers()
            compare(dimmers.length, 2)
            compare(dimmers[0].children[0], lowerBlur)
            compare(lowerBlur.source, _page)
            const upperBlur = dimmers[1].children[0]
            verify(upperBlur !== lowerBlur)
            compare(upperBlur.source, _root)
            compare(Qt.rect(upperBlur.x, upperBlur.y, upperBlur.width, upperBlur.height), Qt.rect(0, 0, 800, 600))
            verify(upperBlur.visible)
            _upperDialog.close()
            tryCompare(_upperDialog, "visible", false)
            tryCompare(upperBlur, "visible", false)
            compare(dimmer().children[0], lowerBlur)
            verify(lowerBlur.visible)
            compare(Qt.rect(lowerBlur.x, lowerBlur.y, lowerBlur.width, lowerBlur.height), Qt.rect(50, 80, 600, 400))
            _dialog.close()
            tryCompare(_dialog, "visible", false)
            compare(idleBlurs(), 2)
            // Both come back for the next nested openings: no blur is made again.
            openDialog()
            _upperDialog.open()
            tryCompare(_upperDialog, "opened", true)
            compare(idleBlurs(), 0)
            _upperDialog.close()
            tryCompare(_upperDialog, "visible", false)
        }

        function test_emptyBackgroundItem() {
            _dialog.backgroundItem = null
            Theme.isEnabledEffects = true
            openDialog()
            const blur = dimmer().children[0]
            compare(blur.width, 0)
            compare(blur.height, 0)
            compare(blur.x, 0)
            _dialog.backgroundItem = _page
        }
    }
}
