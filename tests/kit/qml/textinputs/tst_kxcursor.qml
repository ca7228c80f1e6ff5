import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 400
    height: 200

    TextInput {
        id: _owner
        width: 300
        height: 40
        text: "abc"
        cursorDelegate: KXCursor {
            objectName: "cursor"
        }
    }

    TextInput {
        id: _other
        y: 60
        width: 300
        height: 40
    }

    TextInput {
        id: _readOnly
        y: 120
        width: 300
        height: 40
        readOnly: true
        text: "read only"
        cursorDelegate: KXCursor {
            objectName: "readOnlyCursor"
        }
    }

    TestCase {
        name: "KXCursor"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function init() {
            _other.forceActiveFocus()
            _readOnly.cursorVisible = false
            tryCompare(_owner, "cursorVisible", false)
        }

        function cursor() {
            return findChild(_owner, "cursor")
        }

        function test_barSize() {
            _owner.forceActiveFocus()
            const bar = cursor()
            verify(bar)
            compare(bar.width, 1)
            compare(bar.border.width, 0)
            compare(bar.radius, 0)
        }

        function test_focusShowsAtOnceAndBlinks() {
            _owner.forceActiveFocus()
            const bar = cursor()
            verify(bar.visible, "shown at once on focus")
            wait(400)
            verify(bar.visible, "visible for the first 600 ms")
            tryCompare(bar, "visible", false, 600)
            tryCompare(bar, "visible", true, 900)
        }

        function test_focusLossHidesAtOnce() {
            _owner.forceActiveFocus()
            const bar = cursor()
            verify(bar.visible)
            wait(100)
            _other.forceActiveFocus()
            verify(!bar.visible, "hidden in the middle of its visible half")
            wait(700)
            verify(!bar.visible, "stays hidden without focus")
        }

        function test_refocusRestartsFromVisible() {
            _owner.forceActiveFocus()
            const bar = cursor()
            tryCompare(bar, "visible", false, 1000)
            _other.forceActiveFocus()
            _owner.forceActiveFocus()
            verify(bar.visible, "the blink starts again from its visible half")
        }

        function test_typingKeepsPhase() {
            _owner.forceActiveFocus()
            const bar = cursor()
            tryCompare(bar, "visible", false, 1000)
            keyClick(Qt.Key_X)
            verify(!bar.visible, "a keystroke does not restart the blink")
        }

        function test_errorColour() {
            _owner.forceActiveFocus()
            const bar = cursor()
            verify(Qt.colorEqual(bar.color, Theme.colorBrand))
            bar.isError = true
            verify(Qt.colorEqual(bar.color, Theme.colorRed))
            bar.isError = false
            verify(Qt.colorEqual(bar.color, Theme.colorBrand))
        }

        function test_readOnlyOwner() {
            _readOnly.forceActiveFocus()
            verify(!_readOnly.cursorVisible)
            const hidden = findChild(_readOnly, "readOnlyCursor")
            verify(!hidden || !hidden.visible, "a read-only owner shows no bar")
            _readOnly.cursorVisible = true
            const bar = findChild(_readOnly, "readOnlyCursor")
            verify(bar)
            verify(bar.visible, "a host can turn the cursor on")
            _readOnly.cursorVisible = false
            verify(!bar.visible)
        }
    }
}
