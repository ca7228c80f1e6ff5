import QtQuick
import "../UIKit"

// The promo carousel: one picture at a time over the whole area, each for its own timeout,
// passing to the next with a cross-fade and starting again after the last.
//
// Two pictures take turns: one shows element currentIndex, the other, drawn above it, holds the
// next element. At the end of a fade they swap roles, so the picture that has just faded in
// stays as it is and only the one that faded out takes a new address: the shown picture is
// never released and loaded again, whatever the order of evaluation.
Item {
    id: _carousel

    property var images: []
    property int currentIndex: 0
    property int showInterval: _timeoutOf(currentIndex) * 1000
    property int transitionDuration: 500

    // 0 while _pictureA shows element currentIndex, 1 while _pictureB does.
    property int _front: 0
    readonly property var _shownPicture: _front === 0 ? _pictureA : _pictureB
    readonly property var _incomingPicture: _front === 0 ? _pictureB : _pictureA

    function _count() {
        return images && images.length > 0 ? images.length : 0
    }

    function _element(index) {
        return index >= 0 && index < _count() ? images[index] : undefined
    }

    function _timeoutOf(index) {
        const element = _element(index)
        const timeout = element ? Number(element.timeout) : 0
        return isFinite(timeout) && timeout > 0 ? timeout : 0
    }

    function getImageUrl(index) {
        const element = _element(index)
        if (!element || element.url === undefined || element.url === null)
            return ""
        return String(element.url)
    }

    function nextImage() {
        if (_count() < 2 || _crossFadeAnimation.running)
            return
        _crossFadeAnimation.start()
    }

    // Brings both pictures to the list and currentIndex, the shown one first.
    function _updatePictures() {
        const n = _count()
        _shownPicture.address = n > 0 ? getImageUrl(currentIndex) : ""
        _incomingPicture.address = n > 1 ? getImageUrl((currentIndex + 1) % n) : ""
    }

    function _restPictures() {
        _shownPicture.opacity = 1
        _incomingPicture.opacity = 0
    }

    // A list that shrank past the shown picture starts again from its first one. A changed list
    // takes effect at once: a fade under way ends without a switch; the same list again changes
    // nothing.
    onImagesChanged: {
        const shownBefore = _shownPicture.address
        const incomingBefore = _incomingPicture.address
        if (currentIndex >= _count() && _count() > 0)
            currentIndex = 0
        _updatePictures()
        if (_crossFadeAnimation.running && (_shownPicture.address !== shownBefore
                                            || _incomingPicture.address !== incomingBefore)) {
            _crossFadeAnimation.stop()
            _restPictures()
        }
    }
    onCurrentIndexChanged: _updatePictures()
    Component.onCompleted: _updatePictures()

    Timer {
        interval: _carousel.showInterval
        repeat: true
        running: _carousel._count() > 0 && _carousel.showInterval > 0
        onTriggered: _carousel.nextImage()
    }

    // Qt 6.4's linter cannot follow directory imports inside the resources.
    // qmllint disable
    RemoteImage {
        id: _pictureA

        objectName: _carousel._front === 0 ? "mainImage" : "nextImage"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        z: _carousel._front === 0 ? 0 : 1
    }

    RemoteImage {
        id: _pictureB

        objectName: _carousel._front === 1 ? "mainImage" : "nextImage"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        opacity: 0
        z: _carousel._front === 1 ? 0 : 1
    }
    // qmllint enable

    ParallelAnimation {
        id: _crossFadeAnimation

        NumberAnimation {
            target: _carousel._shownPicture
            property: "opacity"
            from: 1
            to: 0
            duration: _carousel.transitionDuration
            easing.type: Easing.InOutQuad
        }

        NumberAnimation {
            target: _carousel._incomingPicture
            property: "opacity"
            from: 0
            to: 1
            duration: _carousel.transitionDuration
            easing.type: Easing.InOutQuad
        }

        // The picture that faded in becomes the shown one as it is; then the other one takes
        // the element after it.
        onFinished: {
            _carousel._front = 1 - _carousel._front
            _carousel._restPictures()
            if (_carousel._count() > 0)
                _carousel.currentIndex = (_carousel.currentIndex + 1) % _carousel._count()
            _carousel._updatePictures()
        }
    }
}
