pragma Singleton
import QtQuick

// The toolkit's own texts (edit menu, dialog buttons, menu tooltip, licence page) in the current
// interface language. The application root replaces `texts` whenever the language changes.
QtObject {
    property var texts: ({})

    readonly property string cut: texts.cut ?? "Cut"
    readonly property string copy: texts.copy ?? "Copy"
    readonly property string paste: texts.paste ?? "Paste"
    readonly property string selectAll: texts.selectAll ?? "Select all"
    readonly property string showMenu: texts.showMenu ?? "Show menu"
    readonly property string viewLicenses: texts.viewLicenses ?? "View licenses"
    readonly property string close: texts.close ?? "Close"
    readonly property string licenses: texts.licenses ?? "Licenses"
}
