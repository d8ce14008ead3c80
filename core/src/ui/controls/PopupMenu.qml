import QtQuick
import Orvane.Ui
import QtQuick.Templates as T
import QtQuick.Controls.Material.impl as MaterialImpl

// A popup menu on a raised surface with rounded corners. The keyboard goes back where it was
// when the menu opened. A menu taller than the window's room scrolls: its scroll bar stays in
// sight while it is open, and the entry the keys move to is brought into view.
T.Menu {
    id: control

    // The item that gets the keyboard back when the menu closes: the one that had it when the
    // menu opened, unless set before.
    property Item returnFocusTo

    onAboutToShow: {
        if (!returnFocusTo && parent) returnFocusTo = parent.Window.activeFocusItem
    }
    // Unless something else took the keyboard meanwhile (a dialog that an entry opened).
    onClosed: {
        const target = returnFocusTo
        returnFocusTo = null
        if (!target || !target.visible) return
        const now = target.Window.activeFocusItem
        if (!now || now === target.Window.contentItem) target.forceActiveFocus(Qt.PopupFocusReason)
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    margins: Theme.spacingS
    topPadding: Theme.spacingS
    bottomPadding: Theme.spacingS
    // Whether the entries are taller than the room the menu has: it scrolls then.
    readonly property bool overflows: contentHeight + topPadding + bottomPadding > height
    // Room for the scroll bar beside the entries, when they need one.
    rightPadding: overflows ? Theme.spacingS + Theme.spacingXs / 2 : 0
    transformOrigin: Item.Top

    delegate: PopupMenuItem {}

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120 }
        NumberAnimation { property: "scale"; from: 0.95; to: 1; duration: 120; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 90 }
    }

    contentItem: ListView {
        implicitHeight: contentHeight
        implicitWidth: {
            // Only the entries shown: a hidden one must not widen the menu.
            let widest = Theme.menuMinWidth
            for (let i = 0; i < count; ++i) {
                const item = itemAtIndex(i)
                if (item && item.visible) widest = Math.max(widest, item.implicitWidth)
            }
            return Math.min(Theme.menuMaxWidth, widest)
        }
        model: control.contentModel
        interactive: Window.window ? control.overflows : false
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        currentIndex: control.currentIndex
        // The entry the keys move to comes into view; one in view stays where it is, so that
        // the pointer's hover does not stop a scroll of the wheel.
        onCurrentIndexChanged: {
            if (currentIndex < 0) return
            const entry = itemAtIndex(currentIndex)
            if (entry && entry.y >= contentY && entry.y + entry.height <= contentY + height) return
            positionViewAtIndex(currentIndex, ListView.Contain)
        }

        // Beside the entries, in the menu's right padding, and in sight all the while.
        T.ScrollBar.vertical: ViewScrollBar {
            objectName: control.objectName + "ScrollBar"
            parent: control.contentItem.parent
            anchors.left: control.contentItem.right
            anchors.top: control.contentItem.top
            anchors.bottom: control.contentItem.bottom
        }
    }

    background: Rectangle {
        implicitWidth: Theme.menuMinWidth
        radius: Theme.extraSmallRadius
        color: Theme.surfaceContainer
        // The shadow is a shader effect: without a GPU renderer the surface is drawn flat.
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: MaterialImpl.ElevationEffect { elevation: 3 }
    }

    T.Overlay.modal: Rectangle { color: "transparent" }
    T.Overlay.modeless: Rectangle { color: "transparent" }
}
