pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvane.Ui
import Velkin.Ui

// The list view of the results area: the header (count line, the choice between cards and table,
// the switches, refresh), the search field with the filter menu, and the rows as cards or as a
// table, with their actions, details view and confirmation. The area makes it once; a load hides
// it, and when it comes back the search field is empty, as the state's search is, and the
// keyboard is where it was.
Item {
    id: listRoot
    objectName: "listView"

    required property ResultsAreaBridge bridge

    // The rows as they are shown now: the cards, or the table's lines.
    readonly property ListView activeList: bridge.layout.table ? portTable.rows : portList
    readonly property real rowHeight: bridge.layout.table ? Theme.tableRowHeight
                                                          : Theme.listRowHeight
    // Scans again; the keyboard comes back to the same control in the new list.
    function refresh() {
        bridge.load()
    }

    // The control of this view that has the keyboard: the rows (whichever row), or the control
    // itself. A load hides the view, which takes the keyboard from it; it comes back there.
    property Item keyboardAt
    function keyboardHome(item: Item): Item {
        if (!inView(item)) return null
        const rows = rowsHolding(item)
        return rows ? rows : item
    }
    function inView(item: Item): bool {
        if (!item) return false
        return item === listRoot || inView(item.parent)
    }
    function rowsHolding(item: Item): Item {
        if (!item || item === listRoot) return null
        if (item === portList || item === portTable.rows) return item
        return rowsHolding(item.parent)
    }
    Connections {
        target: listRoot.Window.window
        function onActiveFocusItemChanged() {
            const home = listRoot.keyboardHome(listRoot.Window.activeFocusItem)
            if (home) listRoot.keyboardAt = home
        }
    }
    onVisibleChanged: {
        if (!visible) return
        // Back after a load: the state's search is empty again, and so is the field.
        searchField.clear()
        if (keyboardAt && keyboardAt.visible && !keyboardHome(Window.activeFocusItem))
            keyboardAt.forceActiveFocus(Qt.OtherFocusReason)
    }

    Shortcut {
        sequences: ["F5", "Ctrl+R"]
        onActivated: listRoot.refresh()
    }
    Shortcut {
        // The system's Find keys: Ctrl+F on Linux and Windows.
        sequence: "Ctrl+F"
        onActivated: {
            searchField.forceActiveFocus(Qt.ShortcutFocusReason)
            searchField.selectAll()
        }
    }

    // The rows that the list shows at once: a page for Page Up and Page Down.
    function pageRows(): int {
        return Math.max(1, Math.floor(activeList.height / rowHeight))
    }
    function move(how: int) {
        bridge.moveCurrentRow(how, pageRows())
        activeList.positionViewAtIndex(bridge.currentRow, ListView.Contain)
    }
    // The current row's view, brought on screen; null without a current row.
    function currentRowView(): RowView {
        if (bridge.currentRow < 0) return null
        activeList.positionViewAtIndex(bridge.currentRow, ListView.Contain)
        return activeList.itemAtIndex(bridge.currentRow) as RowView
    }
    function copyCurrentRow() {
        const view = currentRowView()
        if (view) bridge.copyRow(view, view.copyText)
    }
    // The actions of `row`: at the pointer for a right click (`pointer`, in the row's view), under
    // the row's start for the keyboard.
    function openRowActions(row: int, atPointer: bool, pointer: point) {
        if (row !== bridge.currentRow) bridge.selectRow(row)
        const view = currentRowView()
        if (!view) return
        const at = atPointer ? view.mapToItem(activeList, pointer.x, pointer.y)
                             : view.mapToItem(activeList, Theme.spacingL, view.height)
        rowActions.hasFileLocation = view.hasFileLocation
        rowActions.browserOffered = view.isTcpListener
        rowActions.endOffered = bridge.endOffered(bridge.currentRow)
        rowActions.closeOffered = closing.offered(bridge.currentRow)
        rowActions.ownersOffered = hiddenOwners.offered(bridge.currentRow)
        rowActions.returnFocusTo = activeList
        rowActions.popup(activeList, at.x, at.y)
        rowActions.currentIndex = 0
    }
    // The details view of the current row; the keyboard comes back to the row.
    function showCurrentDetails() {
        if (!bridge.showDetails(bridge.currentRow)) return
        detailsDialog.returnFocusTo = activeList
        detailsDialog.open()
    }
    // Asks before the current row's process is ended; the keyboard comes back to the row.
    function endCurrentProcess() {
        if (bridge.askToEnd(bridge.currentRow)) endDialog.returnFocusTo = activeList
    }
    // Asks before the current row's connection is closed; the keyboard comes back to the row.
    function closeCurrentConnection() {
        if (closing.askToClose(bridge.currentRow)) closeDialog.returnFocusTo = activeList
    }
    // Asks the administrator's helper for the owners hidden from the user.
    function showHiddenOwners() {
        if (hiddenOwners.showOwners(bridge.currentRow)) ownersDialog.returnFocusTo = activeList
    }

    // The row at the top of the viewport stays there through live updates.
    function reportTopRow(list: ListView) {
        if (list !== activeList) return
        bridge.setTopRow(list.contentY > list.originY ? list.indexAt(0, list.contentY) : -1)
    }

    // Entering the rows with Tab: the top row on screen becomes current.
    function enterRows(list: ListView) {
        if (list.activeFocus && bridge.currentRow < 0 && list.count > 0)
            bridge.selectRow(Math.max(0, list.indexAt(0, list.contentY + 1)))
    }

    // The keys of the rows, whichever way they are shown: each list forwards its keys here.
    Item {
        id: rowKeys
        Keys.onPressed: (event) => {
            const moves = {
                [Qt.Key_Up]: ResultsAreaBridge.Move.Up,
                [Qt.Key_Down]: ResultsAreaBridge.Move.Down,
                [Qt.Key_PageUp]: ResultsAreaBridge.Move.PageUp,
                [Qt.Key_PageDown]: ResultsAreaBridge.Move.PageDown,
                [Qt.Key_Home]: ResultsAreaBridge.Move.Home,
                [Qt.Key_End]: ResultsAreaBridge.Move.End
            }
            const plain = (event.modifiers & ~Qt.KeypadModifier) === Qt.NoModifier
            if (plain && moves[event.key] !== undefined) {
                listRoot.move(moves[event.key])
            } else if (event.matches(StandardKey.Copy)) {
                listRoot.copyCurrentRow()
            } else if ((plain && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                                  || event.key === Qt.Key_Menu))
                       || (event.key === Qt.Key_F10 && event.modifiers === Qt.ShiftModifier)) {
                listRoot.openRowActions(listRoot.bridge.currentRow < 0 ? 0
                                                                       : listRoot.bridge.currentRow,
                                        false, Qt.point(0, 0))
            } else if (plain && event.key === Qt.Key_Delete) {
                listRoot.endCurrentProcess()
            } else if (event.key === Qt.Key_Delete && event.modifiers === Qt.ShiftModifier) {
                listRoot.closeCurrentConnection()
            } else {
                return
            }
            event.accepted = true
        }
    }

    // The other look keeps the current row in view, and the keyboard where it was: once the
    // new look has its rows.
    property bool keyboardOnRows
    Connections {
        target: listRoot.bridge.layout
        function onTableChanged() {
            listRoot.keyboardOnRows = portList.activeFocus || portTable.activeFocus
            lookChanged.restart()
        }
    }
    Timer {
        id: lookChanged
        interval: 0
        onTriggered: {
            listRoot.showCurrentRow()
            if (listRoot.keyboardOnRows) listRoot.activeList.forceActiveFocus(Qt.OtherFocusReason)
        }
    }
    function showCurrentRow() {
        if (bridge.currentRow >= 0) activeList.positionViewAtIndex(bridge.currentRow, ListView.Contain)
    }
    // After a live update, the row that was at the top of `list` stays there.
    function keepTopRow(list: ListView, row: int) {
        // The view keeps its rows in place when others go in above them; if it did not, the row
        // goes back to the top.
        list.forceLayout()
        if (list.indexAt(0, list.contentY + 1) !== row)
            list.positionViewAtIndex(row, ListView.Beginning)
    }

    Connections {
        target: listRoot.bridge
        function onEndConfirmationReady() { endDialog.open() }
        // The process is gone, or its PID names another now: the list scans again, and the
        // keyboard comes back to it.
        function onProcessEnded() { endDialog.close() }
        // No file manager showed the executable: said, with its path to copy; the keyboard comes
        // back to the details view when it asked, else to the row.
        function onFileLocationNotOpened(failure: openFailure) {
            fileLocationFailure.returnFocusTo = detailsDialog.opened ? null : listRoot.activeList
            fileLocationFailure.show(failure)
        }
        function onTopRowMoved(row: int) { listRoot.keepTopRow(listRoot.activeList, row) }
        // Sorted anew: the current row stays in view.
        function onOrderChanged() { listRoot.showCurrentRow() }
    }

    // Declared first: the keyboard's reading order goes from the search field to the filter
    // menu, the header's controls and the list.
    SearchField {
        id: searchField
        objectName: "searchField"
        anchors.left: parent.left
        anchors.right: filterButton.left
        anchors.top: header.bottom
        anchors.leftMargin: Theme.spacingL
        anchors.rightMargin: Theme.spacingXs
        anchors.topMargin: Theme.spacingXs
        placeholderText: listRoot.bridge.searchHint
        onTextChanged: listRoot.bridge.setQuery(text)

        // Escape clears the field, and leaves an empty one for the list.
        Keys.onEscapePressed: (event) => {
            if (searchField.text !== "") {
                searchField.clear()
            } else if (listRoot.bridge.rowCount > 0) {
                listRoot.activeList.forceActiveFocus(Qt.OtherFocusReason)
            } else {
                header.focusRefresh()
            }
            event.accepted = true
        }
        // Down goes to the first row of the list.
        Keys.onDownPressed: (event) => {
            event.accepted = listRoot.bridge.rowCount > 0
            if (!event.accepted) return
            listRoot.bridge.selectRow(0)
            listRoot.activeList.positionViewAtBeginning()
            listRoot.activeList.forceActiveFocus(Qt.OtherFocusReason)
        }
    }
    FilterButton {
        id: filterButton
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: searchField.verticalCenter
        bridge: listRoot.bridge
    }

    ListHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: Theme.spacingL
        anchors.rightMargin: Theme.spacingS
        anchors.topMargin: Theme.spacingS
        bridge: listRoot.bridge
        onRefreshRequested: listRoot.refresh()
    }

    Divider {
        id: divider
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: searchField.bottom
        anchors.topMargin: Theme.spacingM
    }

    Item {
        objectName: "listArea"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: divider.bottom
        anchors.bottom: parent.bottom

        PlainText {
            id: liveNotice
            objectName: "liveNotice"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: Theme.spacingL
            anchors.rightMargin: Theme.spacingL
            height: visible ? implicitHeight + Theme.spacingXs : 0
            visible: listRoot.bridge.liveNotice !== ""
            text: listRoot.bridge.liveNotice
            font: Theme.bodySmall
            color: Theme.error
            maximumLineCount: 1
            elide: Text.ElideRight
        }

        PlainText {
            objectName: "noMatches"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            // A search for a port that no row has says what the port check found instead.
            visible: listRoot.bridge.rowCount === 0 && !portCheck.shown
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: listRoot.bridge.noMatchesText
            font: Theme.bodyMedium
            color: Theme.outline
        }

        // The rows as cards.
        ListView {
            id: portList
            objectName: "portList"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: liveNotice.bottom
            anchors.bottom: parent.bottom
            visible: !listRoot.bridge.layout.table && listRoot.bridge.rowCount > 0
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            // The view's own current item would keep its row alive when scrolled away:
            // the current row is the bridge's, and its row view takes the focus.
            currentIndex: -1
            keyNavigationEnabled: false
            activeFocusOnTab: visible
            model: listRoot.bridge.rows
            ScrollBar.vertical: ViewScrollBar {}
            Accessible.role: Accessible.List
            Accessible.name: listRoot.bridge.countLine

            onContentYChanged: listRoot.reportTopRow(portList)
            Component.onCompleted: listRoot.reportTopRow(portList)
            onActiveFocusChanged: listRoot.enterRows(portList)
            Keys.forwardTo: [rowKeys]

            delegate: PortTile {
                id: tile
                width: portList.width
                appearedText: listRoot.bridge.rowAppearedText
                departingText: listRoot.bridge.rowDepartingText
                current: tile.index === listRoot.bridge.currentRow
                // The current row's view holds the list's focus, so that a screen
                // reader follows it.
                focus: current
                showsFocus: portList.activeFocus
                onCopyRequested: listRoot.bridge.copyRow(tile, tile.copyText)
                onChosen: {
                    listRoot.bridge.selectRow(tile.index)
                    portList.forceActiveFocus(Qt.MouseFocusReason)
                }
                onActionsRequested: (at) => {
                    portList.forceActiveFocus(Qt.MouseFocusReason)
                    listRoot.openRowActions(tile.index, true, at)
                }
            }
        }

        // The rows as a table.
        PortTable {
            id: portTable
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: liveNotice.bottom
            anchors.bottom: parent.bottom
            visible: listRoot.bridge.layout.table && listRoot.bridge.rowCount > 0
            bridge: listRoot.bridge
            rowKeys: rowKeys
            onRowChosen: (row) => {
                listRoot.bridge.selectRow(row)
                portTable.rows.forceActiveFocus(Qt.MouseFocusReason)
            }
            onRowActionsRequested: (row, at) => {
                portTable.rows.forceActiveFocus(Qt.MouseFocusReason)
                listRoot.openRowActions(row, true, at)
            }
        }
        Connections {
            target: portTable.rows
            function onContentYChanged() { listRoot.reportTopRow(portTable.rows) }
            function onActiveFocusChanged() { listRoot.enterRows(portTable.rows) }
        }

        // After the list, so that Tab reaches its copy buttons where it would reach the rows.
        PortCheckView {
            id: portCheck
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: liveNotice.bottom
            anchors.bottom: parent.bottom
            visible: listRoot.bridge.rowCount === 0 && shown
        }
    }

    ConnectionClosingBridge {
        id: closing
        objectName: "connectionClosingBridge"
        results: listRoot.bridge
        onConfirmationReady: closeDialog.open()
        // The connection is gone: the list scans again, and the keyboard comes back to it.
        onConnectionClosed: (message) => {
            closeDialog.close()
            Messenger.show(message)
        }
    }
    HiddenOwnersBridge {
        id: hiddenOwners
        objectName: "hiddenOwnersBridge"
        results: listRoot.bridge
        onStarted: ownersDialog.open()
        onOwnersShown: (message) => {
            ownersDialog.close()
            Messenger.show(message)
        }
    }

    RowActionsMenu {
        id: rowActions
        bridge: listRoot.bridge
        closeText: closing.entryText
        ownersText: hiddenOwners.entryText
        onCopyRequested: listRoot.copyCurrentRow()
        onDetailsRequested: listRoot.showCurrentDetails()
        onEndRequested: listRoot.endCurrentProcess()
        onCloseRequested: listRoot.closeCurrentConnection()
        onOwnersRequested: listRoot.showHiddenOwners()
    }

    EndProcessDialog {
        id: endDialog
        objectName: "endDialog"
        ending: listRoot.bridge.ending
        onEndRequested: (withChildren) => listRoot.bridge.confirmEnd(withChildren)
        onForceRequested: listRoot.bridge.forceEnd()
        onRestartAsAdministratorRequested: listRoot.bridge.restartAsAdministrator()
        onEndAsAdministratorRequested: listRoot.bridge.endAsAdministrator()
        onCopyRequested: (text) => listRoot.bridge.copyValue(text)
    }

    CloseConnectionDialog {
        id: closeDialog
        objectName: "closeDialog"
        closing: closing.closing
        onCloseRequested: closing.confirmClose()
        onCloseAsAdministratorRequested: closing.closeAsAdministrator()
        onRestartAsAdministratorRequested: listRoot.bridge.restartAsAdministrator()
        // A system that cannot close it: ending its process does, asked as ever.
        onEndProcessRequested: {
            closeDialog.close()
            listRoot.endCurrentProcess()
        }
        onCopyRequested: (text) => listRoot.bridge.copyValue(text)
    }

    HiddenOwnersDialog {
        id: ownersDialog
        objectName: "ownersDialog"
        view: hiddenOwners.view
        onCopyRequested: (text) => listRoot.bridge.copyValue(text)
    }

    OpenFailedDialog {
        id: fileLocationFailure
        objectName: "fileLocationFailedDialog"
        onCopyRequested: (value) => listRoot.bridge.copyValue(value)
    }

    ProcessDetailsDialog {
        id: detailsDialog
        objectName: "detailsDialog"
        details: listRoot.bridge.details
        copiedText: listRoot.bridge.copiedText
        closeText: Toolkit.close
        onCopyRequested: (text) => listRoot.bridge.copyValue(text)
        onCopyLineRequested: (line) => listRoot.bridge.copyDetailsValue(line)
        onOpenFileLocationRequested: listRoot.bridge.openDetailsFileLocation()
    }
}
