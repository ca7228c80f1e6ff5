import QtQuick

// The promo carousel: one picture at a time over the whole area, each for its own timeout,
// passing to the next with a cross-fade and starting again after the last.
Item {
    id: _carousel

    property var images: []
    property int currentIndex: 0
    property int showInterval: _timeoutOf(currentIndex) * 1000
    property int transitionDuration: 500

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

    // A list that shrank past the shown picture starts again from its first one.
    onImagesChanged: {
        if (currentIndex >= _count() && _count() > 0)
            currentIndex = 0
    }

    Timer {
        interval: _carousel.showInterval
        repeat: true
        running: _carousel._count() > 0 && _carousel.showInterval > 0
        onTriggered: _carousel.nextImage()
    }

    Image {
        id: _mainImage

        objectName: "mainImage"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        source: _carousel.getImageUrl(_carousel.currentIndex)
    }

    Image {
        id: _nextImage

        objectName: "nextImage"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        opacity: 0
        source: _carousel._count() > 1 ? _carousel.getImageUrl((_carousel.currentIndex + 1) % _carousel._count()) : ""
    }

    ParallelAnimation {
        id: _crossFadeAnimation

        NumberAnimation {
            target: _mainImage
            property: "opacity"
            from: 1
            to: 0
            duration: _carousel.transitionDuration
            easing.type: Easing.InOutQuad
        }

        NumberAnimation {
            target: _nextImage
            property: "opacity"
            from: 0
            to: 1
            duration: _carousel.transitionDuration
            easing.type: Easing.InOutQuad
        }

        onFinished: {
            if (_carousel._count() > 0)
                _carousel.currentIndex = (_carousel.currentIndex + 1) % _carousel._count()
            _mainImage.opacity = 1
            _nextImage.opacity = 0
        }
    }
}
