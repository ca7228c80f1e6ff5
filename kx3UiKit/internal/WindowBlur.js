.pragma library

// The dialog blurs of a window, kept on its overlay and lent to the dimmers of the dialogs open
// in it. A blur made anew inside each opening's dimmer keeps a frame of memory on Qt 6.4; one that
// lives on does not. A window keeps as many blurs as dialogs were ever open in it at once, so that
// nested dialogs look as they would with a blur each. The blurs are made here, outside any dialog's
// context, so that their bindings outlive the dimmer that first asked for one.

const blurName = "kx3uikit.dialogBlur"
let blurComponent = null

function _blurIn(item) {
    const children = item.children || []
    for (let i = 0; i < children.length; ++i) {
        if (children[i].objectName === blurName)
            return children[i]
    }
    return null
}

// Gives the dimmer a blur of the overlay it lies on: an idle one, or a new one.
function lend(dimmer, overlay) {
    let blur = _blurIn(overlay)
    if (!blur) {
        if (!blurComponent)
            blurComponent = Qt.createComponent("StretchableBlur.qml")
        blur = blurComponent.createObject(overlay, { objectName: blurName })
    }
    blur.holder = dimmer
    blur.parent = dimmer
}

// Puts the dimmer's blur back on the overlay, hidden, before the dimmer goes.
function takeBack(dimmer, overlay) {
    const blur = _blurIn(dimmer)
    if (!blur)
        return
    blur.holder = null
    blur.parent = overlay
}
