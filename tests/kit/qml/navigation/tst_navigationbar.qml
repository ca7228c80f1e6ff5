import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 800
    height: 400

    Item {
        id: _host
        width: 400
        height: 60
    }

    readonly property string icon: "qrc:/kx3uikit/icons/info-blue.svg"

    Component {
        id: _barComponent
        KXNavigationBar {
            firstname: "Анна"
            lastname: "Смирнова"
        }
    }

    SignalSpy {
        id: _navigationSpy
        signalName: "navigationClicked"
    }

    TestCase {
        name: "KXNavigationBar"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            _navigationSpy.clear()
            _navigationSpy.target = null
        }

        function items(n) {
            let list = []
            for (let i = 0; i < n; ++i)
                list.push({ icon: _root.icon, title: "Пункт " + i })
            return list
        }

        function createBar(n, props) {
            const bar = createTemporaryObject(_barComponent, _host, Object.assign({ model: items(n) }, props ?? {}))
            verify(bar)
            _navigationSpy.target = bar
            listOf(bar).forceLayout()
            return bar
        }

        function listOf(bar) {
            return bar.children[0]
        }

        function itemAt(bar, i) {
            return listOf(bar).itemAtIndex(i)
        }

        function profileOf(bar) {
            return findChild(bar, "profile")
        }

        function titleOf(item) {
            return item.children[1]
        }

        // Which of the items and the profile are highlighted.
        function highlights(bar, n) {
            let list = []
            for (let i = 0; i < n; ++i)
                list.push(Qt.colorEqual(itemAt(bar, i).color, Theme.colorBackgroundPrimary))
            list.push(Qt.colorEqual(profileOf(bar).color, Theme.colorBackgroundPrimary))
            return list
        }

        function test_geometry() {
            const bar = createBar(3)
            compare(bar.width, 400)
            compare(bar.height, 60)
            compare(bar.radius, 8)
            verify(Qt.colorEqual(bar.color, Theme.colorBackgroundSecondary))
            const list = listOf(bar)
            compare([list.x, list.y, list.width, list.height], [4, 4, 392, 52])
            compare([0, 1, 2].map(i => itemAt(bar, i).x + list.x), [4, 103, 202])
            compare([0, 1, 2].map(i => itemAt(bar, i).width), [95, 95, 95])
            const profile = profileOf(bar)
            compare([profile.x, profile.y, profile.width, profile.height], [297, 4, 95, 52])
            const item = itemAt(bar, 0)
            const icon = item.children[0]
            verify(Math.abs(icon.x - (95 - 24) / 2) <= 0.5, "icon centred: " + icon.x)
            compare([icon.y, icon.width, icon.height], [2, 24, 24])
            compare(icon.source, Qt.resolvedUrl(_root.icon))
            const title = titleOf(item)
            compare(title.text, "Пункт 0")
            compare(title.y, 34)
            compare(title.height, 16)
            compare(title.font.pixelSize, 12)
            verify(Math.abs(title.x - (95 - title.width) / 2) <= 0.5, "title centred: " + title.x)
        }

        function test_emptyModel_data() {
            return [
                { tag: "empty", model: [] },
                { tag: "missing", model: undefined }
            ]
        }

        function test_emptyModel(data) {
            const bar = createTemporaryObject(_barComponent, _host, { model: data.model })
            const profile = profileOf(bar)
            compare(listOf(bar).count, 0)
            compare(profile.width, 392 - 3)
            compare(profile.x, 3)
            compare(profile.x + profile.width, 400 - 8)
        }

        function test_startsWithTheProfile() {
            const bar = createBar(3)
            compare(bar.currentIndex, 0)
            compare(highlights(bar, 3), [false, false, false, true])
            verify(Qt.colorEqual(profileOf(bar).children[1].color, Theme.colorBrand))
            verify(Qt.colorEqual(titleOf(itemAt(bar, 0)).color, Theme.colorTextSecondary))
        }

        function test_taps_data() {
            return [
                { tag: "two items", n: 2 },
                { tag: "three items", n: 3 },
                { tag: "four items", n: 4 }
            ]
        }

        // The profile reports 3 whatever the number of items.
        function test_taps(data) {
            const bar = createBar(data.n)
            const last = data.n - 1
            mouseClick(itemAt(bar, last))
            compare(bar.currentIndex, last)
            compare(_navigationSpy.signalArguments[0][0], last)
            let expected = new Array(data.n + 1).fill(false)
            expected[last] = true
            compare(highlights(bar, data.n), expected)
            verify(Qt.colorEqual(titleOf(itemAt(bar, last)).color, Theme.colorBrand))
            verify(Qt.colorEqual(profileOf(bar).children[1].color, Theme.colorTextSecondary))
            mouseClick(profileOf(bar))
            compare(bar.currentIndex, -1)
            compare(_navigationSpy.signalArguments[1][0], 3)
            expected = new Array(data.n + 1).fill(false)
            expected[data.n] = true
            compare(highlights(bar, data.n), expected)
            mouseClick(itemAt(bar, 0))
            compare(_navigationSpy.signalArguments[2][0], 0)
            compare(_navigationSpy.count, 3)
        }

        function test_hostIndexKeepsTheProfile() {
            const bar = createBar(3)
            bar.currentIndex = 2
            compare(highlights(bar, 3), [false, false, false, true])
            mouseClick(itemAt(bar, 1))
            compare(highlights(bar, 3), [false, true, false, false])
            bar.currentIndex = 2
            compare(highlights(bar, 3), [false, false, true, false])
            compare(_navigationSpy.count, 1)
        }

        function test_avatarSlot() {
            const bar = createBar(3)
            const slot = profileOf(bar).children[0]
            const picture = slot.children[0]
            const initials = slot.children[1]
            verify(Math.abs(slot.x - (95 - 24) / 2) <= 0.5, "avatar centred: " + slot.x)
            compare([slot.y, slot.width, slot.height], [2, 24, 24])
            verify(!picture.visible)
            verify(initials.visible)
            compare(initials.width, 24)
            compare(initials.fontSize, 12)
            compare(initials.children[0].text, "АС")
            bar.lastname = ""
            compare(initials.children[0].text, "Анна")
            bar.avatar = _root.icon
            verify(picture.visible)
            verify(!initials.visible)
            compare(picture.width, 24)
            compare(picture.sourceSize, Qt.size(24, 24))
            bar.avatar = ""
            verify(initials.visible)
        }

        function test_itemsWithoutIconOrTitle() {
            const bar = createTemporaryObject(_barComponent, _host, { model: [{}, null, { title: "<b>x</b>" }] })
            listOf(bar).forceLayout()
            compare(titleOf(itemAt(bar, 0)).text, "")
            compare(itemAt(bar, 0).children[0].source, "")
            compare(titleOf(itemAt(bar, 1)).text, "")
            compare(titleOf(itemAt(bar, 2)).text, "<b>x</b>")
            compare(titleOf(itemAt(bar, 2)).textFormat, Text.PlainText)
        }

        function test_longTitlesRunPastTheItem() {
            const bar = createBar(3)
            const title = titleOf(itemAt(bar, 1))
            const item = itemAt(bar, 1)
            bar.model = [{ title: "a" }, { title: "Очень длинное название пункта" }, { title: "c" }]
            listOf(bar).forceLayout()
            const longTitle = titleOf(itemAt(bar, 1))
            verify(longTitle.width > 95)
            compare(longTitle.elide, Text.ElideNone)
            verify(!itemAt(bar, 1).clip)
            verify(listOf(bar).clip)
        }
    }
}
