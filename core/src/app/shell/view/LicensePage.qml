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

    width: parent ? Math.min(640, parent.width - 48) : 640
    height: parent ? Math.min(720, parent.height - 48) : 600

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
            anchors.topMargin: 16
            anchors.bottom: closeButton.top
            anchors.bottomMargin: 16
            clip: true
            spacing: 20
            model: page.notices
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            delegate: Column {
                required property var modelData

                width: ListView.view.width - 12
                spacing: 4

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
