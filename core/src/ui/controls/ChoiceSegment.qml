import QtQuick
import QtQuick.Templates as T
import Orvane.Ui

// One side of a SegmentedChoice: a text on a rounded layer, filled while it is the chosen side.
// For a screen reader it is a radio button named by its text. The keyboard reaches only the
// chosen side; Left and Right ask for the side they point to. The owner decides which side is
// chosen: a press only asks.
T.RadioButton {
    id: segment

    checkable: false
    autoExclusive: false
    indicator: null

    // Which of its ends are the frame's: those are round, the one between the sides square.
    property bool firstSide

    signal leftPressed()
    signal rightPressed()

    implicitWidth: implicitContentWidth + 2 * Theme.spacingM
    implicitHeight: Theme.segmentHeight
    hoverEnabled: true
    focusPolicy: checked ? Qt.TabFocus : Qt.NoFocus
    Accessible.name: text
    Accessible.checked: checked
    Accessible.onPressAction: segment.clicked()

    Keys.onLeftPressed: segment.leftPressed()
    Keys.onRightPressed: segment.rightPressed()

    background: Item {
        // Round at the frame's end, square where the sides meet.
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: segment.checked ? Theme.secondaryContainer : "transparent"
        }
        Rectangle {
            x: segment.firstSide ? parent.width / 2 : 0
            width: parent.width / 2
            height: parent.height
            color: segment.checked ? Theme.secondaryContainer : "transparent"
        }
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
