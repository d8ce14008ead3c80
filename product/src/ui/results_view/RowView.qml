import QtQuick

// What every view of a list row has, whether a card or a table's line: the row's index and
// what its actions need, its live mark and the texts of the marks, whether it is the current row
// and whether the list has the keyboard. A click makes it current; a right click asks for its
// actions, at the point clicked.
Item {
    required property int index
    required property string copyText
    // What a screen reader says of the row before its live state.
    required property string spokenName
    // Whether "Open file location" can show its executable: its path is known.
    required property bool hasFileLocation
    // Whether "Open in browser" is offered: a TCP listener.
    required property bool isTcpListener
    // "appeared" for a row that a live update brought (tinted for a moment), "departing" for one
    // that went away (greyed out until it leaves), "" otherwise.
    required property string mark

    // The live states as a screen reader says them after the line.
    property string appearedText
    property string departingText
    // Whether this is the list's current row, and whether the list has the keyboard.
    property bool current
    property bool showsFocus

    signal chosen()
    // A right click asked for its actions, at `at` in this row.
    signal actionsRequested(at: point)
}
