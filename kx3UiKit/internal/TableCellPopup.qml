import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Effects
import kx3UiKit

// The table viewer's cell popup: the cell's whole text, scrolling when taller than the popup.
// It destroys itself once closed.
Popup {
    id: _popup

    property alias text: _popupLabel.text
    property alias textFormat: _popupLabel.textFormat

    padding: DpiSettings.scaling(8)

    background: Rectangle {
        id: _popupBackground
        color: Theme.colorBackgroundBasic

        LazyLayerEffect {
            target: _popupBackground
            effect: Component {
                MultiEffect {
                    shadowEnabled: true
                    shadowColor: Theme.colorShadow
                }
            }
        }
    }

    contentItem: Flickable {
        objectName: "dbtabledataview.popup_flickable"
        implicitWidth: DpiSettings.scaling(350)
        implicitHeight: Math.min(DpiSettings.scaling(350), _popupLabel.height)
        clip: true
        contentWidth: _popupLabel.width
        contentHeight: _popupLabel.height
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds

        Label {
            id: _popupLabel
            objectName: "dbtabledataview.popup_label"
            width: DpiSettings.scaling(350)
            // A word wider than the popup (a hash, a link) breaks anywhere.
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            color: Theme.colorTextPrimary
        }
    }

    onClosed: destroy()
}
