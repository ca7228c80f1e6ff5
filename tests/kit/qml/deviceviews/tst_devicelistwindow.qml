import QtQuick
import QtTest
import kx3UiKit
import "../devicecards/cardprobe.js" as Probe
import "../probes/itemsearch.js" as ItemSearch
import "hosts.js" as Hosts

// Long register and printer lists: only the cards in or near view exist, while both lists keep
// their full heights in the one scroll area.
Item {
    id: _root
    width: 1280
    height: 800

    ListModel { id: _local }
    ListModel { id: _remote }

    Component {
        id: _kkts
        KktsView {
            width: 1200
            height: 700
            model: _local
            remoteModel: _remote
        }
    }

    Component {
        id: _printers
        PrintersView {
            width: 1200
            height: 700
            model: _local
            remoteModel: _remote
        }
    }

    TestCase {
        id: _case
        name: "DeviceListWindow"
        when: windowShown

        readonly property var kinds: ({
            "registers": { component: _kkts, local: Hosts.kkt, remote: Hosts.remoteKkt,
                           names: ["kktwidget.kktview", "kktwidget.remotekktview"] },
            "printers": { component: _printers, local: Hosts.printer, remote: Hosts.remotePrinter,
                          names: ["printerwidget.printersview", "printerwidget.remoteprintersview"] }
        })

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            _local.clear()
            _remote.clear()
        }

        function init_data() {
            return [
                { tag: "registers", kind: "registers" },
                { tag: "printers", kind: "printers" }
            ]
        }

        function fill(kind, localCount, remoteCount) {
            const local = []
            for (let i = 0; i < localCount; ++i)
                local.push(kinds[kind].local("l" + i, "Локальное " + i))
            const remote = []
            for (let i = 0; i < remoteCount; ++i)
                remote.push(kinds[kind].remote("r" + i, "Удалённое " + i))
            Hosts.fill(_local, local)
            Hosts.fill(_remote, remote)
        }

        function createView(kind) {
            const view = createTemporaryObject(kinds[kind].component, _root)
            verify(view)
            waitForRendering(view)
            return view
        }

        function lists(view, kind) {
            const names = kinds[kind].names
            return names.map(name => ItemSearch.findAll(view, item => item.objectName === name)[0])
        }

        function scrollArea(view) {
            return ItemSearch.findAll(view, item => item.contentHeight !== undefined && item.flicking !== undefined)[0]
        }

        function isCard(item) {
            return item.isFullShow !== undefined && item.shortHeight !== undefined
        }

        // Every card that exists, shown or waiting in a list's pool.
        function allCards(view) {
            return ItemSearch.findAll(view, isCard)
        }

        function shownCards(list) {
            return ItemSearch.findAll(list, item => isCard(item) && item.visible && item.parent === list.contentItem)
        }

        // Scrolls until the given place holds: a list that meets new cards corrects its height.
        function scrollTo(area, toEnd) {
            for (let i = 0; i < 20; ++i) {
                const target = toEnd ? Math.max(0, area.contentHeight - area.height) : 0
                area.contentY = target
                waitForRendering(area)
                if (area.contentY === (toEnd ? Math.max(0, area.contentHeight - area.height) : 0))
                    return
            }
            fail("the scroll area did not settle")
        }

        // The card of a list that shows the given row, if it exists.
        function cardOf(list, row) {
            return list.itemAtIndex(row)
        }

        // A card on screen lies inside the area's view.
        function inView(area, card) {
            const top = card.mapToItem(area, 0, 0).y
            return top + card.height > 0 && top < area.height
        }

        function test_cardsInViewOnly(data) {
            fill(data.kind, 500, 500)
            const view = createView(data.kind)
            const [local, remote] = lists(view, data.kind)
            const area = scrollArea(view)
            compare(local.count, 500)
            compare(remote.count, 500)
            // Both lists keep the heights of all their cards.
            compare(local.height, 500 * 44)
            compare(remote.height, 500 * 44)
            compare(remote.y, local.y + local.height)
            compare(area.contentHeight, 1000 * 44)
            const created = allCards(view).length
            verify(created > area.height / 44, "the view is filled: " + created)
            verify(created < 60, "cards created for the view only: " + created)
            verify(cardOf(local, 0))
            verify(inView(area, cardOf(local, 0)))
            compare(cardOf(local, 499), null)
            compare(cardOf(remote, 100), null)
        }

        function test_scrollingToTheEndAndBack(data) {
            fill(data.kind, 500, 500)
            const view = createView(data.kind)
            const [local, remote] = lists(view, data.kind)
            const area = scrollArea(view)
            scrollTo(area, true)
            const last = cardOf(remote, 499)
            verify(last, "the last remote card is shown")
            compare(last.mapToItem(area, 0, 0).y + last.height, area.height)
            compare(last.uuid, "r499")
            // The local list far above the view keeps its height.
            compare(local.height, 500 * 44)
            compare(remote.y, 500 * 44)
            verify(allCards(view).length < 60, "cards created for the view only: " + allCards(view).length)
            // Half-way: the end of the local list directly above the start of the remote list.
            area.contentY = 500 * 44 - area.height / 2
            waitForRendering(area)
            const lastLocal = cardOf(local, 499)
            const firstRemote = cardOf(remote, 0)
            verify(lastLocal && firstRemote)
            compare(lastLocal.mapToItem(area, 0, 0).y + 44, firstRemote.mapToItem(area, 0, 0).y)
            compare(firstRemote.mapToItem(area, 0, 0).y, area.height / 2)
            scrollTo(area, false)
            compare(cardOf(local, 0).mapToItem(area, 0, 0).y, 0)
            compare(cardOf(local, 0).uuid, "l0")
            compare(area.contentHeight, 1000 * 44)
        }

        function test_openCardStaysOpenWhenScrolledAway(data) {
            fill(data.kind, 300, 300)
            const view = createView(data.kind)
            const [local, remote] = lists(view, data.kind)
            const area = scrollArea(view)
            const card = cardOf(local, 1)
            mouseClick(card, 300, 22)
            verify(card.isFullShow)
            const full = card.shortHeight + card.bodyHeight
            verify(full > 44)
            tryCompare(card, "height", full, 2000)
            verify(Probe.rows(card).length > 0)
            scrollTo(area, true)
            verify(cardOf(remote, 299))
            // No card that the lists reuse brings the open state along.
            compare(allCards(view).filter(item => item.visible && item.isFullShow), [card])
            scrollTo(area, false)
            const again = cardOf(local, 1)
            verify(again.isFullShow, "opens as it was left")
            compare(again.height, full, "at full height at once")
            compare(again.mapToItem(area, 0, 0).y, 44)
            compare(shownCards(local).filter(item => item.isFullShow).length, 1)
            area.contentY = full
            waitForRendering(area)
            compare(cardOf(local, 2).mapToItem(area, 0, 0).y, 44)
            scrollTo(area, false)
            // Closed again, it stays closed and its body goes once folded.
            mouseClick(again, 300, 22)
            tryCompare(again, "height", 44, 2000)
            compare(Probe.rows(again).length, 0)
            scrollTo(area, true)
            scrollTo(area, false)
            verify(!cardOf(local, 1).isFullShow)
            compare(area.contentHeight, 600 * 44)
        }

        function test_openingACardMidwayKeepsTheViewInPlace(data) {
            fill(data.kind, 300, 300)
            const view = createView(data.kind)
            const [local, remote] = lists(view, data.kind)
            const area = scrollArea(view)
            area.contentY = 150 * 44
            waitForRendering(area)
            const card = cardOf(local, 152)
            compare(card.mapToItem(area, 0, 0).y, 88)
            card.isFullShow = true
            // Every tick of the fold leaves the cards above it in place.
            for (let i = 0; i < 400 && card.height !== card.shortHeight + card.bodyHeight; ++i) {
                wait(5)
                compare(card.mapToItem(area, 0, 0).y, 88, "the opened card stays in place")
                compare(cardOf(local, 151).mapToItem(area, 0, 0).y, 44)
            }
            compare(card.height, card.shortHeight + card.bodyHeight)
            waitForRendering(area)
            compare(card.mapToItem(area, 0, 0).y, 88)
            area.contentY += card.height
            waitForRendering(area)
            compare(cardOf(local, 153).mapToItem(area, 0, 0).y, 88)
            // Once the whole list has been met, both lists have their exact heights.
            scrollTo(area, true)
            compare(local.height, 300 * 44 + card.height - 44)
            compare(area.contentHeight, 600 * 44 + card.height - 44)
            compare(remote.y, local.height)
            compare(cardOf(remote, 299).mapToItem(area, 0, 0).y + 44, area.height)
        }

        function test_openCardBelowTheViewComesBackOpen(data) {
            fill(data.kind, 300, 0)
            const view = createView(data.kind)
            const [local] = lists(view, data.kind)
            const area = scrollArea(view)
            area.contentY = 100 * 44
            waitForRendering(area)
            const card = cardOf(local, 102)
            card.isFullShow = true
            tryCompare(card, "height", card.shortHeight + card.bodyHeight, 2000)
            const full = card.height
            // Scrolled up, the open card lies below the view and goes back to the pool.
            scrollTo(area, false)
            compare(cardOf(local, 102), null)
            verify(allCards(view).filter(item => item.visible).length < 150)
            area.contentY = 100 * 44
            waitForRendering(area)
            const again = cardOf(local, 102)
            verify(again.isFullShow, "opens as it was left")
            compare(again.height, full, "at full height at once")
            compare(again.mapToItem(area, 0, 0).y, 88)
            compare(shownCards(local).filter(item => item.isFullShow), [again])
        }

        // While a card is open the list builds the cards above the view, those far from it
        // without their header bands; scrolled back into view, a card shows its band again.
        function test_cardsFarAboveAnOpenCardGoWithoutTheirBands(data) {
            fill(data.kind, 300, 0)
            const view = createView(data.kind)
            const [local] = lists(view, data.kind)
            const area = scrollArea(view)
            area.contentY = 250 * 44
            waitForRendering(area)
            const card = cardOf(local, 252)
            card.isFullShow = true
            tryCompare(card, "height", card.shortHeight + card.bodyHeight, 2000)
            const far = cardOf(local, 0)
            verify(far, "the cards above the view are built")
            compare(Probe.badges(far).length, 0)
            verify(Probe.badges(cardOf(local, 251)).length > 0, "a card in view shows its band")
            compare(card.mapToItem(area, 0, 0).y, 88)
            scrollTo(area, false)
            verify(Probe.badges(cardOf(local, 0)).length > 0, "scrolled back, the band is there")
        }

        function test_openCardNearTheBottomMakesTheContentTaller(data) {
            fill(data.kind, 200, 200)
            const view = createView(data.kind)
            const [local, remote] = lists(view, data.kind)
            const area = scrollArea(view)
            scrollTo(area, true)
            const card = cardOf(remote, 199)
            verify(card)
            card.isFullShow = true
            tryCompare(card, "height", card.shortHeight + card.bodyHeight, 2000)
            const extra = card.height - 44
            tryCompare(area, "contentHeight", 400 * 44 + extra)
            scrollTo(area, true)
            compare(card.mapToItem(area, 0, 0).y + card.height, area.height)
        }

        function test_rowsComeAndGoWhileScrolled(data) {
            fill(data.kind, 200, 200)
            const view = createView(data.kind)
            const [local, remote] = lists(view, data.kind)
            const area = scrollArea(view)
            scrollTo(area, true)
            _local.remove(0, 150)
            tryCompare(local, "height", 50 * 44)
            tryCompare(area, "contentHeight", 250 * 44)
            compare(remote.y, 50 * 44)
            scrollTo(area, true)
            compare(cardOf(remote, 199).mapToItem(area, 0, 0).y + 44, area.height)
            // Rows added to the local list far above the view.
            for (let i = 0; i < 100; ++i)
                _local.insert(0, kinds[data.kind].local("n" + i, "Новое " + i))
            tryCompare(local, "height", 150 * 44)
            tryCompare(area, "contentHeight", 350 * 44)
            scrollTo(area, false)
            compare(cardOf(local, 0).uuid, "n99")
            compare(cardOf(local, 0).mapToItem(area, 0, 0).y, 0)
            // The whole local list goes: the remote list moves to the top.
            _local.clear()
            tryCompare(local, "height", 0)
            compare(remote.y, 0)
            scrollTo(area, false)
            compare(cardOf(remote, 0).mapToItem(area, 0, 0).y, 0)
            verify(allCards(view).filter(item => item.visible).length < 40)
        }

        function test_emptyAndFilledLists_data() {
            return [
                { tag: "registers, both empty", kind: "registers", local: 0, remote: 0 },
                { tag: "registers, local only", kind: "registers", local: 40, remote: 0 },
                { tag: "registers, remote only", kind: "registers", local: 0, remote: 40 },
                { tag: "printers, both empty", kind: "printers", local: 0, remote: 0 },
                { tag: "printers, local only", kind: "printers", local: 40, remote: 0 },
                { tag: "printers, remote only", kind: "printers", local: 0, remote: 40 }
            ]
        }

        function test_emptyAndFilledLists(data) {
            fill(data.kind, data.local, data.remote)
            const view = createView(data.kind)
            const [local, remote] = lists(view, data.kind)
            const area = scrollArea(view)
            compare(local.height, data.local * 44)
            compare(remote.height, data.remote * 44)
            // A column skips an empty list: only a list with cards has a place under the other.
            if (data.remote > 0)
                compare(remote.y, data.local * 44)
            compare(area.contentHeight, (data.local + data.remote) * 44)
            compare(area.interactive, data.local + data.remote > 0)
            scrollTo(area, true)
            const list = data.remote > 0 ? remote : local
            const count = data.remote > 0 ? data.remote : data.local
            if (count > 0)
                compare(cardOf(list, count - 1).mapToItem(area, 0, 0).y + 44, area.height)
            // Rows that come to the empty list after the view was built.
            const kind = kinds[data.kind]
            const empty = data.remote > 0 ? _local : _remote
            empty.append(data.remote > 0 ? kind.local("x", "Новое") : kind.remote("x", "Новое"))
            tryCompare(area, "contentHeight", (data.local + data.remote + 1) * 44)
            compare(remote.y, local.height)
        }

        function test_foldedCardsHaveNoBody(data) {
            fill(data.kind, 3, 0)
            const view = createView(data.kind)
            const [local] = lists(view, data.kind)
            const folded = ItemSearch.findAll(view, () => true).length
            compare(Probe.rows(view).length, 0)
            compare(Probe.buttons(view).filter(button => button.size === "xs").length, 0)
            const card = cardOf(local, 0)
            card.isFullShow = true
            tryCompare(card, "height", card.shortHeight + card.bodyHeight, 2000)
            verify(Probe.rows(view).length > 0)
            const open = ItemSearch.findAll(view, () => true).length
            verify(open > folded)
            card.isFullShow = false
            // The body stays while the card folds, and goes once it has.
            verify(Probe.rows(view).length > 0)
            tryCompare(card, "height", 44, 2000)
            compare(Probe.rows(view).length, 0)
            compare(ItemSearch.findAll(view, () => true).length, folded)
        }
    }
}
