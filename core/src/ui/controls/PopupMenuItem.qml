import QtQuick
import Orvane.Ui
import QtQuick.Templates as T

// One 48 px entry of a popup menu. A checkable entry keeps room for its check mark.
T.MenuItem {
    id: control

    implicitWidth: Math.max(112, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: 48
    leftPadding: 12
    rightPadding: 16
    hoverEnabled: true
    font: Theme.labelLarge

    contentItem: Row {
        spacing: 12
        IconGlyph {
            anchors.verticalCenter: parent.verticalCenter
            visible: control.checkable
            glyph: "check"
            size: 24
            color: Theme.onSurfaceVariant
            opacity: control.checked ? 1 : 0
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            font: control.font
            color: control.enabled ? Theme.onSurface : Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.38)
            elide: Text.ElideRight
        }
    }

    background: StateLayer {
        implicitWidth: 112
        implicitHeight: 48
        control: control
        color: Theme.onSurface
    }
}
