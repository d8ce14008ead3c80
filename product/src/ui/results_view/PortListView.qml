pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvane.Ui
import Velkin.Ui

// The list view of the results area: the count line, the switches, the refresh button, the
// search field and the list of rows with their actions, details view and confirmation. The area
// makes it anew each time the list is shown, so the search field starts empty and the switch off
// after every load, as the state does.
Item {
    id: listRoot
    objectName: "listView"

    required property ResultsAreaBridge bridge
    // Where the keyboard was when a refresh took the previous list away ("list", "search",
    // "refresh" or ""): this list gives it back there.
    required property string focusOnStart

    // Asks for a new scan, with where the keyboard is ("list", "search", "refresh" or ""), so that
    // the next list gives it back there.
    signal refreshRequested(focusAt: string)

    // Scans again; the keyboard comes back to the same control in the new list.
    function refresh() {
        listRoot.refreshRequested(portList.activeFocus ? "list"
                                  : searchField.activeFocus ? "search"
                                  : refreshButton.activeFocus ? "refresh" : "")
    }

    Component.onCompleted: {
        if (focusOnStart === "list" && bridge.rowCount > 0)
            portList.forceActiveFocus(Qt.OtherFocusReason)
        else if (focusOnStart === "list" || focusOnStart === "search")
            searchField.forceActiveFocus(Qt.OtherFocusReason)
        else if (focusOnStart === "refresh")
            refreshButton.forceActiveFocus(Qt.OtherFocusReason)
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

    // Declared first: the keyboard's reading order goes from the search field to the
    // switches, the refresh button and the list.
    SearchField {
        id: searchField
        objectName: "searchField"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.leftMargin: Theme.spacingL
        anchors.rightMargin: Theme.spacingL
        anchors.topMargin: Theme.spacingXs
        placeholderText: listRoot.bridge.searchHint
        onTextChanged: listRoot.bridge.setQuery(text)

        // Escape clears the field, and leaves an empty one for the list.
        Keys.onEscapePressed: (event) => {
            if (searchField.text !== "") {
                searchField.clear()
            } else if (listRoot.bridge.rowCount > 0) {
                portList.forceActiveFocus(Qt.OtherFocusReason)
            } else {
                refreshButton.forceActiveFocus(Qt.OtherFocusReason)
            }
            event.accepted = true
        }
        // Down goes to the first row of the list.
        Keys.onDownPressed: (event) => {
            event.accepted = listRoot.bridge.rowCount > 0
            if (!event.accepted) return
            listRoot.bridge.selectRow(0)
            portList.positionViewAtBeginning()
            portList.forceActiveFocus(Qt.OtherFocusReason)
        }
    }

    Item {
        id: header
        objectName: "header"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: Theme.spacingL
        anchors.rightMargin: Theme.spacingS
        anchors.topMargin: Theme.spacingS
        height: Theme.listHeaderHeight

        PlainText {
            objectName: "countLine"
            anchors.left: parent.left
            anchors.right: showAllLabel.left
            anchors.rightMargin: Theme.spacingM
            anchors.verticalCenter: parent.verticalCenter
            text: listRoot.bridge.countLine
            font.family: Theme.titleMedium.family
            font.pixelSize: Theme.titleMedium.pixelSize
            font.weight: Font.Bold
            color: Theme.onSurface
            maximumLineCount: 1
            elide: Text.ElideRight
            Accessible.role: Accessible.StatusBar
            Accessible.name: text
        }
        PlainText {
            id: showAllLabel
            objectName: "showAllLabel"
            anchors.right: showAllSwitch.left
            anchors.rightMargin: Theme.spacingXs
            anchors.verticalCenter: parent.verticalCenter
            text: listRoot.bridge.showAllText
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
            checked: listRoot.bridge.showAll
            Accessible.name: listRoot.bridge.showAllText
            // The bridge decides: when it keeps its value, the switch goes back to it. A toggle
            // from code leaves the binding above in place, as the user's does.
            onToggled: {
                listRoot.bridge.setShowAll(checked)
                if (checked !== listRoot.bridge.showAll) showAllSwitch.toggle()
            }
        }
        PlainText {
            id: liveLabel
            objectName: "liveLabel"
            anchors.right: liveSwitch.left
            anchors.rightMargin: Theme.spacingXs
            anchors.verticalCenter: parent.verticalCenter
            text: listRoot.bridge.liveText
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
            checked: listRoot.bridge.live
            Accessible.name: listRoot.bridge.liveText
            Accessible.description: listRoot.bridge.liveHint
            onToggled: {
                listRoot.bridge.setLive(checked)
                if (checked !== listRoot.bridge.live) liveSwitch.toggle()
            }

            PlainToolTip {
                text: listRoot.bridge.liveHint
                visible: liveSwitch.hovered
            }
        }
        IconButton {
            id: refreshButton
            objectName: "refreshButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            iconName: "refresh"
            toolTipText: listRoot.bridge.refreshText
            onClicked: listRoot.refresh()
        }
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

        ListView {
            id: portList
            objectName: "portList"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: liveNotice.bottom
            anchors.bottom: parent.bottom
            visible: listRoot.bridge.rowCount > 0
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            // The view's own current item would keep its row alive when scrolled away:
            // the current row is the bridge's, and its row view takes the focus.
            currentIndex: -1
            keyNavigationEnabled: false
            activeFocusOnTab: true
            model: listRoot.bridge.rows
            ScrollBar.vertical: ViewScrollBar {}
            Accessible.role: Accessible.List
            Accessible.name: listRoot.bridge.countLine

            // The row at the top of the viewport stays there through live updates.
            function reportTopRow() {
                listRoot.bridge.setTopRow(contentY > originY ? indexAt(0, contentY) : -1)
            }
            onContentYChanged: reportTopRow()
            Component.onCompleted: reportTopRow()

            // The rows that the list shows at once: a page for Page Up and Page Down.
            function pageRows(): int {
                return Math.max(1, Math.floor(height / Theme.listRowHeight))
            }
            function move(how: int) {
                listRoot.bridge.moveCurrentRow(how, pageRows())
                positionViewAtIndex(listRoot.bridge.currentRow, ListView.Contain)
            }
            // The current row's view, brought on screen; null without a current row.
            function currentTile(): PortTile {
                if (listRoot.bridge.currentRow < 0) return null
                positionViewAtIndex(listRoot.bridge.currentRow, ListView.Contain)
                return itemAtIndex(listRoot.bridge.currentRow) as PortTile
            }
            function copyCurrentRow() {
                const tile = currentTile()
                if (tile) listRoot.bridge.copyRow(tile, tile.copyText)
            }
            // The actions of `row`: at the pointer for a right click (`pointer`, in the row's
            // view), under the row's start for the keyboard.
            function openRowActions(row: int, atPointer: bool, pointer: point) {
                if (row !== listRoot.bridge.currentRow) listRoot.bridge.selectRow(row)
                const tile = currentTile()
                if (!tile) return
                const at = atPointer ? tile.mapToItem(portList, pointer.x, pointer.y)
                                     : tile.mapToItem(portList, Theme.spacingL, tile.height)
                rowActions.hasFileLocation = tile.hasFileLocation
                rowActions.endOffered = listRoot.bridge.endOffered(listRoot.bridge.currentRow)
                rowActions.closeOffered = closing.offered(listRoot.bridge.currentRow)
                rowActions.ownersOffered = hiddenOwners.offered(listRoot.bridge.currentRow)
                rowActions.returnFocusTo = portList
                rowActions.popup(portList, at.x, at.y)
                rowActions.currentIndex = 0
            }
            // The details view of the current row; the keyboard comes back to the row.
            function showCurrentDetails() {
                if (!listRoot.bridge.showDetails(listRoot.bridge.currentRow)) return
                detailsDialog.returnFocusTo = portList
                detailsDialog.open()
            }

            // Asks before the current row's process is ended; the keyboard comes back to
            // the row.
            function endCurrentProcess() {
                if (listRoot.bridge.askToEnd(listRoot.bridge.currentRow))
                    endDialog.returnFocusTo = portList
            }
            // Asks before the current row's connection is closed; the keyboard comes back to
            // the row.
            function closeCurrentConnection() {
                if (closing.askToClose(listRoot.bridge.currentRow))
                    closeDialog.returnFocusTo = portList
            }
            // Asks the administrator's helper for the owners hidden from the user.
            function showHiddenOwners() {
                if (hiddenOwners.showOwners(listRoot.bridge.currentRow))
                    ownersDialog.returnFocusTo = portList
            }
            ConnectionClosingBridge {
                id: closing
                objectName: "connectionClosingBridge"
                results: listRoot.bridge
                onConfirmationReady: closeDialog.open()
                // The connection is gone: the list scans again, and the keyboard comes back to
                // it.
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
            Connections {
                target: listRoot.bridge
                function onEndConfirmationReady() { endDialog.open() }
                // The process is gone, or its PID names another now: the list scans
                // again, and the keyboard comes back to it.
                function onProcessEnded() { endDialog.close() }
                // No file manager showed the executable: said, with its path to copy; the
                // keyboard comes back to the details view when it asked, else to the row.
                function onFileLocationNotOpened(failure: openFailure) {
                    fileLocationFailure.returnFocusTo = detailsDialog.opened ? null : portList
                    fileLocationFailure.show(failure)
                }
            }

            // Entering the list with Tab: the top row on screen becomes current.
            onActiveFocusChanged: {
                if (activeFocus && listRoot.bridge.currentRow < 0 && count > 0)
                    listRoot.bridge.selectRow(Math.max(0, indexAt(0, contentY + 1)))
            }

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
                    move(moves[event.key])
                } else if (event.matches(StandardKey.Copy)) {
                    copyCurrentRow()
                } else if ((plain && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                                      || event.key === Qt.Key_Menu))
                           || (event.key === Qt.Key_F10 && event.modifiers === Qt.ShiftModifier)) {
                    openRowActions(listRoot.bridge.currentRow < 0 ? 0 : listRoot.bridge.currentRow,
                                   false, Qt.point(0, 0))
                } else if (plain && event.key === Qt.Key_Delete) {
                    endCurrentProcess()
                } else if (event.key === Qt.Key_Delete && event.modifiers === Qt.ShiftModifier) {
                    closeCurrentConnection()
                } else {
                    return
                }
                event.accepted = true
            }

            Connections {
                target: listRoot.bridge
                function onTopRowMoved(row: int) {
                    // The view keeps its rows in place when others go in above them; if
                    // it did not, the row goes back to the top.
                    portList.forceLayout()
                    if (portList.indexAt(0, portList.contentY + 1) !== row)
                        portList.positionViewAtIndex(row, ListView.Beginning)
                }
            }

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
                    portList.openRowActions(tile.index, true, at)
                }
            }

            // The actions of the current row. Each entry is one more item here.
            PopupMenu {
                id: rowActions
                objectName: "rowActions"
                title: listRoot.bridge.rowActionsText

                // Whether the current row's executable is known: only then can it be shown.
                property bool hasFileLocation
                // Whether its process may be ended from here.
                property bool endOffered
                // Whether it is a connection that may be closed.
                property bool closeOffered
                // Whether its process is hidden from the user, and an administrator may see it.
                property bool ownersOffered

                PopupMenuItem {
                    objectName: "rowActionCopy"
                    text: listRoot.bridge.copyText
                    onTriggered: portList.copyCurrentRow()
                }
                PopupMenuItem {
                    objectName: "rowActionDetails"
                    text: listRoot.bridge.detailsText
                    onTriggered: portList.showCurrentDetails()
                }
                PopupMenuItem {
                    objectName: "rowActionOpenFileLocation"
                    text: listRoot.bridge.openFileLocationText
                    visible: rowActions.hasFileLocation
                    // Left out of the menu and of its keys without a location.
                    enabled: visible
                    height: visible ? implicitHeight : 0
                    onTriggered: listRoot.bridge.openFileLocation(listRoot.bridge.currentRow)
                }
                PopupMenuItem {
                    objectName: "rowActionEnd"
                    text: listRoot.bridge.endProcessText
                    visible: rowActions.endOffered
                    enabled: visible
                    height: visible ? implicitHeight : 0
                    onTriggered: portList.endCurrentProcess()
                }
                PopupMenuItem {
                    objectName: "rowActionCloseConnection"
                    text: closing.entryText
                    visible: rowActions.closeOffered
                    enabled: visible
                    height: visible ? implicitHeight : 0
                    onTriggered: portList.closeCurrentConnection()
                }
                PopupMenuItem {
                    objectName: "rowActionShowOwners"
                    text: hiddenOwners.entryText
                    visible: rowActions.ownersOffered
                    enabled: visible
                    height: visible ? implicitHeight : 0
                    onTriggered: portList.showHiddenOwners()
                }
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
                    portList.endCurrentProcess()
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
}
