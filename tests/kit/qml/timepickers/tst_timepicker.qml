import QtQuick
import QtTest
import kx3UiKit
import "wheelprobe.js" as Probe

Item {
    id: _root
    width: 600
    height: 700

    Rectangle {
        id: _elsewhere
        x: 450
        y: 620
        width: 100
        height: 50
    }

    Component {
        id: _fieldComponent
        TimePicker {
            x: 20
            y: 20
            currentTime: new Date(2024, 2, 1, 9, 30, 0)
        }
    }

    SignalSpy {
        id: _inputSpy
        signalName: "dateInputed"
    }

    SignalSpy {
        id: _timeSpy
        signalName: "currentTimeChanged"
    }

    TestCase {
        name: "TimePicker"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function createField(props) {
            const field = createTemporaryObject(_fieldComponent, _root, props)
            verify(field)
            _inputSpy.target = field
            _timeSpy.target = field
            _inputSpy.clear()
            _timeSpy.clear()
            return field
        }

        function popupPanel(field) {
            return field.tumblerPopup.contentItem.children[0]
        }

        function wheels(field) {
            const popup = field.tumblerPopup
            return [popup.hoursIndex, popup.minutesIndex, popup.secondsIndex]
        }

        function clickIcon(field) {
            mouseClick(Probe.byName(field, "kxtextinput.after_slot"), 10, 10)
        }

        function openPopup(field) {
            clickIcon(field)
            tryCompare(field.tumblerPopup, "opened", true)
            for (const name of ["hours", "minutes", "seconds"])
                tryVerify(() => Probe.settled(Probe.wheel(popupPanel(field), name)), 3000)
        }

        // Types a masked time: a digit is typed, "_" leaves its position blank.
        function typeMasked(field, template) {
            mouseClick(field.textField, 20, field.textField.height / 2)
            field.textField.selectAll()
            keyClick(Qt.Key_Backspace)
            field.textField.cursorPosition = 0
            for (const ch of template) {
                if (ch >= "0" && ch <= "9")
                    keyClick(ch)
                else if (ch === "_")
                    keyClick(Qt.Key_Right)
            }
        }

        function compareTime(field, hours, minutes, seconds) {
            compare(field.currentTime.getTime(), new Date(2024, 2, 1, hours, minutes, seconds).getTime())
            compare(field.currentTime.getDate(), 1, "the calendar day stays")
        }

        function test_createdTimeKept() {
            const field = createField({})
            compareTime(field, 9, 30, 0)
            compare(field.text, "09:30:00")
            compare(wheels(field), [0, 0, 0])
            compare(field.inputMask, "99:99:99;_")
            compare(field.afterIcon, "qrc:/kx3uikit/icons/clock-white.svg")
            verify(Qt.colorEqual(field.backgroundColor, Theme.colorBackgroundMain))
            compare(field.textField.inputMethodHints, Qt.ImhDigitsOnly)
            // Opening shows the wheels where they stand; the text changes only when one moves.
            openPopup(field)
            compare(wheels(field), [0, 0, 0])
            compareTime(field, 9, 30, 0)
            compare(field.text, "09:30:00")
            compare(_timeSpy.count, 0)
        }

        function test_typedTime_data() {
            return [
                { tag: "full time", typed: "14:05:09", expected: [14, 5, 9] },
                { tag: "23:59:59", typed: "23:59:59", expected: [23, 59, 59] },
                { tag: "last digit blank", typed: "12:34:5_", expected: [12, 34, 5] },
                { tag: "hour 24", typed: "24:00:00" },
                { tag: "minutes 60", typed: "12:60:00" },
                // 12:00:6 on the way is a valid time, taken over before the last digit.
                { tag: "seconds 60", typed: "12:00:60", kept: [12, 0, 6] },
                { tag: "seconds missing", typed: "12:3_:__" },
                { tag: "emptied", typed: "" }
            ]
        }

        function test_typedTime(data) {
            const field = createField({})
            typeMasked(field, data.typed)
            verify(field.editing)
            if (data.expected) {
                compareTime(field, data.expected[0], data.expected[1], data.expected[2])
                compare(wheels(field), data.expected)
                verify(_inputSpy.count > 0)
                verify(!field.isError)
            } else {
                verify(field.isError)
                const kept = data.kept || [9, 30, 0]
                compareTime(field, kept[0], kept[1], kept[2])
                compare(wheels(field), data.kept || [0, 0, 0])
                verify(Probe.byName(field, "kxtextinput.after_slot").item.visible, "the icon stays")
            }
        }

        function test_eachValidKeystrokeTakesOver() {
            const field = createField({})
            typeMasked(field, "12:34:5")
            compareTime(field, 12, 34, 5)
            const inputs = _inputSpy.count
            keyClick("6")
            compareTime(field, 12, 34, 56)
            compare(_inputSpy.count, inputs + 1)
            compare(field.text, "12:34:56")
        }

        function test_hostChangeWhileTyping() {
            const field = createField({})
            typeMasked(field, "12:3")
            field.currentTime = new Date(2024, 2, 1, 7, 0, 0)
            compare(field.text, "12:3:")
        }

        function test_cellClickShowsAtOnce() {
            const field = createField({})
            typeMasked(field, "13:30:00")
            openPopup(field)
            verify(!field.editing, "the icon took the focus")
            mouseClick(Probe.cell(Probe.wheel(popupPanel(field), "hours"), 15))
            compareTime(field, 15, 30, 0)
            compare(field.text, "15:30:00")
        }

        function test_dragShowsAtOnce() {
            const field = createField({})
            typeMasked(field, "15:30:00")
            openPopup(field)
            const inputs = _inputSpy.count
            Probe.dragUpTo(this, Probe.wheel(popupPanel(field), "minutes"), 45)
            compareTime(field, 15, 45, 0)
            compare(field.text, "15:45:00")
            compare(_inputSpy.count, inputs)
        }

        function test_updateCurrentTime() {
            const field = createField({})
            field.upateCurrentTime()
            const now = new Date()
            verify(Math.abs(field.currentTime.getTime() - now.getTime()) < 5000)
            compare(field.currentTime.getMilliseconds(), 0)
            compare(wheels(field), [field.currentTime.getHours(), field.currentTime.getMinutes(),
                                    field.currentTime.getSeconds()])
            compare(field.text, Qt.formatTime(field.currentTime, "hh:mm:ss"))
        }

        function test_popupPlaceAndClosing() {
            const field = createField({})
            // Geometry after creation: an initial width does not replace the field's own on Qt 6.4.
            field.width = 320
            openPopup(field)
            const popup = field.tumblerPopup
            compare(popup.width, 320)
            compare(popup.height, 294)
            compare(popup.x, 0)
            compare(popup.y, field.height + 1)
            compare(popupPanel(field).width, 320)
            verify(popupPanel(field).activeFocus, "the panel takes the keyboard")
            mouseClick(field.textField, 40, 10)
            verify(popup.opened, "a press on the field keeps it open")
            clickIcon(field)
            tryCompare(popup, "visible", false)
            openPopup(field)
            mouseClick(_elsewhere)
            tryCompare(popup, "visible", false)
        }
    }
}
