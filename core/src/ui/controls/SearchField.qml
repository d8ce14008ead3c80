import QtQuick
import Orvane.Ui
import QtQuick.Templates as T

// A dense single-line search field: an outlined border with corner radius 4, a search icon of
// 18 px in front, a hint while empty, and the toolkit's edit menu on a right click.
T.TextField {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, 200)
    implicitHeight: 40
    leftPadding: 40
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    hoverEnabled: true
    font: Theme.bodyLarge
    color: Theme.onSurface
    selectionColor: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.4)
    selectedTextColor: Theme.onSurface
    placeholderTextColor: Theme.onSurfaceVariant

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

    Text {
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
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        glyph: "search"
        size: 18
        color: Theme.onSurfaceVariant
    }

    background: Rectangle {
        implicitHeight: 40
        radius: 4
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
