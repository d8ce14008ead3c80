import QtQuick
import Orvane.Ui
import Velkin.Ui

// The message of the results area that stands in for the list: the failure or the empty scan,
// with its button that loads again. The empty scan also offers the All connections and Live
// switches: live mode watches for the sockets to come, and the switch decides which it lists.
Message {
    id: view
    objectName: "message"

    required property ResultsAreaBridge bridge

    icon: bridge.message.icon
    title: bridge.message.title
    subtitle: bridge.message.hasSubtitle ? bridge.message.subtitle : undefined
    actionLabel: bridge.message.actionLabel
    onAction: bridge.load()

    Row {
        objectName: "messageSwitches"
        anchors.horizontalCenter: parent.horizontalCenter
        y: view.contentBottom + Theme.spacingXl
        visible: view.bridge.view === ResultsAreaBridge.View.EmptyScan
        spacing: Theme.spacingXs

        PlainText {
            objectName: "showAllLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: view.bridge.showAllText
            font: Theme.bodyMedium
            color: Theme.outline
        }
        ToggleSwitch {
            id: showAllSwitch
            objectName: "showAll"
            anchors.verticalCenter: parent.verticalCenter
            checked: view.bridge.showAll
            Accessible.name: view.bridge.showAllText
            // The bridge decides: when it keeps its value, the switch goes back to it.
            onToggled: {
                view.bridge.setShowAll(checked)
                if (checked !== view.bridge.showAll) showAllSwitch.toggle()
            }
        }
        Item { width: Theme.spacingS; height: 1 }
        PlainText {
            objectName: "liveLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: view.bridge.liveText
            font: Theme.bodyMedium
            color: Theme.outline
        }
        ToggleSwitch {
            id: liveSwitch
            objectName: "liveSwitch"
            anchors.verticalCenter: parent.verticalCenter
            checked: view.bridge.live
            Accessible.name: view.bridge.liveText
            Accessible.description: view.bridge.liveHint
            onToggled: {
                view.bridge.setLive(checked)
                if (checked !== view.bridge.live) liveSwitch.toggle()
            }

            PlainToolTip {
                text: view.bridge.liveHint
                visible: liveSwitch.hovered
            }
        }
    }
}
