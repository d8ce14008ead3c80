import QtQuick
import Orvane.Ui

// A value to read and to select with the mouse, laid out with the line breaks its kind asks for
// (see ShownValue): a command line between its arguments, a path between its folders. A copy of
// the selection (Ctrl+C, or the system's selection) gives the value's own text.
PlainTextEdit {
    id: control

    property string value
    property int breaks: ShownValue.Words

    text: shown.text
    wrapMode: TextEdit.Wrap
    readOnly: true
    selectByMouse: true

    onSelectedTextChanged: shown.selectionMade(selectionStart, selectionEnd)
    Keys.onPressed: (event) => {
        if (!event.matches(StandardKey.Copy) || selectionStart === selectionEnd) return
        shown.copy(selectionStart, selectionEnd)
        event.accepted = true
    }

    ShownValue {
        id: shown
        value: control.value
        breaks: control.breaks
    }
}
