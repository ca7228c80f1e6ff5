import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 400
    height: 400

    Component {
        id: _dividerComponent
        KXDivider {
            width: 120
        }
    }

    Component {
        id: _footerComponent
        Item {
            width: 300
            height: 200
            property alias footer: _footer
            Footer {
                id: _footer
            }
        }
    }

    Component {
        id: _pageComponent
        KXPage {
            width: 320
            height: 240
            Item {
                objectName: "content"
            }
        }
    }

    Component {
        id: _rectangleComponent
        Rectangle {}
    }

    TestCase {
        name: "BaseShapes"
        when: windowShown

        function cleanup() {
            Theme.theme = "dark"
        }

        function test_dividerLine_data() {
            return [
                { tag: "default height", height: undefined, lineY: 0 },
                { tag: "9 high", height: 9, lineY: 4 },
                { tag: "10 high", height: 10, lineY: 4.5 }
            ]
        }

        function test_dividerLine(data) {
            const divider = createTemporaryObject(_dividerComponent, _root)
            if (data.height !== undefined)
                divider.height = data.height
            const line = divider.children[0]
            compare(line.y, data.lineY)
            compare(line.height, 1)
            compare(line.width, 120)
            divider.width = 50
            compare(line.width, 50)
        }

        function test_dividerColour() {
            const divider = createTemporaryObject(_dividerComponent, _root)
            const line = divider.children[0]
            verify(Qt.colorEqual(line.color, "#404040"))
            Theme.theme = "light"
            verify(Qt.colorEqual(line.color, "#EBEDF4"))
            divider.color = "#123456"
            verify(Qt.colorEqual(line.color, "#123456"))
        }

        function test_footerGeometry() {
            const host = createTemporaryObject(_footerComponent, _root)
            const footer = host.footer
            compare(footer.width, 300)
            compare(footer.height, 104)
            compare(footer.radius, 12)
            const strip = footer.children[0]
            const band = footer.children[1]
            compare(strip.y, 0)
            compare(strip.height, 24)
            compare(strip.width, 300)
            compare(strip.radius, 12)
            compare(band.y, 1)
            compare(band.height, 104)
            compare(band.width, 300)
            host.width = 500
            compare(band.width, 500)
            compare(strip.width, 500)
        }

        function test_footerColours() {
            const footer = createTemporaryObject(_footerComponent, _root).footer
            const strip = footer.children[0]
            const band = footer.children[1]
            verify(Qt.colorEqual(band.color, Theme.colorBackgroundPrimary))
            footer.color = Theme.colorBackgroundSecondary
            verify(Qt.colorEqual(band.color, "#252525"))
            verify(Qt.colorEqual(strip.color, Theme.colorStrokeDark))
            footer.radius = 4
            compare(strip.radius, 4)
            compare(band.radius, 4)
        }

        function test_pageBackground() {
            const page = createTemporaryObject(_pageComponent, _root)
            const first = createTemporaryObject(_rectangleComponent, _root)
            page.background = first
            compare(first.parent, page)
            compare(first.z, -1)
            compare(first.width, 320)
            compare(first.height, 240)
            page.width = 100
            compare(first.width, 100)

            const second = createTemporaryObject(_rectangleComponent, _root)
            page.background = second
            compare(second.parent, page)
            compare(second.z, -1)
            compare(second.height, 240)
            // The first stays where it was, with its bindings.
            compare(first.parent, page)
            compare(first.z, -1)
            page.height = 50
            compare(first.height, 50)

            page.background = null
            compare(second.parent, page)
            compare(second.height, 50)
        }

        function test_pageBackgroundDeclared() {
            const page = createTemporaryObject(_pageComponent, _root, { background: _declared })
            compare(_declared.parent, page)
            compare(_declared.width, 320)
            compare(_declared.z, -1)
        }
    }

    Rectangle {
        id: _declared
    }
}
