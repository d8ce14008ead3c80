pragma Singleton
import QtQuick
import Orvane.Ui

// The toolkit's own texts (edit menu, dialog buttons, menu tooltip, licence page) in the current
// interface language. The application root replaces `texts` whenever the language changes.
QtObject {
    property toolkitTexts texts

    readonly property string cut: texts.cut
    readonly property string copy: texts.copy
    readonly property string paste: texts.paste
    readonly property string selectAll: texts.selectAll
    readonly property string showMenu: texts.showMenu
    readonly property string viewLicenses: texts.viewLicenses
    readonly property string close: texts.close
    readonly property string licenses: texts.licenses
}
