import QtQuick
import Orvane.Ui
import Velkin.Ui

// One field of the details view: its label, its value (wrapped, and selectable with the mouse),
// and a copy button named for the field. A value that is absent says why, in a quieter colour,
// and has nothing to copy. A value too long to show whole shows its start, with a note under it
// that says how long it is; its copy button copies all of it (which only the bridge holds).
Item {
    id: row

    property string label
    property string value
    property bool known
    // Where the value's lines may break (ShownValue.Breaks).
    property int breaks: ShownValue.Words
    property string copyName
    // Under a value cut short: its length, and that it is copied whole ("" for a whole value).
    property string shortenedNote
    property string copiedText
    // The width of the labels' column, which the view sets for all its rows.
    property real labelColumn
    // The width this row's label would take on its own.
    readonly property real labelWidth: labelText.implicitWidth

    // The copy button was pressed: the whole value, which the bridge keeps, goes to the
    // clipboard.
    signal copyRequested()

    implicitHeight: Math.max(shortened.visible ? shortened.y + shortened.implicitHeight
                                               : valueText.y + valueText.implicitHeight,
                             Theme.iconButtonSize)

    // A one-line value sits in the middle of its copy button's height; longer ones go on below.
    FontMetrics {
        id: valueMetrics
        font: valueText.font
    }

    PlainText {
        id: labelText
        objectName: "detailLabel"
        width: row.labelColumn
        anchors.baseline: valueText.baseline
        text: row.label
        font: Theme.labelLarge
        color: Theme.onSurfaceVariant
        elide: Text.ElideRight
    }
    SelectableValue {
        id: valueText
        objectName: "detailValue"
        anchors.left: labelText.right
        anchors.leftMargin: Theme.spacingL
        anchors.right: copyButton.left
        anchors.rightMargin: Theme.spacingS
        y: Math.max(0, (Theme.iconButtonSize - valueMetrics.height) / 2)
        value: row.value
        breaks: row.breaks
        font.family: Theme.bodyMedium.family
        font.pixelSize: Theme.bodyMedium.pixelSize
        font.italic: !row.known
        color: row.known ? Theme.onSurface : Theme.outline
        selectionColor: Theme.primaryContainer
        selectedTextColor: Theme.onSurface
        // The copy buttons serve the keyboard; the text stays out of the Tab order.
        activeFocusOnTab: false
        Accessible.role: Accessible.StaticText
        Accessible.name: row.label + ": " + row.value
    }
    PlainText {
        id: shortened
        objectName: "detailShortened"
        visible: row.shortenedNote !== ""
        anchors.left: valueText.left
        anchors.right: valueText.right
        anchors.top: valueText.bottom
        anchors.topMargin: Theme.spacingXs
        text: row.shortenedNote
        font: Theme.bodySmall
        color: Theme.onSurfaceVariant
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    CopyValueButton {
        id: copyButton
        objectName: "copyValue"
        anchors.right: parent.right
        y: 0
        visible: row.known
        enabled: row.known
        toolTipText: row.copyName
        copiedText: row.copiedText
        onCopyRequested: row.copyRequested()
    }
}
