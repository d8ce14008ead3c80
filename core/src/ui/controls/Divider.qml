import QtQuick
import Orvane.Ui

// A horizontal divider of one logical pixel.
Rectangle {
    implicitHeight: Theme.dividerSpace
    height: Theme.dividerSpace
    color: Theme.outlineVariant
}
