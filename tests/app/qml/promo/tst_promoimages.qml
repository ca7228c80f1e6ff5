import QtQuick
import QtTest
import kx3App

Item {
    id: _root

    width: 640
    height: 400

    readonly property string urlA: "qrc:/icons/sbp.svg"
    readonly property string urlB: "qrc:/icons/terminal.svg"
    readonly property string urlC: "qrc:/icons/person.svg"

    Component {
        id: _carouselComponent

        PromoImages {
            anchors.fill: parent
        }
    }

    TestCase {
        id: _case

        name: "PromoImages"
        when: windowShown

        property var changes: []

        function make(properties) {
            const carousel = createTemporaryObject(_carouselComponent, _root, properties || {})
            verify(carousel)
            changes = []
            carousel.currentIndexChanged.connect(() => _case.changes.push({ index: carousel.currentIndex, at: Date.now() }))
            return carousel
        }

        function main(carousel) { return findChild(carousel, "mainImage") }
        function next(carousel) { return findChild(carousel, "nextImage") }

        function sources(carousel) {
            return [String(main(carousel).source), String(next(carousel).source)]
        }

        function list(timeouts, urls) {
            const all = urls || [_root.urlA, _root.urlB, _root.urlC]
            return timeouts.map((t, i) => ({ url: all[i % all.length], timeout: t }))
        }

        function test_empty() {
            const carousel = make()
            compare(carousel.currentIndex, 0)
            compare(carousel.showInterval, 0)
            compare(carousel.transitionDuration, 500)
            compare(sources(carousel), ["", ""])
        }

        function test_fillAndOpacity() {
            const carousel = make({ images: list([1, 1]) })
            compare(main(carousel).fillMode, Image.PreserveAspectCrop)
            compare(next(carousel).fillMode, Image.PreserveAspectCrop)
            compare(main(carousel).width, 640)
            compare(next(carousel).height, 400)
            compare(main(carousel).opacity, 1)
            compare(next(carousel).opacity, 0)
            verify(next(carousel).z >= main(carousel).z)
        }

        function test_sources_data() {
            return [
                { tag: "one", count: 1, index: 0, shown: "A", incoming: "" },
                { tag: "two", count: 2, index: 1, shown: "B", incoming: "A" },
                { tag: "three", count: 3, index: 2, shown: "C", incoming: "A" },
                { tag: "three middle", count: 3, index: 1, shown: "B", incoming: "C" },
            ]
        }

        function test_sources(data) {
            const urls = { A: _root.urlA, B: _root.urlB, C: _root.urlC, "": "" }
            const carousel = make({ images: list([5, 6, 7].slice(0, data.count)), currentIndex: data.index })
            compare(sources(carousel), [urls[data.shown], urls[data.incoming]])
            compare(carousel.showInterval, (5 + data.index) * 1000)
        }

        function test_missingValues_data() {
            return [
                { tag: "no url", element: { timeout: 5 }, interval: 5000 },
                { tag: "null url", element: { url: null, timeout: 5 }, interval: 5000 },
                { tag: "no timeout", element: { url: "qrc:/icons/sbp.svg" }, interval: 0 },
                { tag: "text timeout", element: { url: "qrc:/icons/sbp.svg", timeout: "x" }, interval: 0 },
                { tag: "not an object", element: null, interval: 0 },
            ]
        }

        function test_missingValues(data) {
            const carousel = make({ images: [data.element, { url: _root.urlB, timeout: 1 }] })
            compare(carousel.getImageUrl(0), data.element && data.element.url ? data.element.url : "")
            compare(carousel.showInterval, data.interval)
            compare(String(next(carousel).source), _root.urlB)
        }

        function test_rotationOrder() {
            const carousel = make({ transitionDuration: 50, images: list([0.15, 0.15, 0.15]) })
            tryVerify(() => _case.changes.length >= 4, 3000)
            compare(_case.changes.slice(0, 4).map(c => c.index), [1, 2, 0, 1])
            // After each fade both pictures are at rest again.
            compare(main(carousel).opacity, 1)
            compare(next(carousel).opacity, 0)
        }

        // Timeouts 0.6, 1.2, 0.6 s and a 0.2 s fade: the first stands 0.6 s, the second and the
        // third their full time after their fade, the first then 0.6 s less the fade.
        function test_timing() {
            const start = Date.now()
            const carousel = make({ transitionDuration: 200, images: list([0.6, 1.2, 0.6]) })
            tryVerify(() => _case.changes.length >= 4, 6000)
            const at = [start].concat(_case.changes.map(c => c.at))
            const expected = [800, 1400, 800, 600]
            for (let i = 0; i < 4; ++i) {
                const took = at[i + 1] - at[i]
                verify(Math.abs(took - expected[i]) < 120, "step " + i + " took " + took + " ms, not " + expected[i])
            }
        }

        function test_equalTimeouts() {
            const carousel = make({ transitionDuration: 100, images: list([0.4, 0.4]) })
            tryVerify(() => _case.changes.length >= 3, 4000)
            const a = _case.changes[1].at - _case.changes[0].at
            const b = _case.changes[2].at - _case.changes[1].at
            verify(Math.abs(a - 400) < 100, "took " + a)
            verify(Math.abs(b - 400) < 100, "took " + b)
        }

        function test_zeroTimeoutStays() {
            const carousel = make({ transitionDuration: 50, images: list([0, 0.1]) })
            wait(500)
            compare(carousel.currentIndex, 0)
            compare(main(carousel).opacity, 1)
        }

        function test_singlePictureNeverFades() {
            const carousel = make({ transitionDuration: 50, images: list([0.1]) })
            wait(500)
            compare(_case.changes.length, 0)
            compare(main(carousel).opacity, 1)
            compare(next(carousel).opacity, 0)
            compare(sources(carousel), [_root.urlA, ""])
        }

        function test_tickDuringFadeChangesNothing() {
            const carousel = make({ transitionDuration: 300, images: list([0.1, 0.1, 0.1]) })
            tryVerify(() => _case.changes.length >= 3, 4000)
            compare(_case.changes.slice(0, 3).map(c => c.index), [1, 2, 0])
        }

        function test_emptiedAfterFades() {
            const carousel = make({ transitionDuration: 50, images: list([0.1, 0.1, 0.1]) })
            tryVerify(() => _case.changes.length >= 4, 3000)
            carousel.images = []
            compare(sources(carousel), ["", ""])
            const index = carousel.currentIndex
            const count = _case.changes.length
            wait(400)
            compare(_case.changes.length, count)
            compare(carousel.currentIndex, index)
        }

        function test_sameListAgainKeepsCounting() {
            const images = list([0.8, 0.8])
            const start = Date.now()
            const carousel = make({ transitionDuration: 100, images: images })
            wait(400)
            carousel.images = list([0.8, 0.8])
            compare(sources(carousel), [_root.urlA, _root.urlB])
            tryVerify(() => _case.changes.length >= 1, 3000)
            const took = _case.changes[0].at - start
            verify(Math.abs(took - 900) < 150, "took " + took)
        }

        function test_changedListKeepsIndex() {
            const carousel = make({ images: list([5, 5, 5]), currentIndex: 1 })
            carousel.images = list([7, 8, 9], [_root.urlC, _root.urlA, _root.urlB])
            compare(carousel.currentIndex, 1)
            compare(sources(carousel), [_root.urlA, _root.urlB])
            compare(carousel.showInterval, 8000)
        }

        function test_shrinkPastShown_data() {
            return [
                { tag: "to one", count: 1, incoming: "" },
                { tag: "to two", count: 2, incoming: "qrc:/icons/terminal.svg" },
            ]
        }

        function test_shrinkPastShown(data) {
            const carousel = make({ images: list([5, 5, 5]), currentIndex: 2 })
            carousel.images = list([3, 4].slice(0, data.count))
            compare(carousel.currentIndex, 0)
            compare(sources(carousel), [_root.urlA, data.incoming])
            compare(carousel.showInterval, 3000)
        }

        function test_emptyThenBack() {
            const carousel = make({ images: list([5, 5, 5]), currentIndex: 2 })
            carousel.images = []
            compare(carousel.currentIndex, 2)
            carousel.images = list([5])
            compare(carousel.currentIndex, 0)
            compare(sources(carousel), [_root.urlA, ""])
        }

        // A changed list takes effect at once, also during a fade, whose switch then never comes.
        function test_shrinkPastShownDuringFade() {
            const carousel = make({ transitionDuration: 400, images: list([0.1, 0.1, 0.1]) })
            tryVerify(() => carousel.currentIndex === 2 && next(carousel).opacity > 0, 4000)
            const count = _case.changes.length
            carousel.images = list([5])
            compare(carousel.currentIndex, 0)
            compare(main(carousel).opacity, 1)
            compare(next(carousel).opacity, 0)
            compare(sources(carousel), [_root.urlA, ""])
            wait(600)
            compare(_case.changes.length, count + 1)
            compare(sources(carousel), [_root.urlA, ""])
            compare(main(carousel).opacity, 1)
        }

        function test_sameListDuringFadeKeepsFading() {
            const carousel = make({ transitionDuration: 300, images: list([0.2, 5]) })
            tryVerify(() => next(carousel).opacity > 0.1, 3000)
            carousel.images = list([0.2, 5])
            verify(next(carousel).opacity > 0.1)
            tryCompare(carousel, "currentIndex", 1, 2000)
            compare(sources(carousel), [_root.urlB, _root.urlA])
            compare(main(carousel).opacity, 1)
            compare(next(carousel).opacity, 0)
        }

        function test_shrinkDuringFade() {
            const carousel = make({ transitionDuration: 300, images: list([0.1, 0.1, 0.1]) })
            tryVerify(() => next(carousel).opacity > 0, 2000)
            carousel.images = list([5])
            tryCompare(next(carousel), "opacity", 0, 2000)
            compare(carousel.currentIndex, 0)
            compare(main(carousel).opacity, 1)
            compare(sources(carousel), [_root.urlA, ""])
        }
    }
}
