#include "product/src/l10n/app_strings.h"

namespace velkin {

// The English texts of the port list screen.
constinit const AppStrings kAppStringsEn = {
    .locale = orvane::OrvaneLocale::en,
    .loading =
        forRowsSystem("Asking Windows about open ports…", "Reading this computer’s open ports…"),
    .failedTitle = "Could not read the port list",
    .retry = "Try again",
    .noPortsTitle = "No open ports",
    .noPortsSubtitle = "Nothing is listening right now — unusual, but honest.",
    .showAll = "All connections",
    .refresh = "Refresh",
    .searchHint = "Search by port, process or PID",
    .noMatches = "Nothing matches the search",
    .copied = "Copied",
    .live = "Live",
    .liveHint = "Update the list every second",
    .liveUpdateFailed = "Live update failed: ",
    .copy = "Copy",
    .rowActions = "Row actions",
    .rowAppeared = "new",
    .rowDeparting = "closed",
    .ownerNotVisible = "Process not visible to you",
    .ownerOutsideView = "Process outside this system’s view",
    .ownerNone = "No process",
    .socketUser = "Socket opened by {user}",
    .details = "Details…",
    .openFileLocation = "Open file location",
    .fileLocationNotOpened = "The file location could not be opened",
    .fileLocationNotOpenedHint =
        "No file manager on this computer showed the file. Copy its path to find it yourself.",
    .detailsTitle = "Process details",
    .fieldName = {"Name", "Copy name"},
    .fieldPid = {"PID", "Copy PID"},
    .fieldPath = {"Path", "Copy path"},
    .fieldCommandLine = {"Command line", "Copy command line"},
    .fieldUser = {"User", "Copy user"},
    .fieldSocketUser = {"Socket opened by", "Copy socket user"},
    .fieldStarted = {"Started", "Copy start time"},
    .fieldParentPid = {"Parent PID", "Copy parent PID"},
    .fieldDescription = {"Description", "Copy description"},
    .fieldCompany = {"Company", "Copy company"},
    .fieldServices = {"Services", "Copy services"},
    .fieldUnit = {"systemd unit", "Copy systemd unit"},
    .needsAdministrator = "needs administrator rights",
    .notVisibleToYou = "not visible to you",
    .outsideView = "in another PID namespace, such as a container’s",
    .unknownValue = "unknown",
    .portsHeading = "Ports of this process",
    .copyPorts = "Copy ports",
    .holdersHeading = "Other processes holding this socket",
    .ipv6Only = "IPv6 only",
    .ipv6AndIpv4 = "IPv6 and IPv4",
    .valueShortened = {.one = {"Shortened: ", " character in all, copied in full"},
                       .other = {"Shortened: ", " characters in all, copied in full"}},
    .dateTimePattern = "M/d/yyyy, h:mm:ss AP",
    .am = "AM",
    .pm = "PM",
    .foundLineForms = {.one = {"", " connection"}, .other = {"", " connections"}},
    .sharedWith = {.one = {"Shared with ", " other process"},
                   .other = {"Shared with ", " other processes"}},
    .moreItems = {.one = {"and ", " more"}, .other = {"and ", " more"}},
    .ending =
        {
            .entry = "End process…",
            .title = "End this process?",
            .titleMany = "End these processes?",
            .titleNotEnded = "The process was not ended",
            .titleNotEndedMany = "The processes were not ended",
            .endProcess = "End process",
            .cancel = "Cancel",
            .waiting = "Waiting for {name} ({pid}) to end…",
            .alsoChildren = {.one = {"Also end its ", " child process"},
                             .other = {"Also end its ", " child processes"}},
            .alsoHolders = "Also ended, since they hold the same sockets",
            .keepsPort = "{name} ({pid}) cannot be ended and keeps the port open.",
            .portsHeadingMany = "Ports of these processes",
            .childPortsHeading = {.one = {"Ports of its ", " child process"},
                                  .other = {"Ports of its ", " child processes"}},
            .ended = "Ended {name} ({pid})",
            .childrenLeft = {.one = {". ", " of its child processes is still running."},
                             .other = {". ", " of its child processes are still running."}},
            .othersEnded = {.one = {". Also ended: ", " other process"},
                            .other = {". Also ended: ", " other processes"}},
            .alreadyGone = "{name} ({pid}) had already ended. Nothing was ended.",
            .replaced = "The PID {pid} now belongs to another program. Nothing was ended.",
            .stillRunning = "{name} ({pid}) is still running.",
            .endNow = "End now",
            .notAllowedUser = "{name} runs as {user}. Only that user or an administrator can end "
                              "it, with this command:",
            .copyCommand = "Copy command",
            .needsAdministrator = "Velkin needs administrator rights to end {name}",
            .restartAsAdministrator = "Restart as administrator",
            .failed = "Could not end {name}: ",
            .close = "Close",
            .refusedNoProcess = "This socket has no known process, so there is nothing to end.",
            .refusedOwnProcess = "Velkin does not end itself or the programs it runs under.",
            .refusedSystemProcess = "This is the system’s own process, which Velkin does not end.",
            .refusedCriticalProcess =
                "The system cannot run without this process, so Velkin does not end it.",
            .refusedRelayedContainer =
                "The port is passed on to a container; ending the relay would only break that. "
                "Stopping the container frees the port.",
            .systemPortNote = "This port belongs to Windows itself (HTTP.sys for web servers such "
                              "as IIS or WinRM, SMB, …). Stopping that service frees the port.",
        },
    .portCheck =
        {
            .checking = "Checking port {port}…",
            .notUsed = "Port {port} is not used by any program.",
            .usedBy = "Port {port} is used by {name} ({pid}).",
            .usedByConnection = "It is a connection: All connections lists it.",
            .usedNotVisible = "Port {port} is used by a process that is not visible to you; its "
                              "socket was opened by {user}.",
            .usedNotVisibleNoUser = "Port {port} is used by a process that is not visible to you.",
            .usedOutsideView =
                "Port {port} is used by a process that runs outside this system’s view, in another "
                "PID namespace such as a container’s; its socket was opened by {user}.",
            .usedOutsideViewNoUser =
                "Port {port} is used by a process that runs outside this system’s view, in another "
                "PID namespace such as a container’s.",
            .usedWithoutProcess = "Port {port} is held by a connection that has closed and is "
                                  "waiting out its time. The system frees it within a few minutes.",
            .heldWithoutProcess = "Port {port} is held by no program: the system holds it itself "
                                  "(a service of the kernel, such as a network file system or a "
                                  "VPN tunnel), or a program is handing it to another.",
            .usedUnlisted = "Port {port} is in use, but the list does not show it yet. Refresh to "
                            "see what holds it.",
            .usedByHttpSys =
                "Port {port} is used by Windows: HTTP.sys serves it for the addresses below.",
            .reservedRange = "Windows keeps ports {first}–{last} for itself (an excluded port "
                             "range, often reserved by Hyper-V, WSL or Docker).",
            .reservedPort = "Windows keeps port {first} for itself (an excluded port range, often "
                            "reserved by Hyper-V, WSL or Docker).",
            .administeredRange = "An administrator has excluded ports {first}–{last}, and Windows "
                                 "refuses them to every program.",
            .administeredPort = "An administrator has excluded port {first}, and Windows refuses "
                                "it to every program.",
            .refused = "The system refuses it to programs and does not say why.",
            .needsRoot =
                "Only root can use it: on this system, ports below {first} need root rights.",
            .dynamicRange = {.one = {"It lies in the dynamic range {first}–{last} (",
                                     " port), from which the system hands out ports by itself, so "
                                     "any program may take it at any moment."},
                             .other = {"It lies in the dynamic range {first}–{last} (",
                                       " ports), from which the system hands out ports by itself, "
                                       "so any program may take it at any moment."}},
            .keptFromAutomatic = "It is kept out of automatic assignment: no program gets it by "
                                 "chance, and a program that asks for it may use it.",
            .freeToUse = "Any program may use it.",
            .notTried = "It could not be tried: ",
            .appliesTo = "Applies to: ",
            .remediesHeading = "What you can do",
            .restartNat = "As administrator, restart the NAT service. Hyper-V, WSL and Docker then "
                          "reserve their ranges anew, usually elsewhere:",
            .reserveForProgram = "To keep the port for your program, exclude it yourself while the "
                                 "NAT service is stopped:",
            .removeExclusion = "As administrator, remove the exclusion:",
            .lowerUnprivilegedStart = "As root, let every program use the ports from {first} on:",
            .keepOutOfAutomatic =
                forRowsSystem("As administrator, keep it out of the dynamic range:",
                              "As root, keep it out of automatic assignment:"),
            .showHiddenOwner = "As root, see which process holds it:",
            .httpSysServes = "HTTP.sys, the web server built into Windows, serves port {port} for "
                             "these addresses:",
            .httpSysQueue = "{url}: request queue {queue}, served by {process}",
            .httpSysQueueNoProcess = "{url}: request queue {queue}, with no process attached",
            .httpSysReserved = "{url}: reserved for {user}",
            .httpSysAdministrator =
                "Only an administrator can see which process serves each address.",
            .httpSysEnd = "Ending that process, or stopping its service, frees the port.",
        },
    .table =
        {
            .layoutChoice = "List layout",
            .cards = "Cards",
            .table = "Table",
            .port = "Port",
            .protocol = "Protocol",
            .localAddress = "Local address",
            .remoteAddress = "Remote address",
            .state = "State",
            .process = "Process",
            .pid = "PID",
            .user = "User",
            .portName = "Port name",
            .sent = "Sent",
            .received = "Received",
            .columnsMenu = "Columns",
            .moveLeft = "Move left",
            .moveRight = "Move right",
            .resetColumns = "Reset columns",
            .sortedBy = "Sorted by {column}, {direction}",
            .thenBy = ", then by {column}, {direction}",
            .ascending = "ascending",
            .descending = "descending",
            .defaultOrder = "Listening sockets first, then by port",
            .keyNumber = "sort key {n}",
            .headerHint = "Space or Enter sorts by this column, with Shift as a further key; Menu "
                          "shows the columns",
            .filter = "Filter",
            .loopback = "Loopback addresses",
            .showHostNames = "Show host names",
            .remoteNamed = "{address} (calls itself {name})",
            .saveList = "Save list…",
            .saveTitle = "Save the list",
            .csvFiles = "CSV for spreadsheets",
            .jsonFiles = "JSON",
            .saved = {.one = {"Saved ", " row to {file}"}, .other = {"Saved ", " rows to {file}"}},
            .saveFailed = "Could not save the list: {error}",
            .openInBrowser = "Open in browser",
        },
    .relays =
        {
            .placeContainer = "Container {container} ({runtime})",
            .placeNamespace = "Network namespace {namespace}",
            .placeNamespaceOfPid = "Network namespace of PID {pid}",
            .fieldContainer = {"Container", "Copy container"},
            .fieldNamespace = {"Network namespace", "Copy network namespace"},
            .fieldDistribution = {"WSL distribution", "Copy distribution"},
            .glanceWsl = "Relay for {name} ({pid}) in WSL ({distribution})",
            .glanceWslUnseen = "Relay for a server in WSL",
            .glanceContainer = "Relay for container {container}",
            .glanceContainerProcess = "Relay for {name} ({pid}) in container {container}",
            .glanceUnknown = "Relay; what stands behind it is not known",
            .noteWsl = "{relay} only passes this port on from WSL. It is held by {name} ({pid}) in "
                       "the distribution {distribution}, on {address}.",
            .noteWslUnseen = "{relay} only passes this port on from WSL, where a process that WSL "
                             "does not name listens on {address}.",
            .noteWslNotAnswering =
                "{relay} only passes this port on from WSL, which could not be asked what holds "
                "it: ",
            .noteWslNoListener = "{relay} only passes this port on from WSL, but no running "
                                 "distribution listens on port {port}.",
            .noteDesktop = "{relay} only passes this port on to the container {container} of "
                           "Docker Desktop, to its port {port}.",
            .noteDesktopMissing =
                "{relay} passes this port on to a container of Docker Desktop. Which one is not "
                "known: Docker’s engine does not answer on \\\\.\\pipe\\docker_engine.",
            .noteDesktopRefused =
                "{relay} passes this port on to a container of Docker Desktop. Which one is not "
                "known: only members of the docker-users group may ask Docker’s engine.",
            .noteDesktopNotAnswering = "{relay} passes this port on to a container of Docker "
                                       "Desktop. Docker’s engine could not be asked which one: ",
            .noteDesktopNoListener = "{relay} only passes this port on to Docker Desktop, but no "
                                     "running container publishes port {port}.",
            .noteProxy = "{relay} only passes this port on to {name} ({pid}) in the container "
                         "{container}, on {address}.",
            .noteProxyUnseen = "{relay} only passes this port on to the container {container}, on "
                               "{address}. The process there is not visible to you.",
            .noteProxyNoListener = "{relay} only passes this port on to {address}, where nothing "
                                   "that Velkin can see listens.",
            .endBreaksRelay =
                "Ending it breaks the forwarding and leaves the server behind it running.",
            .stopContainer = "Stopping the container frees the port:",
        },
    .closing =
        {
            .entry = "Close connection…",
            .title = "Close this connection?",
            .titleNotClosed = "Connection not closed",
            .localLabel = "Local address",
            .remoteLabel = "Remote address",
            .processLabel = "Process",
            .stateLabel = "State",
            .keepsRunning =
                "The connection is reset at once. Its program keeps running and may connect again.",
            .closeConnection = "Close connection",
            .closed = "Closed the connection {local} → {remote}",
            .stillThere = "The system said it closed the connection {local} → {remote}, but it is "
                          "still there.",
            .alreadyGone =
                "The connection {local} → {remote} had already closed. Nothing was closed.",
            .needsNetAdmin = "Closing a connection needs the CAP_NET_ADMIN capability, which "
                             "Velkin does not have. As root, close it with this command:",
            .kernelWithoutDestroy =
                "This system’s kernel cannot close connections: it was built without "
                "CONFIG_INET_DIAG_DESTROY. Ending the program that holds the connection closes it.",
            .needsAdministrator = "Velkin needs administrator rights to close this connection.",
            .ipv6 = "Windows cannot close an IPv6 connection by itself. Ending the program that "
                    "holds it closes it.",
            .failed = "Could not close the connection: ",
        },
    .administrator =
        {
            .showOwners = "Show owners (administrator)…",
            .ownersShown = {.one = {"The owner of ",
                                    " hidden socket is shown until Velkin closes."},
                            .other = {"The owners of ",
                                      " hidden sockets are shown until Velkin closes."}},
            .noOwnersFound =
                "The administrator’s scan found no owner for the sockets hidden from you.",
            .endAsAdministrator = "End as administrator",
            .closeAsAdministrator = "Close as administrator",
            .asking = "Asking for administrator rights…",
            .ownersTitle = "Owners hidden from you",
            .noPolkit = "Velkin cannot ask for administrator rights: polkit’s pkexec is not "
                        "installed. As root, run this command instead:",
            .noAgent = "Velkin cannot ask for administrator rights: no polkit authentication agent "
                       "runs in this session. As root, run this command instead:",
            .notAuthorized =
                "The administrator rights were not granted. As root, run this command instead:",
            .cancelled = "The authentication was cancelled. Nothing was done.",
            .helperFailed = "The administrator’s helper failed: ",
        },
    .traffic =
        {
            .units = {"B", "KB", "MB", "GB", "TB"},
            .decimalSeparator = ".",
            .perSecond = "/s",
            .field = {"Traffic", "Copy traffic"},
            .totals = "Sent {sent} · Received {received}",
            .spoken = "sent {sent}, received {received}",
            .atRate = "{size} at {rate}",
            .noConnections =
                "No TCP connection in the list: listeners and UDP sockets keep no byte counts.",
            .udpNote = "UDP sockets are not counted: the system keeps no byte counts for them.",
            .needsAdministrator =
                "Windows counts the bytes of each connection only for an administrator, and only "
                "from then on: Restart as administrator shows them.",
        },
};

}  // namespace velkin
