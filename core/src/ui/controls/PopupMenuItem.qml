import QtQuick
import Orvane.Ui
import QtQuick.Templates as T

// One entry of a popup menu. A checkable entry keeps room for its check mark. Enter and Return
// choose it, as Space and a screen reader's press do.
T.MenuItem {
    id: control

    implicitWidth: Math.max(Theme.menuMinWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Theme.menuItemHeight
    leftPadding: Theme.spacingM
    rightPadding: Theme.spacingL
    // The pointer's hover makes an entry current only while the pointer is in use: entries that
    // the keys scroll under a resting pointer leave the current one alone.
    hoverEnabled: FocusCue.pointerActive
    font: Theme.labelLarge

    // The keys choose as a click does: the entry's action, when it has one, is triggered too.
    function choose() {
        if (control.action) control.action.trigger(control)
        control.triggered()
    }
    Keys.onReturnPressed: control.choose()
    Keys.onEnterPressed: control.choose()
    // A screen reader's "press" chooses it.
    Accessible.onPressAction: control.choose()

    contentItem: Row {
        spacing: Theme.spacingM
        IconGlyph {
            anchors.verticalCenter: parent.verticalCenter
            visible: control.checkable
            glyph: "check"
            size: Theme.iconSize
            color: Theme.onSurfaceVariant
            opacity: control.checked ? 1 : 0
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            font: control.font
            color: control.enabled ? Theme.onSurface : Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.38)
            elide: Text.ElideRight
        }
    }

    background: StateLayer {
        implicitWidth: Theme.menuMinWidth
        implicitHeight: Theme.menuItemHeight
        control: control
        color: Theme.onSurface
    }
}
