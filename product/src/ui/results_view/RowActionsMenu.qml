import QtQuick
import Orvane.Ui
import Velkin.Ui

// The actions of the list's current row: Copy, Details…, Open file location when the program's
// path is known, Open in browser for a TCP listener, End process… when it may be ended, Close
// connection… for a connection, Show owners (administrator)… for a process hidden from the user.
// An entry that does not apply is left out of the menu and of its keys.
PopupMenu {
    id: menu
    objectName: "rowActions"

    required property ResultsAreaBridge bridge
    // What the current row offers.
    property bool hasFileLocation
    property bool browserOffered
    property bool endOffered
    property bool closeOffered
    property bool ownersOffered
    // The texts of the entries that other bridges offer.
    property string closeText
    property string ownersText

    signal copyRequested()
    signal detailsRequested()
    signal endRequested()
    signal closeRequested()
    signal ownersRequested()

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
    PopupMenuItem {
        objectName: "rowActionCloseConnection"
        text: menu.closeText
        visible: menu.closeOffered
        enabled: visible
        height: visible ? implicitHeight : 0
        onTriggered: menu.closeRequested()
    }
    PopupMenuItem {
        objectName: "rowActionShowOwners"
        text: menu.ownersText
        visible: menu.ownersOffered
        enabled: visible
        height: visible ? implicitHeight : 0
        onTriggered: menu.ownersRequested()
    }
}
