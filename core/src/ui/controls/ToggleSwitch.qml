import QtQuick
import Orvane.Ui
import QtQuick.Templates as T

// A switch: a rounded track with a thumb that grows when it is on or pressed.
T.Switch {
    id: control

    implicitWidth: Theme.switchTrackWidth + leftPadding + rightPadding
    implicitHeight: Theme.switchTrackHeight + topPadding + bottomPadding
    padding: Theme.spacingXs
    hoverEnabled: true

    // Around the track, a step away from it, in the room of the padding.
    FocusRing {
        x: control.leftPadding - Theme.spacingXs
        y: control.topPadding - Theme.spacingXs
        width: Theme.switchTrackWidth + 2 * Theme.spacingXs
        height: Theme.switchTrackHeight + 2 * Theme.spacingXs
        radius: height / 2
        control: control
    }

    // The track, with the thumb inside it and the thumb's halo under the thumb.
    indicator: Rectangle {
        x: control.leftPadding
        y: control.topPadding
        width: Theme.switchTrackWidth
        height: Theme.switchTrackHeight
        radius: height / 2
        color: control.checked ? Theme.primary : Theme.surfaceContainerHighest
        border.width: control.checked ? 0 : 2
        border.color: Theme.outline
        opacity: control.enabled ? 1 : 0.38

        Rectangle {
            property real size: control.pressed ? Theme.switchHandlePressedSize
                                : control.checked ? Theme.switchHandleSelectedSize
                                : Theme.switchHandleSize
            width: size
            height: size
            radius: size / 2
            anchors.verticalCenter: parent.verticalCenter
            // Centred half a track height from the end it rests at.
            x: (control.checked ? parent.width - parent.height / 2 : parent.height / 2) - size / 2
            color: control.checked ? Theme.onPrimary : Theme.outline
            Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
            Behavior on size { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }

            Rectangle {
                // Drawn under the thumb.
                z: -1
                width: Theme.switchHaloSize
                height: Theme.switchHaloSize
                radius: width / 2
                anchors.centerIn: parent
                color: control.checked ? Theme.primary : Theme.onSurface
                opacity: control.pressed ? Theme.pressedOpacity
                         : control.hovered ? Theme.hoverOpacity : 0
            }
        }
    }
}
