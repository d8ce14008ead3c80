import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane.Ui

// The open-source notices: every component that ships with the program, with its version,
// licence and notice text, over the About dialog. The notices scroll with the wheel, by dragging
// and from the keyboard: the page opens with the keyboard on them (the arrows, Page Up, Page Down,
// Home and End), and Tab goes on to the close button.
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

    onOpened: {
        noticeList.positionViewAtBeginning()
        noticeList.forceActiveFocus(Qt.TabFocusReason)
    }

    // Heading, the list of notices, and the close button at the bottom right.
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PlainText {
            objectName: "licensePageTitle"
            Layout.fillWidth: true
            text: page.heading
            font: Theme.headlineSmall
            color: Theme.onSurface
            elide: Text.ElideRight
        }

        // The notices, a step inside the ring that marks them while they have the keyboard.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: Theme.spacingM
            Layout.bottomMargin: Theme.spacingM

            FocusRing {
                anchors.fill: parent
                radius: Theme.extraSmallRadius
                control: noticeList
            }

            ListView {
                id: noticeList
                objectName: "licenseList"
                anchors.fill: parent
                anchors.margins: Theme.spacingXs
                clip: true
                spacing: Theme.paragraphGap
                model: page.notices
                boundsBehavior: Flickable.StopAtBounds
                activeFocusOnTab: true
                KeyNavigation.tab: closeButton
                KeyNavigation.backtab: closeButton
                ScrollBar.vertical: ViewScrollBar {}
                Accessible.role: Accessible.List
                Accessible.name: page.heading

                // Moves the text by `step` pixels (down when positive), within its ends.
                function scrollBy(step: real) {
                    const top = originY
                    const bottom = Math.max(originY, originY + contentHeight - height)
                    contentY = Math.max(top, Math.min(bottom, contentY + step))
                }
                Keys.onPressed: (event) => {
                    const line = Theme.listRowHeight / 2
                    const pageStep = Math.max(line, height - line)
                    if (event.key === Qt.Key_Down) scrollBy(line)
                    else if (event.key === Qt.Key_Up) scrollBy(-line)
                    else if (event.key === Qt.Key_PageDown || event.key === Qt.Key_Space) scrollBy(pageStep)
                    else if (event.key === Qt.Key_PageUp) scrollBy(-pageStep)
                    else if (event.key === Qt.Key_End) scrollBy(contentHeight)
                    else if (event.key === Qt.Key_Home) scrollBy(-contentHeight)
                    else return
                    event.accepted = true
                }

                delegate: LicenseNotice {
                    // Room for the scroll bar on the right.
                    width: ListView.view.width - Theme.spacingM
                }
            }
        }

        // A row of the button's height, the button at its right end where its own width puts it.
        Item {
            Layout.fillWidth: true
            implicitHeight: Theme.controlHeight

            TextButton {
                id: closeButton
                objectName: "licensePageCloseButton"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                text: page.closeText
                KeyNavigation.tab: noticeList
                KeyNavigation.backtab: noticeList
                onClicked: page.close()
                Keys.onReturnPressed: closeButton.clicked()
                Keys.onEnterPressed: closeButton.clicked()
            }
        }
    }
}
