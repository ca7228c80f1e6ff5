import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 1600
    height: 400

    Item {
        id: _host
        width: 1500
        height: 40
    }

    Component {
        id: _barComponent
        BreadCrumbs {
            model: []
        }
    }

    ListModel {
        id: _listModel
        ListElement { name: "Напитки" }
    }

    SignalSpy {
        id: _backSpy
        signalName: "backClicked"
    }

    SignalSpy {
        id: _categorySpy
        signalName: "categoryClicked"
    }

    TestCase {
        name: "BreadCrumbs"
        when: windowShown

        readonly property var names: ["Напитки", "Горячие напитки", "Кофе", "Молочные", "Капучино"]
        property var measured: null

        function initTestCase() {
            DpiSettings.parentWidth = 1280
            measured = measure()
        }

        function cleanup() {
            DpiSettings.parentWidth = 1280
            Theme.theme = "dark"
            _backSpy.clear()
            _categorySpy.clear()
        }

        function path(n) {
            return names.slice(0, n).map((name, i) => ({ name: name, id: 100 + i, extra: [i] }))
        }

        function createBar(model, width, props) {
            _host.width = width
            const bar = createTemporaryObject(_barComponent, _host, Object.assign({ model: model }, props ?? {}))
            verify(bar)
            _backSpy.target = bar
            _categorySpy.target = bar
            return bar
        }

        function rowOf(bar) {
            return bar.children[0]
        }

        function crumbs(bar) {
            let list = []
            const row = rowOf(bar)
            for (let i = 0; i < row.children.length; ++i) {
                const child = row.children[i]
                if (child.isLast !== undefined)
                    list.push(child)
            }
            return list
        }

        function shownNames(bar) {
            return crumbs(bar).map(crumb => crumb.text)
        }

        // Widths of the pieces at their natural size: every crumb with its arrow, the last without,
        // the "..." marker and the root label before a path.
        function measure() {
            const bar = createBar(path(5), 10000)
            let arrowed = {}
            let last = {}
            const full = crumbs(bar)
            for (let i = 0; i < 5; ++i) {
                // The last crumb has no arrow and a right padding of 8 instead of 26.
                arrowed[names[i]] = i < 4 ? full[i].width : full[i].width + 18
                last[names[i]] = arrowed[names[i]] - 18
            }
            const rootWidth = findChild(bar, "rootLabel").width
            bar.model = [{ name: "x", id: 0 }, { name: "...", id: 0 }, { name: "y", id: 0 }]
            const markerWidth = crumbs(bar)[1].width
            bar.destroy()
            return {
                arrowed: arrowed, last: last, marker: markerWidth, root: rootWidth,
                // Width of the row showing `shown`, "M" standing for the marker.
                row: function(shown) {
                    let width = rootWidth
                    shown.forEach((key, i) => {
                        const crumb = key === "M" ? markerWidth
                                    : i === shown.length - 1 ? last[key] : arrowed[key]
                        width += 2 + crumb
                    })
                    return width
                }
            }
        }

        function test_collapse_data() {
            const [a, b, c, d, e] = names
            return [
                { tag: "fits", n: 5, width: m => m.row([a, b, c, d, e]) + 50, shown: [a, b, c, d, e] },
                { tag: "exactly as wide fits", n: 5, width: m => m.row([a, b, c, d, e]), shown: [a, b, c, d, e] },
                { tag: "three too wide", n: 3, width: m => m.row([a, b, c]) - 1, shown: [a, "...", c] },
                { tag: "four always drops one", n: 4, width: m => m.row([a, b, c, d]) - 1, shown: [a, "...", d] },
                { tag: "five keeps two", n: 5, width: m => m.row([a, b, "M", e]), shown: [a, b, "...", e] },
                { tag: "five keeps one", n: 5, width: m => m.row([a, b, "M", e]) - 1, shown: [a, "...", e] },
                { tag: "five keeps at most two", n: 5, width: m => m.row([a, b, c, "M", e]) + 1,
                  shown: [a, b, "...", e] },
                { tag: "nothing fits", n: 5, width: m => 300, shown: [a, "...", e],
                  elide: m => 300 - m.arrowed[a] - m.marker },
                { tag: "two too wide", n: 2, width: m => m.row([a, b]) - 1, shown: [a, b],
                  elide: m => m.row([a, b]) - 1 - m.arrowed[a] },
                { tag: "one too wide", n: 1, width: m => 100, shown: [a], elide: m => 100 },
                { tag: "empty", n: 0, width: m => 300, shown: [] },
                { tag: "empty, root label too wide", n: 0, width: m => 20, shown: [], elide: m => 20 }
            ]
        }

        function test_collapse(data) {
            const width = data.width(measured)
            const model = path(data.n)
            const bar = createBar(model, width)
            compare(bar.width, width)
            compare(shownNames(bar), data.shown)
            compare(bar.showModel.map(entry => entry.name), data.shown)
            compare(bar.lastElide, data.elide !== undefined)
            if (data.elide)
                fuzzyCompare(bar.lastWidth, data.elide(measured), 0.001)
            else
                compare(bar.lastWidth, undefined)
            if (!data.elide)
                verify(rowOf(bar).width <= width, "the row fits: " + rowOf(bar).width + " in " + width)
            // The host's path is untouched.
            compare(model.map(entry => entry.name), names.slice(0, data.n))
            // Kept entries are copies carrying the host's other keys.
            if (data.n > 0) {
                verify(bar.showModel[0] !== model[0])
                compare(bar.showModel[0].extra, [0])
                compare(bar.showModel[bar.showModel.length - 1].id, 100 + data.n - 1)
            }
        }

        // A long path: the first names again and again, so that `measured` gives every width.
        function longPath(n) {
            let list = []
            for (let i = 0; i < n; ++i)
                list.push({ name: names[i % names.length], id: i })
            return list
        }

        // How many entries before "..." a bar of `width` keeps of `list` (4 entries or more).
        function keptBefore(list, width) {
            const last = list[list.length - 1].name
            for (let k = list.length - 3; k > 1; --k) {
                const shown = list.slice(0, k).map(entry => entry.name).concat(["M", last])
                if (measured.row(shown) <= width)
                    return k
            }
            return 1
        }

        function test_longPath() {
            const model = longPath(1000)
            const k = 7
            const width = measured.row(model.slice(0, k).map(entry => entry.name).concat(["M", model[999].name]))
            compare(keptBefore(model, width), k)
            const started = Date.now()
            const bar = createBar(model, width)
            const created = Date.now() - started
            verify(created < 100, "1000 crumbs took " + created + " ms")
            compare(shownNames(bar), model.slice(0, k).map(entry => entry.name).concat(["...", model[999].name]))
            compare(bar.showModel.map(entry => entry.id), [0, 1, 2, 3, 4, 5, 6, 998, 999])
            compare(bar.lastElide, false)
            compare(rowOf(bar).width, width)

            // One pixel narrower drops one more entry; the change is handled within a frame.
            const resized = Date.now()
            _host.width = width - 1
            const took = Date.now() - resized
            verify(took < 16, "a 1 px width change took " + took + " ms")
            compare(shownNames(bar), model.slice(0, k - 1).map(entry => entry.name).concat(["...", model[999].name]))
            verify(rowOf(bar).width <= width - 1)
            _host.width = width
            compare(shownNames(bar).length, k + 2)
        }

        // Fonts that change without a new path are measured on the next width change: the bar
        // then shows what a new bar of the same width shows.
        function test_widthChangeAfterFontChange() {
            const model = longPath(40)
            const width = 1200
            const bar = createBar(model, width)
            const before = shownNames(bar)
            DpiSettings.parentWidth = 1024
            compare(shownNames(bar), before, "a font change alone does not collapse again")
            _host.width = width - 1
            const resized = shownNames(bar)
            verify(resized.length > before.length, "smaller fonts keep more: " + resized.length)
            const fresh = createBar(model, width - 1)
            compare(resized, shownNames(fresh))
            compare(rowOf(bar).width, rowOf(fresh).width)
        }

        function test_arrowsAndPaddings() {
            const bar = createBar(path(5), measured.row(names.slice(0, 2).concat(["M", names[4]])))
            const shown = crumbs(bar)
            compare(shownNames(bar), [names[0], names[1], "...", names[4]])
            const arrows = shown.map(crumb => crumb.children[0].visible)
            compare(arrows, [true, true, false, false])
            compare(shown.map(crumb => crumb.rightPadding), [26, 26, 8, 8])
            compare(shown.map(crumb => crumb.elided), [false, false, true, false])
            compare(shown.map(crumb => crumb.isLast), [false, false, false, true])
            compare(shown[0].height, 40)
            compare(shown[0].leftPadding, 8)
            compare(shown[0].font.bold, true)
            compare(shown[0].font.pixelSize, 16)
            const arrow = shown[0].children[0]
            compare(arrow.width, 16)
            compare(arrow.x, shown[0].width - 24)
            compare(arrow.source, Qt.resolvedUrl("qrc:/kx3uikit/icons/arrow-forward-white.svg"))
            Theme.theme = "light"
            compare(arrow.source, Qt.resolvedUrl("qrc:/kx3uikit/icons/arrow-forward-gray.svg"))
        }

        function test_narrowAndWidenAgain() {
            const model = path(5)
            const bar = createBar(model, measured.row(names) + 10)
            compare(shownNames(bar).length, 5)
            _host.width = measured.row([names[0], names[1], "M", names[4]])
            compare(shownNames(bar), [names[0], names[1], "...", names[4]])
            _host.width = measured.row([names[0], "M", names[4]])
            compare(shownNames(bar), [names[0], "...", names[4]])
            compare(bar.lastElide, false)
            _host.width = 200
            compare(bar.lastElide, true)
            const elided = bar.lastWidth
            _host.width = measured.row(names)
            compare(shownNames(bar), names)
            compare(bar.lastElide, false)
            compare(bar.lastWidth, elided)
            compare(model[3].name, names[3])
        }

        function test_clicks() {
            const bar = createBar(path(5), measured.row([names[0], names[1], "M", names[4]]))
            const shown = crumbs(bar)
            mouseClick(shown[1])
            compare(_categorySpy.count, 1)
            compare(_categorySpy.signalArguments[0][0], 101)
            mouseClick(shown[0])
            compare(_categorySpy.signalArguments[1][0], 100)
            mouseClick(shown[2])
            mouseClick(shown[3])
            compare(_categorySpy.count, 2)
            compare(_backSpy.count, 0)
            mouseClick(findChild(bar, "rootLabel"))
            compare(_backSpy.count, 1)
            compare(_categorySpy.count, 2)
        }

        function test_backType_data() {
            return [
                { tag: "label with path", backType: "label", n: 2, label: true, button: false },
                { tag: "label without path", backType: "label", n: 0, label: true, button: false },
                { tag: "button with path", backType: "button", n: 2, label: false, button: true },
                { tag: "button without path", backType: "button", n: 0, label: false, button: false },
                { tag: "other", backType: "none", n: 2, label: false, button: false }
            ]
        }

        function test_backType(data) {
            const bar = createBar(path(data.n), 1500, { backType: data.backType })
            const label = findChild(bar, "rootLabel")
            const button = findChild(bar, "backButton")
            compare(label.visible, data.label)
            compare(button.visible, data.button)
            const row = rowOf(bar)
            row.forceLayout()
            if (data.button) {
                compare(button.x, 0)
                compare(button.width, 40)
                compare(button.height, 40)
                verify(Qt.colorEqual(button.color, Theme.colorBackgroundBasic))
                mousePress(button)
                verify(Qt.colorEqual(button.color, Theme.colorBackgroundBasic), "pressed keeps its colour")
                mouseRelease(button)
                compare(_backSpy.count, 1)
                compare(crumbs(bar)[0].x, 42)
            }
            if (data.label) {
                compare(label.x, 0)
                compare(label.children[0].visible, data.n > 0)
                compare(label.rightPadding, data.n > 0 ? 24 : 8)
                compare(label.text, "Всё меню")
            }
            if (!data.label && !data.button)
                compare(data.n > 0 ? crumbs(bar)[0].x : row.width, 0)
        }

        function test_entriesWithoutNameOrWithMarker() {
            const bar = createBar([{ id: 1 }, { name: "...", id: 2 }, { name: "Кофе", id: 3 }], 1500)
            const shown = crumbs(bar)
            compare(shownNames(bar), ["", "...", "Кофе"])
            compare(shown[1].elided, true)
            mouseClick(shown[1])
            compare(_categorySpy.count, 0)
        }

        // Only assigning a new path re-runs the collapse; other models keep the path shown.
        function test_notAPath() {
            const bar = createBar(path(2), 1500)
            failOnWarning(/.*/)
            bar.model = _listModel
            compare(shownNames(bar), names.slice(0, 2))
            bar.model = null
            compare(shownNames(bar), names.slice(0, 2))
            bar.model = 42
            compare(shownNames(bar), names.slice(0, 2))
            compare(bar.getCopyModel(), [])
            bar.model = path(1)
            compare(shownNames(bar), names.slice(0, 1))
        }

        function test_changesInsideThePathAreNotSeen() {
            const model = path(2)
            const bar = createBar(model, 1500)
            model[0].name = "Другое"
            compare(shownNames(bar)[0], names[0])
            bar.backType = "button"
            compare(shownNames(bar)[0], names[0])
        }
    }
}
