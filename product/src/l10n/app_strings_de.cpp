#include "product/src/l10n/app_strings.h"

namespace velkin {

// The German texts of the port list screen.
constinit const AppStrings kAppStringsDe = {
    .locale = orvane::OrvaneLocale::de,
    .loading = forRowsSystem("Wir fragen Windows nach offenen Ports…",
                             "Wir lesen die offenen Ports dieses Computers aus…"),
    .failedTitle = "Portliste konnte nicht gelesen werden",
    .retry = "Erneut versuchen",
    .noPortsTitle = "Keine offenen Ports",
    .noPortsSubtitle = "Gerade lauscht niemand – ungewöhnlich, aber ehrlich.",
    .showAll = "Alle Verbindungen",
    .refresh = "Aktualisieren",
    .searchHint = "Nach Port, Prozess oder PID suchen",
    .noMatches = "Keine Verbindungen passen zur Suche",
    .copied = "Kopiert",
    .live = "Live",
    .liveHint = "Liste jede Sekunde aktualisieren",
    .liveUpdateFailed = "Live-Aktualisierung fehlgeschlagen: ",
    .copy = "Kopieren",
    .rowActions = "Zeilenaktionen",
    .rowAppeared = "neu",
    .rowDeparting = "geschlossen",
    .ownerNotVisible = "Prozess für Sie nicht sichtbar",
    .ownerOutsideView = "Prozess außerhalb der Sicht dieses Systems",
    .ownerNone = "Kein Prozess",
    .socketUser = "Socket geöffnet von {user}",
    .details = "Details…",
    .openFileLocation = "Dateispeicherort öffnen",
    .fileLocationNotOpened = "Der Dateispeicherort konnte nicht geöffnet werden",
    .fileLocationNotOpenedHint =
        "Kein Dateimanager auf diesem Computer hat die Datei angezeigt. Kopieren Sie ihren Pfad, "
        "um sie selbst zu finden.",
    .detailsTitle = "Prozessdetails",
    .fieldName = {"Name", "Name kopieren"},
    .fieldPid = {"PID", "PID kopieren"},
    .fieldPath = {"Pfad", "Pfad kopieren"},
    .fieldCommandLine = {"Befehlszeile", "Befehlszeile kopieren"},
    .fieldUser = {"Benutzer", "Benutzer kopieren"},
    .fieldSocketUser = {"Socket geöffnet von", "Socket-Benutzer kopieren"},
    .fieldStarted = {"Startzeit", "Startzeit kopieren"},
    .fieldParentPid = {"Eltern-PID", "Eltern-PID kopieren"},
    .fieldDescription = {"Beschreibung", "Beschreibung kopieren"},
    .fieldCompany = {"Firma", "Firma kopieren"},
    .fieldServices = {"Dienste", "Dienste kopieren"},
    .fieldUnit = {"systemd-Unit", "systemd-Unit kopieren"},
    .needsAdministrator = "erfordert Administratorrechte",
    .notVisibleToYou = "für Sie nicht sichtbar",
    .outsideView = "in einem anderen PID-Namensraum, etwa dem eines Containers",
    .unknownValue = "unbekannt",
    .portsHeading = "Ports dieses Prozesses",
    .copyPorts = "Ports kopieren",
    .holdersHeading = "Weitere Prozesse mit diesem Socket",
    .ipv6Only = "nur IPv6",
    .ipv6AndIpv4 = "IPv6 und IPv4",
    .valueShortened = {.one = {"Gekürzt: insgesamt ", " Zeichen, kopiert wird alles"},
                       .other = {"Gekürzt: insgesamt ", " Zeichen, kopiert wird alles"}},
    .dateTimePattern = "dd.MM.yyyy, HH:mm:ss",
    .foundLineForms = {.one = {"", " Verbindung"}, .other = {"", " Verbindungen"}},
    .sharedWith = {.one = {"Geteilt mit ", " weiteren Prozess"},
                   .other = {"Geteilt mit ", " weiteren Prozessen"}},
    .moreItems = {.one = {"und ", " weiterer"}, .other = {"und ", " weitere"}},
    .ending =
        {
            .entry = "Prozess beenden…",
            .title = "Diesen Prozess beenden?",
            .titleMany = "Diese Prozesse beenden?",
            .titleNotEnded = "Der Prozess wurde nicht beendet",
            .titleNotEndedMany = "Die Prozesse wurden nicht beendet",
            .endProcess = "Prozess beenden",
            .cancel = "Abbrechen",
            .waiting = "Warten, bis {name} ({pid}) beendet ist…",
            .alsoChildren = {.one = {"Auch seinen ", " Kindprozess beenden"},
                             .other = {"Auch seine ", " Kindprozesse beenden"}},
            .alsoHolders = "Werden mit beendet, da sie dieselben Sockets halten",
            .keepsPort = "{name} ({pid}) kann nicht beendet werden und hält den Port weiter offen.",
            .portsHeadingMany = "Ports dieser Prozesse",
            .childPortsHeading = {.one = {"Ports seines ", " Kindprozesses"},
                                  .other = {"Ports seiner ", " Kindprozesse"}},
            .ended = "{name} ({pid}) beendet",
            .childrenLeft = {.one = {". ", " Kindprozess läuft noch."},
                             .other = {". ", " Kindprozesse laufen noch."}},
            .othersEnded = {.one = {". Ebenfalls beendet: ", " weiterer Prozess"},
                            .other = {". Ebenfalls beendet: ", " weitere Prozesse"}},
            .alreadyGone = "{name} ({pid}) war bereits beendet. Es wurde nichts beendet.",
            .replaced =
                "Die PID {pid} gehört jetzt einem anderen Programm. Es wurde nichts beendet.",
            .stillRunning = "{name} ({pid}) läuft noch.",
            .endNow = "Sofort beenden",
            .notAllowedUser = "{name} läuft als {user}. Nur dieser Benutzer oder ein Administrator "
                              "kann den Prozess beenden, mit diesem Befehl:",
            .copyCommand = "Befehl kopieren",
            .needsAdministrator = "Velkin benötigt Administratorrechte, um {name} zu beenden",
            .restartAsAdministrator = "Als Administrator neu starten",
            .failed = "{name} konnte nicht beendet werden: ",
            .close = "Schließen",
            .refusedNoProcess =
                "Zu diesem Socket ist kein Prozess bekannt, es gibt also nichts zu beenden.",
            .refusedOwnProcess =
                "Velkin beendet weder sich selbst noch die Programme, unter denen es läuft.",
            .refusedSystemProcess =
                "Das ist ein Prozess des Systems selbst, den Velkin nicht beendet.",
            .refusedCriticalProcess = "Ohne diesen Prozess kann das System nicht laufen, deshalb "
                                      "beendet Velkin ihn nicht.",
            .refusedRelayedContainer =
                "Der Port wird an einen Container weitergereicht; den Vermittler zu beenden, würde "
                "nur die Weiterleitung unterbrechen. Wird der Container angehalten, ist der Port "
                "frei.",
            .systemPortNote = "Dieser Port gehört Windows selbst (HTTP.sys für Webserver wie IIS "
                              "oder WinRM, SMB, …). Wird dieser Dienst beendet, ist der Port frei.",
        },
    .portCheck =
        {
            .checking = "Port {port} wird geprüft…",
            .notUsed = "Port {port} wird von keinem Programm verwendet.",
            .usedBy = "Port {port} wird von {name} ({pid}) verwendet.",
            .usedByConnection = "Es ist eine Verbindung: „Alle Verbindungen“ zeigt sie.",
            .usedNotVisible = "Port {port} wird von einem Prozess verwendet, der für Sie nicht "
                              "sichtbar ist; sein Socket wurde von {user} geöffnet.",
            .usedNotVisibleNoUser =
                "Port {port} wird von einem Prozess verwendet, der für Sie nicht sichtbar ist.",
            .usedOutsideView = "Port {port} wird von einem Prozess verwendet, der außerhalb der "
                               "Sicht dieses Systems läuft, in einem anderen PID-Namensraum, etwa "
                               "dem eines Containers; sein Socket wurde von {user} geöffnet.",
            .usedOutsideViewNoUser =
                "Port {port} wird von einem Prozess verwendet, der außerhalb der Sicht dieses "
                "Systems läuft, in einem anderen PID-Namensraum, etwa dem eines Containers.",
            .usedWithoutProcess =
                "Port {port} wird von einer geschlossenen Verbindung gehalten, deren Wartezeit "
                "noch läuft. Das System gibt ihn in wenigen Minuten frei.",
            .heldWithoutProcess =
                "Port {port} wird von keinem Programm gehalten: Das System selbst hält ihn (ein "
                "Dienst des Kernels, etwa ein Netzwerkdateisystem oder ein VPN-Tunnel), oder ein "
                "Programm reicht ihn gerade an ein anderes weiter.",
            .usedUnlisted = "Port {port} ist belegt, aber die Liste zeigt das noch nicht. "
                            "Aktualisieren Sie sie, um zu sehen, was ihn belegt.",
            .usedByHttpSys = "Port {port} wird von Windows verwendet: HTTP.sys bedient darauf die "
                             "Adressen unten.",
            .reservedRange =
                "Windows behält die Ports {first}–{last} für sich (ein ausgeschlossener "
                "Portbereich, oft von Hyper-V, WSL oder Docker reserviert).",
            .reservedPort = "Windows behält Port {first} für sich (ein ausgeschlossener "
                            "Portbereich, oft von Hyper-V, WSL oder Docker reserviert).",
            .administeredRange = "Ein Administrator hat die Ports {first}–{last} ausgeschlossen, "
                                 "und Windows verweigert sie jedem Programm.",
            .administeredPort = "Ein Administrator hat Port {first} ausgeschlossen, und Windows "
                                "verweigert ihn jedem Programm.",
            .refused = "Das System verweigert ihn Programmen und sagt nicht, warum.",
            .needsRoot = "Nur root kann ihn verwenden: Auf diesem System brauchen Ports unter "
                         "{first} Root-Rechte.",
            .dynamicRange = {.one = {"Er liegt im dynamischen Bereich {first}–{last} (",
                                     " Port), aus dem das System selbst Ports vergibt; jedes "
                                     "Programm kann ihn also jederzeit bekommen."},
                             .other = {"Er liegt im dynamischen Bereich {first}–{last} (",
                                       " Ports), aus dem das System selbst Ports vergibt; jedes "
                                       "Programm kann ihn also jederzeit bekommen."}},
            .keptFromAutomatic =
                "Er ist von der automatischen Vergabe ausgenommen: Kein Programm bekommt ihn "
                "zufällig, und ein Programm, das ihn anfordert, darf ihn verwenden.",
            .freeToUse = "Jedes Programm darf ihn verwenden.",
            .notTried = "Er ließ sich nicht prüfen: ",
            .appliesTo = "Gilt für: ",
            .remediesHeading = "Was Sie tun können",
            .restartNat = "Starten Sie als Administrator den NAT-Dienst neu. Hyper-V, WSL und "
                          "Docker reservieren ihre Bereiche dann neu, meist an anderer Stelle:",
            .reserveForProgram = "Um den Port für Ihr Programm zu behalten, schließen Sie ihn "
                                 "selbst aus, solange der NAT-Dienst angehalten ist:",
            .removeExclusion = "Heben Sie als Administrator den Ausschluss auf:",
            .lowerUnprivilegedStart = "Erlauben Sie als root jedem Programm die Ports ab {first}:",
            .keepOutOfAutomatic =
                forRowsSystem("Nehmen Sie ihn als Administrator aus dem dynamischen Bereich:",
                              "Nehmen Sie ihn als root von der automatischen Vergabe aus:"),
            .showHiddenOwner = "Sehen Sie als root nach, welcher Prozess ihn belegt:",
            .httpSysServes = "HTTP.sys, der in Windows eingebaute Webserver, bedient auf Port "
                             "{port} diese Adressen:",
            .httpSysQueue = "{url}: Anforderungswarteschlange {queue}, bedient von {process}",
            .httpSysQueueNoProcess =
                "{url}: Anforderungswarteschlange {queue}, ohne angeschlossenen Prozess",
            .httpSysReserved = "{url}: reserviert für {user}",
            .httpSysAdministrator =
                "Welcher Prozess welche Adresse bedient, sieht nur ein Administrator.",
            .httpSysEnd =
                "Wenn Sie diesen Prozess beenden oder seinen Dienst anhalten, wird der Port frei.",
        },
    .table =
        {
            .layoutChoice = "Listenansicht",
            .cards = "Karten",
            .table = "Tabelle",
            .port = "Port",
            .protocol = "Protokoll",
            .localAddress = "Lokale Adresse",
            .remoteAddress = "Remoteadresse",
            .state = "Status",
            .process = "Prozess",
            .pid = "PID",
            .user = "Benutzer",
            .portName = "Portname",
            .sent = "Gesendet",
            .received = "Empfangen",
            .columnsMenu = "Spalten",
            .moveLeft = "Nach links",
            .moveRight = "Nach rechts",
            .resetColumns = "Spalten zurücksetzen",
            .sortedBy = "Sortiert nach {column}, {direction}",
            .thenBy = ", dann nach {column}, {direction}",
            .ascending = "aufsteigend",
            .descending = "absteigend",
            .defaultOrder = "Lauschende Sockets zuerst, dann nach Port",
            .keyNumber = "Sortierschlüssel {n}",
            .headerHint = "Leertaste oder Eingabe sortiert nach dieser Spalte, mit Umschalt als "
                          "weiteren Schlüssel; die Menütaste zeigt die Spalten",
            .filter = "Filter",
            .loopback = "Loopback-Adressen",
            .showHostNames = "Hostnamen anzeigen",
            .remoteNamed = "{address} (nennt sich {name})",
            .saveList = "Liste speichern…",
            .saveTitle = "Liste speichern",
            .csvFiles = "CSV für Tabellenkalkulationen",
            .jsonFiles = "JSON",
            .saved = {.one = {"", " Zeile in {file} gespeichert"},
                      .other = {"", " Zeilen in {file} gespeichert"}},
            .saveFailed = "Die Liste konnte nicht gespeichert werden: {error}",
            .openInBrowser = "Im Browser öffnen",
        },
    .relays =
        {
            .placeContainer = "Container {container} ({runtime})",
            .placeNamespace = "Netzwerk-Namespace {namespace}",
            .placeNamespaceOfPid = "Netzwerk-Namespace von PID {pid}",
            .fieldContainer = {"Container", "Container kopieren"},
            .fieldNamespace = {"Netzwerk-Namespace", "Netzwerk-Namespace kopieren"},
            .fieldDistribution = {"WSL-Distribution", "Distribution kopieren"},
            .glanceWsl = "Weiterleitung für {name} ({pid}) in WSL ({distribution})",
            .glanceWslUnseen = "Weiterleitung für einen Server in WSL",
            .glanceContainer = "Weiterleitung für Container {container}",
            .glanceContainerProcess = "Weiterleitung für {name} ({pid}) in Container {container}",
            .glanceUnknown = "Weiterleitung; was dahintersteht, ist nicht bekannt",
            .noteWsl = "{relay} leitet diesen Port nur aus WSL weiter. Belegt wird er von {name} "
                       "({pid}) in der Distribution {distribution}, auf {address}.",
            .noteWslUnseen = "{relay} leitet diesen Port nur aus WSL weiter, wo ein Prozess, den "
                             "WSL nicht nennt, auf {address} lauscht.",
            .noteWslNotAnswering = "{relay} leitet diesen Port nur aus WSL weiter, und WSL ließ "
                                   "sich nicht fragen, was ihn belegt: ",
            .noteWslNoListener = "{relay} leitet diesen Port nur aus WSL weiter, aber keine "
                                 "laufende Distribution lauscht gerade auf Port {port}.",
            .noteDesktop = "{relay} leitet diesen Port nur an den Container {container} von Docker "
                           "Desktop weiter, an dessen Port {port}.",
            .noteDesktopMissing = "{relay} leitet diesen Port an einen Container von Docker "
                                  "Desktop weiter. An welchen, ist nicht bekannt: Die "
                                  "Docker-Engine antwortet nicht auf \\\\.\\pipe\\docker_engine.",
            .noteDesktopRefused = "{relay} leitet diesen Port an einen Container von Docker "
                                  "Desktop weiter. An welchen, ist nicht bekannt: Nur Mitglieder "
                                  "der Gruppe docker-users dürfen die Docker-Engine fragen.",
            .noteDesktopNotAnswering =
                "{relay} leitet diesen Port an einen Container von Docker Desktop weiter. Die "
                "Docker-Engine ließ sich nicht fragen, an welchen: ",
            .noteDesktopNoListener = "{relay} leitet diesen Port nur an Docker Desktop weiter, "
                                     "aber kein laufender Container veröffentlicht Port {port}.",
            .noteProxy = "{relay} leitet diesen Port nur an {name} ({pid}) im Container "
                         "{container} weiter, auf {address}.",
            .noteProxyUnseen =
                "{relay} leitet diesen Port nur an den Container {container} weiter, auf "
                "{address}. Der Prozess dort ist für Sie nicht sichtbar.",
            .noteProxyNoListener = "{relay} leitet diesen Port nur an {address} weiter, wo nichts "
                                   "lauscht, was Velkin sehen kann.",
            .endBreaksRelay = "Ihn zu beenden unterbricht die Weiterleitung, und der Server "
                              "dahinter läuft weiter.",
            .stopContainer = "Wird der Container angehalten, ist der Port frei:",
        },
    .closing =
        {
            .entry = "Verbindung schließen…",
            .title = "Diese Verbindung schließen?",
            .titleNotClosed = "Verbindung nicht geschlossen",
            .localLabel = "Lokale Adresse",
            .remoteLabel = "Entfernte Adresse",
            .processLabel = "Prozess",
            .stateLabel = "Status",
            .keepsRunning = "Die Verbindung wird sofort zurückgesetzt. Das Programm läuft weiter "
                            "und kann sich erneut verbinden.",
            .closeConnection = "Verbindung schließen",
            .closed = "Verbindung {local} → {remote} geschlossen",
            .stillThere = "Das System meldet die Verbindung {local} → {remote} als geschlossen, "
                          "aber sie besteht noch.",
            .alreadyGone = "Die Verbindung {local} → {remote} war bereits geschlossen. Es wurde "
                           "nichts geschlossen.",
            .needsNetAdmin =
                "Zum Schließen einer Verbindung ist die Fähigkeit CAP_NET_ADMIN nötig, die Velkin "
                "nicht hat. Schließen Sie sie als root mit diesem Befehl:",
            .kernelWithoutDestroy = "Der Kernel dieses Systems kann keine Verbindungen schließen: "
                                    "Er wurde ohne CONFIG_INET_DIAG_DESTROY gebaut. Wird das "
                                    "Programm beendet, das die Verbindung hält, schließt sie sich.",
            .needsAdministrator =
                "Velkin benötigt Administratorrechte, um diese Verbindung zu schließen.",
            .ipv6 = "Windows kann eine IPv6-Verbindung nicht selbst schließen. Wird das Programm "
                    "beendet, das sie hält, schließt sie sich.",
            .failed = "Verbindung konnte nicht geschlossen werden: ",
        },
    .administrator =
        {
            .showOwners = "Besitzer anzeigen (Administrator)…",
            .ownersShown =
                {.one = {"Der Besitzer von ",
                         " verborgenen Socket wird angezeigt, bis Velkin geschlossen wird."},
                 .other = {"Die Besitzer von ",
                           " verborgenen Sockets werden angezeigt, bis Velkin geschlossen wird."}},
            .noOwnersFound = "Die Prüfung als Administrator hat für die vor Ihnen verborgenen "
                             "Sockets keinen Besitzer gefunden.",
            .endAsAdministrator = "Als Administrator beenden",
            .closeAsAdministrator = "Als Administrator schließen",
            .asking = "Administratorrechte werden angefragt…",
            .ownersTitle = "Vor Ihnen verborgene Besitzer",
            .noPolkit = "Velkin kann keine Administratorrechte anfordern: pkexec von polkit ist "
                        "nicht installiert. Führen Sie stattdessen als root diesen Befehl aus:",
            .noAgent = "Velkin kann keine Administratorrechte anfordern: In dieser Sitzung läuft "
                       "kein Authentifizierungsagent von polkit. Führen Sie stattdessen als root "
                       "diesen Befehl aus:",
            .notAuthorized = "Die Administratorrechte wurden nicht erteilt. Führen Sie stattdessen "
                             "als root diesen Befehl aus:",
            .cancelled = "Die Authentifizierung wurde abgebrochen. Es wurde nichts getan.",
            .helperFailed = "Der Administrator-Helfer ist fehlgeschlagen: ",
        },
    .traffic =
        {
            .units = {"B", "KB", "MB", "GB", "TB"},
            .decimalSeparator = ",",
            .perSecond = "/s",
            .field = {"Datenverkehr", "Datenverkehr kopieren"},
            .totals = "Gesendet {sent} · Empfangen {received}",
            .spoken = "gesendet {sent}, empfangen {received}",
            .atRate = "{size} mit {rate}",
            .noConnections = "Keine TCP-Verbindung in der Liste: Lauschende Sockets und "
                             "UDP-Sockets zählen keine Bytes.",
            .udpNote =
                "UDP-Sockets werden nicht gezählt: Das System führt für sie keine Bytezähler.",
            .needsAdministrator =
                "Windows zählt die Bytes jeder Verbindung nur für Administratoren und erst ab "
                "diesem Moment: „Als Administrator neu starten“ zeigt sie.",
        },
};

}  // namespace velkin
