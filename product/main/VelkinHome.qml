import QtQuick
import Orvane.Shell
import Velkin.Ui

// The product's home view: the window shell around the port list screen. Its object name is
// the stable handle for capturing the window's content as one image.
Item {
    objectName: "screenshot-root"
    anchors.fill: parent

    OrvaneShell {
        anchors.fill: parent
        body: Component { ResultsArea {} }
    }
}
