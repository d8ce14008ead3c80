import QtQuick
import Orvane.Ui
import Velkin.Ui

// The actions of the list's current row: Copy, Details…, Open file location when the program's
// path is known, Open in browser for a TCP listener, End process… when it may be ended. An
// entry that does not apply is left out of the menu and of its keys.
PopupMenu {
    id: menu
    objectName: "rowActions"

    required property ResultsAreaBridge bridge
    // What the current row offers.
    property bool hasFileLocation
    property bool browserOffered
    property bool endOffered

    signal copyRequested()
    signal detailsRequested()
    signal endRequested()

    title: bridge.rowActionsText

    PopupMenuItem {
        objectName: "rowActionCopy"
        text: menu.bridge.copyText
        onTriggered: menu.copyRequested()
    }
    PopupMenuItem {
        objectName: "rowActionDetails"
        text: menu.bridge.detailsText
        onTriggered: menu.detailsRequested()
    }
    PopupMenuItem {
        objectName: "rowActionOpenFileLocation"
        text: menu.bridge.openFileLocationText
        visible: menu.hasFileLocation
        enabled: visible
        height: visible ? implicitHeight : 0
        onTriggered: menu.bridge.openFileLocation(menu.bridge.currentRow)
    }
    PopupMenuItem {
        objectName: "rowActionOpenInBrowser"
        text: menu.bridge.openInBrowserText
        visible: menu.browserOffered
        enabled: visible
        height: visible ? implicitHeight : 0
        onTriggered: menu.bridge.openInBrowser(menu.bridge.currentRow)
    }
    PopupMenuItem {
        objectName: "rowActionEnd"
        text: menu.bridge.endProcessText
        visible: menu.endOffered
        enabled: visible
        height: visible ? implicitHeight : 0
        onTriggered: menu.endRequested()
    }
}
