pragma ComponentBehavior: Bound
import QtQuick
import Orvane.Ui
import Velkin.Ui

// The table header's menu: each column, shown or hidden, then moving the column it was opened
// on to the left or right, and the columns as they were at first.
PopupMenu {
    id: menu
    objectName: "columnsMenu"

    required property ListLayoutBridge layout
    // The column the menu was opened on (a ListColumn value), and whether it can move.
    property int column: -1
    property bool canMoveLeft
    property bool canMoveRight

    title: layout.columnsMenuText
    onOpened: currentIndex = 0

    // A column shown or hidden changes the entries: that waits until the menu has closed, so that
    // no entry goes while its press is still being handled.
    property int pendingColumn: -1
    property bool pendingShown
    onClosed: {
        if (menu.pendingColumn < 0) return
        menu.layout.setColumnShown(menu.pendingColumn, menu.pendingShown)
        menu.pendingColumn = -1
    }

    Instantiator {
        model: menu.layout.columnEntries
        delegate: PopupMenuItem {
            id: entry

            required property tableColumnEntry modelData

            objectName: "columnEntry_" + modelData.column
            text: modelData.title
            checkable: true
            checked: modelData.shown
            onTriggered: {
                menu.pendingColumn = entry.modelData.column
                menu.pendingShown = !entry.modelData.shown
                entry.checked = Qt.binding(() => entry.modelData.shown)
            }
        }
        onObjectAdded: (index, object) => menu.insertItem(index, object)
        onObjectRemoved: (index, object) => menu.removeItem(object)
    }
    PopupMenuItem {
        objectName: "moveColumnLeft"
        text: menu.layout.moveLeftText
        enabled: menu.canMoveLeft
        onTriggered: menu.layout.moveColumn(menu.column, -1)
    }
    PopupMenuItem {
        objectName: "moveColumnRight"
        text: menu.layout.moveRightText
        enabled: menu.canMoveRight
        onTriggered: menu.layout.moveColumn(menu.column, 1)
    }
    PopupMenuItem {
        objectName: "resetColumns"
        text: menu.layout.resetColumnsText
        onTriggered: menu.layout.resetColumns()
    }
}
