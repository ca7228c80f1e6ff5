import QtQuick
import QtQuick.Controls
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 800
    height: 600

    Rectangle {
        id: _page
        anchors.fill: parent
        color: "#336699"

        Rectangle {
            id: _button
            width: 100
            height: 40
        }
    }

    Component {
        id: _buttonComponent
        Rectangle {
            width: 100
            height: 40
        }
    }

    TestCase {
        name: "UiUtilsDialogs"
        when: windowShown

        property int accepts: 0
        property int rejects: 0
        // Turns null when the item it holds is destroyed.
        property Item watched: null

        function initTestCase() {
            DpiSettings.parentWidth = 1280
            compare(UiUtils.dialogComponent.status, Component.Ready)
        }

        function init() {
            accepts = 0
            rejects = 0
        }

        function cleanup() {
            tryVerify(() => acceptButton() === null, 1000, "every dialog is gone")
        }

        function overlay() {
            return _root.Overlay.overlay
        }

        function acceptButton() {
            return findChild(overlay(), "statusdialog.accept_button")
        }

        function rejectButton() {
            return findChild(overlay(), "statusdialog.reject_button")
        }

        function textColumn() {
            return acceptButton().parent.parent.children[0].children[0]
        }

        function shownTitle() {
            return textColumn().children[2].text
        }

        function shownBody() {
            return textColumn().children[3].text
        }

        function shownIcon() {
            return String(textColumn().children[0].source)
        }

        function blurSource() {
            const items = overlay().children
            for (let i = 0; i < items.length; ++i) {
                if (items[i].visible && Qt.colorEqual(items[i].color, "#AA000000"))
                    return items[i].children[0].source
            }
            return undefined
        }

        function waitForDialog() {
            tryVerify(() => acceptButton() !== null && acceptButton().visible)
            waitForRendering(_root)
        }

        function test_showDialogAccept() {
            const params = { "text": "Сбросить настройки?", "body": "Все изменения будут потеряны" }
            UiUtils.showDialog(_page, params, () => ++accepts, () => ++rejects)
            verify(params.backgroundItem === _page)
            waitForDialog()
            compare(shownTitle(), "Сбросить настройки?")
            compare(shownBody(), "Все изменения будут потеряны")
            verify(rejectButton().visible)
            verify(blurSource() === _page, "the dialog blurs the parent it was given")
            grabImage(_root).save("uiutils-showdialog.png")
            mouseClick(acceptButton())
            compare(accepts, 1)
            compare(rejects, 0)
        }

        function test_showDialogReject() {
            UiUtils.showDialog(_page, { "text": "Выйти?" }, () => ++accepts, () => ++rejects)
            waitForDialog()
            mouseClick(rejectButton())
            compare(rejects, 1)
            compare(accepts, 0)
        }

        function test_showDialogWithoutCallbacks_data() {
            return [{ tag: "accept", accept: true }, { tag: "reject", accept: false }]
        }

        function test_showDialogWithoutCallbacks(data) {
            UiUtils.showDialog(_page, { "text": "Без обработчиков" })
            waitForDialog()
            mouseClick(data.accept ? acceptButton() : rejectButton())
        }

        function test_showErrorDialog() {
            UiUtils.showErrorDialog(_page, "Ошибка связи", undefined)
            waitForDialog()
            compare(shownTitle(), "Ошибка связи")
            compare(shownBody(), "")
            compare(shownIcon(), "qrc:/kx3uikit/icons/attention-red.svg")
            verify(!rejectButton().visible)
            compare(acceptButton().width, 336)
            grabImage(_root).save("uiutils-errordialog.png")
            mouseClick(acceptButton())
        }

        function test_showSuccessDialog() {
            UiUtils.showSuccessDialog(_page, "Готово", "Чек напечатан", () => ++accepts)
            waitForDialog()
            compare(shownIcon(), "qrc:/kx3uikit/icons/attention-green.svg")
            compare(shownBody(), "Чек напечатан")
            verify(!rejectButton().visible)
            mouseClick(acceptButton())
            compare(accepts, 1)
        }

        function test_callbackWithoutError() {
            _button.enabled = false
            UiUtils.callback(_button)(null, "ignored")
            verify(_button.enabled)
            wait(50)
            compare(acceptButton(), null)
        }

        function test_callbackWithError() {
            _button.enabled = false
            UiUtils.callback(_button)("Сервер недоступен", "Код 503")
            verify(_button.enabled)
            waitForDialog()
            compare(shownTitle(), "Сервер недоступен")
            compare(shownBody(), "Код 503")
            compare(shownIcon(), "qrc:/kx3uikit/icons/attention-red.svg")
            mouseClick(acceptButton())
        }

        // The server answers after the button is gone: the error opens over the window's content.
        function test_callbackAfterTheItemIsGone() {
            failOnWarning(/.?/)
            const button = createTemporaryObject(_buttonComponent, _page)
            const done = UiUtils.callback(button)
            watched = button
            button.destroy()
            tryCompare(this, "watched", null)
            done("Сервер недоступен", "Код 503")
            waitForDialog()
            compare(shownTitle(), "Сервер недоступен")
            compare(shownBody(), "Код 503")
            verify(blurSource() === _root.Window.contentItem, "the dialog blurs the window's content")
            mouseClick(acceptButton())
        }
    }
}
