import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 200
    height: 200

    Component {
        id: _waiterComponent
        KXWaiter {}
    }

    TestCase {
        name: "KXWaiter"
        when: windowShown

        function test_defaults() {
            const waiter = createTemporaryObject(_waiterComponent, _root)
            compare(waiter.width, 120)
            compare(waiter.height, 120)
            verify(Qt.colorEqual(waiter.firstArcColor, Theme.colorBrandDark))
            verify(Qt.colorEqual(waiter.secondArcColor, Theme.colorBrand))
            verify(Qt.colorEqual(waiter.thirdArcColor, Theme.colorBrandLight))
        }

        function test_runsWhileVisibleAndEnabled() {
            const waiter = createTemporaryObject(_waiterComponent, _root)
            tryVerify(() => waiter.angle > 0)
            const before = waiter.angle
            tryVerify(() => waiter.angle !== before)
        }

        function test_hiddenDoesNotAnimate() {
            const waiter = createTemporaryObject(_waiterComponent, _root, { visible: false })
            wait(100)
            compare(waiter.angle, 0)
        }

        function test_disabledFreezes() {
            const waiter = createTemporaryObject(_waiterComponent, _root)
            tryVerify(() => waiter.angle > 0)
            waiter.enabled = false
            const frozen = waiter.angle
            wait(100)
            compare(waiter.angle, frozen)
        }

        function test_showingStartsFromZero() {
            const waiter = createTemporaryObject(_waiterComponent, _root)
            tryVerify(() => waiter.angle > 90)
            waiter.visible = false
            const stopped = waiter.angle
            wait(50)
            compare(waiter.angle, stopped)
            waiter.visible = true
            verify(waiter.angle < stopped)
        }

        function test_hiddenParentStops() {
            const holder = createTemporaryObject(_holderComponent, _root)
            const waiter = holder.children[0]
            tryVerify(() => waiter.angle > 0)
            holder.visible = false
            const stopped = waiter.angle
            wait(100)
            compare(waiter.angle, stopped)
        }
    }

    Component {
        id: _holderComponent
        Item {
            KXWaiter {}
        }
    }
}
