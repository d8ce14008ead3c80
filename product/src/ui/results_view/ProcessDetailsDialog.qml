import QtQuick
import Orvane.Ui
import Velkin.Ui

// The details of a row's process (see ProcessDetailsSheet) in a modal dialog. The keyboard starts
// on its first button and goes through them in reading order; Escape closes it, and the keyboard
// goes back where it was.
DialogFrame {
    id: dialog

    property processDetailsView details
    // The confirmation of a copy, and the close button's label, in the interface language.
    property string copiedText
    property string closeText

    signal copyRequested(string text)
    signal copyLineRequested(int line)
    signal openFileLocationRequested()

    title: details.title
    // As large as the notices page, and no larger than the window.
    width: parent ? Math.min(Theme.licensePageWidth, parent.width - 2 * Theme.spacingXl)
                  : Theme.licensePageWidth
    height: parent ? Math.min(implicitHeight, Theme.licensePageHeight,
                              parent.height - 2 * Theme.spacingXl)
                   : implicitHeight

    // The keyboard starts on the first button, in reading order.
    onOpened: (contentItem as ProcessDetailsSheet).focusFirst()

    contentItem: ProcessDetailsSheet {
        details: dialog.details
        copiedText: dialog.copiedText
        closeText: dialog.closeText
        onCopyRequested: (text) => dialog.copyRequested(text)
        onCopyLineRequested: (line) => dialog.copyLineRequested(line)
        onOpenFileLocationRequested: dialog.openFileLocationRequested()
        onCloseRequested: dialog.close()
    }
}
