import QtQuick

// A read-only or editable text drawn as it is, never as rich text (see PlainText).
TextEdit {
    textFormat: TextEdit.PlainText
}
