import QtQuick
import QtQuick.Controls
import Orvane.Ui
import Velkin.Ui

// The port list screen: everything below the header bar and above the footer. The phase of the
// port list decides the whole view: the loading view, the failure message, the empty-scan
// message, or the count line, switch, refresh button, search field and list.
Item {
    id: area

    objectName: "resultsArea"

    // Where the keyboard was when a refresh took the list away ("list", "search", "refresh" or
    // ""): the list made after the load gives it back there.
    property string focusAfterLoad

    ResultsAreaBridge {
        id: areaBridge
        objectName: "resultsAreaBridge"
        onCopyConfirmed: (text) => Messenger.show(text)
        onProcessEnded: (text) => Messenger.show(text)
    }

    // F5 and Ctrl+R scan again; the list view has its own, which also keeps the focus.
    Shortcut {
        sequences: ["F5", "Ctrl+R"]
        enabled: areaBridge.view === ResultsAreaBridge.View.Failed
                 || areaBridge.view === ResultsAreaBridge.View.EmptyScan
        onActivated: areaBridge.load()
    }

    Loader {
        id: content
        objectName: "resultsContent"
        anchors.fill: parent
        sourceComponent: areaBridge.view === ResultsAreaBridge.View.List ? listView
                         : areaBridge.view === ResultsAreaBridge.View.Loading ? loadingView
                         : messageView
    }

    // The three views below use the ids of this file. qmllint takes that for unqualified access
    // unless the file binds its components to it (pragma ComponentBehavior: Bound), and with Qt
    // 6.4 a Loader cannot make a bound component (it creates it in a context of its own).
    // qmllint disable unqualified
    Component {
        id: loadingView

        Item {
            objectName: "loadingView"

            Column {
                anchors.centerIn: parent
                width: Math.min(parent.width, implicitWidth)
                spacing: Theme.spacingL

                ProgressRing {
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                Text {
                    objectName: "loadingText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, area.width)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: areaBridge.loadingText
                    font: Theme.bodyMedium
                    color: Theme.onSurface
                }
            }
        }
    }

    Component {
        id: messageView

        Message {
            objectName: "message"
            icon: areaBridge.message.icon
            title: areaBridge.message.title
            subtitle: areaBridge.message.hasSubtitle ? areaBridge.message.subtitle : undefined
            actionLabel: areaBridge.message.actionLabel
            onAction: areaBridge.load()
        }
    }

    // Made anew each time the list is shown, so the search field starts empty and the switch off
    // after every load, as the state does.
    Component {
        id: listView

        Item {
            id: listRoot
            objectName: "listView"

            // Scans again; the keyboard comes back to the same control in the new list.
            function refresh() {
                area.focusAfterLoad = portList.activeFocus ? "list"
                                      : searchField.activeFocus ? "search"
                                      : refreshButton.activeFocus ? "refresh" : ""
                areaBridge.load()
            }

            Component.onCompleted: {
                const where = area.focusAfterLoad
                area.focusAfterLoad = ""
                if (where === "list" && areaBridge.rowCount > 0)
                    portList.forceActiveFocus(Qt.OtherFocusReason)
                else if (where === "list" || where === "search")
                    searchField.forceActiveFocus(Qt.OtherFocusReason)
                else if (where === "refresh")
                    refreshButton.forceActiveFocus(Qt.OtherFocusReason)
            }

            Shortcut {
                sequences: ["F5", "Ctrl+R"]
                onActivated: listRoot.refresh()
            }
            Shortcut {
                sequence: StandardKey.Find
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
                placeholderText: areaBridge.searchHint
                onTextChanged: areaBridge.setQuery(text)

                // Escape clears the field, and leaves an empty one for the list.
                Keys.onEscapePressed: (event) => {
                    if (searchField.text !== "") {
                        searchField.clear()
                    } else if (areaBridge.rowCount > 0) {
                        portList.forceActiveFocus(Qt.OtherFocusReason)
                    } else {
                        refreshButton.forceActiveFocus(Qt.OtherFocusReason)
                    }
                    event.accepted = true
                }
                // Down goes to the first row of the list.
                Keys.onDownPressed: (event) => {
                    event.accepted = areaBridge.rowCount > 0
                    if (!event.accepted) return
                    areaBridge.selectRow(0)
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

                Text {
                    objectName: "countLine"
                    anchors.left: parent.left
                    anchors.right: showAllLabel.left
                    anchors.rightMargin: Theme.spacingM
                    anchors.verticalCenter: parent.verticalCenter
                    text: areaBridge.countLine
                    font.family: Theme.titleMedium.family
                    font.pixelSize: Theme.titleMedium.pixelSize
                    font.weight: Font.Bold
                    color: Theme.onSurface
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    Accessible.role: Accessible.StatusBar
                    Accessible.name: text
                }
                Text {
                    id: showAllLabel
                    objectName: "showAllLabel"
                    anchors.right: showAllSwitch.left
                    anchors.rightMargin: Theme.spacingXs
                    anchors.verticalCenter: parent.verticalCenter
                    text: areaBridge.showAllText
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
                    checked: areaBridge.showAll
                    Accessible.name: areaBridge.showAllText
                    onToggled: {
                        areaBridge.setShowAll(checked)
                        checked = Qt.binding(() => areaBridge.showAll)
                    }
                }
                Text {
                    id: liveLabel
                    objectName: "liveLabel"
                    anchors.right: liveSwitch.left
                    anchors.rightMargin: Theme.spacingXs
                    anchors.verticalCenter: parent.verticalCenter
                    text: areaBridge.liveText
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
                    checked: areaBridge.live
                    Accessible.name: areaBridge.liveText
                    Accessible.description: areaBridge.liveHint
                    onToggled: {
                        areaBridge.setLive(checked)
                        checked = Qt.binding(() => areaBridge.live)
                    }

                    PlainToolTip {
                        text: areaBridge.liveHint
                        visible: liveSwitch.hovered
                    }
                }
                IconButton {
                    id: refreshButton
                    objectName: "refreshButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    iconName: "refresh"
                    toolTipText: areaBridge.refreshText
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

                Text {
                    id: liveNotice
                    objectName: "liveNotice"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.leftMargin: Theme.spacingL
                    anchors.rightMargin: Theme.spacingL
                    height: visible ? implicitHeight + Theme.spacingXs : 0
                    visible: areaBridge.liveNotice !== ""
                    text: areaBridge.liveNotice
                    font: Theme.bodySmall
                    color: Theme.error
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }

                Text {
                    objectName: "noMatches"
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width)
                    visible: areaBridge.rowCount === 0
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: areaBridge.noMatchesText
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
                    visible: areaBridge.rowCount > 0
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    // The view's own current item would keep its row alive when scrolled away:
                    // the current row is the bridge's, and its row view takes the focus.
                    currentIndex: -1
                    keyNavigationEnabled: false
                    activeFocusOnTab: true
                    model: areaBridge.rows
                    ScrollBar.vertical: ScrollBar {}
                    Accessible.role: Accessible.List
                    Accessible.name: areaBridge.countLine

                    // The row at the top of the viewport stays there through live updates.
                    function reportTopRow() {
                        areaBridge.setTopRow(contentY > originY ? indexAt(0, contentY) : -1)
                    }
                    onContentYChanged: reportTopRow()
                    Component.onCompleted: reportTopRow()

                    // The rows that the list shows at once: a page for Page Up and Page Down.
                    function pageRows(): int {
                        return Math.max(1, Math.floor(height / Theme.listRowHeight))
                    }
                    function move(how) {
                        areaBridge.moveCurrentRow(how, pageRows())
                        positionViewAtIndex(areaBridge.currentRow, ListView.Contain)
                    }
                    // The current row's view, brought on screen; null without a current row.
                    function currentTile(): PortTile {
                        if (areaBridge.currentRow < 0) return null
                        positionViewAtIndex(areaBridge.currentRow, ListView.Contain)
                        return itemAtIndex(areaBridge.currentRow) as PortTile
                    }
                    function copyCurrentRow() {
                        const tile = currentTile()
                        if (tile) areaBridge.copyRow(tile, tile.copyText, areaBridge.copiedText)
                    }
                    function openRowActions(row: int) {
                        if (row !== areaBridge.currentRow) areaBridge.selectRow(row)
                        const tile = currentTile()
                        if (!tile) return
                        const at = tile.mapToItem(portList, Theme.spacingL, tile.height)
                        rowActions.fileLocation = tile.fileLocation
                        rowActions.endOffered = areaBridge.endOffered(areaBridge.currentRow)
                        rowActions.returnFocusTo = portList
                        rowActions.popup(portList, at.x, at.y)
                        rowActions.currentIndex = 0
                    }
                    // The details view of the current row; the keyboard comes back to the row.
                    function showCurrentDetails() {
                        if (!areaBridge.showDetails(areaBridge.currentRow)) return
                        detailsDialog.returnFocusTo = portList
                        detailsDialog.open()
                    }

                    // Asks before the current row's process is ended; the keyboard comes back to
                    // the row.
                    function endCurrentProcess() {
                        if (areaBridge.askToEnd(areaBridge.currentRow))
                            endDialog.returnFocusTo = portList
                    }
                    Connections {
                        target: areaBridge
                        function onEndConfirmationReady() { endDialog.open() }
                        // The process is gone, or its PID names another now: the list scans
                        // again, and the keyboard comes back to it.
                        function onProcessEnded() { endDialog.close() }
                    }

                    // Entering the list with Tab: the top row on screen becomes current.
                    onActiveFocusChanged: {
                        if (activeFocus && areaBridge.currentRow < 0 && count > 0)
                            areaBridge.selectRow(Math.max(0, indexAt(0, contentY + 1)))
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
                            openRowActions(areaBridge.currentRow < 0 ? 0 : areaBridge.currentRow)
                        } else if (plain && event.key === Qt.Key_Delete) {
                            endCurrentProcess()
                        } else {
                            return
                        }
                        event.accepted = true
                    }

                    Connections {
                        target: areaBridge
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
                        width: ListView.view.width
                        copiedText: areaBridge.copiedText
                        appearedText: areaBridge.rowAppearedText
                        departingText: areaBridge.rowDepartingText
                        current: tile.index === areaBridge.currentRow
                        // The current row's view holds the list's focus, so that a screen
                        // reader follows it.
                        focus: current
                        showsFocus: portList.activeFocus
                        onCopyRequested: areaBridge.copyRow(tile, tile.copyText, tile.copiedText)
                        onChosen: {
                            areaBridge.selectRow(tile.index)
                            portList.forceActiveFocus(Qt.MouseFocusReason)
                        }
                        onActionsRequested: {
                            portList.forceActiveFocus(Qt.MouseFocusReason)
                            portList.openRowActions(tile.index)
                        }
                    }

                    // The actions of the current row. Each entry is one more item here.
                    PopupMenu {
                        id: rowActions
                        objectName: "rowActions"
                        title: areaBridge.rowActionsText

                        // The current row's executable, when known: only then can it be shown.
                        property string fileLocation
                        // Whether its process may be ended from here.
                        property bool endOffered

                        PopupMenuItem {
                            objectName: "rowActionCopy"
                            text: areaBridge.copyText
                            onTriggered: portList.copyCurrentRow()
                        }
                        PopupMenuItem {
                            objectName: "rowActionDetails"
                            text: areaBridge.detailsText
                            onTriggered: portList.showCurrentDetails()
                        }
                        PopupMenuItem {
                            objectName: "rowActionOpenFileLocation"
                            text: areaBridge.openFileLocationText
                            visible: rowActions.fileLocation !== ""
                            // Left out of the menu and of its keys without a location.
                            enabled: visible
                            height: visible ? implicitHeight : 0
                            onTriggered: areaBridge.openFileLocation(rowActions.fileLocation)
                        }
                        PopupMenuItem {
                            objectName: "rowActionEnd"
                            text: areaBridge.endProcessText
                            visible: rowActions.endOffered
                            enabled: visible
                            height: visible ? implicitHeight : 0
                            onTriggered: portList.endCurrentProcess()
                        }
                    }

                    EndProcessDialog {
                        id: endDialog
                        objectName: "endDialog"
                        ending: areaBridge.ending
                        onEndRequested: (withChildren) => areaBridge.confirmEnd(withChildren)
                        onForceRequested: areaBridge.forceEnd()
                        onRestartAsAdministratorRequested: areaBridge.restartAsAdministrator()
                        onCopyRequested: (text) => areaBridge.copyValue(text)
                    }

                    ProcessDetailsDialog {
                        id: detailsDialog
                        objectName: "detailsDialog"
                        details: areaBridge.details
                        copiedText: areaBridge.copiedText
                        closeText: Toolkit.close
                        onCopyRequested: (text) => areaBridge.copyValue(text)
                        onOpenFileLocationRequested: (path) => areaBridge.openFileLocation(path)
                    }
                }
            }
        }
    }
    // qmllint enable unqualified
}
