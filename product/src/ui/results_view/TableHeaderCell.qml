import QtQuick
import Orvane.Ui

// One column's button in the table's header: its title, and an arrow (with its place among
// several keys) while the list is sorted by it. A click asks to sort by it (with Shift, as a
// further key), a right click for the columns' menu; its right edge is dragged for its width.
// For a screen reader it is a column header named by its title, its order said after it.
Item {
    id: cell

    required property int index
    required property int column
    required property string title
    required property int columnWidth
    required property int sortDirection
    required property int sortPlace
    required property string sortState
    required property bool canMoveLeft
    required property bool canMoveRight

    signal sortRequested(add: bool)
    signal menuRequested()
    // While the edge is dragged, and where it was let go.
    signal widthPreviewed(width: int)
    signal widthChosen(width: int)

    width: columnWidth
    height: Theme.tableHeaderHeight

    Accessible.role: Accessible.ColumnHeader
    Accessible.name: title
    Accessible.description: sortState
    Accessible.focusable: true
    Accessible.onPressAction: cell.sortRequested(false)

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onClicked: (mouse) => {
            if (mouse.button === Qt.RightButton) cell.menuRequested()
            else cell.sortRequested((mouse.modifiers & Qt.ShiftModifier) !== 0)
        }
    }

    Rectangle {
        objectName: "headerFocusRing"
        anchors.fill: parent
        anchors.margins: 1
        radius: Theme.extraSmallRadius
        color: "transparent"
        border.width: 2
        border.color: Theme.secondary
        visible: cell.activeFocus
    }

    Row {
        id: titleRow
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingS
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingXs

        PlainText {
            objectName: "headerTitle"
            width: Math.min(implicitWidth,
                            titleRow.width - (arrow.visible ? arrow.width + titleRow.spacing : 0)
                            - (place.visible ? place.width + titleRow.spacing : 0))
            text: cell.title
            font: Theme.labelLarge
            color: Theme.onSurface
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        IconGlyph {
            id: arrow
            objectName: "sortArrow"
            anchors.verticalCenter: parent.verticalCenter
            visible: cell.sortDirection > 0
            glyph: cell.sortDirection === 2 ? "arrow_downward" : "arrow_upward"
            size: Theme.smallIconSize - 4
            color: Theme.primary
        }
        PlainText {
            id: place
            anchors.verticalCenter: parent.verticalCenter
            visible: cell.sortPlace > 0
            text: String(cell.sortPlace)
            font: Theme.labelSmall
            color: Theme.primary
        }
    }

    // The column's edge, dragged for its width.
    MouseArea {
        id: edge
        objectName: "resizeHandle"
        x: parent.width - width
        width: Theme.spacingS
        height: parent.height
        cursorShape: Qt.SplitHCursor

        property real startX
        property int startWidth

        function widthAt(mouseX: real): int {
            return Math.round(edge.startWidth + edge.mapToItem(null, mouseX, 0).x - edge.startX)
        }
        onPressed: (mouse) => {
            edge.startX = edge.mapToItem(null, mouse.x, 0).x
            edge.startWidth = cell.columnWidth
        }
        onPositionChanged: (mouse) => {
            if (edge.pressed) cell.widthPreviewed(edge.widthAt(mouse.x))
        }
        onReleased: (mouse) => cell.widthChosen(edge.widthAt(mouse.x))
    }
}
