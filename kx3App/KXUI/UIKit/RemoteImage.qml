import QtQuick

// A picture from outside (the logo, a promo picture): decoded at the size it is shown, so that
// a huge one neither exceeds the image allocation limit nor takes its full size in memory, and
// loaded again after a failure, as long as it is still the one to show.
Image {
    id: _image

    // The picture's address; empty shows nothing.
    property string address
    // Milliseconds before the first new try; each further one waits twice as long, up to a minute.
    property int retryDelay: 5000

    property int _failures: 0
    property bool _reloading: false

    // Nothing is loaded before the item has its size, so the first decode is already the right one.
    source: _reloading || width <= 0 || height <= 0 ? "" : address
    sourceSize.width: width
    sourceSize.height: height

    onAddressChanged: {
        _failures = 0
        _retryTimer.stop()
    }

    onStatusChanged: {
        if (status === Image.Ready) {
            _failures = 0
        } else if (status === Image.Error && address !== "") {
            _retryTimer.interval = Math.min(retryDelay * Math.pow(2, _failures), 60000)
            _failures += 1
            _retryTimer.restart()
        }
    }

    Timer {
        id: _retryTimer

        onTriggered: {
            if (_image.status !== Image.Error)
                return
            // The failed load is dropped, so that setting the address again fetches anew.
            _image._reloading = true
            _image._reloading = false
        }
    }
}
