pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane.Ui
import Velkin.Ui

// Asks before a row's process is ended: its name, PID and path, the other processes that hold the
// same sockets and end with it, those that cannot be ended and keep the port open, the sockets
// they hold, and the choice to end their children too; then, when the list stays as it is, what
// came of it (still running, not allowed, an error) with the way on. The keyboard starts on Cancel, so that a stray
// Enter ends nothing; Tab goes on to the button that ends it; Enter presses the focused button and
// Escape closes the dialog.
DialogFrame {
    id: dialog

    property endProcessView ending
    readonly property bool confirming: ending.phase === ActPhase.Phase.Confirm || ending.phase === ActPhase.Phase.Working

    signal endRequested(bool withChildren)
    signal forceRequested()
    signal restartAsAdministratorRequested()
    signal endAsAdministratorRequested()
    signal copyRequested(string text)

    title: ending.title
    width: parent ? Math.min(Theme.licensePageWidth, parent.width - 2 * Theme.spacingXl)
                  : Theme.licensePageWidth
    // No taller than the window, whatever the process holds.
    height: parent ? Math.min(implicitHeight, parent.height - 2 * Theme.spacingXl) : implicitHeight

    // Each phase starts on its safe button.
    function focusFirst() {
        const confirming = dialog.ending.phase === ActPhase.Phase.Confirm || dialog.ending.phase === ActPhase.Phase.Working
        dialog.startOn(confirming ? cancelButton : closeButton)
    }
    onOpened: dialog.focusFirst()
    // A new outcome: its buttons are new too.
    // Once the new phase's buttons are shown.
    onEndingChanged: if (dialog.opened && dialog.ending.phase !== ActPhase.Phase.Working) refocus.restart()
    onAboutToShow: childrenChoice.checked = false

    // The dialog's only child, which its size follows.
    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacingM

        // Up, Down, Page Up and Page Down scroll what does not fit, wherever the keyboard is.
        Keys.onPressed: (event) => {
            const page = Math.max(scroller.height - Theme.spacingXl, Theme.spacingXl)
            const steps = {
                [Qt.Key_Up]: -Theme.spacingXl,
                [Qt.Key_Down]: Theme.spacingXl,
                [Qt.Key_PageUp]: -page,
                [Qt.Key_PageDown]: page
            }
            const step = steps[event.key]
            if (step === undefined || !scroller.visible) return
            const bottom = Math.max(0, scroller.contentHeight - scroller.height)
            scroller.contentY = Math.min(Math.max(scroller.contentY + step, 0), bottom)
            event.accepted = true
        }

        Timer {
            id: refocus
            interval: 0
            onTriggered: dialog.focusFirst()
        }

        PlainText {
            objectName: "endTitle"
            Layout.fillWidth: true
            text: dialog.ending.title
            font: Theme.headlineSmall
            color: Theme.onSurface
            elide: Text.ElideRight
        }

        // The process, the others that end with it and the sockets they hold. It scrolls when the
        // window is too small for it all, so that the buttons stay in view; each list shows its
        // first entries and how many more there are.
        Flickable {
            id: scroller
            objectName: "endContent"
            visible: dialog.confirming
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: content.implicitHeight
            contentHeight: content.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            readonly property bool overflows: contentHeight > height + 1
            // Always shown while something is out of view, so that the user knows it is there.
            ScrollBar.vertical: ViewScrollBar {
                objectName: "endScrollBar"
            }

            ColumnLayout {
                id: content
                // Room for the scroll bar on the right.
                width: scroller.width - (scroller.overflows ? Theme.spacingM : 0)
                spacing: Theme.spacingM

                // A relay's confirmation: what it only passes on, and what ends in its place.
                PlainText {
                    objectName: "endRelayNote"
                    visible: dialog.confirming && text !== ""
                    Layout.fillWidth: true
                    text: dialog.ending.relayNote
                    font: Theme.bodyMedium
                    color: Theme.onSurfaceVariant
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                // The process, as the list shows it.
                GridLayout {
                    visible: dialog.confirming
                    Layout.fillWidth: true
                    columns: 2
                    columnSpacing: Theme.spacingL
                    rowSpacing: Theme.spacingXs

                    Repeater {
                        model: dialog.ending.lines

                        delegate: PlainText {
                            required property processDetailLine modelData
                            required property int index
                            objectName: "endLabel"
                            Layout.row: index
                            Layout.column: 0
                            text: modelData.label
                            font: Theme.labelLarge
                            color: Theme.onSurfaceVariant
                        }
                    }
                    Repeater {
                        model: dialog.ending.lines

                        delegate: PlainText {
                            id: endValue
                            required property processDetailLine modelData
                            required property int index
                            objectName: "endValue"
                            Layout.row: index
                            Layout.column: 1
                            Layout.fillWidth: true
                            // A path breaks between its folders, and any value inside a word
                            // only where it has no room.
                            text: shownValue.text
                            font: Theme.bodyMedium
                            color: Theme.onSurface
                            wrapMode: Text.Wrap

                            ShownValue {
                                id: shownValue
                                value: endValue.modelData.value
                                breaks: endValue.modelData.breaks
                            }
                        }
                    }
                }

                // The others that hold the same sockets and end with it.
                PlainText {
                    objectName: "endHoldersHeading"
                    visible: dialog.ending.holders.length > 0
                    Layout.fillWidth: true
                    text: dialog.ending.holdersHeading
                    font: Theme.titleSmall
                    color: Theme.onSurface
                    wrapMode: Text.Wrap
                }
                Column {
                    visible: dialog.ending.holders.length > 0
                    Layout.fillWidth: true
                    spacing: Theme.spacingXs

                    Repeater {
                        model: dialog.ending.holders

                        delegate: PlainText {
                            required property string modelData
                            objectName: "endHolder"
                            width: parent ? parent.width : implicitWidth
                            text: modelData
                            font: Theme.bodyMedium
                            color: Theme.onSurface
                            elide: Text.ElideRight
                        }
                    }
                }
                // Those that cannot be ended, and so keep the port open.
                Repeater {
                    model: dialog.ending.kept

                    delegate: PlainText {
                        required property string modelData
                        objectName: "endKept"
                        Layout.fillWidth: true
                        text: modelData
                        font: Theme.bodyMedium
                        color: Theme.error
                        wrapMode: Text.Wrap
                    }
                }

                PlainText {
                    visible: dialog.confirming
                    Layout.fillWidth: true
                    text: dialog.ending.portsHeading
                    font: Theme.titleSmall
                    color: Theme.onSurface
                }
                Column {
                    visible: dialog.confirming
                    Layout.fillWidth: true
                    spacing: Theme.spacingXs

                    Repeater {
                        model: dialog.ending.ports

                        delegate: PlainText {
                            required property string modelData
                            objectName: "endPort"
                            width: parent ? parent.width : implicitWidth
                            text: modelData
                            font: Theme.bodyMedium
                            color: Theme.onSurface
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
        }

        // The outcome, and the command that would end it, to copy.
        PlainText {
            objectName: "endMessage"
            visible: !dialog.confirming
            Layout.fillWidth: true
            text: dialog.ending.message
            font: Theme.bodyMedium
            color: Theme.onSurface
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        RowLayout {
            visible: !dialog.confirming && dialog.ending.command !== ""
            Layout.fillWidth: true

            PlainTextEdit {
                objectName: "endCommand"
                Layout.fillWidth: true
                text: dialog.ending.command
                readOnly: true
                selectByMouse: true
                activeFocusOnPress: false
                font.family: "monospace"
                font.pixelSize: Theme.bodyMedium.pixelSize
                color: Theme.onSurface
            }
            TextButton {
                id: copyCommandButton
                objectName: "endCopyCommand"
                text: dialog.ending.copyCommandText
                Accessible.name: text
                onClicked: dialog.copyRequested(dialog.ending.command)
                Keys.onReturnPressed: copyCommandButton.clicked()
                Keys.onEnterPressed: copyCommandButton.clicked()
            }
        }

        // The buttons at the bottom right; the choice of the children before them.
        RowLayout {
            visible: dialog.confirming && dialog.ending.alsoChildrenText !== ""
            Layout.fillWidth: true
            spacing: Theme.spacingM

            ToggleSwitch {
                id: childrenChoice
                objectName: "endChildren"
                focusPolicy: Qt.StrongFocus
                Accessible.name: dialog.ending.alsoChildrenText
                KeyNavigation.tab: cancelButton
            }
            PlainText {
                Layout.fillWidth: true
                text: dialog.ending.alsoChildrenText
                font: Theme.bodyMedium
                color: Theme.onSurface
                wrapMode: Text.Wrap
                TapHandler { onTapped: childrenChoice.toggle() }
            }
        }
        // What the children hold, which the choice frees too.
        Column {
            visible: dialog.confirming && dialog.ending.alsoChildrenText !== ""
                     && dialog.ending.childPorts.length > 0
            Layout.fillWidth: true
            spacing: Theme.spacingXs

            PlainText {
                objectName: "endChildPortsHeading"
                width: parent.width
                text: dialog.ending.childPortsHeading
                font: Theme.titleSmall
                color: Theme.onSurfaceVariant
                wrapMode: Text.Wrap
            }
            Repeater {
                model: dialog.ending.childPorts

                delegate: PlainText {
                    required property string modelData
                    objectName: "endChildPort"
                    width: parent ? parent.width : implicitWidth
                    text: modelData
                    font: Theme.bodyMedium
                    color: Theme.onSurfaceVariant
                    wrapMode: Text.Wrap
                }
            }
        }
        // While the processes are asked to end: that Velkin waits for them.
        Row {
            objectName: "endWaiting"
            visible: dialog.ending.phase === ActPhase.Phase.Working
            Layout.fillWidth: true
            spacing: Theme.spacingS

            ProgressRing {
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.smallIconSize
                height: Theme.smallIconSize
            }
            PlainText {
                objectName: "endWaitingText"
                anchors.verticalCenter: parent.verticalCenter
                text: dialog.ending.waitingText
                font: Theme.bodyMedium
                color: Theme.onSurfaceVariant
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        Row {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.spacingS

            TextButton {
                id: cancelButton
                objectName: "endCancel"
                visible: dialog.confirming
                text: dialog.ending.cancelText
                Accessible.name: text
                KeyNavigation.tab: endButton
                onClicked: dialog.close()
                Keys.onReturnPressed: cancelButton.clicked()
                Keys.onEnterPressed: cancelButton.clicked()
            }
            FilledButton {
                id: endButton
                objectName: "endConfirm"
                visible: dialog.confirming
                enabled: dialog.ending.phase === ActPhase.Phase.Confirm
                text: dialog.ending.endProcessText
                Accessible.name: text
                KeyNavigation.tab: childrenChoice.parent.visible ? childrenChoice : cancelButton
                onClicked: dialog.endRequested(childrenChoice.parent.visible && childrenChoice.checked)
                Keys.onReturnPressed: endButton.clicked()
                Keys.onEnterPressed: endButton.clicked()
            }
            FilledButton {
                id: endNowButton
                objectName: "endNow"
                visible: !dialog.confirming && dialog.ending.endNowText !== ""
                text: dialog.ending.endNowText
                Accessible.name: text
                onClicked: dialog.forceRequested()
                Keys.onReturnPressed: endNowButton.clicked()
                Keys.onEnterPressed: endNowButton.clicked()
            }
            FilledButton {
                id: restartButton
                objectName: "endRestartAsAdministrator"
                visible: !dialog.confirming && dialog.ending.restartAsAdministratorText !== ""
                text: dialog.ending.restartAsAdministratorText
                Accessible.name: text
                onClicked: dialog.restartAsAdministratorRequested()
                Keys.onReturnPressed: restartButton.clicked()
                Keys.onEnterPressed: restartButton.clicked()
            }
            FilledButton {
                id: endAsAdministratorButton
                objectName: "endAsAdministrator"
                visible: !dialog.confirming && dialog.ending.endAsAdministratorText !== ""
                text: dialog.ending.endAsAdministratorText
                Accessible.name: text
                onClicked: dialog.endAsAdministratorRequested()
                Keys.onReturnPressed: endAsAdministratorButton.clicked()
                Keys.onEnterPressed: endAsAdministratorButton.clicked()
            }
            TextButton {
                id: closeButton
                objectName: "endClose"
                visible: !dialog.confirming
                text: dialog.ending.closeText
                Accessible.name: text
                onClicked: dialog.close()
                Keys.onReturnPressed: closeButton.clicked()
                Keys.onEnterPressed: closeButton.clicked()
            }
        }
    }
}
