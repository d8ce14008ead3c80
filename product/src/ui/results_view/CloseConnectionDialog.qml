pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvane.Ui
import Velkin.Ui

// Asks before a row's connection is closed: both of its ends, the process that holds it and its
// state, and that the program keeps running; then, when the connection is still listed, what
// came of it (still there, a missing right, a system that cannot close it, an error) with the
// way on. The keyboard starts on Cancel, so that a stray Enter closes nothing; Tab goes on to the
// button that closes it; Enter presses the focused button and Escape closes the dialog.
DialogFrame {
    id: dialog

    property closeConnectionView closing
    readonly property bool confirming: closing.phase === ActPhase.Phase.Confirm || closing.phase === ActPhase.Phase.Working

    signal closeRequested()
    signal closeAsAdministratorRequested()
    signal restartAsAdministratorRequested()
    signal endProcessRequested()
    signal copyRequested(string text)

    title: closing.title
    width: parent ? Math.min(Theme.licensePageWidth, parent.width - 2 * Theme.spacingXl)
                  : Theme.licensePageWidth
    height: parent ? Math.min(implicitHeight, parent.height - 2 * Theme.spacingXl) : implicitHeight

    // Each phase starts on its safe button.
    function focusFirst() {
        const first = dialog.confirming ? cancelButton : closeButton
        first.forceActiveFocus(Qt.TabFocusReason)
    }
    onOpened: dialog.focusFirst()
    // A new outcome: its buttons are new too, once they are shown.
    onClosingChanged: if (dialog.opened && dialog.closing.phase !== ActPhase.Phase.Working) refocus.restart()

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacingM

        Timer {
            id: refocus
            interval: 0
            onTriggered: dialog.focusFirst()
        }

        PlainText {
            objectName: "closeTitle"
            Layout.fillWidth: true
            text: dialog.closing.title
            font: Theme.headlineSmall
            color: Theme.onSurface
            elide: Text.ElideRight
        }

        // Both ends, the process and the state.
        GridLayout {
            visible: dialog.confirming
            Layout.fillWidth: true
            columns: 2
            columnSpacing: Theme.spacingL
            rowSpacing: Theme.spacingXs

            Repeater {
                model: dialog.closing.lines

                delegate: PlainText {
                    required property processDetailLine modelData
                    required property int index
                    objectName: "closeLabel"
                    Layout.row: index
                    Layout.column: 0
                    text: modelData.label
                    font: Theme.labelLarge
                    color: Theme.onSurfaceVariant
                }
            }
            Repeater {
                model: dialog.closing.lines

                delegate: PlainText {
                    required property processDetailLine modelData
                    required property int index
                    objectName: "closeValue"
                    Layout.row: index
                    Layout.column: 1
                    Layout.fillWidth: true
                    text: modelData.value
                    font: Theme.bodyMedium
                    color: Theme.onSurface
                    wrapMode: Text.WrapAnywhere
                }
            }
        }
        PlainText {
            objectName: "closeNote"
            visible: dialog.confirming
            Layout.fillWidth: true
            text: dialog.closing.note
            font: Theme.bodyMedium
            color: Theme.onSurfaceVariant
            wrapMode: Text.Wrap
        }

        // The outcome, and the command that would close it, to copy.
        PlainText {
            objectName: "closeMessage"
            visible: !dialog.confirming
            Layout.fillWidth: true
            text: dialog.closing.message
            font: Theme.bodyMedium
            color: Theme.onSurface
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        // The command on a line of its own: an IPv6 pair of ends is long.
        ColumnLayout {
            visible: !dialog.confirming && dialog.closing.command !== ""
            Layout.fillWidth: true
            spacing: Theme.spacingXs

            PlainTextEdit {
                objectName: "closeCommand"
                Layout.fillWidth: true
                text: dialog.closing.command
                readOnly: true
                selectByMouse: true
                activeFocusOnPress: false
                wrapMode: TextEdit.WrapAnywhere
                font.family: "monospace"
                font.pixelSize: Theme.bodyMedium.pixelSize
                color: Theme.onSurface
            }
            TextButton {
                id: copyCommandButton
                objectName: "closeCopyCommand"
                Layout.alignment: Qt.AlignRight
                text: dialog.closing.copyCommandText
                Accessible.name: text
                onClicked: dialog.copyRequested(dialog.closing.command)
                Keys.onReturnPressed: copyCommandButton.clicked()
                Keys.onEnterPressed: copyCommandButton.clicked()
            }
        }

        Row {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.spacingS

            TextButton {
                id: cancelButton
                objectName: "closeCancel"
                visible: dialog.confirming
                text: dialog.closing.cancelText
                Accessible.name: text
                KeyNavigation.tab: confirmButton
                onClicked: dialog.close()
                Keys.onReturnPressed: cancelButton.clicked()
                Keys.onEnterPressed: cancelButton.clicked()
            }
            FilledButton {
                id: confirmButton
                objectName: "closeConfirm"
                visible: dialog.confirming
                enabled: dialog.closing.phase === ActPhase.Phase.Confirm
                text: dialog.closing.closeConnectionText
                Accessible.name: text
                KeyNavigation.tab: cancelButton
                onClicked: dialog.closeRequested()
                Keys.onReturnPressed: confirmButton.clicked()
                Keys.onEnterPressed: confirmButton.clicked()
            }
            FilledButton {
                id: asAdministratorButton
                objectName: "closeAsAdministrator"
                visible: !dialog.confirming && dialog.closing.closeAsAdministratorText !== ""
                text: dialog.closing.closeAsAdministratorText
                Accessible.name: text
                onClicked: dialog.closeAsAdministratorRequested()
                Keys.onReturnPressed: asAdministratorButton.clicked()
                Keys.onEnterPressed: asAdministratorButton.clicked()
            }
            FilledButton {
                id: restartButton
                objectName: "closeRestartAsAdministrator"
                visible: !dialog.confirming && dialog.closing.restartAsAdministratorText !== ""
                text: dialog.closing.restartAsAdministratorText
                Accessible.name: text
                onClicked: dialog.restartAsAdministratorRequested()
                Keys.onReturnPressed: restartButton.clicked()
                Keys.onEnterPressed: restartButton.clicked()
            }
            FilledButton {
                id: endProcessButton
                objectName: "closeEndProcess"
                visible: !dialog.confirming && dialog.closing.endProcessText !== ""
                text: dialog.closing.endProcessText
                Accessible.name: text
                onClicked: dialog.endProcessRequested()
                Keys.onReturnPressed: endProcessButton.clicked()
                Keys.onEnterPressed: endProcessButton.clicked()
            }
            TextButton {
                id: closeButton
                objectName: "closeClose"
                visible: !dialog.confirming
                text: dialog.closing.closeText
                Accessible.name: text
                onClicked: dialog.close()
                Keys.onReturnPressed: closeButton.clicked()
                Keys.onEnterPressed: closeButton.clicked()
            }
        }
    }
}
