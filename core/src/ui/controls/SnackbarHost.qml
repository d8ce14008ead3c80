import QtQuick
import Orvane.Ui

// Shows the messenger's messages as a snack bar at the bottom of the area it fills. A message
// closes by itself after `displayTime`, or the time it was given; a new message takes the place
// of the one shown.
Item {
    id: host

    property int displayTime: 4000
    readonly property string text: bar.text
    readonly property bool showing: bar.shown

    // `duration` in milliseconds, for a message that takes longer to read; displayTime without.
    function show(text, duration) {
        bar.text = text
        bar.shown = true
        hideTimer.interval = duration > 0 ? duration : host.displayTime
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
        y: shown ? parent.height - height - Theme.spacingM : parent.height + Theme.spacingS
        width: Math.min(host.width - 2 * Theme.spacingM,
                        Math.max(Theme.snackbarMinWidth, label.implicitWidth + 2 * Theme.spacingL))
        height: Math.max(Theme.snackbarMinHeight,
                         label.implicitHeight + 2 * Theme.snackbarVerticalPadding)
        radius: Theme.extraSmallRadius
        color: Theme.inverseSurface
        opacity: shown ? 1 : 0
        visible: opacity > 0
        // Read out as it appears.
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text

        Behavior on y { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
        Behavior on opacity { NumberAnimation { duration: 200 } }

        PlainText {
            id: label
            objectName: "snackbarText"
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingL
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            text: bar.text
            font: Theme.bodyMedium
            color: Theme.inverseOnSurface
            wrapMode: Text.Wrap
        }
    }
}
