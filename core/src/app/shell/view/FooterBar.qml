import QtQuick
import QtQuick.Templates as T
import Orvane.Ui

// The footer bar: a 30 px line on the page background with the mail icon and one text (maker,
// tagline and the feedback label). The whole bar is one tappable area; its tooltip is the full
// address that a tap opens.
T.AbstractButton {
    id: control

    // The complete feedback address with its campaign parameters.
    property string url

    implicitHeight: 30
    height: 30
    leftPadding: 12
    rightPadding: 12
    topPadding: 0
    bottomPadding: 0
    hoverEnabled: true
    focusPolicy: Qt.TabFocus

    contentItem: Item {
        IconGlyph {
            id: mail
            objectName: "footerIcon"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 13
            height: 13
            glyph: "mail_outline"
            size: 13
            color: Theme.outline
        }
        Text {
            objectName: "footerText"
            anchors.left: mail.right
            anchors.leftMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width - mail.width - 6)
            text: control.text
            font: Theme.labelSmall
            color: Theme.outline
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    background: Rectangle {
        color: Theme.surfaceContainerLowest

        StateLayer {
            anchors.fill: parent
            control: control
            color: Theme.onSurface
        }
    }

    PlainToolTip {
        objectName: "footerToolTip"
        text: control.url
        visible: control.hovered && control.url !== ""
    }
}
