import QtQuick
import QtTest
import kx3App
import kx3UiKit
import kx3.test

// The logo and the promo pictures from a local HTTP server, on a real scene graph: huge
// pictures show, an SVG logo is drawn at its box's size, failed pictures are loaded again,
// and the carousel switches without loading the shown picture again.
Item {
    id: _root

    width: 1280
    height: 776

    readonly property color orange: "#ff8000"
    readonly property color blue: "#0000ff"

    Binding {
        target: DpiSettings
        property: "parentWidth"
        value: _root.width
    }

    TestHttpServer {
        id: _server
    }

    ListModel {
        id: _noLines
    }

    Component {
        id: _widgetComponent

        ReceiptItemsWidget {
            width: 428
            height: 656
            receiptItemsModel: _noLines
        }
    }

    Component {
        id: _carouselComponent

        PromoImages {
            anchors.fill: parent
        }
    }

    TestCase {
        id: _case

        name: "RemotePictures"
        when: windowShown

        function init() {
            _server.resetCounts()
        }

        function near(colour, expected, tolerance) {
            return Math.abs(colour.r - expected.r) * 255 <= tolerance
                    && Math.abs(colour.g - expected.g) * 255 <= tolerance
                    && Math.abs(colour.b - expected.b) * 255 <= tolerance
        }

        function logoOf(widget) { return findChild(widget, "logo") }
        function main(carousel) { return findChild(carousel, "mainImage") }

        // 10000 x 7000 pixels would take 267 MB decoded, over Qt's 128 MB limit: it is decoded
        // at the size of the carousel instead.
        function test_posterShows() {
            _server.addPicture("/poster.jpg", 10000, 7000, _root.orange)
            const carousel = createTemporaryObject(_carouselComponent, _root,
                                                   { images: [{ url: _server.url("/poster.jpg"), timeout: 0 }] })
            const picture = main(carousel)
            tryCompare(picture, "status", Image.Ready, 30000)
            // Cropped to cover 1280 x 776 with its aspect kept: 1280 x 896.
            verify(picture.implicitWidth <= 1280 && picture.implicitHeight <= 900,
                   picture.implicitWidth + " x " + picture.implicitHeight)
            verify(picture.implicitWidth >= 1280 && picture.implicitHeight >= 776)
            waitForRendering(carousel)
            const image = grabImage(_root)
            for (const point of [[10, 10], [640, 388], [1270, 766]])
                verify(near(image.pixel(point[0], point[1]), _root.orange, 12), "at " + point)
        }

        // A logo of 21 x 11 units, its left 10 units orange, the rest blue: drawn at 168 x 88,
        // the edge lies sharp between the pixels 79 and 80; scaled up from 21 x 11 it would
        // blur over 8 pixels.
        function test_svgLogoIsDrawnAtItsBox() {
            _server.addSvg("/logo.svg",
                           "<svg xmlns='http://www.w3.org/2000/svg' width='21' height='11' viewBox='0 0 21 11'>"
                           + "<rect width='21' height='11' fill='#0000ff'/>"
                           + "<rect width='10' height='11' fill='#ff8000'/></svg>")
            const widget = createTemporaryObject(_widgetComponent, _root, { logo: _server.url("/logo.svg") })
            const logo = logoOf(widget)
            tryCompare(logo, "status", Image.Ready, 10000)
            compare(logo.implicitWidth, 168)
            compare(logo.implicitHeight, 88)
            waitForRendering(widget)
            // Grabs of the whole window, read at the logo's place on it.
            const image = grabImage(_root)
            const origin = logo.mapToItem(_root, 0, 0)
            const at = x => image.pixel(origin.x + x, origin.y + 44)
            for (const x of [2, 70, 78, 79])
                verify(near(at(x), _root.orange, 8), "x " + x + ": " + at(x))
            for (const x of [80, 81, 90, 165])
                verify(near(at(x), _root.blue, 8), "x " + x + ": " + at(x))
        }

        function test_failedLogoIsLoadedAgain_data() {
            return [
                { tag: "one failure", failures: 1 },
                { tag: "three failures, each wait longer", failures: 3 },
            ]
        }

        function test_failedLogoIsLoadedAgain(data) {
            const path = "/logo-" + data.failures + ".jpg"
            _server.addPicture(path, 168, 88, _root.orange)
            _server.failNext(path, data.failures)
            const widget = createTemporaryObject(_widgetComponent, _root)
            const logo = logoOf(widget)
            logo.retryDelay = 100
            const started = Date.now()
            widget.logo = _server.url(path)
            tryCompare(logo, "status", Image.Ready, 5000)
            compare(_server.requests(path), data.failures + 1)
            // 100, 200, 400 ms between the tries.
            verify(Date.now() - started >= 100 * (Math.pow(2, data.failures) - 1))
            wait(300)
            compare(_server.requests(path), data.failures + 1)
        }

        function test_logoNoLongerShownIsNotLoadedAgain() {
            _server.addPicture("/old-logo.jpg", 168, 88, _root.orange)
            _server.failNext("/old-logo.jpg", 1)
            const widget = createTemporaryObject(_widgetComponent, _root)
            const logo = logoOf(widget)
            logo.retryDelay = 200
            widget.logo = _server.url("/old-logo.jpg")
            tryCompare(logo, "status", Image.Error, 5000)
            widget.logo = ""
            wait(600)
            compare(_server.requests("/old-logo.jpg"), 1)
            compare(logo.status, Image.Null)
        }

        function test_failedPromoPictureIsLoadedAgain() {
            _server.addPicture("/promo-retry.jpg", 640, 388, _root.blue)
            _server.failNext("/promo-retry.jpg", 1)
            const carousel = createTemporaryObject(_carouselComponent, _root)
            main(carousel).retryDelay = 100
            carousel.images = [{ url: _server.url("/promo-retry.jpg"), timeout: 0 }]
            tryCompare(main(carousel), "status", Image.Ready, 5000)
            compare(_server.requests("/promo-retry.jpg"), 2)
        }

        // Full-screen pictures are larger than the pixmap cache: a shown picture that were
        // released for a moment would be dropped and downloaded again, blank meanwhile.
        function test_switchKeepsTheShownPicture() {
            const paths = ["/promo-a.jpg", "/promo-b.jpg", "/promo-c.jpg"]
            const colours = [_root.orange, _root.blue, "#00c000"]
            for (let i = 0; i < 3; ++i)
                _server.addPicture(paths[i], 1280, 776, colours[i])
            const list = paths.map(path => ({ url: _server.url(path), timeout: 0.6 }))
            const carousel = createTemporaryObject(_carouselComponent, _root,
                                                   { transitionDuration: 100, images: list })
            const switches = []
            carousel.currentIndexChanged.connect(() => {
                const shown = main(carousel)
                switches.push({ index: carousel.currentIndex, status: shown.status,
                                source: String(shown.source), opacity: shown.opacity })
            })
            tryVerify(() => switches.length >= 4, 10000)
            const total = () => paths.reduce((sum, path) => sum + _server.requests(path), 0)
            // The first two pictures, then the one after the new shown picture at each switch.
            tryVerify(() => total() === 2 + switches.length, 3000,
                      total() + " requests for " + switches.length + " switches")
            for (const step of switches) {
                compare(step.status, Image.Ready, "switch to " + step.index)
                compare(step.source, list[step.index].url)
                compare(step.opacity, 1)
            }
        }
    }
}
