import QtQuick
import Orvane.Ui
import Velkin.Ui

// The port list screen: everything below the header bar and above the footer. The phase of the
// port list decides the whole view: the loading view, the failure message, the empty-scan
// message, or the count line, switch, refresh button, search field and list.
Item {
    id: area

    objectName: "resultsArea"

    // Where the keyboard was when a refresh took the list away ("list", "search", "refresh" or
    // ""): the list made after the load gives it back there.
    property string focusAfterLoad

    ResultsAreaBridge {
        id: areaBridge
        objectName: "resultsAreaBridge"
        onCopyConfirmed: (text) => Messenger.show(text)
        onProcessEnded: (text) => Messenger.show(text)
        // Delete on a row whose process is not ended: why.
        onEndRefused: (text) => Messenger.show(text)
    }

    // F5 and Ctrl+R scan again; the list view has its own, which also keeps the focus.
    Shortcut {
        sequences: ["F5", "Ctrl+R"]
        enabled: areaBridge.view === ResultsAreaBridge.View.Failed
                 || areaBridge.view === ResultsAreaBridge.View.EmptyScan
        onActivated: areaBridge.load()
    }

    // The view of the phase, made anew whenever it changes to another one: the loading view, the
    // message (the failure and the empty scan) or the list view, each given the bridge, and the
    // list view where the keyboard was; a refresh from the list comes back here.
    Loader {
        id: content
        objectName: "resultsContent"
        anchors.fill: parent

        readonly property string file: areaBridge.view === ResultsAreaBridge.View.List
                                       ? "PortListView.qml"
                                       : areaBridge.view === ResultsAreaBridge.View.Loading
                                       ? "LoadingView.qml" : "MessageView.qml"
        onFileChanged: show()
        Component.onCompleted: show()

        function show() {
            if (file === "PortListView.qml") {
                setSource(file, { bridge: areaBridge, focusOnStart: area.focusAfterLoad })
                area.focusAfterLoad = ""
            } else {
                setSource(file, { bridge: areaBridge })
            }
        }
    }

    Connections {
        target: content.item as PortListView
        function onRefreshRequested(focusAt: string) {
            area.focusAfterLoad = focusAt
            areaBridge.load()
        }
    }
}
