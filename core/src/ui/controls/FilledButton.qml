import QtQuick
import Orvane.Ui
import QtQuick.Templates as T

// A filled button with an optional small leading icon.
T.Button {
    id: control

    property string iconName
    // The colour of the icon and the label.
    readonly property color contentColor: enabled ? Theme.onPrimary
                                                  : Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.38)

    implicitWidth: Math.max(Theme.filledButtonMinWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Theme.controlHeight
    leftPadding: iconName === "" ? Theme.spacingXl : Theme.spacingL
    rightPadding: Theme.spacingXl
    hoverEnabled: true
    font: Theme.labelLarge

    contentItem: Row {
        spacing: Theme.spacingS
        IconGlyph {
            anchors.verticalCenter: parent.verticalCenter
            visible: control.iconName !== ""
            glyph: control.iconName
            size: Theme.smallIconSize
            color: control.contentColor
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            font: control.font
            color: control.contentColor
        }
    }

    background: Rectangle {
        implicitHeight: Theme.controlHeight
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
