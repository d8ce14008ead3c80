import QtQuick
import Orvane.Ui
import QtQuick.Templates as T

// A filled button with an optional leading icon of 18 px.
T.Button {
    id: control

    property string iconName

    implicitWidth: Math.max(64, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: 40
    leftPadding: iconName === "" ? 24 : 16
    rightPadding: 24
    hoverEnabled: true
    font: Theme.labelLarge

    contentItem: Row {
        spacing: 8
        IconGlyph {
            anchors.verticalCenter: parent.verticalCenter
            visible: control.iconName !== ""
            glyph: control.iconName
            size: 18
            color: label.color
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            font: control.font
            color: control.enabled ? Theme.onPrimary : Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.38)
        }
    }

    background: Rectangle {
        implicitHeight: 40
        radius: Theme.buttonRadius
        color: control.enabled ? Theme.primary : Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.12)

        StateLayer {
            anchors.fill: parent
            control: control
            color: Theme.onPrimary
            radius: parent.radius
        }
    }
}
