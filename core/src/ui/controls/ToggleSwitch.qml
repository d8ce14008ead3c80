import QtQuick
import Orvane.Ui
import QtQuick.Templates as T

// A switch: a 52 × 32 track with a thumb that grows when it is on or pressed.
T.Switch {
    id: control

    implicitWidth: 52 + leftPadding + rightPadding
    implicitHeight: 32 + topPadding + bottomPadding
    padding: 4
    hoverEnabled: true

    indicator: Rectangle {
        id: track
        x: control.leftPadding
        y: control.topPadding
        width: 52
        height: 32
        radius: 16
        color: control.checked ? Theme.primary : Theme.surfaceContainerHighest
        border.width: control.checked ? 0 : 2
        border.color: Theme.outline
        opacity: control.enabled ? 1 : 0.38

        Rectangle {
            id: halo
            width: 40
            height: 40
            radius: 20
            anchors.centerIn: thumb
            color: control.checked ? Theme.primary : Theme.onSurface
            opacity: control.pressed ? Theme.pressedOpacity
                     : control.hovered ? Theme.hoverOpacity : 0
        }

        Rectangle {
            id: thumb
            property real size: control.pressed ? 28 : control.checked ? 24 : 16
            width: size
            height: size
            radius: size / 2
            anchors.verticalCenter: parent.verticalCenter
            x: (control.checked ? 36 : 16) - size / 2
            color: control.checked ? Theme.onPrimary : Theme.outline
            Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
            Behavior on size { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
        }
    }
}
