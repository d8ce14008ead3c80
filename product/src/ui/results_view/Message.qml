import QtQuick
import Orvane.Ui

// A centred message that stands in for the list: a large icon, a bold title, an optional
// second line that wraps as far as it needs, and a filled button.
Item {
    id: message

    property string icon
    property string title
    // Left out of the layout when undefined.
    property var subtitle
    property string actionLabel
    // Where the message ends, for what a view places under it.
    readonly property real contentBottom: column.y + column.height

    signal action()

    Column {
        id: column
        anchors.centerIn: parent
        width: Math.min(Theme.messageMaxWidth, message.width - 2 * Theme.spacingXl)

        IconGlyph {
            objectName: "messageIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: message.icon
            size: Theme.messageIconSize
            color: Theme.outline
        }
        Item { width: 1; height: Theme.messageIconGap }
        PlainText {
            objectName: "messageTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: message.title
            font.family: Theme.titleMedium.family
            font.pixelSize: Theme.titleMedium.pixelSize
            font.weight: Font.Bold
            color: Theme.onSurface
        }
        Item { width: 1; height: Theme.spacingS; visible: subtitleText.visible }
        PlainText {
            id: subtitleText
            objectName: "messageSubtitle"
            visible: message.subtitle !== undefined && message.subtitle !== null
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: visible ? message.subtitle : ""
            font: Theme.bodySmall
            color: Theme.outline
        }
        Item { width: 1; height: Theme.messageActionGap }
        FilledButton {
            objectName: "messageAction"
            anchors.horizontalCenter: parent.horizontalCenter
            iconName: "refresh"
            text: message.actionLabel
            onClicked: message.action()
        }

    }
}
