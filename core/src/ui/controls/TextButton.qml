import QtQuick
import Orvane.Ui
import QtQuick.Templates as T

// A text button: a label in the primary colour without a container.
T.Button {
    id: control

    implicitWidth: Math.max(Theme.textButtonMinWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Theme.controlHeight
    leftPadding: Theme.spacingM
    rightPadding: Theme.spacingM
    hoverEnabled: true
    font: Theme.labelLarge

    contentItem: PlainText {
        text: control.text
        font: control.font
        color: control.enabled ? Theme.primary : Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.38)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: StateLayer {
        implicitHeight: Theme.controlHeight
        control: control
        color: Theme.primary
        radius: Theme.buttonRadius
    }
}
