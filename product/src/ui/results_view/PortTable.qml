pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvane.Ui
import Velkin.Ui

// The list as a table. Its header has a button for each shown column: a click sorts by that
// column and a second click reverses it, Shift+click adds it as a further key; the header's
// right edge of a column is dragged for its width, and a right click opens the columns' menu.
// The keyboard reaches the header once: Left and Right go from column to column, Space or Enter
// sorts (with Shift as a further key), Ctrl+Left and Ctrl+Right narrow and widen the column, the
// Menu key or Shift+F10 opens the menu, and Down goes to the rows. Under the header, one line a
// socket; the rows' keys are the list's (the owner handles them through rowKeyPressed).
Item {
    id: table
    objectName: "portTable"

    required property ResultsAreaBridge bridge
    // The rows, for the owner to move, copy and open actions on.
    readonly property ListView rows: rowsView

    // Where the keys pressed on the rows go first: the owner's handler of the rows' keys.
    property Item rowKeys
    // A click made `row` current; a right click asked for its actions, at `at` in its line.
    signal rowChosen(row: int)
    signal rowActionsRequested(row: int, at: point)

    readonly property int sidePadding: Theme.spacingS
    readonly property int contentWidth: Math.max(width, bridge.layout.tableWidth + 2 * sidePadding)
    readonly property int keyboardStep: 16

    // The header's keyboard: the column it is on, among the shown ones.
    function sortColumnAt(at: int, add: bool) {
        const cell = headerCells.itemAt(at) as TableHeaderCell
        if (cell) table.bridge.layout.sortBy(cell.column, add)
    }
    function openColumnsMenu(at: int) {
        const cell = headerCells.itemAt(at) as TableHeaderCell
        if (!cell) return
        columnsMenu.column = cell.column
        columnsMenu.canMoveLeft = cell.canMoveLeft
        columnsMenu.canMoveRight = cell.canMoveRight
        // The header, not the column's cell: a column hidden from the menu takes its cell along.
        columnsMenu.returnFocusTo = header.activeFocus ? header : rowsView
        const at2 = cell.mapToItem(table, 0, cell.height)
        columnsMenu.popup(table, at2.x, at2.y)
    }
    // Brings the header's column `at` into view, scrolling the table sideways.
    function showColumn(at: int) {
        const cell = headerCells.itemAt(at) as TableHeaderCell
        if (!cell) return
        const left = cell.x + table.sidePadding
        const right = left + cell.width
        if (left < rowsView.contentX) rowsView.contentX = left
        else if (right > rowsView.contentX + rowsView.width)
            rowsView.contentX = Math.min(right - rowsView.width,
                                         Math.max(0, rowsView.contentWidth - rowsView.width))
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        height: Theme.tableHeaderHeight
        color: Theme.surfaceContainer
    }

    FocusScope {
        id: header
        objectName: "tableHeader"
        x: -rowsView.contentX
        width: table.contentWidth
        height: Theme.tableHeaderHeight
        activeFocusOnTab: true

        // The column the keyboard is on.
        property int focusedColumn: 0
        onActiveFocusChanged: if (activeFocus) table.showColumn(focusedColumn)

        Accessible.role: Accessible.Row
        Accessible.name: table.bridge.layout.sortAnnouncement
        Accessible.description: table.bridge.layout.headerHint

        Keys.onPressed: (event) => {
            const count = headerCells.count
            const ctrl = (event.modifiers & Qt.ControlModifier) !== 0
            const shift = (event.modifiers & Qt.ShiftModifier) !== 0
            const cell = headerCells.itemAt(header.focusedColumn) as TableHeaderCell
            if (event.key === Qt.Key_Left || event.key === Qt.Key_Right) {
                const step = event.key === Qt.Key_Left ? -1 : 1
                if (ctrl && cell) {
                    table.bridge.layout.resizeColumn(cell.column,
                                                     cell.columnWidth + step * table.keyboardStep)
                } else {
                    header.focusedColumn = Math.max(0, Math.min(count - 1,
                                                                header.focusedColumn + step))
                    table.showColumn(header.focusedColumn)
                }
            } else if (event.key === Qt.Key_Home || event.key === Qt.Key_End) {
                header.focusedColumn = event.key === Qt.Key_Home ? 0 : count - 1
                table.showColumn(header.focusedColumn)
            } else if (event.key === Qt.Key_Space || event.key === Qt.Key_Return
                       || event.key === Qt.Key_Enter) {
                table.sortColumnAt(header.focusedColumn, shift)
            } else if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && shift)) {
                table.openColumnsMenu(header.focusedColumn)
            } else if (event.key === Qt.Key_Down && rowsView.count > 0) {
                rowsView.forceActiveFocus(Qt.TabFocusReason)
            } else {
                return
            }
            event.accepted = true
        }

        Row {
            x: table.sidePadding
            height: parent.height

            Repeater {
                id: headerCells
                model: table.bridge.layout.columns
                delegate: TableHeaderCell {
                    id: headerCell
                    objectName: "header_" + headerCell.column
                    focus: headerCell.index === header.focusedColumn
                    onSortRequested: (add) => {
                        header.focusedColumn = headerCell.index
                        table.bridge.layout.sortBy(headerCell.column, add)
                    }
                    onMenuRequested: {
                        header.focusedColumn = headerCell.index
                        table.openColumnsMenu(headerCell.index)
                    }
                    onWidthPreviewed: (width) => table.bridge.layout.previewWidth(headerCell.column,
                                                                                  width)
                    onWidthChosen: (width) => table.bridge.layout.resizeColumn(headerCell.column,
                                                                               width)
                }
                // A column hidden or moved: the keyboard stays within the columns.
                onCountChanged: header.focusedColumn = Math.min(header.focusedColumn,
                                                                Math.max(0, count - 1))
            }
        }
    }

    Divider {
        id: headerLine
        anchors.left: parent.left
        anchors.right: parent.right
        y: Theme.tableHeaderHeight
    }

    ListView {
        id: rowsView
        objectName: "tableRows"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: headerLine.bottom
        anchors.bottom: parent.bottom
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: table.contentWidth
        // The view's own current item would keep its row alive when scrolled away: the current
        // row is the bridge's, and its row view takes the focus.
        currentIndex: -1
        keyNavigationEnabled: false
        activeFocusOnTab: true
        model: table.bridge.rows
        ScrollBar.vertical: ViewScrollBar {}
        ScrollBar.horizontal: ViewScrollBar {}
        Accessible.role: Accessible.Table
        Accessible.name: table.bridge.countLine

        Keys.forwardTo: [table.rowKeys]
        // Left and Right go sideways through columns wider than the view.
        Keys.onLeftPressed: rowsView.scrollSideways(-3 * table.keyboardStep)
        Keys.onRightPressed: rowsView.scrollSideways(3 * table.keyboardStep)
        function scrollSideways(step: real) {
            const room = Math.max(0, rowsView.contentWidth - rowsView.width)
            rowsView.contentX = Math.max(0, Math.min(room, rowsView.contentX + step))
        }

        delegate: TableRow {
            id: line
            width: table.contentWidth
            columns: table.bridge.layout.columns
            sidePadding: table.sidePadding
            appearedText: table.bridge.rowAppearedText
            departingText: table.bridge.rowDepartingText
            current: line.index === table.bridge.currentRow
            // The current row's view holds the table's focus, so that a screen reader follows it.
            focus: current
            showsFocus: rowsView.activeFocus
            onChosen: table.rowChosen(line.index)
            onActionsRequested: (at) => table.rowActionsRequested(line.index, at)
        }
    }

    // The order in words, said by a screen reader when it changes.
    Item {
        objectName: "sortAnnouncement"
        width: 1
        height: 1
        Accessible.role: Accessible.StatusBar
        Accessible.name: table.bridge.layout.sortAnnouncement
    }

    ColumnsMenu {
        id: columnsMenu
        layout: table.bridge.layout
    }
}
