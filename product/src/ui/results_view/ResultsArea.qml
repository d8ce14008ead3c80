import QtQuick
import QtQuick.Controls
import Orvane.Ui
import Velkin.Ui

// The port list screen: everything below the header bar and above the footer. The phase of the
// port list decides the whole view: the loading view, the failure message, the empty-scan
// message, or the count line, switch, refresh button, search field and list.
Item {
    id: area

    objectName: "resultsArea"

    ResultsAreaBridge {
        id: areaBridge
        objectName: "resultsAreaBridge"
        onCopyConfirmed: (text) => Messenger.show(text)
    }

    Loader {
        id: content
        objectName: "resultsContent"
        anchors.fill: parent
        sourceComponent: areaBridge.view === ResultsAreaBridge.View.List ? listView
                         : areaBridge.view === ResultsAreaBridge.View.Loading ? loadingView
                         : messageView
    }

    // The three views below use the ids of this file. qmllint takes that for unqualified access
    // unless the file binds its components to it (pragma ComponentBehavior: Bound), and with Qt
    // 6.4 a Loader cannot make a bound component (it creates it in a context of its own).
    // qmllint disable unqualified
    Component {
        id: loadingView

        Item {
            objectName: "loadingView"

            Column {
                anchors.centerIn: parent
                width: Math.min(parent.width, implicitWidth)
                spacing: Theme.spacingL

                ProgressRing {
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                Text {
                    objectName: "loadingText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, area.width)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: areaBridge.loadingText
                    font: Theme.bodyMedium
                    color: Theme.onSurface
                }
            }
        }
    }

    Component {
        id: messageView

        Message {
            objectName: "message"
            icon: areaBridge.message.icon
            title: areaBridge.message.title
            subtitle: areaBridge.message.hasSubtitle ? areaBridge.message.subtitle : undefined
            actionLabel: areaBridge.message.actionLabel
            onAction: areaBridge.load()
        }
    }

    // Made anew each time the list is shown, so the search field starts empty and the switch off
    // after every load, as the state does.
    Component {
        id: listView

        Item {
            objectName: "listView"

            Item {
                id: header
                objectName: "header"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.leftMargin: Theme.spacingL
                anchors.rightMargin: Theme.spacingS
                anchors.topMargin: Theme.spacingS
                height: Theme.listHeaderHeight

                Text {
                    objectName: "countLine"
                    anchors.left: parent.left
                    anchors.right: showAllLabel.left
                    anchors.rightMargin: Theme.spacingM
                    anchors.verticalCenter: parent.verticalCenter
                    text: areaBridge.countLine
                    font.family: Theme.titleMedium.family
                    font.pixelSize: Theme.titleMedium.pixelSize
                    font.weight: Font.Bold
                    color: Theme.onSurface
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                Text {
                    id: showAllLabel
                    objectName: "showAllLabel"
                    anchors.right: showAllSwitch.left
                    anchors.rightMargin: Theme.spacingXs
                    anchors.verticalCenter: parent.verticalCenter
                    text: areaBridge.showAllText
                    font: Theme.bodyMedium
                    color: Theme.outline
                }
                ToggleSwitch {
                    id: showAllSwitch
                    objectName: "showAll"
                    anchors.right: liveLabel.left
                    anchors.rightMargin: Theme.spacingM
                    anchors.verticalCenter: parent.verticalCenter
                    // Switching does not take the keyboard focus from the search field.
                    focusPolicy: Qt.TabFocus
                    checked: areaBridge.showAll
                    onToggled: {
                        areaBridge.setShowAll(checked)
                        checked = Qt.binding(() => areaBridge.showAll)
                    }
                }
                Text {
                    id: liveLabel
                    objectName: "liveLabel"
                    anchors.right: liveSwitch.left
                    anchors.rightMargin: Theme.spacingXs
                    anchors.verticalCenter: parent.verticalCenter
                    text: areaBridge.liveText
                    font: Theme.bodyMedium
                    color: Theme.outline
                }
                ToggleSwitch {
                    id: liveSwitch
                    objectName: "liveSwitch"
                    anchors.right: refreshButton.left
                    anchors.rightMargin: Theme.spacingXs
                    anchors.verticalCenter: parent.verticalCenter
                    focusPolicy: Qt.TabFocus
                    checked: areaBridge.live
                    onToggled: {
                        areaBridge.setLive(checked)
                        checked = Qt.binding(() => areaBridge.live)
                    }

                    PlainToolTip {
                        text: areaBridge.liveHint
                        visible: liveSwitch.hovered
                    }
                }
                IconButton {
                    id: refreshButton
                    objectName: "refreshButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    iconName: "refresh"
                    toolTipText: areaBridge.refreshText
                    onClicked: areaBridge.load()
                }
            }

            SearchField {
                id: searchField
                objectName: "searchField"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: header.bottom
                anchors.leftMargin: Theme.spacingL
                anchors.rightMargin: Theme.spacingL
                anchors.topMargin: Theme.spacingXs
                placeholderText: areaBridge.searchHint
                onTextChanged: areaBridge.setQuery(text)
            }

            Divider {
                id: divider
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: searchField.bottom
                anchors.topMargin: Theme.spacingM
            }

            Item {
                objectName: "listArea"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: divider.bottom
                anchors.bottom: parent.bottom

                Text {
                    id: liveNotice
                    objectName: "liveNotice"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.leftMargin: Theme.spacingL
                    anchors.rightMargin: Theme.spacingL
                    height: visible ? implicitHeight + Theme.spacingXs : 0
                    visible: areaBridge.liveNotice !== ""
                    text: areaBridge.liveNotice
                    font: Theme.bodySmall
                    color: Theme.error
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }

                Text {
                    objectName: "noMatches"
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width)
                    visible: areaBridge.rowCount === 0
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: areaBridge.noMatchesText
                    font: Theme.bodyMedium
                    color: Theme.outline
                }

                ListView {
                    id: portList
                    objectName: "portList"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: liveNotice.bottom
                    anchors.bottom: parent.bottom
                    visible: areaBridge.rowCount > 0
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    // No current row: it would keep its view alive when scrolled away.
                    currentIndex: -1
                    model: areaBridge.rows
                    ScrollBar.vertical: ScrollBar {}

                    // The row at the top of the viewport stays there through live updates.
                    function reportTopRow() {
                        areaBridge.setTopRow(contentY > originY ? indexAt(0, contentY) : -1)
                    }
                    onContentYChanged: reportTopRow()
                    Component.onCompleted: reportTopRow()

                    Connections {
                        target: areaBridge
                        function onTopRowMoved(row: int) {
                            // The view keeps its rows in place when others go in above them; if
                            // it did not, the row goes back to the top.
                            portList.forceLayout()
                            if (portList.indexAt(0, portList.contentY + 1) !== row)
                                portList.positionViewAtIndex(row, ListView.Beginning)
                        }
                    }

                    delegate: PortTile {
                        id: tile
                        width: ListView.view.width
                        copiedText: areaBridge.copiedText
                        onCopyRequested: areaBridge.copyRow(tile, tile.copyText, tile.copiedText)
                    }
                }
            }
        }
    }
    // qmllint enable unqualified
}
