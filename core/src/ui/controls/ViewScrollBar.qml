import QtQuick
import QtQuick.Templates as T
import Orvane.Ui

// A scroll bar in the theme's colours, for a list or any other view that scrolls: in sight all
// the while the view has more than it shows, so that the user knows it is there, and nowhere
// while everything is in view. It may be dragged.
T.ScrollBar {
    id: control

    // What the view does not show, in pixels: the bar is shown from one pixel on.
    readonly property real hiddenLength: size > 0 ? (vertical ? height : width) * (1 / size - 1) : 0

    implicitWidth: vertical ? Theme.spacingS + Theme.spacingXs / 2 : implicitContentWidth + leftPadding + rightPadding
    implicitHeight: vertical ? implicitContentHeight + topPadding + bottomPadding : Theme.spacingS + Theme.spacingXs / 2
    padding: Theme.spacingXs / 2
    minimumSize: orientation === Qt.Vertical ? Theme.spacingXl / Math.max(1, height)
                                             : Theme.spacingXl / Math.max(1, width)
    visible: policy !== T.ScrollBar.AlwaysOff && hiddenLength > 1
    hoverEnabled: true

    contentItem: Rectangle {
        implicitWidth: Theme.spacingS - Theme.spacingXs / 2
        implicitHeight: Theme.spacingS - Theme.spacingXs / 2
        radius: Math.min(width, height) / 2
        color: Theme.onSurfaceVariant
        opacity: control.pressed ? 0.8 : control.hovered ? 0.7 : 0.5
    }
}
