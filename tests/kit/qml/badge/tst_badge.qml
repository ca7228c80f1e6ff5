import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 600
    height: 300

    readonly property string icon: "qrc:/kx3uikit/icons/info-blue.svg"

    Component {
        id: _badgeComponent
        KXBadge {
            y: 100
        }
    }

    Component {
        id: _userMetricsComponent
        KXBadge {
            height: 50
            iconSize: 50
            margin: 50
            pixelSize: 50
            spacing: 50
        }
    }

    TestCase {
        name: "KXBadge"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function createBadge(props) {
            // Geometry is assigned after creation: an initial value does not replace the
            // component's own geometry binding on Qt 6.4.
            let initial = Object.assign({}, props)
            let geometry = {}
            for (const key of ["x", "y", "width", "height"]) {
                if (initial[key] !== undefined) {
                    geometry[key] = initial[key]
                    delete initial[key]
                }
            }
            const badge = createTemporaryObject(_badgeComponent, _root, initial)
            verify(badge)
            Object.assign(badge, geometry)
            return badge
        }

        function contentRow(badge) {
            return badge.children[badge.children.length - 1]
        }

        function textLabel(badge) {
            return contentRow(badge).children[1]
        }

        function compareColor(actual, expected, what) {
            verify(Qt.colorEqual(actual, expected), what + ": " + actual + " instead of " + expected)
        }

        function test_type_data() {
            return [
                { tag: "primary", type: "primary", fill: Theme.colorBrand, text: Theme.colorTextButton },
                { tag: "secondary", type: "secondary", fill: Theme.colorGreen, text: Theme.colorTextButton },
                { tag: "attention", type: "attention", fill: Theme.colorRed, text: Theme.colorTextButton },
                { tag: "warning", type: "warning", fill: Theme.colorOrange, text: Theme.colorTextButton },
                { tag: "system", type: "system", fill: Theme.colorBackgroundMain, text: Theme.colorTextPrimary },
                { tag: "selected", type: "selected", fill: Theme.colorSelected, text: Theme.colorTextButton },
                { tag: "info", type: "info", fill: Theme.colorBackgroundAdditive, text: Theme.colorTextPrimary },
                { tag: "default", type: "default", fill: Theme.colorBackgroundLight, text: Theme.colorTextButton },
                { tag: "unknown keeps the user's", type: "ghost", fill: "#123456", text: "#654321" },
                { tag: "empty keeps the user's", type: "", fill: "#123456", text: "#654321" },
                { tag: "prototype name", type: "constructor", fill: "#123456", text: "#654321" }
            ]
        }

        function test_type(data) {
            const badge = createBadge({ "type": data.type, "color": "#123456", "textColor": "#654321" })
            compareColor(badge.color, data.fill, "fill")
            compareColor(badge.textColor, data.text, "text colour")
            compareColor(textLabel(badge).color, data.text, "label colour")
            if (badge.typeStyle !== null) {
                compareColor(badge.typeStyle.color, data.fill, "style's fill")
                compareColor(badge.typeStyle.textColor, data.text, "style's text colour")
            }
            const fill = Qt.color(data.fill)
            if (fill.a === 1)
                compareColor(grabImage(badge).pixel(4, badge.height / 2), fill, "rendered fill")
        }

        function test_unknownTypeDefaults() {
            const badge = createBadge({ "type": "ghost" })
            compareColor(badge.color, Theme.colorBrand, "fill")
            compareColor(badge.textColor, Theme.colorTextButton, "text")
            compare(badge.typeStyle, null)
        }

        function test_typeColoursFollowTheTheme() {
            const badge = createBadge({ "type": "info" })
            Theme.theme = "light"
            compareColor(badge.color, "#EBEDF4", "light additive")
            compareColor(badge.textColor, "#404040", "light text")
            Theme.theme = "dark"
            compareColor(badge.color, "#404040", "dark additive")
        }

        function test_size_data() {
            return [
                { tag: "l", size: "l", height: 32, iconSize: 16, margin: 12, pixelSize: 14, spacing: 6 },
                { tag: "m", size: "m", height: 24, iconSize: 12, margin: 12, pixelSize: 12, spacing: 4 },
                { tag: "s", size: "s", height: 16, iconSize: 12, margin: 8, pixelSize: 10, spacing: 4 },
                { tag: "xs", size: "xs", height: 12, iconSize: 12, margin: 8, pixelSize: 10, spacing: 4 }
            ]
        }

        function test_size(data) {
            const badge = createTemporaryObject(_userMetricsComponent, _root,
                                                { "size": data.size, "beforeIcon": _root.icon })
            compare(badge.height, data.height)
            compare(badge.radius, data.height / 2)
            compare(badge.iconSize, data.iconSize)
            compare(badge.margin, data.margin)
            compare(badge.pixelSize, data.pixelSize)
            compare(badge.spacing, data.spacing)
            compare(badge.sizeStyle, { height: data.height, iconSize: data.iconSize, margin: data.margin,
                                       pixelSize: data.pixelSize, spacing: data.spacing })
            const row = contentRow(badge)
            const label = textLabel(badge)
            compare(label.font.pixelSize, data.pixelSize)
            compare(row.spacing, data.spacing)
            compare(row.children[0].width, data.iconSize)
            compare(badge.width, 2 * data.margin + data.iconSize + data.spacing + label.width)
            compare(row.x, data.margin)
            compare(row.y, data.height / 2 - row.height / 2)
            const image = grabImage(badge)
            compare(image.height, data.height)
            compare(image.width, Math.ceil(badge.width))
        }

        function test_unknownSizeKeepsInstanceValues() {
            const badge = createBadge({ "size": "huge" })
            compare(badge.sizeStyle, null)
            compare(badge.height, 0)
            compare(badge.radius, 0)
            compare(badge.iconSize, 24)
            compare(badge.margin, 24)
            compare(badge.pixelSize, 18)
            compare(badge.spacing, 12)
            compare(contentRow(badge).y, -contentRow(badge).height / 2)
        }

        function test_sizeChangeToUnknownRestoresUserValues() {
            const badge = createTemporaryObject(_userMetricsComponent, _root, { "size": "m" })
            compare(badge.height, 24)
            compare(badge.margin, 12)
            badge.size = "nothing"
            compare(badge.height, 50)
            compare(badge.margin, 50)
            compare(badge.iconSize, 50)
            compare(badge.pixelSize, 50)
            compare(badge.spacing, 50)
            badge.size = "s"
            compare(badge.height, 16)
        }

        function test_viewIsSize() {
            const badge = createBadge({})
            badge.view = "s"
            compare(badge.size, "s")
            compare(badge.height, 16)
            badge.size = "m"
            compare(badge.view, "m")
        }

        function test_defaults() {
            const badge = createBadge({})
            compare(badge.text, "Badges")
            compare(badge.type, "secondary")
            compare(badge.size, "l")
            compareColor(badge.color, Theme.colorGreen, "fill")
            compare(badge.height, 32)
            compare(badge.radius, 16)
            compare(badge.border.width, 0)
            compare(textLabel(badge).font.pixelSize, 14)
            compare(badge.width, textLabel(badge).width + 24)
            compare(badge.contentWidth, badge.width)
        }

        function test_iconsGrowAndShrink() {
            const badge = createBadge({ "size": "m" })
            const plain = badge.width
            badge.beforeIcon = _root.icon
            tryCompare(badge, "width", plain + 12 + 4)
            badge.afterIcon = _root.icon
            tryCompare(badge, "width", plain + 2 * (12 + 4))
            badge.beforeIcon = ""
            badge.afterIcon = ""
            tryCompare(badge, "width", plain)
            compare(contentRow(badge).children[0].item, null)
        }

        function test_longTextWidens() {
            const badge = createBadge({ "size": "m", "text": "Подключено к фискальному регистратору" })
            const label = textLabel(badge)
            compare(label.width, label.implicitWidth)
            compare(label.elide, Text.ElideNone)
            compare(label.wrapMode, Text.NoWrap)
            compare(badge.width, label.implicitWidth + 24)
        }

        function test_extraSmallOverflowsEvenly() {
            const badge = createBadge({ "size": "xs" })
            const row = contentRow(badge)
            compare(row.y, (12 - row.height) / 2)
            compare(badge.clip, false)
        }
    }
}
