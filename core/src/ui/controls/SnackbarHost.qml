import QtQuick
import Orvane.Ui

// Shows the messenger's messages as a snack bar at the bottom of the area it fills. A message
// closes by itself after `displayTime`; a new message takes the place of the one shown.
Item {
    id: host

    property int displayTime: 4000
    readonly property string text: bar.text
    readonly property bool showing: bar.shown

    function show(text) {
        bar.text = text
        bar.shown = true
        hideTimer.restart()
    }

    Connections {
        target: Messenger
        function onMessageRequested(text) { host.show(text) }
    }

    Timer {
        id: hideTimer
        interval: host.displayTime
        onTriggered: bar.shown = false
    }

    Rectangle {
        id: bar
        objectName: "snackbar"

        property string text
        property bool shown: false

        anchors.horizontalCenter: parent.horizontalCenter
        y: shown ? parent.height - height - 12 : parent.height + 8
        width: Math.min(host.width - 24, Math.max(280, label.implicitWidth + 32))
        height: Math.max(48, label.implicitHeight + 28)
        radius: 4
        color: Theme.inverseSurface
        opacity: shown ? 1 : 0
        visible: opacity > 0

        Behavior on y { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
        Behavior on opacity { NumberAnimation { duration: 200 } }

        Text {
            id: label
            objectName: "snackbarText"
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            width: parent.width - 32
            text: bar.text
            font: Theme.bodyMedium
            color: Theme.inverseOnSurface
            wrapMode: Text.Wrap
        }
    }
}
