import QtQuick
import Orvane.Ui
import QtQuick.Templates as T
import QtQuick.Controls.Material.impl as MaterialImpl

// A modal dialog on a raised surface with large rounded corners, centred over the window and
// dimming it. Its title (not drawn by the frame) is its name for a screen reader. The keyboard
// goes back where it was when the dialog opened.
T.Dialog {
    id: control

    // The item that gets the keyboard back when the dialog closes: the one that had it when the
    // dialog opened, unless set before.
    property Item returnFocusTo

    onAboutToShow: {
        if (!returnFocusTo && parent) returnFocusTo = parent.Window.activeFocusItem
    }
    onClosed: {
        const target = returnFocusTo
        returnFocusTo = null
        if (!target || !target.visible) return
        const now = target.Window.activeFocusItem
        if (!now || now === target.Window.contentItem) target.forceActiveFocus(Qt.PopupFocusReason)
    }

    // Gives `target` the keyboard as the place the dialog starts on, marked by its ring, also
    // when it kept the keyboard from the dialog's last opening (and with it that time's reason).
    function startOn(target: T.Control) {
        target.forceActiveFocus(Qt.TabFocusReason)
        target.focusReason = Qt.TabFocusReason
    }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: Theme.spacingXl
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

    implicitWidth: Math.min(Theme.dialogMaxWidth,
                             Math.max(Theme.dialogMinWidth,
                                      implicitContentWidth + leftPadding + rightPadding))
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 }
        NumberAnimation { property: "scale"; from: 0.9; to: 1; duration: 150; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100 }
    }

    background: Rectangle {
        radius: Theme.extraLargeRadius
        color: Theme.surfaceContainerHigh
        // The shadow is a shader effect: without a GPU renderer the surface is drawn flat.
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: MaterialImpl.ElevationEffect { elevation: 3 }
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(Theme.scrim.r, Theme.scrim.g, Theme.scrim.b, 0.32)
    }
}
