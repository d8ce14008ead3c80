import QtQuick
import QtQuick.Controls
import Orvane.Ui

// The open-source notices: every component that ships with the program, with its version,
// licence and notice text, over the About dialog.
DialogFrame {
    id: page

    property string heading
    property string closeText
    // component, version, license, text
    property var notices: []

    width: parent ? Math.min(Theme.licensePageWidth, parent.width - 2 * Theme.spacingXl)
                   : Theme.licensePageWidth
    height: parent ? Math.min(Theme.licensePageHeight, parent.height - 2 * Theme.spacingXl)
                    : Theme.licensePageHeight

    contentItem: Item {
        Text {
            id: heading
            objectName: "licensePageTitle"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            text: page.heading
            font: Theme.headlineSmall
            color: Theme.onSurface
            elide: Text.ElideRight
        }

        ListView {
            id: list
            objectName: "licenseList"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: heading.bottom
            anchors.topMargin: Theme.spacingL
            anchors.bottom: closeButton.top
            anchors.bottomMargin: Theme.spacingL
            clip: true
            spacing: Theme.paragraphGap
            model: page.notices
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            delegate: Column {
                required property var modelData

                // Room for the scroll bar on the right.
                width: ListView.view.width - Theme.spacingM
                spacing: Theme.spacingXs

                Text {
                    width: parent.width
                    text: modelData.component
                    font: Theme.titleSmall
                    color: Theme.onSurface
                    wrapMode: Text.Wrap
                }
                Text {
                    width: parent.width
                    text: modelData.version + " \u00B7 " + modelData.license
                    font: Theme.bodySmall
                    color: Theme.onSurfaceVariant
                    wrapMode: Text.Wrap
                }
                Text {
                    width: parent.width
                    text: modelData.text
                    font: Theme.bodySmall
                    color: Theme.onSurface
                    wrapMode: Text.Wrap
                }
            }
        }

        TextButton {
            id: closeButton
            objectName: "licensePageCloseButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            text: page.closeText
            onClicked: page.close()
        }
    }
}
