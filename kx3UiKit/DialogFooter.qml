import QtQuick

Footer {
    id: _footer

    property string acceptObjectName: "statusdialog.accept_button"
    property string acceptText: qsTr("Продолжить")
    property string acceptType: "secondary"
    readonly property real availableWidth: Math.max(0, width - DpiSettings.scaling(48))
    readonly property real buttonGap: DpiSettings.scaling(8)
    property int buttonPadding: _rejectButton.margin
    property string buttonSize: "s"
    property bool enableAccept: true
    property bool fullWidthAccept: !visibleReject
    property string rejectText: qsTr("Отмена")
    property string rejectType: "clear-white"
    property bool visibleAccept: true
    property bool visibleReject: true

    readonly property real _rejectWidth: Math.min(_rejectButton.contentWidth,
                                                  visibleAccept ? Math.max(0, (availableWidth - buttonGap) / 2)
                                                                : availableWidth)
    readonly property real _acceptWidth: !visibleReject && fullWidthAccept
                                         ? availableWidth
                                         : Math.min(_acceptButton.contentWidth,
                                                    Math.max(0, availableWidth - (visibleReject ? _rejectWidth + buttonGap : 0)))

    signal accepted
    signal rejected

    color: Theme.colorBackgroundSecondary
    height: DpiSettings.scaling(72)
    width: parent ? parent.width : 0
    y: parent ? parent.height - height : 0

    TextButton {
        id: _rejectButton
        objectName: "statusdialog.reject_button"
        text: _footer.rejectText
        type: _footer.rejectType
        size: _footer.buttonSize
        horizontalPadding: _footer.buttonPadding
        elideText: true
        visible: _footer.visibleReject
        width: _footer._rejectWidth
        x: DpiSettings.scaling(24)
        y: _footer.height / 2 - height / 2
        onClicked: _footer.rejected()
    }

    TextButton {
        id: _acceptButton
        objectName: _footer.acceptObjectName
        text: _footer.acceptText
        type: _footer.acceptType
        size: _footer.buttonSize
        horizontalPadding: _footer.buttonPadding
        elideText: true
        enabled: _footer.enableAccept
        visible: _footer.visibleAccept
        width: _footer._acceptWidth
        x: _footer.width - width - DpiSettings.scaling(24)
        y: _footer.height / 2 - height / 2
        onClicked: _footer.accepted()
    }
}
