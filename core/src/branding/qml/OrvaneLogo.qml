import QtQuick
import Orvane.Ui
import Orvane.Branding

// The maker's mark: a rounded square with a diagonal gradient from the primary to the tertiary
// colour and the maker's initial in its centre, drawn from the theme at `size`.
Item {
    id: logo

    property real size: Theme.logoSize

    implicitWidth: size
    implicitHeight: size

    LogoGeometry {
        id: geometry
        size: logo.size
    }

    Canvas {
        id: square
        objectName: "logoSquare"

        readonly property color start: Theme.primary
        readonly property color end: Theme.tertiary
        readonly property real cornerRadius: geometry.cornerRadius

        anchors.fill: parent
        onStartChanged: requestPaint()
        onEndChanged: requestPaint()
        onCornerRadiusChanged: requestPaint()

        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const gradient = ctx.createLinearGradient(0, 0, width, height)
            gradient.addColorStop(0, start)
            gradient.addColorStop(1, end)
            ctx.fillStyle = gradient
            ctx.beginPath()
            ctx.roundedRect(0, 0, width, height, cornerRadius, cornerRadius)
            ctx.fill()
        }
    }

    PlainText {
        objectName: "logoLetter"
        anchors.centerIn: parent
        text: geometry.letter
        color: Theme.onPrimary
        font.pixelSize: geometry.letterSize
        font.weight: geometry.letterWeight
        lineHeightMode: Text.ProportionalHeight
        lineHeight: geometry.lineHeight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
