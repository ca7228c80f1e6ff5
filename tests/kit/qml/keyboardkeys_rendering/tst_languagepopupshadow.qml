import QtQuick
import QtQuick.Controls.Basic
import QtTest
import kx3UiKit

Rectangle {
    id: _root
    width: 400
    height: 300
    color: "white"

    Item {
        id: _key
        x: 100
        y: 200
        width: 60
        height: 50

        KXLanguagePopup {
            id: _popup
            y: -height - 8
            model: [{ title: "Русский", code: "ru-RU" }, { title: "English", code: "en-US" }]
        }
    }

    TestCase {
        name: "KXLanguagePopupShadow"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            Theme.isEnabledEffects = false
            _popup.close()
            tryCompare(_popup, "visible", false)
        }

        // Brightness just outside the popup's left edge, halfway down.
        function besideThePopup() {
            const image = grabImage(_root)
            return Qt.color(image.pixel(100 - 3, 200 - 8 - 25)).r
        }

        function test_shadow() {
            _popup.open()
            tryCompare(_popup, "opened", true)
            waitForRendering(_root)
            compare(besideThePopup(), 1)
            const inside = Qt.color(grabImage(_root).pixel(100 + 140, 200 - 8 - 25))
            verify(Qt.colorEqual(inside, "#353535"), "background: " + inside)
            Theme.isEnabledEffects = true
            tryVerify(() => besideThePopup() < 0.95, 2000, "shadow around the popup")
            verify(Qt.colorEqual(Qt.color(grabImage(_root).pixel(100 + 140, 200 - 8 - 25)), "#353535"))
            Theme.isEnabledEffects = false
            tryVerify(() => besideThePopup() === 1, 2000, "no shadow without effects")
        }
    }
}
