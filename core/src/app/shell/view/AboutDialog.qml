import QtQuick
import Orvane.Ui
import Orvane.Shell
import QtQuick.Templates as T

// The About dialog: name, version and legal line, the maker's site address as a link, the
// free-use line, and the buttons that show the open-source notices and close the dialog. Its
// texts are taken when it opens and stay as they are while it is open.
DialogFrame {
    id: dialog

    // The content of show().
    property aboutDialogContent content
    // The toolkit's labels in the language of the moment the dialog opened.
    property var labels: ({})
    // The components that ship with the program, for the notices page, in the language of the
    // moment the dialog opened.
    property var notices: []

    // The site link was tapped; the dialog stays open.
    signal siteLinkActivated()

    // The notices page is modal over this dialog: a second modal dialog under it would take the
    // wheel's turns over the page for its own outside and throw them away.
    modal: !licensePage.visible
    closePolicy: licensePage.visible ? T.Popup.NoAutoClose
                                     : T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    width: parent ? Math.min(Theme.aboutDialogWidth, parent.width - 2 * Theme.spacingXl)
                   : Theme.aboutDialogWidth
    title: content.name

    function show(aboutContent: aboutDialogContent, componentNotices: var) {
        content = aboutContent
        notices = componentNotices
        labels = { viewLicenses: Toolkit.viewLicenses, close: Toolkit.close,
                   licenses: Toolkit.licenses }
        open()
    }

    contentItem: Column {
        spacing: 0

        PlainText {
            objectName: "aboutName"
            width: parent.width
            text: dialog.content.name
            font: Theme.headlineSmall
            color: Theme.onSurface
            wrapMode: Text.Wrap
        }
        PlainText {
            objectName: "aboutVersion"
            width: parent.width
            text: dialog.content.version
            font: Theme.bodyMedium
            color: Theme.onSurfaceVariant
        }
        Item { width: 1; height: Theme.dialogHeadingGap }
        PlainText {
            objectName: "aboutLegalLine"
            width: parent.width
            text: dialog.content.legalLine
            font: Theme.bodySmall
            color: Theme.onSurfaceVariant
            wrapMode: Text.Wrap
        }
        Item { width: 1; height: Theme.spacingXl }
        PlainText {
            objectName: "siteLink"
            width: Math.min(implicitWidth, parent.width)
            text: dialog.content.siteUrl
            font.family: Theme.bodyMedium.family
            font.pixelSize: Theme.bodyMedium.pixelSize
            font.underline: true
            color: Theme.primary
            wrapMode: Text.WrapAnywhere

            HoverHandler { cursorShape: Qt.PointingHandCursor }
            TapHandler { onTapped: dialog.siteLinkActivated() }
        }
        Item { width: 1; height: Theme.spacingS }
        PlainText {
            objectName: "aboutFreeToUse"
            width: parent.width
            text: dialog.content.freeToUse
            font: Theme.bodyMedium
            color: Theme.onSurface
            wrapMode: Text.Wrap
        }
        Item { width: 1; height: Theme.spacingXl }
        Row {
            anchors.right: parent.right
            spacing: Theme.spacingS

            TextButton {
                objectName: "viewLicensesButton"
                text: dialog.labels.viewLicenses ?? ""
                onClicked: licensePage.open()
            }
            TextButton {
                objectName: "aboutCloseButton"
                text: dialog.labels.close ?? ""
                onClicked: dialog.close()
            }
        }
    }

    LicensePage {
        id: licensePage
        objectName: "licensePage"
        heading: dialog.labels.licenses ?? ""
        closeText: dialog.labels.close ?? ""
        notices: dialog.notices
    }
}
