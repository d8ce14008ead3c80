import QtQuick
import Orvane.Ui
import Velkin.Ui

// One command to copy: its text in the system's fixed-width font, selectable with the mouse, on
// a quiet field, and a copy button named for what it copies.
Item {
    id: line

    property string command
    property string fontFamily
    property string copyName
    property string copiedText

    signal copyRequested(string text)

    implicitHeight: Math.max(field.implicitHeight, Theme.iconButtonSize)

    Rectangle {
        id: field
        anchors.left: parent.left
        anchors.right: copyButton.left
        anchors.rightMargin: Theme.spacingXs
        anchors.verticalCenter: parent.verticalCenter
        implicitHeight: commandText.implicitHeight + 2 * Theme.spacingS
        radius: Theme.smallRadius
        color: Theme.surfaceContainerHigh

        PlainTextEdit {
            id: commandText
            objectName: "commandText"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: Theme.spacingM
            anchors.rightMargin: Theme.spacingM
            text: line.command
            font.family: line.fontFamily
            font.pixelSize: Theme.bodyMedium.pixelSize
            color: Theme.onSurface
            selectionColor: Theme.primaryContainer
            selectedTextColor: Theme.onSurface
            wrapMode: TextEdit.WrapAnywhere
            readOnly: true
            selectByMouse: true
            // The copy button serves the keyboard; the text stays out of the Tab order.
            activeFocusOnTab: false
            Accessible.role: Accessible.StaticText
            Accessible.name: line.command
        }
    }
    CopyValueButton {
        id: copyButton
        objectName: "copyCommand"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        value: line.command
        toolTipText: line.copyName
        copiedText: line.copiedText
        Accessible.name: line.copyName + ": " + line.command
        onCopyRequested: (text) => line.copyRequested(text)
    }
}
