import QtQuick
import QtQuick.Layouts
import Orvane.Ui
import Velkin.Ui

// "Show owners (administrator)…": while polkit asks for the rights, says so; when they could not
// be had, says why and shows the command that shows the owners as root, with its copy button.
// Once the owners are known it closes, and the list shows them.
DialogFrame {
    id: dialog

    property hiddenOwnersView view

    signal copyRequested(string text)

    title: view.title
    width: parent ? Math.min(Theme.licensePageWidth, parent.width - 2 * Theme.spacingXl)
                  : Theme.licensePageWidth

    onOpened: closeButton.forceActiveFocus(Qt.TabFocusReason)

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacingM

        PlainText {
            objectName: "ownersTitle"
            Layout.fillWidth: true
            text: dialog.view.title
            font: Theme.headlineSmall
            color: Theme.onSurface
            elide: Text.ElideRight
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingM

            ProgressRing {
                visible: dialog.view.phase === ActPhase.Phase.Working
                Layout.preferredWidth: Theme.smallIconSize
                Layout.preferredHeight: Theme.smallIconSize
            }
            PlainText {
                objectName: "ownersMessage"
                Layout.fillWidth: true
                text: dialog.view.message
                font: Theme.bodyMedium
                color: Theme.onSurface
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        RowLayout {
            visible: dialog.view.command !== ""
            Layout.fillWidth: true

            PlainTextEdit {
                objectName: "ownersCommand"
                Layout.fillWidth: true
                text: dialog.view.command
                readOnly: true
                selectByMouse: true
                activeFocusOnPress: false
                font.family: "monospace"
                font.pixelSize: Theme.bodyMedium.pixelSize
                color: Theme.onSurface
            }
            TextButton {
                id: copyButton
                objectName: "ownersCopyCommand"
                text: dialog.view.copyCommandText
                Accessible.name: text
                onClicked: dialog.copyRequested(dialog.view.command)
                Keys.onReturnPressed: copyButton.clicked()
                Keys.onEnterPressed: copyButton.clicked()
            }
        }
        TextButton {
            id: closeButton
            objectName: "ownersClose"
            Layout.alignment: Qt.AlignRight
            text: dialog.view.closeText
            Accessible.name: text
            onClicked: dialog.close()
            Keys.onReturnPressed: closeButton.clicked()
            Keys.onEnterPressed: closeButton.clicked()
        }
    }
}
