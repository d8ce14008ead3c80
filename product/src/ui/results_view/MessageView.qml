import QtQuick
import Velkin.Ui

// The message of the results area that stands in for the list: the failure or the empty scan,
// with its button that loads again.
Message {
    id: view
    objectName: "message"

    required property ResultsAreaBridge bridge

    icon: bridge.message.icon
    title: bridge.message.title
    subtitle: bridge.message.hasSubtitle ? bridge.message.subtitle : undefined
    actionLabel: bridge.message.actionLabel
    onAction: bridge.load()
}
