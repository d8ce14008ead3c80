import QtQuick
import QtQuick.Templates as T
import Orvane.Ui

// The footer bar: a line on the page background with the mail icon and one text (maker,
// tagline and the feedback label). The whole bar is one tappable area; its tooltip is the full
// address that a tap opens.
T.AbstractButton {
    id: control

    // The complete feedback address with its campaign parameters.
    property string url

    implicitHeight: Theme.footerHeight
    height: Theme.footerHeight
    leftPadding: Theme.spacingM
    rightPadding: Theme.spacingM
    topPadding: 0
    bottomPadding: 0
    hoverEnabled: true
    focusPolicy: Qt.TabFocus

    contentItem: Item {
        IconGlyph {
            objectName: "footerIcon"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.footerIconSize
            height: Theme.footerIconSize
            glyph: "mail_outline"
            size: Theme.footerIconSize
            color: Theme.outline
        }
        PlainText {
            objectName: "footerText"
            // After the icon.
            anchors.left: parent.left
            anchors.leftMargin: Theme.footerIconSize + Theme.footerIconGap
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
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
