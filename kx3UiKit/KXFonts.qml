import QtQuick

// Loads the kit's typeface; `onest` is its family name once loaded, "" otherwise.
Item {
    readonly property string onest: _onest.name

    FontLoader {
        id: _onest
        source: "qrc:/kx3uikit/fonts/Onest/Onest.ttf"
    }
}
