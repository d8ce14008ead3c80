pragma ComponentBehavior: Bound
import QtQuick
import Orvane.Ui
import Velkin.Ui

// The filter menu beside the search: which kinds of sockets the list shows (TCP, UDP, IPv4,
// IPv6, the loopback addresses) and the All connections switch's choice. Each entry switches its
// kind on or off; the choices are kept across starts.
IconButton {
    id: button
    objectName: "filterButton"

    required property ResultsAreaBridge bridge

    iconName: "filter_list"
    toolTipText: bridge.filterText
    onClicked: filterMenu.popup(button, 0, button.height)

    PopupMenu {
        id: filterMenu
        objectName: "filterMenu"
        title: button.bridge.filterText
        onOpened: currentIndex = 0

        FilterEntry {
            objectName: "filterTcp"
            text: "TCP"
            shown: button.bridge.filters.tcp
            onChosen: (on) => button.bridge.setFilter(ResultsAreaBridge.Filter.Tcp, on)
        }
        FilterEntry {
            objectName: "filterUdp"
            text: "UDP"
            shown: button.bridge.filters.udp
            onChosen: (on) => button.bridge.setFilter(ResultsAreaBridge.Filter.Udp, on)
        }
        FilterEntry {
            objectName: "filterIpv4"
            text: "IPv4"
            shown: button.bridge.filters.ipv4
            onChosen: (on) => button.bridge.setFilter(ResultsAreaBridge.Filter.Ipv4, on)
        }
        FilterEntry {
            objectName: "filterIpv6"
            text: "IPv6"
            shown: button.bridge.filters.ipv6
            onChosen: (on) => button.bridge.setFilter(ResultsAreaBridge.Filter.Ipv6, on)
        }
        FilterEntry {
            objectName: "filterLoopback"
            text: button.bridge.loopbackText
            shown: button.bridge.filters.loopback
            onChosen: (on) => button.bridge.setFilter(ResultsAreaBridge.Filter.Loopback, on)
        }
        FilterEntry {
            objectName: "filterShowAll"
            text: button.bridge.showAllText
            shown: button.bridge.showAll
            onChosen: (on) => button.bridge.setShowAll(on)
        }
    }

    // A checkable entry whose mark the bridge decides: a press asks for the other state, and
    // the mark goes back to what the bridge then says.
    component FilterEntry: PopupMenuItem {
        id: entry

        required property bool shown
        signal chosen(on: bool)

        checkable: true
        checked: shown
        onTriggered: {
            entry.chosen(!entry.shown)
            entry.checked = Qt.binding(() => entry.shown)
        }
    }
}
