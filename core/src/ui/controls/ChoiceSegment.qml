import QtQuick
import QtQuick.Templates as T
import Orvane.Ui

// One side of a SegmentedChoice: a text on a rounded layer, filled while it is the chosen side.
// For a screen reader it is a radio button named by its text. The keyboard reaches only the
// chosen side; Left and Right ask for the side they point to.
T.AbstractButton {
    id: segment

    signal leftPressed()
    signal rightPressed()

    implicitWidth: implicitContentWidth + 2 * Theme.spacingM
    implicitHeight: Theme.segmentHeight
    hoverEnabled: true
    focusPolicy: checked ? Qt.TabFocus : Qt.NoFocus
    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onPressAction: segment.clicked()

    Keys.onLeftPressed: segment.leftPressed()
    Keys.onRightPressed: segment.rightPressed()

    background: Rectangle {
        radius: height / 2
        color: segment.checked ? Theme.secondaryContainer : "transparent"

        StateLayer {
            anchors.fill: parent
            control: segment
            color: Theme.onSurface
            radius: height / 2
        }
    }
    contentItem: PlainText {
        text: segment.text
        font: Theme.labelLarge
        color: segment.checked ? Theme.onSecondaryContainer : Theme.onSurface
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
