import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane.Ui

// The open-source notices: every component that ships with the program, with its version,
// licence and notice text, over the About dialog.
DialogFrame {
    id: page

    property string heading
    property string closeText
    // component, version, license, text
    property var notices: []

    title: heading
    width: parent ? Math.min(Theme.licensePageWidth, parent.width - 2 * Theme.spacingXl)
                   : Theme.licensePageWidth
    height: parent ? Math.min(Theme.licensePageHeight, parent.height - 2 * Theme.spacingXl)
                    : Theme.licensePageHeight

    // Heading, the list of notices, and the close button at the bottom right.
    contentItem: ColumnLayout {
        spacing: 0

        PlainText {
            objectName: "licensePageTitle"
            Layout.fillWidth: true
            text: page.heading
            font: Theme.headlineSmall
            color: Theme.onSurface
            elide: Text.ElideRight
        }

        ListView {
            objectName: "licenseList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: Theme.spacingL
            Layout.bottomMargin: Theme.spacingL
            clip: true
            spacing: Theme.paragraphGap
            model: page.notices
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            delegate: LicenseNotice {
                // Room for the scroll bar on the right.
                width: ListView.view.width - Theme.spacingM
            }
        }

        // A row of the button's height, the button at its right end where its own width puts it.
        Item {
            Layout.fillWidth: true
            implicitHeight: Theme.controlHeight

            TextButton {
                objectName: "licensePageCloseButton"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                text: page.closeText
                onClicked: page.close()
            }
        }
    }
}
