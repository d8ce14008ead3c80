import QtQuick
import Orvane.Ui
import Velkin.Ui

// The loading view of the results area: the progress ring and the loading text under it.
Item {
    id: loading
    objectName: "loadingView"

    required property ResultsAreaBridge bridge

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width, implicitWidth)
        spacing: Theme.spacingL

        ProgressRing {
            anchors.horizontalCenter: parent.horizontalCenter
        }
        PlainText {
            objectName: "loadingText"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, loading.width)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: loading.bridge.loadingText
            font: Theme.bodyMedium
            color: Theme.onSurface
        }
    }
}
