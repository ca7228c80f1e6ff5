import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 800
    height: 700

    Item {
        id: _host
        width: 400
        height: 650
    }

    Component {
        id: _viewComponent
        NotifyView {}
    }

    TestCase {
        id: _case
        name: "NotifyView"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            _host.height = 650
        }

        function createView() {
            const view = createTemporaryObject(_viewComponent, _host)
            verify(view)
            return view
        }

        function cardAt(view, i) {
            view.forceLayout()
            return view.itemAtIndex(i)
        }

        function rowsOf(view) {
            let rows = []
            for (let i = 0; i < view.model.count; ++i)
                rows.push(view.model.get(i).text)
            return rows
        }

        function localTime(date) {
            const pad = n => (n < 10 ? "0" : "") + n
            return pad(date.getHours()) + ":" + pad(date.getMinutes())
        }

        function test_types_data() {
            return [
                { tag: "access", code: 0, name: "access", bar: Theme.colorGreen, icon: "qrc:/kx3uikit/icons/access-green.svg" },
                { tag: "error", code: 1, name: "error", bar: Theme.colorRed, icon: "qrc:/kx3uikit/icons/error-red.svg" },
                { tag: "information", code: 2, name: "information", bar: Theme.colorBrand, icon: "qrc:/kx3uikit/icons/info-blue.svg" },
                { tag: "attention", code: 3, name: "attention", bar: Theme.colorOrange, icon: "qrc:/kx3uikit/icons/attention-orange.svg" },
                { tag: "code as text", code: "1", name: undefined, bar: "transparent", icon: "" },
                { tag: "out of range", code: 4, name: undefined, bar: "transparent", icon: "" },
                { tag: "fraction", code: 1.5, name: undefined, bar: "transparent", icon: "" },
                { tag: "none", code: undefined, name: undefined, bar: "transparent", icon: "" }
            ]
        }

        function test_types(data) {
            const view = createView()
            compare(view.stringByType(data.code), data.name)
            const before = new Date()
            view.addNotify(data.code, "Сообщение")
            const after = new Date()
            compare(view.count, 1)
            const row = view.model.get(0)
            compare(row.type, data.name ?? "")
            compare(row.text, "Сообщение")
            verify(row.timestamp >= before.getTime() && row.timestamp <= after.getTime(), "time stamp of adding")
            verify([localTime(before), localTime(after)].includes(row.date), row.date)
            const card = cardAt(view, 0)
            const bar = findChild(card.background, "typeBar")
            verify(Qt.colorEqual(bar.color, data.bar), "type bar " + bar.color)
            compare(findChild(card, "typeIcon").source, data.icon === "" ? "" : Qt.resolvedUrl(data.icon))
        }

        function test_cardLayout() {
            const view = createView()
            view.addNotify(2, "<b>Длинное сообщение</b>, которое переносится на несколько строк по словам в карточке")
            const card = cardAt(view, 0)
            compare(view.width, 356)
            compare(card.width, 356)
            const icon = findChild(card, "typeIcon")
            compare([icon.x, icon.width, icon.height], [26, 32, 32])
            tryCompare(icon, "y", (card.height - 32) / 2)
            const close = findChild(card, "closeButton")
            compare([close.x, close.y, close.width, close.height], [356 - 20 - 4, 4, 20, 20])
            const bar = findChild(card.background, "typeBar")
            compare([bar.width, bar.height, bar.topLeftRadius, bar.bottomLeftRadius, bar.topRightRadius, bar.bottomRightRadius],
                    [4, card.height, 8, 8, 0, 0])
            verify(card.clip)
            compare(card.background.radius, 8)
            verify(Qt.colorEqual(card.background.color, Theme.colorBackgroundAdditive))
        }

        function test_textColumn() {
            const view = createView()
            view.addNotify(0, "<b>Длинное сообщение</b>, которое переносится на несколько строк по словам в карточке")
            const card = cardAt(view, 0)
            let column = null
            for (let i = 0; i < card.children.length; ++i) {
                if (card.children[i].spacing !== undefined && card.children[i].children.length === 2)
                    column = card.children[i]
            }
            verify(column)
            const [message, time] = [column.children[0], column.children[1]]
            compare([column.x, column.y, column.width, column.spacing], [70, 16, 356 - 90, 4])
            compare(message.text, "<b>Длинное сообщение</b>, которое переносится на несколько строк по словам в карточке")
            compare(message.textFormat, Text.PlainText)
            compare(message.wrapMode, Text.WordWrap)
            compare(message.font.pixelSize, 14)
            compare(message.font.weight, Font.DemiBold)
            verify(message.lineCount > 1)
            compare(time.font.pixelSize, 12)
            compare(time.wrapMode, Text.WrapAnywhere)
            verify(Qt.colorEqual(time.color, Theme.colorTextSecondary))
            compare(card.height, message.height + time.height + 32)
        }

        function test_orderAndSpacing() {
            const view = createView()
            view.addNotify(0, "первое")
            view.addNotify(1, "второе")
            view.addNotify(2, "третье")
            compare(rowsOf(view), ["первое", "второе", "третье"])
            const first = cardAt(view, 0)
            const second = cardAt(view, 1)
            compare(second.y, first.height + 8)
        }

        // Rows are stamped by the test; expiry runs only when a message is added.
        function test_expiry_data() {
            const ttl = 600000
            return [
                { tag: "younger than the limit stays", ages: [ttl - 2000], kept: ["0"] },
                { tag: "older than the limit goes", ages: [ttl + 2000], kept: [] },
                { tag: "every expired row goes", ages: [ttl * 3, 1000, ttl + 5000, 0, ttl * 2], kept: ["1", "3"] },
                { tag: "rows without a time stamp stay", ages: [null, null], kept: ["0", "1"] }
            ]
        }

        function test_expiry(data) {
            const view = createView()
            const now = Date.now()
            data.ages.forEach((age, i) => {
                let row = { type: "information", text: String(i), date: "00:00" }
                if (age !== null)
                    row.timestamp = age === 0 ? now : now - age
                view.model.append(row)
            })
            compare(view.count, data.ages.length, "nothing expires before a message is added")
            view.addNotify(0, "new")
            compare(rowsOf(view), data.kept.concat(["new"]))
        }

        // Rows close to the limit expire while messages are added; rows without a stamp between
        // them stay.
        function test_expiryBetweenAdds() {
            const view = createView()
            const ttl = view.notifyTtlMs
            const now = Date.now()
            const ages = [ttl - 200, null, ttl - 200, ttl - 150, 1000]
            ages.forEach((age, i) => {
                let row = { type: "information", text: String(i), date: "00:00" }
                if (age !== null)
                    row.timestamp = now - age
                view.model.append(row)
            })
            view.addNotify(0, "a")
            compare(rowsOf(view), ["0", "1", "2", "3", "4", "a"])
            wait(400)
            view.addNotify(0, "b")
            compare(rowsOf(view), ["1", "4", "a", "b"])
        }

        // After messages were added in order, a row the host adds or changes expires all the same.
        function test_expiryAfterHostChanges_data() {
            const old = Date.now() - 700000
            return [
                { tag: "expired row appended", change: model => model.append({ type: "error", text: "old", date: "00:00", timestamp: old }) },
                { tag: "expired row inserted", change: model => model.insert(1, { type: "error", text: "old", date: "00:00", timestamp: old }) },
                { tag: "row stamped as expired", change: model => { model.setProperty(1, "timestamp", old); model.setProperty(1, "text", "old") } },
                { tag: "expired row moved to the end", change: model => {
                    model.insert(0, { type: "error", text: "old", date: "00:00", timestamp: old })
                    model.move(0, model.count - 1, 1)
                } }
            ]
        }

        function test_expiryAfterHostChanges(data) {
            const view = createView()
            view.addNotify(0, "a")
            view.addNotify(0, "b")
            view.addNotify(0, "c")
            data.change(view.model)
            const before = rowsOf(view)
            verify(before.includes("old"))
            view.addNotify(0, "d")
            compare(rowsOf(view), before.filter(text => text !== "old").concat(["d"]))
        }

        // Adding costs the same however many rows the list holds.
        function test_manyAdds_data() {
            return [
                { tag: "empty list", rows: 0 },
                { tag: "10000 rows", rows: 10000 },
                { tag: "10000 rows, the first half expired", rows: 10000, expired: 5000 }
            ]
        }

        function test_manyAdds(data) {
            const view = createView()
            const now = Date.now()
            const expired = data.expired ?? 0
            for (let i = 0; i < data.rows; ++i) {
                const age = i < expired ? 700000 + expired - i : 1000
                view.model.append({ type: "information", text: "old", date: "00:00", timestamp: now - age })
            }
            const started = Date.now()
            for (let i = 0; i < 10000; ++i)
                view.addNotify(i % 4, "message " + i)
            const elapsed = Date.now() - started
            verify(elapsed < 1000, "10000 adds took " + elapsed + " ms")
            compare(view.model.count, data.rows - expired + 10000)
            compare(view.model.get(0).text, data.rows > expired ? "old" : "message 0")
            compare(view.model.get(view.model.count - 1).text, "message 9999")
        }

        function test_hostModelIsNotWrittenByAddNotify() {
            const view = createView()
            const other = Qt.createQmlObject("import QtQuick; ListModel {}", view)
            view.model = other
            view.addNotify(0, "x")
            compare(other.count, 0)
            compare(view.count, 0)
        }

        function test_height_data() {
            return [
                { tag: "empty", rows: 0, parentExtra: 0, fills: false },
                { tag: "content well below", rows: 2, parentExtra: 300, fills: false },
                { tag: "content exactly at parent - 100", rows: 2, parentExtra: 100, fills: false },
                { tag: "content just above parent - 100", rows: 2, parentExtra: 99, fills: true },
                { tag: "content taller than the parent", rows: 6, parentExtra: -200, fills: true }
            ]
        }

        function test_height(data) {
            const view = createView()
            for (let i = 0; i < data.rows; ++i)
                view.addNotify(2, "Сообщение " + i)
            view.forceLayout()
            const content = view.contentHeight
            _host.height = Math.max(150, content + data.parentExtra)
            if (data.rows === 0)
                compare(view.height, 0)
            else
                compare(view.height, data.fills ? _host.height : content)
        }

        function cardsShown(view) {
            let cards = 0
            for (let i = 0; i < view.contentItem.children.length; ++i) {
                const child = view.contentItem.children[i]
                if (child.removing !== undefined && child.visible)
                    ++cards
            }
            return cards
        }

        function test_closeButtonRemovesWithFade() {
            const view = createView()
            view.addNotify(0, "a")
            view.addNotify(1, "b")
            const card = cardAt(view, 0)
            tryCompare(card, "opacity", 1)
            mouseClick(findChild(card, "closeButton"))
            compare(rowsOf(view), ["b"])
            compare(card.index, -1)
            tryVerify(() => card.removing, 1000, "the view announced the removal")
            tryVerify(() => card.opacity > 0 && card.opacity < 1, 1000, "fading out")
            compare(cardsShown(view), 2, "kept while it fades")
            // A timer firing during the fade, or another click, removes no other row.
            findChild(card, "expiryTimer").triggered()
            mouseClick(findChild(card, "closeButton"))
            compare(rowsOf(view), ["b"])
            tryVerify(() => cardsShown(view) === 1, 2000, "gone after the fade")
            compare(rowsOf(view), ["b"])
        }

        function test_fadeIn() {
            const view = createView()
            view.addNotify(0, "a")
            const card = cardAt(view, 0)
            verify(card.opacity < 1, "starts transparent: " + card.opacity)
            tryCompare(card, "opacity", 1, 2000)
        }

        function swipe(view, card, distance) {
            const start = card.mapToItem(view, card.width / 2, card.height / 2)
            let touch = touchEvent(view)
            touch.press(0, view, start.x, start.y).commit()
            const steps = 8
            for (let i = 1; i <= steps; ++i) {
                touch.move(0, view, start.x + distance * i / steps, start.y).commit()
                wait(10)
            }
            compare(card.x, distance, "the card follows the finger")
            touch.release(0, view, start.x + distance, start.y).commit()
        }

        function test_swipe_data() {
            return [
                { tag: "exactly half to the right", distance: 178, removed: false },
                { tag: "exactly half to the left", distance: -178, removed: false },
                { tag: "a little short", distance: 120, removed: false },
                { tag: "past half to the right", distance: 190, removed: true },
                { tag: "past half to the left", distance: -190, removed: true }
            ]
        }

        function test_swipe(data) {
            const view = createView()
            view.addNotify(0, "a")
            view.addNotify(1, "b")
            const card = cardAt(view, 0)
            swipe(view, card, data.distance)
            if (data.removed) {
                compare(rowsOf(view), ["b"])
            } else {
                compare(rowsOf(view), ["a", "b"])
                tryCompare(card, "x", 0, 2000)
            }
        }

        function test_showAllMode() {
            const view = createView()
            view.isShowAllNotifications = true
            view.addNotify(0, "a")
            const card = cardAt(view, 0)
            verify(!findChild(card, "closeButton").visible)
            verify(!findChild(card, "swipeArea").enabled)
            verify(!findChild(card, "expiryTimer").running)
            let touch = touchEvent(view)
            touch.press(0, view, 100, 20).commit()
            touch.move(0, view, 200, 20).commit()
            touch.move(0, view, 300, 20).commit()
            touch.release(0, view, 300, 20).commit()
            compare(card.x, 0)
            compare(view.count, 1)
            view.isShowAllNotifications = false
            verify(findChild(card, "expiryTimer").running)
            verify(findChild(card, "closeButton").visible)
        }

        // The one real time-out: a card goes 5 s after it was shown.
        function test_timeOut() {
            const view = createView()
            const start = Date.now()
            view.addNotify(3, "a")
            const card = cardAt(view, 0)
            wait(3000)
            view.addNotify(3, "b")
            compare(view.count, 2)
            tryCompare(view.model, "count", 1, 4000)
            const elapsed = Date.now() - start
            verify(elapsed >= 4900 && elapsed < 6500, "removed after " + elapsed + " ms")
            compare(rowsOf(view), ["b"])
            tryCompare(view.model, "count", 0, 4000)
        }
    }
}
