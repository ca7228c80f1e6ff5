import QtQuick
import QtQml.Models

// Loads the kit's typeface; `onest` is its family name once loaded, "" otherwise.
Item {
    readonly property string onest: _onest.name

    FontLoader {
        id: _onest
        source: "qrc:/kx3uikit/fonts/Onest/Onest.ttf"
    }

    // Qt 6.4 registers only the default instance of a variable font: the other named
    // weights come as static cuts of the same font.
    Instantiator {
        model: [100, 200, 300, 500, 600, 700, 800, 900]
        delegate: FontLoader {
            required property int modelData
            source: "qrc:/kx3uikit/fonts/Onest/Onest-" + modelData + ".ttf"
        }
    }
}
