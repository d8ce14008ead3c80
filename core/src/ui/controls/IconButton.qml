import QtQuick
import Orvane.Ui
import QtQuick.Templates as T

// A standard icon button: an icon of the standard size on a round target, with a tooltip. A
// screen reader names it by its tooltip.
T.AbstractButton {
    id: control

    property string iconName
    property real iconSize: Theme.iconSize
    property color iconColor: Theme.onSurfaceVariant
    property string toolTipText
    // Whether the tooltip may show; a button whose menu is open hides it, so that it does not
    // cover the menu.
    property bool toolTipShown: true

    implicitWidth: Theme.iconButtonSize
    implicitHeight: Theme.iconButtonSize
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.name: toolTipText
    // A screen reader's "press" is a click.
    Accessible.onPressAction: control.clicked()

    contentItem: Item {
        IconGlyph {
            anchors.centerIn: parent
            glyph: control.iconName
            size: control.iconSize
            color: control.enabled ? control.iconColor : Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.38)
        }
    }

    background: StateLayer {
        implicitWidth: Theme.iconButtonSize
        implicitHeight: Theme.iconButtonSize
        control: control
        color: control.iconColor
        radius: width / 2
    }

    PlainToolTip {
        objectName: control.objectName + "ToolTip"
        text: control.toolTipText
        visible: control.hovered && control.toolTipText !== "" && control.toolTipShown
    }
}
