import QtQuick
import Orvane.Ui

// A small copy button for one value of the details view, named by what it copies ("Copy path").
// After a press it shows a check mark for a moment, and a screen reader hears the confirmation.
IconButton {
    id: button

    // The text it copies (a field of the details view leaves it empty: the bridge holds that).
    property string value
    // The confirmation, in the interface language.
    property string copiedText
    property bool copied: false

    signal copyRequested(string value)

    iconName: copied ? "check" : "copy"
    iconSize: Theme.smallIconSize
    Accessible.description: copied ? copiedText : ""
    onClicked: {
        copyRequested(value)
        copied = true
        confirmation.restart()
    }

    Timer {
        id: confirmation
        interval: 1500
        onTriggered: button.copied = false
    }
}
