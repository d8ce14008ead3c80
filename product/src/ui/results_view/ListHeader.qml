import QtQuick
import Orvane.Ui
import Velkin.Ui

// The list view's header row: the count line, the choice between cards and table, the All
// connections and Live switches, and the refresh button.
Item {
    id: header
    objectName: "header"

    required property ResultsAreaBridge bridge

    // The refresh button was pressed.
    signal refreshRequested()
    // The keyboard to the refresh button.
    function focusRefresh() {
        refreshButton.forceActiveFocus(Qt.OtherFocusReason)
    }

    height: Theme.listHeaderHeight

    PlainText {
        objectName: "countLine"
        anchors.left: parent.left
        anchors.right: layoutChoice.left
        anchors.rightMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        text: header.bridge.countLine
        font.family: Theme.titleMedium.family
        font.pixelSize: Theme.titleMedium.pixelSize
        font.weight: Font.Bold
        color: Theme.onSurface
        maximumLineCount: 1
        elide: Text.ElideRight
        Accessible.role: Accessible.StatusBar
        Accessible.name: text
    }
    SegmentedChoice {
        id: layoutChoice
        objectName: "layoutChoice"
        anchors.right: showAllLabel.left
        anchors.rightMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        firstText: header.bridge.layout.cardsText
        secondText: header.bridge.layout.tableText
        accessibleName: header.bridge.layout.layoutChoiceText
        second: header.bridge.layout.table
        onChosen: (table) => header.bridge.layout.setTable(table)
    }
    PlainText {
        id: showAllLabel
        objectName: "showAllLabel"
        anchors.right: showAllSwitch.left
        anchors.rightMargin: Theme.spacingXs
        anchors.verticalCenter: parent.verticalCenter
        text: header.bridge.showAllText
        font: Theme.bodyMedium
        color: Theme.outline
    }
    ToggleSwitch {
        id: showAllSwitch
        objectName: "showAll"
        anchors.right: liveLabel.left
        anchors.rightMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        // Switching does not take the keyboard focus from the search field.
        focusPolicy: Qt.TabFocus
        checked: header.bridge.showAll
        Accessible.name: header.bridge.showAllText
        // The bridge decides: when it keeps its value, the switch goes back to it. A toggle
        // from code leaves the binding above in place, as the user's does.
        onToggled: {
            header.bridge.setShowAll(checked)
            if (checked !== header.bridge.showAll) showAllSwitch.toggle()
        }
    }
    PlainText {
        id: liveLabel
        objectName: "liveLabel"
        anchors.right: liveSwitch.left
        anchors.rightMargin: Theme.spacingXs
        anchors.verticalCenter: parent.verticalCenter
        text: header.bridge.liveText
        font: Theme.bodyMedium
        color: Theme.outline
    }
    ToggleSwitch {
        id: liveSwitch
        objectName: "liveSwitch"
        anchors.right: refreshButton.left
        anchors.rightMargin: Theme.spacingXs
        anchors.verticalCenter: parent.verticalCenter
        focusPolicy: Qt.TabFocus
        checked: header.bridge.live
        Accessible.name: header.bridge.liveText
        Accessible.description: header.bridge.liveHint
        onToggled: {
            header.bridge.setLive(checked)
            if (checked !== header.bridge.live) liveSwitch.toggle()
        }

        PlainToolTip {
            text: header.bridge.liveHint
            visible: liveSwitch.hovered
        }
    }
    IconButton {
        id: refreshButton
        objectName: "refreshButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        iconName: "refresh"
        toolTipText: header.bridge.refreshText
        onClicked: header.refreshRequested()
    }
}
