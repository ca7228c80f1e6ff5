import QtQuick
import QtQuick.Controls.Basic
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 640
    height: 480

    Item {
        id: _page
        anchors.fill: parent

        DialogLoader {
            id: _loader
            anchors.fill: parent
            sourceComponent: Dialog {
                width: parent.width / 2
                height: parent.height / 2
            }
        }

        DialogLoader {
            id: _untouched
            anchors.fill: parent
            sourceComponent: Dialog {}
        }

        DialogLoader {
            id: _ensured
            anchors.fill: parent
            sourceComponent: Dialog {}
        }

        DialogLoader {
            id: _broken
            anchors.fill: parent
            source: "qrc:/missing/NoSuchDialog.qml"
        }
    }

    SignalSpy {
        id: _rejectedSpy
        signalName: "rejected"
    }

    TestCase {
        name: "DialogLoader"
        when: windowShown

        function test_neverOpenedHoldsNothing() {
            compare(_untouched.active, false)
            compare(_untouched.item, null)
            compare(_untouched.opened, false)
            _untouched.close()
            _untouched.reject()
            compare(_untouched.active, false)
            compare(_untouched.item, null)
        }

        function test_openCreatesAndReuses() {
            compare(_loader.item, null)
            _loader.open()
            const dialog = _loader.item
            verify(dialog)
            verify(dialog.visible)
            tryCompare(_loader, "opened", true)
            compare(dialog.parent, _loader)
            compare(dialog.width, _page.width / 2)

            _loader.close()
            tryCompare(_loader, "opened", false)
            verify(_loader.item === dialog)

            _loader.open()
            verify(_loader.item === dialog)
            tryCompare(_loader, "opened", true)

            _rejectedSpy.target = dialog
            _loader.reject()
            compare(_rejectedSpy.count, 1)
            tryCompare(_loader, "opened", false)
            verify(_loader.item === dialog)
        }

        function test_ensureReturnsTheDialog() {
            compare(_ensured.item, null)
            const dialog = _ensured.ensure()
            verify(dialog)
            verify(dialog === _ensured.item)
            verify(!dialog.visible)
            compare(_ensured.opened, false)
            verify(_ensured.ensure() === dialog)
        }

        function test_openOfABrokenDialogDoesNothing() {
            ignoreWarning(new RegExp("NoSuchDialog"))
            _broken.open()
            compare(_broken.status, Loader.Error)
            compare(_broken.item, null)
            compare(_broken.opened, false)
            _broken.close()
            _broken.reject()
        }
    }
}
