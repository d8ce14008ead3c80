import QtQuick

// Text drawn as it is. Qt's Text guesses from the text itself whether it is rich text, so a
// process named "<b>sshd</b>" would be drawn bold as "sshd" and "<h1>" in a path would make a
// heading. Every text of the views is drawn through this type (or PlainTextEdit, or a control of
// this module, which draws its own text through it), and a test over the QML sources fails for
// any other: a new view cannot forget it.
Text {
    textFormat: Text.PlainText
}
