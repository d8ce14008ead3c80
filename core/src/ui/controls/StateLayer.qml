import QtQuick
import QtQuick.Templates as T
import Orvane.Ui
import QtQuick.Controls.Material.impl as MaterialImpl

// The hover, focus and press feedback of a control: a translucent layer of the content colour
// and an ink ripple, clipped to the control's shape; while the keyboard is on the control, a
// focus ring around that shape too, so that the keyboard's place is plain to see.
Item {
    id: layer

    required property T.AbstractButton control
    property color color: Theme.onSurface
    property real radius: 0

    Rectangle {
        anchors.fill: parent
        radius: layer.radius
        color: layer.color
        opacity: !layer.control.enabled ? 0
                 : layer.control.pressed ? Theme.pressedOpacity
                 : ring.shown ? Theme.focusOpacity
                 : layer.control.hovered ? Theme.hoverOpacity : 0
        Behavior on opacity { NumberAnimation { duration: 90 } }
    }

    FocusRing {
        id: ring
        // Inside the shape, as the list's current row has it, so that no menu or row clips it.
        anchors.fill: parent
        radius: layer.radius
        control: layer.control
    }

    MaterialImpl.Ripple {
        anchors.fill: parent
        clipRadius: layer.radius
        pressed: layer.control.pressed
        anchor: layer.control
        active: layer.control.down
        color: Qt.rgba(layer.color.r, layer.color.g, layer.color.b, Theme.pressedOpacity)
    }
}
