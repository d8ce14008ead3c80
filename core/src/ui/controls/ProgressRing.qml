import QtQuick
import Orvane.Ui
import QtQuick.Controls.Material as Material

// An indeterminate circular progress indicator in the primary colour.
Material.BusyIndicator {
    running: visible
    Material.Material.accent: Theme.primary
    implicitWidth: Theme.progressIndicatorSize
    implicitHeight: Theme.progressIndicatorSize
}
