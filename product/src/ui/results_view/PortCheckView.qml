pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvane.Ui
import Velkin.Ui

// What the empty list says when the search is a port number that no row has: what holds the
// port, or that no program does and why a program still cannot have it, and the commands that
// help, each with its copy button. Its bridge has the port checked.
Item {
    id: checkRoot
    objectName: "portCheck"

    // Whether the list asks about a port: then this stands in for its no-matches text.
    readonly property bool shown: checkBridge.view.shown

    PortCheckBridge {
        id: checkBridge
        objectName: "portCheckBridge"
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.leftMargin: Theme.spacingXl
        anchors.rightMargin: Theme.spacingXl
        contentHeight: column.implicitHeight + 2 * Theme.spacingXl
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ViewScrollBar {}

        Column {
            id: column
            objectName: "portCheckColumn"
            width: Math.min(scroller.width - Theme.spacingS, 1.5 * Theme.messageMaxWidth)
            x: (scroller.width - width) / 2
            y: Math.max(Theme.spacingXl, (scroller.height - implicitHeight) / 2)
            spacing: Theme.spacingS

            PlainText {
                objectName: "portCheckHeadline"
                width: parent.width
                wrapMode: Text.Wrap
                text: checkBridge.view.headline
                font.family: Theme.titleMedium.family
                font.pixelSize: Theme.titleMedium.pixelSize
                font.weight: Font.Bold
                color: Theme.onSurface
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            PlainText {
                objectName: "portCheckHeadlineScope"
                visible: text !== ""
                width: parent.width
                wrapMode: Text.Wrap
                text: checkBridge.view.headlineScope
                font: Theme.bodySmall
                color: Theme.outline
            }

            Repeater {
                model: checkBridge.view.reasons

                delegate: Column {
                    id: reason
                    required property portCheckLine modelData
                    width: column.width
                    spacing: Theme.spacingXs

                    PlainText {
                        objectName: "portCheckReason"
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: reason.modelData.text
                        font: Theme.bodyMedium
                        color: Theme.onSurface
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    PlainText {
                        objectName: "portCheckScope"
                        visible: text !== ""
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: reason.modelData.scope
                        font: Theme.bodySmall
                        color: Theme.outline
                    }
                }
            }

            Item {
                width: 1
                height: Theme.spacingS
                visible: checkBridge.view.remedies.length > 0
            }
            PlainText {
                objectName: "portCheckRemediesHeading"
                visible: checkBridge.view.remedies.length > 0
                width: parent.width
                wrapMode: Text.Wrap
                text: checkBridge.view.remediesHeading
                font: Theme.titleSmall
                color: Theme.onSurface
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Repeater {
                model: checkBridge.view.remedies

                delegate: Column {
                    id: remedy
                    required property portCheckRemedy modelData
                    width: column.width
                    spacing: Theme.spacingXs

                    PlainText {
                        objectName: "portCheckRemedy"
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: remedy.modelData.label
                        font: Theme.bodyMedium
                        color: Theme.onSurfaceVariant
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Repeater {
                        model: remedy.modelData.commands

                        delegate: CommandLine {
                            required property string modelData
                            width: remedy.width
                            command: modelData
                            fontFamily: checkBridge.commandFontFamily
                            copyName: checkBridge.view.copyCommandText
                            copiedText: checkBridge.view.copiedText
                            onCopyRequested: (text) => checkBridge.copyCommand(text)
                        }
                    }
                }
            }
        }
    }
}
