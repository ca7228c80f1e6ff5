import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 600
    height: 300

    Component {
        id: _holderComponent
        Item {
            property alias footer: _footer
            y: 50
            width: 428
            height: 104
            SupportPhoneView {
                id: _footer
            }
        }
    }

    SignalSpy {
        id: _exitSpy
        signalName: "exitClicked"
    }

    TestCase {
        name: "SupportPhoneView"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            Theme.theme = "dark"
        }

        function create(props) {
            const holder = createTemporaryObject(_holderComponent, _root)
            Object.assign(holder.footer, props)
            _exitSpy.clear()
            _exitSpy.target = holder.footer
            return holder.footer
        }

        function parts(footer) {
            // The band's own two rectangles come first.
            return { caption: footer.children[2], phone: footer.children[3], icon: footer.children[4] }
        }

        function compareColor(actual, expected, what) {
            verify(Qt.colorEqual(actual, expected), what + ": " + actual + " instead of " + expected)
        }

        function test_look() {
            const footer = create({ phone: "+7 (800) 555-35-35" })
            compare(footer.width, 428)
            compare(footer.height, 104)
            compare(footer.radius, 12)
            compareColor(footer.color, Theme.colorBackgroundPrimary, "fill")
            const p = parts(footer)
            compare(p.caption.text, "Телефон поддержки")
            compare(p.caption.x, 24)
            compare(p.caption.y, 24)
            compare(p.caption.font.pixelSize, 14)
            compare(p.caption.font.weight, Font.Normal)
            compareColor(p.caption.color, Theme.colorTextSecondary, "caption")
            compare(p.phone.text, "+7 (800) 555-35-35")
            compare(p.phone.textFormat, Text.PlainText)
            compare(p.phone.x, 24)
            compare(p.phone.y, 52)
            compare(p.phone.font.pixelSize, 24)
            compare(p.phone.font.weight, Font.DemiBold)
            compareColor(p.phone.color, Theme.colorTextPrimary, "phone")
            compare(p.icon.width, 24)
            compare(p.icon.x, 428 - 24 - 24)
            compare(p.icon.y, 40)
            compare(p.icon.source, "qrc:/kx3uikit/icons/logout-gray.svg")
            verify(!p.icon.visible)
        }

        function test_logoutIcon_data() {
            return [
                { tag: "hidden", visible: false, clicks: 0 },
                { tag: "shown", visible: true, clicks: 1 }
            ]
        }

        function test_logoutIcon(data) {
            const footer = create({ isLogoutVisible: data.visible })
            mouseClick(footer, 428 - 36, 52)
            compare(_exitSpy.count, data.clicks)
            mouseClick(footer, 100, 60)
            compare(_exitSpy.count, data.clicks)
        }

        function test_longPhoneRunsOn() {
            const footer = create({ phone: "8 800 555 35 35 доб. 1234567890 (круглосуточно, без выходных)" })
            const phone = parts(footer).phone
            compare(phone.lineCount, 1)
            verify(phone.width > 428 - 24)
            verify(!phone.truncated)
        }

        function test_theme() {
            const footer = create({ phone: "1" })
            Theme.theme = "light"
            compareColor(footer.color, "#FFFFFF", "fill")
            compareColor(parts(footer).phone.color, "#404040", "phone")
            compareColor(parts(footer).caption.color, "#404040", "caption")
            compare(parts(footer).icon.source, "qrc:/kx3uikit/icons/logout-gray.svg")
        }
    }
}
