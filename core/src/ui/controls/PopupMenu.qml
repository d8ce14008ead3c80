import QtQuick
import Orvane.Ui
import QtQuick.Templates as T
import QtQuick.Controls.Material.impl as MaterialImpl

// A popup menu on a raised surface with rounded corners. The keyboard goes back where it was
// when the menu opened.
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
            let widest = Theme.menuMinWidth
            for (let i = 0; i < count; ++i) {
                const item = itemAtIndex(i)
                if (item) widest = Math.max(widest, item.implicitWidth)
            }
            return Math.min(Theme.menuMaxWidth, widest)
        }
        model: control.contentModel
        interactive: Window.window ? contentHeight + control.topPadding + control.bottomPadding > control.height : false
        clip: true
        currentIndex: control.currentIndex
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
