import QtQuick
import QtQuick.Controls.Material
import Orvane.Ui
import Orvane.App

// The top view of the application: hands the theme (light and dark, the theme mode, the
// 200 ms colour change), the interface language and the toolkit's own texts to everything
// below it, and shows the home view that start-up gives it.
Item {
    id: root

    // The home view's component (made once, below the root).
    required property url home
    // The desktop's light or dark preference, followed in the system theme mode.
    property DesktopBrightness desktop: null

    readonly property alias app: app

    anchors.fill: parent

    OrvaneAppBridge {
        id: app
        objectName: "orvaneAppBridge"
        desktop: root.desktop
    }

    Binding { target: Theme; property: "colorChangeDuration"; value: app.themeChangeDuration }
    Binding { target: Theme; property: "dark"; value: app.dark }
    Binding { target: Theme; property: "scheme"; value: app.dark ? app.darkScheme : app.lightScheme }
    Binding { target: Toolkit; property: "texts"; value: app.toolkitTexts }

    // Controls drawn by the toolkit's Material style (progress ring, scroll bars) follow too.
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primary
    Material.foreground: Theme.onSurface
    Material.background: Theme.surfaceContainerLowest

    Rectangle {
        anchors.fill: parent
        color: Theme.surfaceContainerLowest
    }

    Loader {
        objectName: "home"
        anchors.fill: parent
        source: root.home
        onStatusChanged: if (status === Loader.Error) console.error("the home view could not be made")
    }
}
