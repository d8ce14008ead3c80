import QtQuick
import Orvane.Ui

// The edit menu of a text field (cut, copy, paste, select all), in the toolkit's current
// language.
PopupMenu {
    id: menu

    required property TextInput field

    PopupMenuItem {
        objectName: "editMenuCut"
        text: Toolkit.cut
        enabled: !menu.field.readOnly && menu.field.selectedText !== "" && menu.field.echoMode === TextInput.Normal
        onTriggered: menu.field.cut()
    }
    PopupMenuItem {
        objectName: "editMenuCopy"
        text: Toolkit.copy
        enabled: menu.field.selectedText !== "" && menu.field.echoMode === TextInput.Normal
        onTriggered: menu.field.copy()
    }
    PopupMenuItem {
        objectName: "editMenuPaste"
        text: Toolkit.paste
        enabled: !menu.field.readOnly && menu.field.canPaste
        onTriggered: menu.field.paste()
    }
    PopupMenuItem {
        objectName: "editMenuSelectAll"
        text: Toolkit.selectAll
        enabled: menu.field.length > 0 && menu.field.selectedText.length < menu.field.length
        onTriggered: menu.field.selectAll()
    }
}
