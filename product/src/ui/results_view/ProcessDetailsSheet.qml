pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane.Ui
import Velkin.Ui

// The content of the details view: the title, each field with its value, or why the value is
// absent, and a copy button for a value that is there; the ports the process holds, with one
// button that copies them all; the other processes that hold the row's socket; and the buttons
// that show the executable in the file manager and close the view. Its buttons come in reading
// order, for Tab.
ColumnLayout {
    id: sheet

    property processDetailsView details
    // The confirmation of a copy, and the close button's label, in the interface language.
    property string copiedText
    property string closeText

    signal copyRequested(string text)
    // The copy button of the field at `line` was pressed.
    signal copyLineRequested(int line)
    signal openFileLocationRequested()
    signal closeRequested()

    // Shows the fields from the top, whatever an earlier opening scrolled to, and gives the
    // keyboard to the first button in reading order, which comes into view.
    function focusFirst() {
        scroller.contentY = 0
        portLines.positionViewAtBeginning()
        const first = fields.nextItemInFocusChain(true)
        if (first) first.forceActiveFocus(Qt.TabFocusReason)
    }

    // Tab brings the button it reaches into view. (Its variables are `var`: the compiler of
    // Qt 6.4 cannot check a block-scoped one that a nested block uses.)
    function reveal(item: Item) {
        for (var up = item; up !== fields; up = up.parent) {
            if (!up) return
        }
        var top = item.mapToItem(fields, 0, 0).y
        if (top < scroller.contentY) {
            scroller.contentY = top
        } else if (top + item.height > scroller.contentY + scroller.height) {
            scroller.contentY = Math.min(top + item.height - scroller.height,
                                         scroller.contentHeight - scroller.height)
        }
    }
    Connections {
        target: sheet.Window.window
        function onActiveFocusItemChanged() {
            const item = sheet.Window.activeFocusItem
            if (item) sheet.reveal(item)
        }
    }

    spacing: 0

    PlainText {
        objectName: "detailsTitle"
        Layout.fillWidth: true
        text: sheet.details.title
        font: Theme.headlineSmall
        color: Theme.onSurface
        elide: Text.ElideRight
    }

    Flickable {
        id: scroller
        objectName: "detailsFields"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.topMargin: Theme.spacingL
        Layout.bottomMargin: Theme.spacingL
        implicitHeight: fields.implicitHeight
        contentHeight: fields.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Always shown while some fields are out of view, so that the user knows they are there.
        ScrollBar.vertical: ViewScrollBar {
            objectName: "detailsScrollBar"
        }

        Column {
            id: fields
            // Room for the scroll bar on the right.
            width: scroller.width - Theme.spacingS
            spacing: Theme.spacingXs

            // The labels' column is as wide as its widest label, and at most a third.
            readonly property real labelWidth: {
                // `var`, as in reveal().
                var widest = 0
                for (var i = 0; i < lineRepeater.count; ++i) {
                    var line = lineRepeater.itemAt(i) as DetailRow
                    if (line) widest = Math.max(widest, line.labelWidth)
                }
                return Math.min(widest, width / 3)
            }

            Repeater {
                id: lineRepeater
                model: sheet.details.lines

                delegate: DetailRow {
                    required property processDetailLine modelData
                    required property int index
                    width: fields.width
                    label: modelData.label
                    value: modelData.value
                    known: modelData.known
                    breaks: modelData.breaks
                    copyName: modelData.copyName
                    shortenedNote: modelData.shortenedNote
                    labelColumn: fields.labelWidth
                    copiedText: sheet.copiedText
                    onCopyRequested: sheet.copyLineRequested(index)
                }
            }

            Item { width: 1; height: Theme.spacingM }

            // The ports of the process, under their heading with the button that copies them.
            Item {
                width: fields.width
                implicitHeight: Math.max(portsHeading.implicitHeight, copyPorts.height)

                PlainText {
                    id: portsHeading
                    objectName: "detailsPortsHeading"
                    anchors.left: parent.left
                    anchors.right: copyPorts.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: sheet.details.portsHeading
                    font: Theme.titleSmall
                    color: Theme.onSurface
                    elide: Text.ElideRight
                }
                CopyValueButton {
                    id: copyPorts
                    objectName: "copyPorts"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    value: sheet.details.portsText
                    toolTipText: sheet.details.copyPortsName
                    copiedText: sheet.copiedText
                    onCopyRequested: (text) => sheet.copyRequested(text)
                }
            }
            // Every socket, each made only as it comes into view: a process may hold thousands.
            // Past half a page they scroll on their own.
            ListView {
                id: portLines
                objectName: "detailsPorts"
                width: fields.width
                height: Math.min(contentHeight, Theme.licensePageHeight / 2)
                interactive: contentHeight > height + 1
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                spacing: Theme.spacingXs
                ScrollBar.vertical: ViewScrollBar {}
                model: sheet.details.ports

                delegate: PlainText {
                    required property string modelData
                    objectName: "detailsPort"
                    width: fields.width
                    text: modelData
                    font: Theme.bodyMedium
                    color: Theme.onSurface
                    wrapMode: Text.Wrap
                }
            }

            // The other processes that hold the row's socket, every one.
            PlainText {
                objectName: "detailsHoldersHeading"
                visible: sheet.details.holders.length > 0
                width: fields.width
                topPadding: Theme.spacingM
                text: sheet.details.holdersHeading
                font: Theme.titleSmall
                color: Theme.onSurface
                wrapMode: Text.Wrap
            }
            Repeater {
                model: sheet.details.holders

                delegate: PlainText {
                    required property string modelData
                    objectName: "detailsHolder"
                    width: fields.width
                    text: modelData
                    font: Theme.bodyMedium
                    color: Theme.onSurface
                    wrapMode: Text.Wrap
                }
            }

            // A relay: that it only passes the port on, what holds it behind, and how to stop
            // the container that does.
            PlainText {
                objectName: "detailsRelayNote"
                visible: text !== ""
                width: fields.width
                topPadding: Theme.spacingM
                text: sheet.details.relayNote
                font: Theme.bodyMedium
                color: Theme.onSurface
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            PlainText {
                visible: sheet.details.relayCommand !== ""
                width: fields.width
                text: sheet.details.relayCommandHeading
                font: Theme.bodyMedium
                color: Theme.onSurfaceVariant
                wrapMode: Text.Wrap
            }
            Item {
                visible: sheet.details.relayCommand !== ""
                width: fields.width
                implicitHeight: Math.max(relayCommand.implicitHeight, copyRelayCommand.height)

                PlainText {
                    id: relayCommand
                    objectName: "detailsRelayCommand"
                    anchors.left: parent.left
                    anchors.right: copyRelayCommand.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: sheet.details.relayCommand
                    font.family: "monospace"
                    font.pixelSize: Theme.bodyMedium.pixelSize
                    color: Theme.onSurface
                    elide: Text.ElideRight
                }
                CopyValueButton {
                    id: copyRelayCommand
                    objectName: "copyRelayCommand"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    value: sheet.details.relayCommand
                    toolTipText: sheet.details.copyCommandName
                    copiedText: sheet.copiedText
                    onCopyRequested: (text) => sheet.copyRequested(text)
                }
            }

            // Windows' own ports: whom they belong to and how to free one.
            PlainText {
                objectName: "detailsNote"
                visible: text !== ""
                width: fields.width
                topPadding: Theme.spacingM
                text: sheet.details.note
                font: Theme.bodyMedium
                color: Theme.onSurfaceVariant
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    // The buttons at the bottom right.
    Row {
        Layout.alignment: Qt.AlignRight
        spacing: Theme.spacingS

        TextButton {
            objectName: "detailsOpenFileLocation"
            visible: sheet.details.hasFileLocation
            text: sheet.details.openFileLocationText
            Accessible.name: text
            onClicked: sheet.openFileLocationRequested()
        }
        TextButton {
            objectName: "detailsCloseButton"
            text: sheet.closeText
            Accessible.name: text
            onClicked: sheet.closeRequested()
        }
    }
}
