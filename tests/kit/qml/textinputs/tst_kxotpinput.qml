import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 600
    height: 200

    Component {
        id: _otpComponent
        KXOTPInput {}
    }

    SignalSpy {
        id: _filledSpy
        signalName: "filled"
    }

    TestCase {
        name: "KXOTPInput"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            _filledSpy.clear()
            _filledSpy.target = null
        }

        function createOtp(props) {
            const otp = createTemporaryObject(_otpComponent, _root, props || {})
            verify(otp)
            _filledSpy.target = otp
            return otp
        }

        function cells(otp) {
            let result = []
            for (let i = 0; i < otp.children.length; ++i) {
                if (otp.children[i].background !== undefined)
                    result.push(otp.children[i])
            }
            return result
        }

        function texts(otp) {
            return cells(otp).map(cell => cell.text)
        }

        function borders(otp) {
            return cells(otp).map(cell => cell.background.border.width)
        }

        function test_layout_data() {
            return [
                { tag: "four", length: 4, width: 4 * 42 + 3 * 16 },
                { tag: "six", length: 6, width: 6 * 42 + 5 * 16 }
            ]
        }

        function test_layout(data) {
            const otp = createOtp({ length: data.length })
            compare(cells(otp).length, data.length)
            tryCompare(otp, "width", data.width)
            compare(otp.height, 58)
        }

        function test_entryAndMasking() {
            const otp = createOtp()
            otp.addLetter(1)
            compare(texts(otp), ["1", "", "", ""])
            otp.addLetter("2")
            compare(texts(otp), ["•", "2", "", ""], "the previous digit is masked at once")
            otp.addLetter(3)
            otp.addLetter(4)
            compare(otp.password, "1234")
            compare(texts(otp), ["•", "•", "•", "4"])
            compare(_filledSpy.count, 1)
            wait(350)
            compare(cells(otp)[3].text, "4", "readable for the mask interval")
            tryCompare(cells(otp)[3], "text", "•", 400)
            compare(otp.model.length, 4)
            verify(!otp.model[3].isNew)
        }

        function test_maskInterval() {
            const otp = createOtp({ maskInterval: 100, maskSymbol: "*" })
            otp.addLetter(7)
            tryCompare(cells(otp)[0], "text", "*", 300)
        }

        function test_fullCodeAndSecondFilled() {
            const otp = createOtp()
            for (const d of [1, 2, 3, 4])
                otp.addLetter(d)
            compare(_filledSpy.count, 1)
            otp.addLetter(5)
            compare(otp.password, "1234")
            compare(otp.model.length, 4)
            compare(_filledSpy.count, 2, "a call on a complete code emits filled again")
        }

        function test_lengthSix() {
            const otp = createOtp({ length: 6 })
            for (const d of [1, 2, 3, 4, 5])
                otp.addLetter(d)
            compare(_filledSpy.count, 0)
            otp.addLetter(6)
            compare(_filledSpy.count, 1)
            verify(otp.isFull())
        }

        function test_borders() {
            const otp = createOtp()
            compare(borders(otp), [0, 0, 0, 0])
            otp.addLetter(1)
            compare(borders(otp), [0, 1, 0, 0])
            verify(Qt.colorEqual(cells(otp)[1].background.border.color, Theme.colorBrand))
            for (const d of [2, 3, 4])
                otp.addLetter(d)
            compare(borders(otp), [0, 0, 0, 0], "a complete code marks no cell")
        }

        function test_popLetter() {
            const otp = createOtp()
            otp.popLetter()
            compare(otp.password, "")
            otp.addLetter(1)
            otp.addLetter(2)
            otp.popLetter()
            compare(otp.password, "1")
            compare(texts(otp), ["•", "", "", ""], "the character before stays masked")
            compare(borders(otp), [0, 1, 0, 0])
        }

        function test_errorAndReset() {
            const otp = createOtp()
            otp.addLetter(1)
            otp.isError = true
            compare(borders(otp), [1, 1, 1, 1])
            verify(cells(otp).every(cell => Qt.colorEqual(cell.background.border.color, Theme.colorRed)))
            otp.reset()
            compare(otp.password, "")
            compare(otp.model.length, 0)
            compare(texts(otp), ["", "", "", ""])
            compare(borders(otp), [1, 1, 1, 1], "red until the host clears the error")
            otp.isError = false
            compare(borders(otp), [0, 0, 0, 0])
        }

        // A host's null model counts as an empty code, a null entry as an empty cell.
        function test_nullModel_data() {
            const masked = { letter: "5", isNew: false }
            return [
                { tag: "null", model: null, password: "", shown: ["", "", "", ""], added: ["1", "", "", ""] },
                { tag: "undefined", model: undefined, password: "", shown: ["", "", "", ""], added: ["1", "", "", ""] },
                { tag: "null entry", model: [null], password: "x", shown: ["", "", "", ""], added: ["", "1", "", ""] },
                { tag: "null entry before a letter", model: [null, masked], password: "x5", shown: ["", "•", "", ""], added: ["", "•", "1", ""] }
            ]
        }

        function test_nullModel(data) {
            failOnWarning(/.*/)
            const otp = createOtp({ maskInterval: 50, password: data.password })
            otp.model = data.model
            compare(texts(otp), data.shown)
            if (!data.model) {
                otp.popLetter()
                compare(otp.password, "", "nothing to pop")
            }
            otp.addLetter(1)
            compare(texts(otp), data.added)
            const added = data.added.indexOf("1")
            tryCompare(cells(otp)[added], "text", "•", 300)
            for (let i = 0; i < 4; ++i)
                otp.popLetter()
            compare(otp.password, "")
            compare(otp.model.length, 0)
            compare(texts(otp), ["", "", "", ""])
        }

        function test_resetStopsMasking() {
            const otp = createOtp({ maskInterval: 200 })
            otp.addLetter(1)
            otp.reset()
            otp.addLetter(9)
            wait(120)
            compare(cells(otp)[0].text, "9", "a new entry gets its own full interval")
            tryCompare(cells(otp)[0], "text", "•", 300)
        }
    }
}
