pragma ComponentBehavior: Bound
import QtQuick
import Orvane.Ui

// One line of the list's table: a cell for each shown column, in the columns' order and widths.
// The current row is marked, and ringed while the table has the keyboard; a row that a live
// update brought is tinted for a moment, one that went away greyed out. For a screen reader it
// is a row named as a card is (its copied line, the owner's glance and its live state), and each
// cell a cell named by its text (the traffic's in words).
RowView {
    id: row

    required property list<string> cells
    required property list<string> cellNames

    // The shown columns (their column and width), the same model as the header's.
    property var columns
    property int sidePadding

    implicitHeight: Theme.tableRowHeight
    opacity: mark === "departing" ? 0.45 : 1

    Accessible.role: Accessible.Row
    Accessible.name: mark === "appeared" ? spokenName + ", " + appearedText
                     : mark === "departing" ? spokenName + ", " + departingText
                     : spokenName
    Accessible.focusable: true
    Accessible.selectable: true
    Accessible.selected: current

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onClicked: (mouse) => {
            if (mouse.button === Qt.RightButton) row.actionsRequested(Qt.point(mouse.x, mouse.y))
            else row.chosen()
        }
    }

    // Every other line on a shade, so that the eye keeps to its line across the columns.
    Rectangle {
        anchors.fill: parent
        color: Theme.surfaceContainerLow
        visible: row.index % 2 === 1
    }
    Rectangle {
        objectName: "tint"
        anchors.fill: parent
        color: Theme.primaryContainer
        opacity: row.mark === "appeared" ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: 400 }
        }
    }
    Rectangle {
        objectName: "currentLayer"
        anchors.fill: parent
        color: Theme.secondaryContainer
        visible: row.current
    }
    Rectangle {
        objectName: "focusRing"
        anchors.fill: parent
        radius: Theme.extraSmallRadius
        color: "transparent"
        border.width: 2
        border.color: Theme.secondary
        visible: row.current && row.showsFocus
    }

    Row {
        x: row.sidePadding
        height: parent.height

        Repeater {
            model: row.columns
            delegate: PlainText {
                required property int column
                required property int columnWidth

                width: columnWidth
                height: row.height
                leftPadding: Theme.spacingS
                rightPadding: Theme.spacingS
                verticalAlignment: Text.AlignVCenter
                text: row.cells[column] ?? ""
                font: Theme.bodyMedium
                color: Theme.onSurface
                maximumLineCount: 1
                elide: Text.ElideRight
                Accessible.role: Accessible.Cell
                Accessible.name: row.cellNames[column] ?? text
            }
        }
    }
}
