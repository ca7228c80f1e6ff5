import QtQuick
import QtTest
import kx3UiKit
import "cardprobe.js" as Probe

Item {
    id: _root
    width: 1000
    height: 600

    function roles(overrides) {
        return Object.assign({
            "actions": { "compare": true }, "jsondata": {}, "lastStatus": null, "name": "Пинпад 1",
            "type": "sber", "uuid": "acq-1"
        }, overrides || {})
    }

    Component {
        id: _cardComponent
        AcquiringDelegate {
            width: 900
        }
    }

    SignalSpy {
        id: _actionSpy
        signalName: "actionClicked"
    }

    SignalSpy {
        id: _editSpy
        signalName: "editClicked"
    }

    SignalSpy {
        id: _removeSpy
        signalName: "removeClicked"
    }

    TestCase {
        id: _case
        name: "AcquiringDelegate"
        when: windowShown

        property var card: null

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            for (const spy of [_actionSpy, _editSpy, _removeSpy])
                spy.clear()
        }

        function createCard(overrides) {
            card = createTemporaryObject(_cardComponent, _root, _root.roles(overrides))
            verify(card)
            for (const spy of [_actionSpy, _editSpy, _removeSpy])
                spy.target = card
            return card
        }

        function chevron() {
            return Probe.images(card, "arrow-down-blue.svg")[0]
        }

        function test_typeBadge_data() {
            return [
                { tag: "sber", type: "sber", text: "Сбербанк" },
                { tag: "yalunch", type: "yalunch", text: "Ланч карта Яндекс" },
                { tag: "smartsale", type: "smartsale", text: "SmarSale" },
                { tag: "yapay", type: "yapay", text: "Yandex.Pay" },
                { tag: "Sber", type: "Sber", text: "" },
                { tag: "empty", type: "", text: "" }
            ]
        }

        function test_typeBadge(data) {
            createCard({ "type": data.type })
            const badge = Probe.badges(card)[0]
            compare(badge.text, data.text)
            compare(badge.type, "info")
        }

        function test_withoutCompare_data() {
            return [
                { tag: "no flag", actions: {} },
                { tag: "false", actions: { "compare": false } },
                { tag: "null", actions: null },
                { tag: "undefined", actions: undefined }
            ]
        }

        function test_withoutCompare(data) {
            failOnWarning(/TypeError|Unable to assign/)
            createCard({ "actions": data.actions })
            verify(!card.isAvailableFull)
            verify(!chevron().visible)
            mouseClick(card, 60, 22)
            verify(!card.isFullShow)
            wait(300)
            compare(card.height, 44)
        }

        function test_compareExpandsAndEmits() {
            createCard({ "uuid": "acq-9" })
            waitForRendering(card)
            verify(card.isAvailableFull)
            verify(chevron().visible)
            mouseClick(Probe.labels(card, "Пинпад 1")[0])
            verify(card.isFullShow)
            Probe.followFold(_case, card, chevron(), 44 + 48, 180)
            const button = Probe.button(card, "Сверка")
            compare(button.type, "secondary")
            mouseClick(button)
            compare(_actionSpy.count, 1)
            compare(_actionSpy.signalArguments[0][0], "acq-9")
            compare(_actionSpy.signalArguments[0][1], "compare")
            mouseClick(card, 60, 22)
            tryCompare(card, "height", 44, 1000)
        }

        function test_editAndRemoveCarryUuid_data() {
            return [
                { tag: "edit", icon: "pen-white.svg", edit: 1, remove: 0 },
                { tag: "remove", icon: "trash-white.svg", edit: 0, remove: 1 }
            ]
        }

        function test_editAndRemoveCarryUuid(data) {
            createCard({ "uuid": "acq-3" })
            mouseClick(Probe.images(card, data.icon)[0].parent.parent)
            compare(_editSpy.count, data.edit)
            compare(_removeSpy.count, data.remove)
            compare((data.edit ? _editSpy : _removeSpy).signalArguments[0][0], "acq-3")
            verify(!card.isFullShow)
        }

        function test_compareWithdrawnWhileOpen() {
            createCard()
            card.isFullShow = true
            tryCompare(card, "height", 92, 1000)
            card.actions = {}
            tryCompare(card, "height", 44 + 16, 1000)
            verify(card.isFullShow)
            verify(!chevron().visible)
            card.actions = { "compare": true }
            tryCompare(card, "height", 92, 1000)
        }

        function test_shortHeightIsWritable() {
            createCard()
            card.shortHeight = 60
            compare(card.height, 60)
            card.isFullShow = true
            tryCompare(card, "height", 60 + 48, 1000)
        }
    }
}
