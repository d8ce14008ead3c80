pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Orvane.Ui
import Orvane.Branding
import Orvane.Shell

// The frame around a product's window content: a header bar with the maker's logo, the product
// name and version, the theme button, the language menu and the more menu; the product's view
// as the body; and a one-line footer that links to the maker's feedback page. It keeps nothing
// of its own: everything comes from the shell bridge, which watches the providers.
Item {
    id: shell

    // The product's view, made once, between header and footer.
    property Component body
    // What the body adds to the menu (a ShellBody's actions).
    readonly property list<T.Action> bodyActions: {
        const shown = bodyLoader.item as ShellBody
        return shown ? shown.menuActions : []
    }

    OrvaneShellBridge {
        id: shellBridge
        objectName: "shellBridge"
        // No program opened the address: said over the window, with the address to copy.
        onOpenFailed: (failure) => linkFailure.show(failure)
    }

    function openAbout() {
        // Opened from the more menu, whose entry is gone once it closes: the keyboard goes back
        // to the menu's button.
        aboutDialog.returnFocusTo = moreButton
        aboutDialog.show(shellBridge.aboutContent(), shellBridge.openSourceNotices())
    }

    // Header bar.
    Rectangle {
        id: header
        objectName: "header"

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Theme.appBarHeight
        color: Theme.surface

        OrvaneLogo {
            id: logo
            objectName: "logo"
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.logoSize
        }

        // Name and version: the name as wide as its text while there is room, the version 8 px
        // after it, and both kept 16 px from the actions; the name is cut with an ellipsis when
        // the room runs out. Its width is worked out here, not by a layout, which would put it on
        // whole pixels and, at 150 %, leave it a fraction short of its own text.
        PlainText {
            id: title
            objectName: "title"
            anchors.left: logo.right
            anchors.leftMargin: Theme.headerLogoGap
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(implicitWidth, actions.x - Theme.spacingL - version.width
                                                      - Theme.spacingS - x))
            text: shellBridge.title
            font: Theme.titleLarge
            color: Theme.onSurface
            elide: Text.ElideRight
            maximumLineCount: 1

            // Placed against the name's right edge, so that it follows the name to the
            // fraction of a pixel.
            PlainText {
                id: version
                objectName: "versionLabel"
                anchors.left: parent.right
                anchors.leftMargin: Theme.spacingS
                anchors.verticalCenter: parent.verticalCenter
                text: shellBridge.versionLabel
                font: Theme.bodySmall
                color: Theme.outline
            }
        }

        Row {
            id: actions

            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingS
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingXs

            IconButton {
                id: themeButton
                objectName: "themeButton"
                iconName: shellBridge.themeIcon
                toolTipText: shellBridge.themeToolTip
                Accessible.description: shellBridge.currentTheme
                onClicked: shellBridge.toggleTheme()
            }

            IconButton {
                id: languageButton
                objectName: "languageButton"
                iconName: "language"
                toolTipText: shellBridge.languageToolTip
                toolTipShown: !languageMenu.visible
                // The current choice, said after the button's name.
                Accessible.description: {
                    const current = shellBridge.languages[shellBridge.currentLanguage]
                    return current ? current.label : ""
                }
                onClicked: languageMenu.open()

                PopupMenu {
                    id: languageMenu
                    objectName: "languageMenu"
                    x: languageButton.width - width
                    y: languageButton.height
                    title: shellBridge.languageToolTip
                    // Opens on the current language, so that the arrows start from it.
                    onOpened: currentIndex = shellBridge.currentLanguage

                    Instantiator {
                        model: shellBridge.languages
                        delegate: PopupMenuItem {
                            required property var modelData
                            required property int index

                            objectName: "language_" + modelData.code
                            text: modelData.label
                            checkable: true
                            checked: index === shellBridge.currentLanguage
                            onTriggered: {
                                // A press toggles the mark; the current language decides it.
                                checked = Qt.binding(() => index === shellBridge.currentLanguage)
                                shellBridge.chooseLanguage(index)
                            }
                        }
                        onObjectAdded: (index, object) => languageMenu.insertItem(index, object)
                        onObjectRemoved: (index, object) => languageMenu.removeItem(object)
                    }
                }
            }

            IconButton {
                id: moreButton
                objectName: "moreButton"
                iconName: "more_vert"
                toolTipText: Toolkit.showMenu
                toolTipShown: !moreMenu.visible
                onClicked: moreMenu.open()

                PopupMenu {
                    id: moreMenu
                    objectName: "moreMenu"
                    x: moreButton.width - width
                    y: moreButton.height
                    onOpened: currentIndex = 0

                    // The body's entries come first.
                    Instantiator {
                        model: shell.bodyActions
                        delegate: PopupMenuItem {
                            required property T.Action modelData
                            objectName: modelData.objectName
                            action: modelData
                        }
                        onObjectAdded: (index, object) => moreMenu.insertItem(index, object)
                        onObjectRemoved: (index, object) => moreMenu.removeItem(object)
                    }

                    PopupMenuItem {
                        objectName: "aboutEntry"
                        // The entry's value names what it does; the menu's only one opens About.
                        readonly property string value: "about"
                        text: shellBridge.aboutLabel
                        onTriggered: if (value === "about") shell.openAbout()
                    }
                }
            }
        }
    }

    // Body, with the window's messages shown over it.
    Item {
        id: bodyArea
        objectName: "bodyArea"

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: footer.top

        Loader {
            id: bodyLoader
            objectName: "body"
            anchors.fill: parent
            sourceComponent: shell.body
        }

        SnackbarHost {
            id: snackbarHost
            objectName: "snackbarHost"
            anchors.fill: parent
        }
    }

    SettingsNotice {
        objectName: "settingsNotice"
        text: shellBridge.settingsNotice
        messages: snackbarHost
    }

    FooterBar {
        id: footer
        objectName: "footer"

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        text: shellBridge.footerText
        url: shellBridge.footerUrl
        onClicked: shellBridge.openFooter()
    }

    OpenFailedDialog {
        id: linkFailure
        objectName: "linkFailedDialog"
        onCopyRequested: (value) => shellBridge.copyText(value)
    }

    AboutDialog {
        id: aboutDialog
        objectName: "aboutDialog"
        onSiteLinkActivated: shellBridge.openSiteLink()
    }
}
