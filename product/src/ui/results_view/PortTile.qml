import QtQuick
import Orvane.Ui

// One row of the port list, a dense two-line list row: the port badge, the process as title,
// protocol, local address and state as subtitle, and a copy button whose tooltip is the line
// that it copies.
Item {
    id: tile

    required property string badge
    required property string title
    required property string subtitle
    required property string copyText
    // "appeared" for a row that a live update brought (tinted for a moment), "departing" for one
    // that went away (greyed out until it leaves), "" otherwise.
    required property string mark
    // The confirmation shown after a copy, in the language of the row's last build.
    property string copiedText

    signal copyRequested()

    implicitHeight: Theme.listRowHeight
    opacity: mark === "departing" ? 0.45 : 1

    Rectangle {
        objectName: "tint"
        anchors.fill: parent
        color: Theme.primaryContainer
        opacity: tile.mark === "appeared" ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: 400 }
        }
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

        Text {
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
        anchors.right: copyButton.left
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter

        Text {
            objectName: "tileTitle"
            width: parent.width
            text: tile.title
            font: Theme.bodyLarge
            color: Theme.onSurface
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        Text {
            objectName: "tileSubtitle"
            width: parent.width
            text: tile.subtitle
            font: Theme.bodySmall
            color: Theme.outline
            maximumLineCount: 1
            elide: Text.ElideRight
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
        onClicked: tile.copyRequested()
    }
}
