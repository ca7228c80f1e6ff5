import QtQuick
import QtTest
import kx3UiKit
import kx3App

Item {
    width: 200
    height: 200

    KXDivider { id: _divider; width: 100 }

    TestCase {
        name: "Smoke"
        when: windowShown

        function test_modulesLoad() {
            compare(_divider.height, 1)
            verify(AppCore !== null)
        }
    }
}
