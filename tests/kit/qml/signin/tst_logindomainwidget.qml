import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 800
    height: 900

    Component {
        id: _widgetComponent
        LoginDomainWidget {
            width: 400
            height: 700
            language: "Русский"
        }
    }

    SignalSpy {
        id: _signInSpy
        signalName: "signInClicked"
    }

    SignalSpy {
        id: _languageSpy
        signalName: "selectLanguageClicked"
    }

    TestCase {
        name: "LoginDomainWidget"
        when: windowShown

        property var widget: null

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function init() {
            widget = createTemporaryObject(_widgetComponent, _root)
            verify(widget)
            _signInSpy.clear()
            _signInSpy.target = widget
            _languageSpy.clear()
            _languageSpy.target = widget
        }

        function item(name) {
            const found = findChild(widget, name)
            verify(found, name)
            return found
        }

        function loginButton() {
            return item("authpage.login_button")
        }

        function test_objectNames() {
            compare(widget.domainInput, item("authpage.domain_input"))
            compare(loginButton().text, "Войти")
            item("authpage.button")
            item("logindomainwidget.authstatuslabel")
        }

        function test_signInWhateverTheField_data() {
            return [
                { tag: "empty", domain: "", icon: "" },
                { tag: "spaces", domain: "   ", icon: "" },
                { tag: "name", domain: "shop.example", icon: "qrc:/kx3uikit/icons/exit-white.svg" }
            ]
        }

        function test_signInWhateverTheField(data) {
            widget.domain = data.domain
            compare(widget.domainInput.afterIcon, data.icon)
            mouseClick(loginButton())
            compare(_signInSpy.count, 1)
            compare(widget.domain, data.domain)
            verify(!widget.domainInput.isError, "the panel sets no error itself")
        }

        function test_enterDoesNotSignIn() {
            widget.domainInput.textField.forceActiveFocus()
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Return)
            compare(_signInSpy.count, 0)
            compare(widget.domain, "a")
        }

        function test_errorStateAndClearIcon() {
            widget.domain = "bad"
            widget.domainInput.isError = true
            const input = widget.domainInput
            tryCompare(input, "height", 56 + 20)
            const footer = input.children[input.children.length - 1]
            compare(footer.text, "Обязательное поле")
            const loginY = loginButton().y
            mouseClick(findChild(input, "kxtextinput.after_slot"), 5, 5)
            compare(widget.domain, "")
            verify(input.isError, "the clear icon keeps the error")
            compare(input.afterIcon, "")
            compare(loginButton().y, loginY, "the footer still shows")
        }

        function test_userEditEndsError() {
            widget.domainInput.isError = true
            widget.domainInput.textField.forceActiveFocus()
            keyClick(Qt.Key_X)
            verify(!widget.domainInput.isError)
        }

        function test_resetKeepsText() {
            widget.domain = "shop"
            widget.domainInput.isError = true
            widget.reset()
            verify(!widget.domainInput.isError)
            compare(widget.domain, "shop")
        }

        function test_loading() {
            widget.statusText = "Нет связи"
            const status = item("logindomainwidget.status")
            tryVerify(() => status.y > 0)
            const statusY = status.y
            widget.isLoading = true
            tryCompare(status, "y", statusY + 80, 1000, "the spinner pushes the status block down")
            verify(item("logindomainwidget.waiter").visible)
            verify(!loginButton().enabled)
            compare(widget.domainInput.textField.opacity, 0.5)
            mouseClick(loginButton())
            compare(_signInSpy.count, 0)
            widget.domainInput.textField.forceActiveFocus()
            keyClick(Qt.Key_A)
            compare(widget.domain, "", "the field takes no input")
            mouseClick(item("authpage.button"))
            compare(_languageSpy.count, 1, "the language row stays active")
            widget.isLoading = false
            tryCompare(status, "y", statusY)
            mouseClick(loginButton())
            compare(_signInSpy.count, 1)
        }

        function test_statusBlock_data() {
            return [
                { tag: "both empty", status: "", adv: "", shown: false },
                { tag: "only second", status: "", adv: "Код 401", shown: false },
                { tag: "spaces", status: "  ", adv: "", shown: true },
                { tag: "both", status: "Ошибка входа", adv: "Код 401", shown: true }
            ]
        }

        function test_statusBlock(data) {
            widget.advAuthStatusText = data.adv
            widget.statusText = data.status
            compare(item("logindomainwidget.status").visible, data.shown)
        }

        function test_statusWrapping() {
            const longText = "Не удалось войти в систему, проверьте имя домена и попробуйте ещё раз"
            widget.statusText = longText
            widget.advAuthStatusText = longText
            const main = item("logindomainwidget.authstatuslabel")
            const second = item("logindomainwidget.advstatuslabel")
            tryVerify(() => main.lineCount > 1, 1000, "the main line wraps")
            compare(second.lineCount, 1, "the second line does not")
            compare(main.textFormat, Text.PlainText)
            widget.statusText = "<b>x</b>"
            compare(main.text, "<b>x</b>")
        }

        function test_languageRow() {
            const area = item("authpage.button")
            const row = area.parent
            compare(row.x, 24)
            compare(row.width, 400 - 48)
            compare(row.height, 48)
            compare(row.y, 700 - 24 - 48)
            compare(item("logindomainwidget.language").text, "Русский")
            mouseClick(area)
            compare(_languageSpy.count, 1)
            widget.height = 200
            compare(row.y, 200 - 24 - 48, "the row keeps its place at the bottom")
        }
    }
}
