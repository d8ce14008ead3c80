import QtQuick
import Orvane.Ui
import QtQuick.Templates as T

// A plain tooltip: a small dark label below the control it describes.
T.ToolTip {
    id: control

    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? parent.height + Theme.spacingXs : 0
    delay: 500
    margins: Theme.spacingS
    padding: Theme.spacingS
    topPadding: Theme.spacingXs
    bottomPadding: Theme.spacingXs
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.toolTipMinHeight, contentHeight + topPadding + bottomPadding)

    contentItem: PlainText {
        text: control.text
        font: Theme.bodySmall
        color: Theme.inverseOnSurface
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }

    background: Rectangle {
        radius: Theme.extraSmallRadius
        color: Theme.inverseSurface
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 100 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 75 }
    }
}
