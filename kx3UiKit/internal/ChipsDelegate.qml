import QtQuick
import kx3UiKit

// The chip views' delegate: a chip fed from the row's roles. A role the row lacks leaves the
// chip's own default.
KXChip {
    id: _delegate

    required property int index
    required property var model

    Binding on color {
        when: _delegate.model.colorRole !== undefined
        value: _delegate.model.colorRole
    }
    Binding on count {
        when: _delegate.model.orderCountRole !== undefined
        value: _delegate.model.orderCountRole
    }
    Binding on statusName {
        when: _delegate.model.textRole !== undefined
        value: _delegate.model.textRole
    }
}
