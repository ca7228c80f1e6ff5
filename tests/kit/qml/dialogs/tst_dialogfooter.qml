import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 800
    height: 400

    readonly property string shortText: "Нет"
    readonly property string longText: "Отменить изменения и вернуться к списку устройств"

    Item {
        id: _host
        width: 384
        height: 300

        DialogFooter {
            id: _footer
        }
    }

    SignalSpy {
        id: _acceptedSpy
        target: _footer
        signalName: "accepted"
    }

    SignalSpy {
        id: _rejectedSpy
        target: _footer
        signalName: "rejected"
    }

    TestCase {
        name: "DialogFooter"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function init() {
            _host.width = 384
            _footer.rejectText = "Отмена"
            _footer.acceptText = "Продолжить"
            _footer.visibleAccept = true
            _footer.visibleReject = true
            _footer.enableAccept = true
            _footer.fullWidthAccept = Qt.binding(() => !_footer.visibleReject)
            _acceptedSpy.clear()
            _rejectedSpy.clear()
        }

        function rejectButton() {
            return findChild(_footer, "statusdialog.reject_button")
        }

        function acceptButton() {
            return findChild(_footer, _footer.acceptObjectName)
        }

        function test_defaults() {
            compare(_footer.height, 72)
            compare(_footer.width, 384)
            compare(_footer.y, 300 - 72)
            verify(Qt.colorEqual(_footer.color, Theme.colorBackgroundSecondary))
            compare(_footer.availableWidth, 336)
            compare(_footer.buttonGap, 8)
            compare(_footer.buttonSize, "s")
            compare(_footer.buttonPadding, 16)
            compare(_footer.acceptText, "Продолжить")
            compare(_footer.rejectText, "Отмена")
            compare(acceptButton().type, "secondary")
            compare(rejectButton().type, "clear-white")
            compare(acceptButton().objectName, "statusdialog.accept_button")
            compare(acceptButton().height, 40)
            compare(acceptButton().y, 16)
            compare(rejectButton().y, 16)
            verify(acceptButton().elideText)
            verify(rejectButton().elideText)
        }

        function test_widths_data() {
            // A numeric expectation pins a capped width; null means the button keeps its content width.
            return [
                { tag: "both short", width: 384, reject: "Нет", accept: "Да", visibleReject: true,
                  visibleAccept: true, full: undefined, wR: null, wA: null },
                { tag: "long reject takes half", width: 384, reject: _root.longText, accept: _root.longText,
                  visibleReject: true, visibleAccept: true, full: undefined, wR: 164, wA: 164 },
                { tag: "short reject lets accept grow past half", width: 384, reject: "Нет", accept: _root.longText,
                  visibleReject: true, visibleAccept: true, full: undefined, wR: null, wA: "rest" },
                { tag: "lone accept spans", width: 384, reject: "Нет", accept: "Да", visibleReject: false,
                  visibleAccept: true, full: undefined, wR: null, wA: 336 },
                { tag: "lone accept at content width", width: 384, reject: "Нет", accept: "Да",
                  visibleReject: false, visibleAccept: true, full: false, wR: null, wA: null },
                { tag: "lone long accept capped", width: 384, reject: "Нет", accept: _root.longText,
                  visibleReject: false, visibleAccept: true, full: false, wR: null, wA: 336 },
                { tag: "full width ignored beside reject", width: 384, reject: "Нет", accept: "Да",
                  visibleReject: true, visibleAccept: true, full: true, wR: null, wA: null },
                { tag: "lone reject keeps content width", width: 384, reject: "Нет", accept: "Да",
                  visibleReject: true, visibleAccept: false, full: undefined, wR: null, wA: null },
                { tag: "lone long reject capped", width: 384, reject: _root.longText, accept: "Да",
                  visibleReject: true, visibleAccept: false, full: undefined, wR: 336, wA: 0 },
                { tag: "narrower than the margins", width: 40, reject: "Нет", accept: "Да",
                  visibleReject: true, visibleAccept: true, full: undefined, wR: 0, wA: 0 },
                { tag: "wide footer", width: 1000, reject: _root.longText, accept: "Да",
                  visibleReject: true, visibleAccept: true, full: undefined, wR: null, wA: null }
            ]
        }

        function test_widths(data) {
            _host.width = data.width
            _footer.rejectText = data.reject
            _footer.acceptText = data.accept
            _footer.visibleReject = data.visibleReject
            _footer.visibleAccept = data.visibleAccept
            if (data.full !== undefined)
                _footer.fullWidthAccept = data.full
            const reject = rejectButton()
            const accept = acceptButton()
            const available = Math.max(0, data.width - 48)
            compare(_footer.availableWidth, available)

            const expectedReject = data.wR === null ? reject.contentWidth : data.wR
            compare(reject.width, expectedReject)
            if (data.wR === null)
                verify(reject.width <= (data.visibleAccept ? (available - 8) / 2 : available))
            compare(reject.x, 24)
            compare(reject.visible, data.visibleReject)

            let expectedAccept = data.wA
            if (data.wA === null)
                expectedAccept = accept.contentWidth
            else if (data.wA === "rest")
                expectedAccept = available - reject.width - 8
            compare(accept.width, expectedAccept)
            compare(accept.x, data.width - accept.width - 24)
            compare(accept.visible, data.visibleAccept)
            if (data.wA === "rest")
                verify(accept.width > available / 2)
            if (data.visibleReject && data.visibleAccept && available > 0)
                verify(accept.x - (reject.x + reject.width) >= 8)
            if (reject.width > 0 && reject.width < reject.contentWidth)
                verify(findChild(reject, "buttonTextLabel").truncated)
        }

        function test_clicks() {
            mouseClick(rejectButton())
            compare(_rejectedSpy.count, 1)
            compare(_acceptedSpy.count, 0)
            mouseClick(acceptButton())
            compare(_acceptedSpy.count, 1)
            compare(_rejectedSpy.count, 1)
        }

        function test_acceptDisabled() {
            _footer.enableAccept = false
            const accept = acceptButton()
            verify(!accept.enabled)
            verify(Qt.colorEqual(accept.color, Theme.colorBackgroundAdditive))
            mouseClick(accept)
            compare(_acceptedSpy.count, 0)
            mouseClick(rejectButton())
            compare(_rejectedSpy.count, 1)
        }

        function test_acceptObjectName() {
            _footer.acceptObjectName = "devices.save_button"
            verify(findChild(_footer, "devices.save_button"))
            compare(findChild(_footer, "statusdialog.accept_button"), null)
            verify(rejectButton())
            _footer.acceptObjectName = "statusdialog.accept_button"
        }

        function test_buttonPaddingApplies() {
            _footer.buttonPadding = 30
            compare(rejectButton().horizontalPadding, 30)
            compare(acceptButton().horizontalPadding, 30)
            compare(rejectButton().contentWidth, 60 + findChild(rejectButton(), "buttonTextLabel").implicitWidth)
            _footer.buttonPadding = Qt.binding(() => rejectButton().margin)
        }
    }
}
