import QtQuick
import Orvane.Ui
import QtQuick.Controls.impl as Impl

// One of the module's outlined icons, drawn in `color` at `size` logical pixels.
Impl.IconImage {
    id: icon

    required property string glyph
    property real size: 24

    source: glyph === "" ? "" : Qt.resolvedUrl("icons/" + glyph + ".svg")
    sourceSize: Qt.size(size, size)
    width: size
    height: size
    color: Theme.onSurfaceVariant
    fillMode: Image.PreserveAspectFit
}
