import QtQuick
import Orvane.Ui
import Orvane.Shell

// One entry of the open-source notices: the component's name, its version and licence, and the
// notice text.
Column {
    id: notice

    required property openSourceNoticeEntry modelData

    spacing: Theme.spacingXs

    PlainText {
        width: parent.width
        text: notice.modelData.component
        font: Theme.titleSmall
        color: Theme.onSurface
        wrapMode: Text.Wrap
    }
    PlainText {
        width: parent.width
        text: notice.modelData.version + " \u00B7 " + notice.modelData.license
        font: Theme.bodySmall
        color: Theme.onSurfaceVariant
        wrapMode: Text.Wrap
    }
    PlainText {
        width: parent.width
        text: notice.modelData.text
        font: Theme.bodySmall
        color: Theme.onSurface
        wrapMode: Text.Wrap
    }
}
