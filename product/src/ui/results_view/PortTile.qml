import QtQuick
import Orvane.Ui

// One row of the port list, a dense three-line list row: the port badge, the process as title,
// protocol, local address and state as subtitle, who the owner is at a glance under it (the
// services, the description or the path, elided in the middle), and a copy button whose tooltip
// is the line that it copies. The current row is marked, and ringed while the list has the
// keyboard. For a screen reader it is a list item named by its line, the glance and its live
// state.
RowView {
    id: tile

    required property string badge
    required property string title
    required property string subtitle
    // The owner at a glance ("" when nothing is known), and whether that is a path.
    required property string glance
    required property bool glanceIsPath
    // The port and the name the services file gives it ("5432 · postgresql"), or "".
    required property string portNameLine
    // A connection's bytes sent and received ("↑ 1.2 MB", with their rates in live mode); ""
    // where the system counts none.
    required property string sent
    required property string received

    signal copyRequested()

    implicitHeight: Theme.listRowHeight
    opacity: mark === "departing" ? 0.45 : 1

    Accessible.role: Accessible.ListItem
    Accessible.name: mark === "appeared" ? spokenName + ", " + appearedText
                     : mark === "departing" ? spokenName + ", " + departingText
                     : spokenName
    Accessible.focusable: true
    Accessible.selectable: true
    Accessible.selected: current

    TapHandler {
        acceptedButtons: Qt.LeftButton
        onTapped: tile.chosen()
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: (eventPoint) => tile.actionsRequested(eventPoint.position)
    }

    Rectangle {
        objectName: "tint"
        anchors.fill: parent
        color: Theme.primaryContainer
        opacity: tile.mark === "appeared" ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: 400 }
        }
    }

    // The current row: a selected layer, and the focus ring while the list has the keyboard.
    Rectangle {
        objectName: "currentLayer"
        anchors.fill: parent
        color: Theme.secondaryContainer
        visible: tile.current
    }
    Rectangle {
        objectName: "focusRing"
        anchors.fill: parent
        anchors.margins: 1
        radius: Theme.extraSmallRadius
        color: "transparent"
        border.width: 3
        border.color: Theme.secondary
        visible: tile.current && tile.showsFocus
    }

    Rectangle {
        id: badgeBox
        objectName: "portBadge"
        x: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.badgeWidth
        height: badgeText.implicitHeight + 2 * Theme.badgePadding
        radius: Theme.smallRadius
        color: Theme.surfaceContainerHighest

        PlainText {
            id: badgeText
            anchors.centerIn: parent
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: tile.badge
            font.family: Theme.labelSmall.family
            font.pixelSize: Theme.labelSmall.pixelSize
            font.weight: Font.Bold
            color: Theme.onSurface
            elide: Text.ElideRight
        }
    }

    Column {
        anchors.left: badgeBox.right
        anchors.leftMargin: Theme.spacingL
        anchors.right: traffic.visible ? traffic.left : copyButton.left
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter

        Item {
            width: parent.width
            height: titleText.implicitHeight

            PlainText {
                id: titleText
                objectName: "tileTitle"
                anchors.left: parent.left
                anchors.right: portName.left
                anchors.rightMargin: portName.visible ? Theme.spacingM : 0
                text: tile.title
                font: Theme.bodyLarge
                color: Theme.onSurface
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            // What the services file calls the port, at the end of the title's line.
            PlainText {
                id: portName
                objectName: "tilePortName"
                anchors.right: parent.right
                anchors.baseline: titleText.baseline
                width: Math.min(implicitWidth, parent.width / 2)
                visible: tile.portNameLine !== ""
                text: tile.portNameLine
                font: Theme.bodySmall
                color: Theme.onSurfaceVariant
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
        PlainText {
            objectName: "tileSubtitle"
            width: parent.width
            text: tile.subtitle
            font: Theme.bodySmall
            color: Theme.outline
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        PlainText {
            objectName: "tileGlance"
            width: parent.width
            visible: tile.glance !== ""
            text: tile.glance
            font: Theme.bodySmall
            color: Theme.onSurfaceVariant
            maximumLineCount: 1
            // A path says most at its ends: the folder it starts in and the program's name.
            elide: tile.glanceIsPath ? Text.ElideMiddle : Text.ElideRight
        }
    }

    // The bytes the connection carried, each way, beside the copy button.
    Column {
        id: traffic
        objectName: "tileTraffic"
        anchors.right: copyButton.left
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        visible: tile.sent !== "" || tile.received !== ""

        PlainText {
            objectName: "tileSent"
            anchors.right: parent.right
            text: tile.sent
            font: Theme.bodySmall
            color: Theme.onSurfaceVariant
        }
        PlainText {
            objectName: "tileReceived"
            anchors.right: parent.right
            text: tile.received
            font: Theme.bodySmall
            color: Theme.onSurfaceVariant
        }
    }

    IconButton {
        id: copyButton
        objectName: "copyButton"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        iconName: "copy"
        iconSize: Theme.smallIconSize
        toolTipText: tile.copyText
        // The row's actions serve the keyboard; the button stays out of the Tab order.
        focusPolicy: Qt.NoFocus
        onClicked: tile.copyRequested()
    }
}
