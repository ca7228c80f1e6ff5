.pragma library

// The shift state of a register as its cards show it; an unknown state as it came.
function name(state) {
    switch (state) {
    case "opened":
        return qsTr("Открыта")
    case "closed":
        return qsTr("Закрыта")
    case "expired":
        return qsTr("Смена истекла")
    }
    return state
}
