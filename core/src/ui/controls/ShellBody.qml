import QtQuick
import QtQuick.Templates as T

// A view that a window's shell holds as its body: what it adds to the shell's menu, before the
// shell's own entries. Each
// action is an entry: its text, whether it can be chosen now, and a check mark when it is
// checkable.
Item {
    property list<T.Action> menuActions
}
