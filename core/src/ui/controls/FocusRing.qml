import QtQuick
import QtQuick.Templates as T
import Orvane.Ui

// The ring that marks the control with the keyboard, the same on every control: while the
// control has the keyboard and the user works with it, whatever gave it the keyboard (Tab, a
// dialog that opened on it, a menu that gave it back). Placed over the control's shape.
Rectangle {
    id: ring
    objectName: "focusRing"

    // The control, or any other item that takes the keyboard (a list, a text to scroll).
    required property Item control
    readonly property bool shown: control.enabled && control.activeFocus
                                  && (FocusCue.keyboard || ((control as T.Control)?.visualFocus ?? false))

    color: "transparent"
    border.width: Theme.focusRingWidth
    border.color: Theme.secondary
    visible: shown
}
