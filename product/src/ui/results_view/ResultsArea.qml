import QtQuick
import QtQuick.Templates as T
import Orvane.Ui
import Velkin.Ui

// The port list screen: everything below the header bar and above the footer. The phase of the
// port list decides the whole view: the loading view, the failure message, the empty-scan
// message, or the list view (the count line, the switches, refresh, the search field and the
// list). It adds "Save list…" and "Show host names" to the window's menu.
ShellBody {
    id: area

    objectName: "resultsArea"

    menuActions: [
        T.Action {
            objectName: "saveListEntry"
            text: areaBridge.saveListText
            enabled: areaBridge.view === ResultsAreaBridge.View.List && !areaBridge.saving
            onTriggered: areaBridge.saveList()
        },
        T.Action {
            id: hostNamesEntry
            objectName: "hostNamesEntry"
            text: areaBridge.showHostNamesText
            checkable: true
            checked: areaBridge.hostNames
            // The bridge decides the mark: a press asks for the other state.
            onTriggered: {
                areaBridge.setHostNames(!areaBridge.hostNames)
                hostNamesEntry.checked = Qt.binding(() => areaBridge.hostNames)
            }
        }
    ]

    ResultsAreaBridge {
        id: areaBridge
        objectName: "resultsAreaBridge"
        onCopyConfirmed: (text) => Messenger.show(text)
        onProcessEnded: (text) => Messenger.show(text)
        onListSaved: (text) => Messenger.show(text)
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

    // The list view, made once: a load hides it and shows it again, with the keyboard where it
    // was.
    PortListView {
        id: listView
        anchors.fill: parent
        visible: areaBridge.view === ResultsAreaBridge.View.List
        bridge: areaBridge
    }

    // In the list's place while there is none: the loading view or the message (the failure and
    // the empty scan), made anew when the phase changes to another one.
    Loader {
        id: content
        objectName: "resultsContent"
        anchors.fill: parent

        readonly property string file: areaBridge.view === ResultsAreaBridge.View.List ? ""
                                       : areaBridge.view === ResultsAreaBridge.View.Loading
                                       ? "LoadingView.qml" : "MessageView.qml"
        onFileChanged: show()
        Component.onCompleted: show()

        function show() {
            if (file === "") source = ""
            else setSource(file, { bridge: areaBridge })
        }
    }
}
