import QtQuick
import Orvane.Ui

// A choice between two, side by side in one outlined frame ("Cards | Table"). For a screen
// reader it is a group of two radio buttons named by their texts, the group named by
// `accessibleName`. The keyboard reaches it once, on the chosen side; Left and Right choose.
Item {
    id: choice

    property string firstText
    property string secondText
    // Whether the second is chosen.
    property bool second
    property string accessibleName

    // The user chose one side; the owner decides and sets `second`.
    signal chosen(second: bool)

    implicitWidth: segments.implicitWidth
    implicitHeight: Theme.segmentHeight

    Accessible.role: Accessible.Grouping
    Accessible.name: accessibleName

    // The other side, with the keyboard going along.
    function choose(toSecond: bool) {
        if (toSecond === second) return
        const hadFocus = firstSegment.activeFocus || secondSegment.activeFocus
        choice.chosen(toSecond)
        if (hadFocus) (toSecond ? secondSegment : firstSegment).forceActiveFocus(Qt.TabFocusReason)
    }

    // The frame, over the sides' fill.
    Rectangle {
        z: 1
        anchors.fill: parent
        radius: height / 2
        color: "transparent"
        border.width: 1
        border.color: Theme.outline
    }

    Row {
        id: segments
        height: parent.height

        ChoiceSegment {
            id: firstSegment
            objectName: "firstSegment"
            height: parent.height
            firstSide: true
            text: choice.firstText
            checked: !choice.second
            onClicked: choice.choose(false)
            onRightPressed: choice.choose(true)
        }
        Rectangle {
            width: 1
            height: parent.height
            color: Theme.outline
        }
        ChoiceSegment {
            id: secondSegment
            objectName: "secondSegment"
            height: parent.height
            text: choice.secondText
            checked: choice.second
            onClicked: choice.choose(true)
            onLeftPressed: choice.choose(false)
        }
    }
}
