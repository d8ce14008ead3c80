pragma ComponentBehavior: Bound
import QtQuick
import Orvane.Ui
import QtQuick.Templates as T

// A dense single-line search field: an outlined border with the extra-small corner radius, a
// small search icon in front, a hint while empty, and the toolkit's edit menu on a right click.
T.TextField {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, Theme.fieldMinWidth)
    implicitHeight: Theme.controlHeight
    // The text starts after the search icon.
    leftPadding: Theme.spacingM + Theme.smallIconSize + Theme.fieldIconGap
    rightPadding: Theme.spacingM
    topPadding: Theme.spacingS
    bottomPadding: Theme.spacingS
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    hoverEnabled: true
    font: Theme.bodyLarge
    color: Theme.onSurface
    selectionColor: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.4)
    selectedTextColor: Theme.onSurface
    placeholderTextColor: Theme.onSurfaceVariant
    // A screen reader names the field by its hint, which stays its name once text is typed.
    Accessible.name: placeholderText
    Accessible.searchEdit: true

    cursorDelegate: Rectangle {
        id: cursor
        width: 2
        color: Theme.primary
        visible: control.activeFocus && !control.readOnly && control.selectionStart === control.selectionEnd

        Timer {
            running: cursor.parent && cursor.parent.activeFocus
            repeat: true
            interval: 500
            onRunningChanged: cursor.opacity = 1
            onTriggered: cursor.opacity = cursor.opacity === 1 ? 0 : 1
        }
    }

    PlainText {
        x: control.leftPadding
        width: control.width - control.leftPadding - control.rightPadding
        height: control.height
        verticalAlignment: Text.AlignVCenter
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        visible: control.length === 0 && !control.preeditText
        elide: Text.ElideRight
    }

    IconGlyph {
        x: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        glyph: "search"
        size: Theme.smallIconSize
        color: Theme.onSurfaceVariant
    }

    background: Rectangle {
        implicitHeight: Theme.controlHeight
        radius: Theme.extraSmallRadius
        color: "transparent"
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? Theme.primary
                      : control.hovered ? Theme.onSurface : Theme.outline
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: (point) => {
            control.forceActiveFocus()
            editMenu.popup(control, point.position.x, point.position.y)
        }
    }

    EditMenu {
        id: editMenu
        objectName: "editMenu"
        field: control
    }
}
