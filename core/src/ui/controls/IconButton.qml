import QtQuick
import Orvane.Ui
import QtQuick.Templates as T

// A standard icon button: a 24 px icon on a round 40 px target, with a tooltip.
T.AbstractButton {
    id: control

    property string iconName
    property real iconSize: 24
    property color iconColor: Theme.onSurfaceVariant
    property string toolTipText

    implicitWidth: 40
    implicitHeight: 40
    hoverEnabled: true
    focusPolicy: Qt.TabFocus

    contentItem: Item {
        IconGlyph {
            anchors.centerIn: parent
            glyph: control.iconName
            size: control.iconSize
            color: control.enabled ? control.iconColor : Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.38)
        }
    }

    background: StateLayer {
        implicitWidth: 40
        implicitHeight: 40
        control: control
        color: control.iconColor
        radius: width / 2
    }

    PlainToolTip {
        text: control.toolTipText
        visible: control.hovered && control.toolTipText !== ""
    }
}
