import QtQuick
import QtQuick.Layouts
import Orvane.Ui

// Says that the system opened nothing for a link or a file location: what to do instead, the
// address or path to copy (selectable, and its copy button), and the system's own words. Opens
// with the keyboard on the copy button; Escape or Close closes it.
DialogFrame {
    id: dialog

    property openFailure failure
    property string closeText: Toolkit.close
    property bool copied: false

    // The value to put on the clipboard, as it is shown.
    signal copyRequested(string value)

    function show(what: openFailure) {
        failure = what
        copied = false
        open()
    }

    title: failure.title
    width: parent ? Math.min(Theme.licensePageWidth, parent.width - 2 * Theme.spacingXl)
                  : Theme.licensePageWidth
    onOpened: dialog.startOn(copyButton)

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacingM

        PlainText {
            objectName: "openFailedTitle"
            Layout.fillWidth: true
            text: dialog.failure.title
            font: Theme.headlineSmall
            color: Theme.onSurface
            wrapMode: Text.Wrap
        }
        PlainText {
            objectName: "openFailedHint"
            Layout.fillWidth: true
            text: dialog.failure.hint
            font: Theme.bodyMedium
            color: Theme.onSurface
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        // The address or path, on a field of its own, to select or to copy.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: valueText.implicitHeight + 2 * Theme.spacingS
            radius: Theme.extraSmallRadius
            color: Theme.surfaceContainerHighest

            PlainTextEdit {
                id: valueText
                objectName: "openFailedValue"
                anchors.fill: parent
                anchors.margins: Theme.spacingS
                text: dialog.failure.value
                readOnly: true
                selectByMouse: true
                activeFocusOnPress: false
                wrapMode: TextEdit.WrapAnywhere
                font.family: "monospace"
                font.pixelSize: Theme.bodyMedium.pixelSize
                color: Theme.onSurface
            }
        }
        PlainText {
            objectName: "openFailedReason"
            Layout.fillWidth: true
            visible: text !== ""
            text: dialog.failure.reason
            font: Theme.bodySmall
            color: Theme.outline
            wrapMode: Text.Wrap
        }
        Row {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.spacingS

            TextButton {
                id: copyButton
                objectName: "openFailedCopy"
                text: dialog.copied ? dialog.failure.copiedLabel : dialog.failure.copyLabel
                Accessible.name: dialog.failure.copyLabel
                Accessible.description: dialog.copied ? dialog.failure.copiedLabel : ""
                KeyNavigation.tab: closeButton
                onClicked: {
                    dialog.copyRequested(dialog.failure.value)
                    dialog.copied = true
                }
                Keys.onReturnPressed: copyButton.clicked()
                Keys.onEnterPressed: copyButton.clicked()
            }
            TextButton {
                id: closeButton
                objectName: "openFailedClose"
                text: dialog.closeText
                Accessible.name: text
                KeyNavigation.tab: copyButton
                onClicked: dialog.close()
                Keys.onReturnPressed: closeButton.clicked()
                Keys.onEnterPressed: closeButton.clicked()
            }
        }
    }
}
