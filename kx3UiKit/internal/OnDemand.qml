import QtQuick

// Creates one item of `component` under `host` the first time `when` holds and keeps it from
// then on: a part that most instances never show costs no item until it is first shown. The
// part binds its own visibility; it is stacked above the host's children made before it, so
// parts that must keep an order among themselves set their `z`.
QtObject {
    id: _onDemand

    required property Component component
    required property Item host
    property bool when: false
    readonly property Item item: _item

    property Item _item: null

    function _create() {
        if (when && !_item && host)
            _item = component.createObject(host)
    }

    onWhenChanged: _create()
    onHostChanged: _create()
    Component.onCompleted: _create()
}
