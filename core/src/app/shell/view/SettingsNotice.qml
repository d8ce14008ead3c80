import QtQuick
import Orvane.Ui

// Says once, on the window's message bar, that the settings are kept in memory only: when the
// shell opens, or as soon as the text arrives. A change of language does not say it again.
QtObject {
    id: notice

    required property string text
    required property SnackbarHost messages
    // Long enough to read a sentence with a folder in it.
    property int displayTime: 10000
    property bool said: false

    function sayOnce() {
        if (notice.said || notice.text.length === 0)
            return
        notice.said = true
        notice.messages.show(notice.text, notice.displayTime)
    }

    onTextChanged: sayOnce()
    Component.onCompleted: sayOnce()
}
