import QtQuick
import QtQuick.Controls
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 800
    height: 600

    Component {
        id: _popupComponent
        NotifyPopup {
            x: 400
            y: 60
        }
    }

    TestCase {
        name: "NotifyPopup"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function createPopup() {
            const popup = createTemporaryObject(_popupComponent, _root)
            verify(popup)
            return popup
        }

        function viewOf(popup) {
            return popup.contentItem.children[0]
        }

        function rowsOf(popup) {
            const model = viewOf(popup).model
            let rows = []
            for (let i = 0; i < model.count; ++i)
                rows.push(model.get(i).text)
            return rows
        }

        function openPopup(popup) {
            popup.open()
            tryCompare(popup, "opened", true)
        }

        function test_countsAndOrder() {
            const popup = createPopup()
            popup.addNotify(0, "первое")
            popup.addNotify(1, "второе")
            popup.addNotify(2, "третье")
            compare(popup.notificationsCount, 3)
            compare(rowsOf(popup), ["третье", "второе", "первое"])
            openPopup(popup)
            compare(popup.notificationsCount, 0)
            popup.addNotify(3, "четвёртое")
            compare(popup.notificationsCount, 1)
            compare(rowsOf(popup)[0], "четвёртое")
            const view = viewOf(popup)
            view.forceLayout()
            compare(view.itemAtIndex(0).y, 0)
            verify(view.itemAtIndex(1).y > 0)
        }

        function test_rows() {
            const popup = createPopup()
            popup.addNotify(1, "x")
            popup.addNotify("2", "y")
            const model = viewOf(popup).model
            compare(model.get(1).type, "error")
            compare(model.get(0).type, "")
            verify(!model.get(1).timestamp, "the centre's rows carry no time stamp")
            verify(/^\d\d:\d\d$/.test(model.get(1).date), model.get(1).date)
            compare(popup.stringByType(3), "attention")
            compare(popup.stringByType("3"), undefined)
        }

        function test_geometry() {
            const popup = createPopup()
            openPopup(popup)
            compare(popup.width, 356)
            compare(popup.height, 600 - 60 - 12)
            compare(popup.padding, 0)
            compare(popup.modal, false)
            compare(popup.dim, false)
            const view = viewOf(popup)
            compare(view.isShowAllNotifications, true)
            compare(view.y, 12)
            compare(view.width, 356)
            compare(view.height, popup.height - 12)
            popup.y = 100
            tryCompare(popup, "height", 600 - 100 - 12)
        }

        function test_cardsStay() {
            const popup = createPopup()
            popup.addNotify(0, "a")
            openPopup(popup)
            const view = viewOf(popup)
            view.forceLayout()
            const card = view.itemAtIndex(0)
            verify(!findChild(card, "closeButton").visible)
            verify(!findChild(card, "expiryTimer").running)
            popup.close()
            tryCompare(popup, "visible", false)
            openPopup(popup)
            compare(rowsOf(popup), ["a"])
        }

        function test_closePolicy() {
            const popup = createPopup()
            openPopup(popup)
            keyClick(Qt.Key_Escape)
            verify(popup.visible, "Escape does not close it")
            mouseClick(_root, 500, 200)
            verify(popup.visible, "a press inside does not close it")
            mouseClick(_root, 100, 100)
            tryCompare(popup, "visible", false)
        }

        function test_emptyStaysOpen() {
            const popup = createPopup()
            openPopup(popup)
            compare(viewOf(popup).count, 0)
            wait(50)
            verify(popup.visible)
        }
    }
}
