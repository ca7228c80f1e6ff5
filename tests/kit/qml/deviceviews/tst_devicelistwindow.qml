import QtQuick
import QtTest
import kx3UiKit
import "../devicecards/cardprobe.js" as Probe
import "../probes/itemsearch.js" as ItemSearch
import "hosts.js" as Hosts

// Long register and printer lists: the local and then the remote rows in one list that scrolls
// itself; only the cards in view exist, and a card that opens moves no card above it.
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

        // The cards the list shows now (not those waiting in its pool) for the rows of a part.
        function shownCards(area, part) {
            const shown = []
            for (let row = 0; row < part.count; ++row) {
                const card = part.itemAtIndex(row)
                if (card) {
                    verify(card.visible && card.parent === area.contentItem)
                    shown.push(card)
                }
            }
            return shown
        }

        // Scrolls to the start or the end of the content until it holds: a list that meets new
        // cards corrects its estimate of the content, and with it where its content starts.
        function scrollTo(area, toEnd) {
            for (let i = 0; i < 20; ++i) {
                if (toEnd)
                    area.positionViewAtEnd()
                else
                    area.positionViewAtBeginning()
                waitForRendering(area)
                const start = area.originY
                const target = toEnd ? start + Math.max(0, area.contentHeight - area.height) : start
                if (area.contentY === target && area.originY === start)
                    return
            }
            fail("the scroll area did not settle")
        }

        // Scrolls the content to the given distance below its start.
        function scrollBy(area, distance) {
            area.contentY = area.originY + distance
            waitForRendering(area)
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
            // The one list holds the rows of both, its content as tall as all their cards.
            compare(area.count, 1000)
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
            // The local rows far above the view keep their place: the content ends 1000 cards down.
            compare(area.originY + area.contentHeight, 1000 * 44)
            verify(allCards(view).length < 60, "cards created for the view only: " + allCards(view).length)
            // Half-way: the end of the local rows directly above the start of the remote rows.
            scrollBy(area, 500 * 44 - area.height / 2)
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

        // Scrolled a few cards at a time past the end of the local rows, the list keeps no local
        // cards waiting in its pool; scrolled back, it shows the local rows again, one open.
        function test_poolLetsGoOfTheRowsLeftBehind(data) {
            fill(data.kind, 60, 60)
            const view = createView(data.kind)
            const [local, remote] = lists(view, data.kind)
            const area = scrollArea(view)
            mouseClick(cardOf(local, 2), 300, 22)
            verify(cardOf(local, 2).isFullShow)
            const localCards = () => allCards(view).filter(card => card.uuid.startsWith("l"))
            const step = 4 * 44
            for (let y = 0; y < area.contentHeight; y += step)
                scrollBy(area, y)
            scrollTo(area, true)
            verify(cardOf(remote, 59))
            compare(localCards().length, 0)
            verify(allCards(view).length < 40, "cards alive: " + allCards(view).length)
            for (let y = area.contentHeight; y > 0; y -= step)
                scrollBy(area, y)
            scrollTo(area, false)
            compare(cardOf(local, 0).uuid, "l0")
            verify(cardOf(local, 2).isFullShow)
            compare(cardOf(local, 1).uuid, "l1")
            verify(!cardOf(local, 1).isFullShow)
            const remoteLeft = allCards(view).filter(card => card.uuid.startsWith("r") && card.visible
                                                     && inView(area, card))
            compare(remoteLeft.length, 0)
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
            // No card that the lists reuse brings the open state along; the open card itself may
            // have left the pool.
            compare(allCards(view).filter(item => item.visible && item.isFullShow && item.uuid !== "l1"), [])
            scrollTo(area, false)
            const again = cardOf(local, 1)
            verify(again.isFullShow, "opens as it was left")
            compare(again.height, full, "at full height at once")
            compare(again.mapToItem(area, 0, 0).y, 44)
            compare(shownCards(area, local).filter(item => item.isFullShow).length, 1)
            scrollBy(area, full)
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
            scrollBy(area, 150 * 44)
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
            const full = card.height
            scrollTo(area, true)
            compare(cardOf(remote, 299).mapToItem(area, 0, 0).y + 44, area.height)
            // Back at the opened card: open at full height, the next card directly below it.
            area.positionViewAtIndex(153, ListView.End)
            waitForRendering(area)
            const again = cardOf(local, 152)
            verify(again.isFullShow)
            compare(again.height, full)
            compare(cardOf(local, 153).mapToItem(area, 0, 0).y, again.mapToItem(area, 0, 0).y + full)
        }

        function test_openCardBelowTheViewComesBackOpen(data) {
            fill(data.kind, 300, 0)
            const view = createView(data.kind)
            const [local] = lists(view, data.kind)
            const area = scrollArea(view)
            scrollBy(area, 100 * 44)
            const card = cardOf(local, 102)
            card.isFullShow = true
            tryCompare(card, "height", card.shortHeight + card.bodyHeight, 2000)
            const full = card.height
            // Scrolled up, the open card lies below the view and goes back to the pool.
            scrollTo(area, false)
            compare(cardOf(local, 102), null)
            verify(allCards(view).filter(item => item.visible).length < 150)
            scrollBy(area, 100 * 44)
            const again = cardOf(local, 102)
            verify(again.isFullShow, "opens as it was left")
            compare(again.height, full, "at full height at once")
            compare(again.mapToItem(area, 0, 0).y, 88)
            compare(shownCards(area, local).filter(item => item.isFullShow), [again])
        }

        // A card opened far down the list builds no card above the view, and the cards in view
        // show their bands; scrolled back, the first card shows its band too.
        function test_openingACardFarDownBuildsNoCardAboveIt(data) {
            fill(data.kind, 300, 0)
            const view = createView(data.kind)
            const [local] = lists(view, data.kind)
            const area = scrollArea(view)
            scrollBy(area, 250 * 44)
            const card = cardOf(local, 252)
            const before = allCards(view).length
            card.isFullShow = true
            tryCompare(card, "height", card.shortHeight + card.bodyHeight, 2000)
            compare(cardOf(local, 0), null, "no card above the view is built")
            compare(cardOf(local, 240), null)
            verify(allCards(view).length <= before, "no further cards: " + allCards(view).length)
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
            // The content ends lower by what the card grew.
            tryVerify(() => area.originY + area.contentHeight === 400 * 44 + extra)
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
            tryCompare(local, "count", 50)
            tryCompare(area, "contentHeight", 250 * 44)
            compare(remote.first, 50)
            scrollTo(area, true)
            compare(cardOf(remote, 199).mapToItem(area, 0, 0).y + 44, area.height)
            // Rows added to the local list far above the view.
            for (let i = 0; i < 100; ++i)
                _local.insert(0, kinds[data.kind].local("n" + i, "Новое " + i))
            tryCompare(local, "count", 150)
            tryCompare(area, "contentHeight", 350 * 44)
            scrollTo(area, false)
            compare(cardOf(local, 0).uuid, "n99")
            compare(cardOf(local, 0).mapToItem(area, 0, 0).y, 0)
            // All local rows go: the remote cards move to the top.
            _local.clear()
            tryCompare(local, "count", 0)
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
            compare(local.count, data.local)
            compare(remote.count, data.remote)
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
            if (data.local + data.remote === 0)
                return
            // The new card and the others meet: the last local card directly above the first remote.
            scrollTo(area, data.remote === 0)
            const lastLocal = cardOf(local, local.count - 1)
            const firstRemote = cardOf(remote, 0)
            verify(lastLocal && firstRemote)
            compare(firstRemote.mapToItem(area, 0, 0).y, lastLocal.mapToItem(area, 0, 0).y + 44)
            compare(firstRemote.uuid, data.remote > 0 ? "r0" : "x")
            compare(lastLocal.uuid, data.remote > 0 ? "x" : "l" + (data.local - 1))
        }

        // Changes of a row, of either model, reach the card that shows it, in its place.
        function test_rowChangesReachTheirCards(data) {
            fill(data.kind, 3, 3)
            const view = createView(data.kind)
            const [local, remote] = lists(view, data.kind)
            _remote.setProperty(1, "name", "Новое имя")
            _local.setProperty(2, "name", "Другое имя")
            tryCompare(cardOf(remote, 1), "name", "Новое имя")
            compare(cardOf(local, 2).name, "Другое имя")
            compare(cardOf(remote, 0).name, "Удалённое 0")
            _remote.move(2, 0, 1)
            tryVerify(() => cardOf(remote, 0).uuid === "r2")
            compare(cardOf(remote, 0).mapToItem(view, 0, 0).y, cardOf(local, 2).mapToItem(view, 0, 0).y + 44)
            _local.move(0, 2, 1)
            tryVerify(() => cardOf(local, 2).uuid === "l0")
            compare(cardOf(local, 0).uuid, "l1")
        }

        // A remote model given as a plain list of rows.
        function test_remoteRowsAsAList(data) {
            fill(data.kind, 2, 0)
            const rows = [kinds[data.kind].remote("a", "Первое"), kinds[data.kind].remote("b", "Второе")]
            const view = createTemporaryObject(kinds[data.kind].component, _root, { "remoteModel": rows })
            waitForRendering(view)
            const [local, remote] = lists(view, data.kind)
            compare(remote.count, 2)
            compare(cardOf(remote, 1).name, "Второе")
            compare(cardOf(remote, 0).mapToItem(view, 0, 0).y, cardOf(local, 1).mapToItem(view, 0, 0).y + 44)
            view.remoteModel = []
            compare(remote.count, 0)
            compare(cardOf(remote, 0), null)
            compare(local.count, 2)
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
