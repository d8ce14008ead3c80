#include "product/src/l10n/app_strings.h"

namespace velkin {

// The Dutch texts of the port list screen.
constinit const AppStrings kAppStringsNl = {
    .locale = orvane::OrvaneLocale::nl,
    .loading = forRowsSystem("We vragen Windows naar open poorten…",
                             "We lezen de open poorten van deze computer…"),
    .failedTitle = "Kan de poortenlijst niet lezen",
    .retry = "Opnieuw proberen",
    .noPortsTitle = "Geen open poorten",
    .noPortsSubtitle = "Er luistert nu niemand — ongewoon, maar eerlijk.",
    .showAll = "Alle verbindingen",
    .refresh = "Vernieuwen",
    .searchHint = "Zoek op poort, proces of PID",
    .noMatches = "Geen verbindingen die overeenkomen met de zoekopdracht",
    .copied = "Gekopieerd",
    .live = "Live",
    .liveHint = "De lijst elke seconde bijwerken",
    .liveUpdateFailed = "Live bijwerken mislukt: ",
    .copy = "Kopiëren",
    .rowActions = "Rijacties",
    .rowAppeared = "nieuw",
    .rowDeparting = "gesloten",
    .ownerNotVisible = "Proces niet zichtbaar voor jou",
    .ownerOutsideView = "Proces buiten het zicht van dit systeem",
    .ownerNone = "Geen proces",
    .socketUser = "Socket geopend door {user}",
    .details = "Details…",
    .openFileLocation = "Bestandslocatie openen",
    .fileLocationNotOpened = "De bestandslocatie kon niet worden geopend",
    .fileLocationNotOpenedHint =
        "Geen bestandsbeheerder op deze computer heeft het bestand getoond. Kopieer het pad om het "
        "zelf te vinden.",
    .detailsTitle = "Procesdetails",
    .fieldName = {"Naam", "Naam kopiëren"},
    .fieldPid = {"PID", "PID kopiëren"},
    .fieldPath = {"Pad", "Pad kopiëren"},
    .fieldCommandLine = {"Opdrachtregel", "Opdrachtregel kopiëren"},
    .fieldUser = {"Gebruiker", "Gebruiker kopiëren"},
    .fieldSocketUser = {"Socket geopend door", "Socketgebruiker kopiëren"},
    .fieldStarted = {"Starttijd", "Starttijd kopiëren"},
    .fieldParentPid = {"Bovenliggende PID", "Bovenliggende PID kopiëren"},
    .fieldDescription = {"Beschrijving", "Beschrijving kopiëren"},
    .fieldCompany = {"Bedrijf", "Bedrijf kopiëren"},
    .fieldServices = {"Services", "Services kopiëren"},
    .fieldUnit = {"systemd-unit", "systemd-unit kopiëren"},
    .needsAdministrator = "vereist beheerdersrechten",
    .notVisibleToYou = "niet zichtbaar voor jou",
    .outsideView = "in een andere PID-namespace, zoals die van een container",
    .unknownValue = "onbekend",
    .portsHeading = "Poorten van dit proces",
    .copyPorts = "Poorten kopiëren",
    .holdersHeading = "Andere processen met deze socket",
    .ipv6Only = "alleen IPv6",
    .ipv6AndIpv4 = "IPv6 en IPv4",
    .valueShortened = {.one = {"Ingekort: ", " teken in totaal, volledig gekopieerd"},
                       .other = {"Ingekort: ", " tekens in totaal, volledig gekopieerd"}},
    .dateTimePattern = "dd-MM-yyyy HH:mm:ss",
    .foundLineForms = {.one = {"", " verbinding"}, .other = {"", " verbindingen"}},
    .sharedWith = {.one = {"Gedeeld met ", " ander proces"},
                   .other = {"Gedeeld met ", " andere processen"}},
    .moreItems = {.one = {"en ", " meer"}, .other = {"en ", " meer"}},
    .ending =
        {
            .entry = "Proces beëindigen…",
            .title = "Dit proces beëindigen?",
            .titleMany = "Deze processen beëindigen?",
            .titleNotEnded = "Het proces is niet beëindigd",
            .titleNotEndedMany = "De processen zijn niet beëindigd",
            .endProcess = "Proces beëindigen",
            .cancel = "Annuleren",
            .waiting = "Wachten tot {name} ({pid}) is beëindigd…",
            .alsoChildren = {.one = {"Ook het ", " onderliggende proces beëindigen"},
                             .other = {"Ook de ", " onderliggende processen beëindigen"}},
            .alsoHolders = "Worden ook beëindigd, omdat ze dezelfde sockets hebben",
            .keepsPort = "{name} ({pid}) kan niet worden beëindigd en houdt de poort open.",
            .portsHeadingMany = "Poorten van deze processen",
            .childPortsHeading = {.one = {"Poorten van het ", " onderliggende proces"},
                                  .other = {"Poorten van de ", " onderliggende processen"}},
            .ended = "{name} ({pid}) beëindigd",
            .childrenLeft = {.one = {". ", " onderliggend proces draait nog."},
                             .other = {". ", " onderliggende processen draaien nog."}},
            .othersEnded = {.one = {". Ook beëindigd: ", " ander proces"},
                            .other = {". Ook beëindigd: ", " andere processen"}},
            .alreadyGone = "{name} ({pid}) was al gestopt. Er is niets beëindigd.",
            .replaced = "PID {pid} hoort nu bij een ander programma. Er is niets beëindigd.",
            .stillRunning = "{name} ({pid}) draait nog.",
            .endNow = "Nu beëindigen",
            .notAllowedUser = "{name} draait als {user}. Alleen die gebruiker of een beheerder kan "
                              "het beëindigen, met deze opdracht:",
            .copyCommand = "Opdracht kopiëren",
            .needsAdministrator = "Velkin heeft beheerdersrechten nodig om {name} te beëindigen",
            .restartAsAdministrator = "Opnieuw starten als beheerder",
            .failed = "Kan {name} niet beëindigen: ",
            .close = "Sluiten",
            .refusedNoProcess =
                "Van deze socket is geen proces bekend, dus er valt niets te beëindigen.",
            .refusedOwnProcess =
                "Velkin beëindigt zichzelf niet, en ook niet de programma’s waaronder het draait.",
            .refusedSystemProcess =
                "Dit is een proces van het systeem zelf, dat Velkin niet beëindigt.",
            .refusedCriticalProcess =
                "Het systeem kan niet zonder dit proces, dus Velkin beëindigt het niet.",
            .refusedRelayedContainer =
                "De poort wordt doorgegeven aan een container; de doorgever beëindigen verbreekt "
                "alleen die doorgifte. Door de container te stoppen komt de poort vrij.",
            .systemPortNote = "Deze poort is van Windows zelf (HTTP.sys voor webservers zoals IIS "
                              "of WinRM, SMB, …). Stop die service om de poort vrij te maken.",
        },
    .portCheck =
        {
            .checking = "Poort {port} controleren…",
            .notUsed = "Poort {port} wordt door geen enkel programma gebruikt.",
            .usedBy = "Poort {port} wordt gebruikt door {name} ({pid}).",
            .usedByConnection = "Het is een verbinding: ‘Alle verbindingen’ toont hem.",
            .usedNotVisible = "Poort {port} wordt gebruikt door een proces dat niet zichtbaar is "
                              "voor jou; de socket ervan is geopend door {user}.",
            .usedNotVisibleNoUser =
                "Poort {port} wordt gebruikt door een proces dat niet zichtbaar is voor jou.",
            .usedOutsideView = "Poort {port} wordt gebruikt door een proces dat buiten het zicht "
                               "van dit systeem draait, in een andere PID-namespace, zoals die van "
                               "een container; de socket ervan is geopend door {user}.",
            .usedOutsideViewNoUser =
                "Poort {port} wordt gebruikt door een proces dat buiten het zicht van dit systeem "
                "draait, in een andere PID-namespace, zoals die van een container.",
            .usedWithoutProcess =
                "Poort {port} wordt vastgehouden door een gesloten verbinding die haar wachttijd "
                "uitzit. Het systeem geeft hem binnen enkele minuten vrij.",
            .heldWithoutProcess =
                "Poort {port} wordt door geen enkel programma vastgehouden: het systeem houdt hem "
                "zelf vast (een dienst van de kernel, zoals een netwerkbestandssysteem of een "
                "VPN-tunnel), of een programma geeft hem net door aan een ander.",
            .usedUnlisted = "Poort {port} is in gebruik, maar de lijst toont dat nog niet. "
                            "Vernieuw de lijst om te zien wat hem bezet.",
            .usedByHttpSys = "Poort {port} wordt gebruikt door Windows: HTTP.sys bedient er de "
                             "adressen hieronder op.",
            .reservedRange =
                "Windows houdt de poorten {first}–{last} voor zichzelf (een uitgesloten "
                "poortbereik, vaak gereserveerd door Hyper-V, WSL of Docker).",
            .reservedPort = "Windows houdt poort {first} voor zichzelf (een uitgesloten "
                            "poortbereik, vaak gereserveerd door Hyper-V, WSL of Docker).",
            .administeredRange = "Een beheerder heeft de poorten {first}–{last} uitgesloten, en "
                                 "Windows weigert ze aan elk programma.",
            .administeredPort = "Een beheerder heeft poort {first} uitgesloten, en Windows weigert "
                                "hem aan elk programma.",
            .refused = "Het systeem weigert hem aan programma’s en zegt niet waarom.",
            .needsRoot = "Alleen root kan hem gebruiken: op dit systeem vereisen poorten onder "
                         "{first} rootrechten.",
            .dynamicRange = {.one = {"Hij ligt in het dynamische bereik {first}–{last} (",
                                     " poort), waaruit het systeem zelf poorten uitdeelt, dus elk "
                                     "programma kan hem op elk moment krijgen."},
                             .other = {"Hij ligt in het dynamische bereik {first}–{last} (",
                                       " poorten), waaruit het systeem zelf poorten uitdeelt, dus "
                                       "elk programma kan hem op elk moment krijgen."}},
            .keptFromAutomatic =
                "Hij is uitgesloten van automatische toewijzing: geen programma krijgt hem "
                "toevallig, en een programma dat erom vraagt, mag hem gebruiken.",
            .freeToUse = "Elk programma mag hem gebruiken.",
            .notTried = "Hij kon niet worden geprobeerd: ",
            .appliesTo = "Geldt voor: ",
            .remediesHeading = "Wat je kunt doen",
            .restartNat = "Start als beheerder de NAT-service opnieuw. Hyper-V, WSL en Docker "
                          "reserveren hun bereiken dan opnieuw, meestal ergens anders:",
            .reserveForProgram = "Om de poort voor je programma te houden, sluit je hem zelf uit "
                                 "terwijl de NAT-service gestopt is:",
            .removeExclusion = "Hef als beheerder de uitsluiting op:",
            .lowerUnprivilegedStart = "Sta als root elk programma de poorten vanaf {first} toe:",
            .keepOutOfAutomatic =
                forRowsSystem("Haal hem als beheerder uit het dynamische bereik:",
                              "Sluit hem als root uit van automatische toewijzing:"),
            .showHiddenOwner = "Bekijk als root welk proces hem bezet:",
            .httpSysServes =
                "HTTP.sys, de webserver die in Windows zit, bedient op poort {port} deze adressen:",
            .httpSysQueue = "{url}: aanvraagwachtrij {queue}, bediend door {process}",
            .httpSysQueueNoProcess = "{url}: aanvraagwachtrij {queue}, zonder gekoppeld proces",
            .httpSysReserved = "{url}: gereserveerd voor {user}",
            .httpSysAdministrator = "Alleen een beheerder kan zien welk proces elk adres bedient.",
            .httpSysEnd = "Als je dat proces beëindigt of zijn service stopt, komt de poort vrij.",
        },
    .table =
        {
            .layoutChoice = "Lijstweergave",
            .cards = "Kaarten",
            .table = "Tabel",
            .port = "Poort",
            .protocol = "Protocol",
            .localAddress = "Lokaal adres",
            .remoteAddress = "Extern adres",
            .state = "Status",
            .process = "Proces",
            .pid = "PID",
            .user = "Gebruiker",
            .portName = "Poortnaam",
            .sent = "Verzonden",
            .received = "Ontvangen",
            .columnsMenu = "Kolommen",
            .moveLeft = "Naar links",
            .moveRight = "Naar rechts",
            .resetColumns = "Kolommen herstellen",
            .sortedBy = "Gesorteerd op {column}, {direction}",
            .thenBy = ", daarna op {column}, {direction}",
            .ascending = "oplopend",
            .descending = "aflopend",
            .defaultOrder = "Luisterende sockets eerst, daarna op poort",
            .keyNumber = "sorteersleutel {n}",
            .headerHint = "Spatie of Enter sorteert op deze kolom, met Shift als extra sleutel; de "
                          "Menutoets toont de kolommen",
            .filter = "Filteren",
            .loopback = "Loopbackadressen",
            .showHostNames = "Hostnamen tonen",
            .remoteNamed = "{address} (noemt zich {name})",
            .saveList = "Lijst opslaan…",
            .saveTitle = "Lijst opslaan",
            .csvFiles = "CSV voor spreadsheets",
            .jsonFiles = "JSON",
            .saved = {.one = {"", " rij opgeslagen in {file}"},
                      .other = {"", " rijen opgeslagen in {file}"}},
            .saveFailed = "Kan de lijst niet opslaan: {error}",
            .openInBrowser = "Openen in browser",
        },
    .relays =
        {
            .placeContainer = "Container {container} ({runtime})",
            .placeNamespace = "Netwerknaamruimte {namespace}",
            .placeNamespaceOfPid = "Netwerknaamruimte van PID {pid}",
            .fieldContainer = {"Container", "Container kopiëren"},
            .fieldNamespace = {"Netwerknaamruimte", "Netwerknaamruimte kopiëren"},
            .fieldDistribution = {"WSL-distributie", "Distributie kopiëren"},
            .glanceWsl = "Doorgifte voor {name} ({pid}) in WSL ({distribution})",
            .glanceWslUnseen = "Doorgifte voor een server in WSL",
            .glanceContainer = "Doorgifte voor container {container}",
            .glanceContainerProcess = "Doorgifte voor {name} ({pid}) in container {container}",
            .glanceUnknown = "Doorgifte; wat erachter zit, is niet bekend",
            .noteWsl = "{relay} geeft deze poort alleen door vanuit WSL. Hij wordt bezet door "
                       "{name} ({pid}) in de distributie {distribution}, op {address}.",
            .noteWslUnseen = "{relay} geeft deze poort alleen door vanuit WSL, waar een proces dat "
                             "WSL niet noemt op {address} luistert.",
            .noteWslNotAnswering = "{relay} geeft deze poort alleen door vanuit WSL, en WSL kon "
                                   "niet worden gevraagd wat hem bezet: ",
            .noteWslNoListener = "{relay} geeft deze poort alleen door vanuit WSL, maar geen "
                                 "draaiende distributie luistert nu op poort {port}.",
            .noteDesktop = "{relay} geeft deze poort alleen door aan container {container} van "
                           "Docker Desktop, aan diens poort {port}.",
            .noteDesktopMissing =
                "{relay} geeft deze poort door aan een container van Docker Desktop. Welke is niet "
                "bekend: de Docker-engine antwoordt niet op \\\\.\\pipe\\docker_engine.",
            .noteDesktopRefused =
                "{relay} geeft deze poort door aan een container van Docker Desktop. Welke is niet "
                "bekend: alleen leden van de groep docker-users mogen het de Docker-engine vragen.",
            .noteDesktopNotAnswering = "{relay} geeft deze poort door aan een container van Docker "
                                       "Desktop. De Docker-engine kon niet worden gevraagd welke: ",
            .noteDesktopNoListener = "{relay} geeft deze poort alleen door aan Docker Desktop, "
                                     "maar geen draaiende container publiceert poort {port}.",
            .noteProxy = "{relay} geeft deze poort alleen door aan {name} ({pid}) in container "
                         "{container}, op {address}.",
            .noteProxyUnseen = "{relay} geeft deze poort alleen door aan container {container}, op "
                               "{address}. Het proces daar is niet zichtbaar voor jou.",
            .noteProxyNoListener = "{relay} geeft deze poort alleen door aan {address}, waar niets "
                                   "luistert dat Velkin kan zien.",
            .endBreaksRelay = "Hem beëindigen onderbreekt de doorgifte en laat de server erachter "
                              "gewoon draaien.",
            .stopContainer = "Als je de container stopt, komt de poort vrij:",
        },
    .closing =
        {
            .entry = "Verbinding sluiten…",
            .title = "Deze verbinding sluiten?",
            .titleNotClosed = "Verbinding niet gesloten",
            .localLabel = "Lokaal adres",
            .remoteLabel = "Extern adres",
            .processLabel = "Proces",
            .stateLabel = "Status",
            .keepsRunning = "De verbinding wordt meteen verbroken. Het programma blijft draaien en "
                            "kan opnieuw verbinden.",
            .closeConnection = "Verbinding sluiten",
            .closed = "Verbinding {local} → {remote} gesloten",
            .stillThere = "Het systeem meldt dat het de verbinding {local} → {remote} heeft "
                          "gesloten, maar ze bestaat nog.",
            .alreadyGone =
                "De verbinding {local} → {remote} was al gesloten. Er is niets gesloten.",
            .needsNetAdmin = "Voor het sluiten van een verbinding is de capability CAP_NET_ADMIN "
                             "nodig, die Velkin niet heeft. Sluit haar als root met deze opdracht:",
            .kernelWithoutDestroy = "De kernel van dit systeem kan geen verbindingen sluiten: hij "
                                    "is gebouwd zonder CONFIG_INET_DIAG_DESTROY. Het programma "
                                    "beëindigen dat de verbinding vasthoudt, sluit haar.",
            .needsAdministrator =
                "Velkin heeft beheerdersrechten nodig om deze verbinding te sluiten.",
            .ipv6 = "Windows kan een IPv6-verbinding niet zelf sluiten. Het programma beëindigen "
                    "dat haar vasthoudt, sluit haar.",
            .failed = "Kan de verbinding niet sluiten: ",
        },
    .administrator =
        {
            .showOwners = "Eigenaars tonen (beheerder)…",
            .ownersShown =
                {.one = {"De eigenaar van ",
                         " verborgen socket blijft zichtbaar tot Velkin wordt gesloten."},
                 .other = {"De eigenaars van ",
                           " verborgen sockets blijven zichtbaar tot Velkin wordt gesloten."}},
            .noOwnersFound = "De scan als beheerder vond geen eigenaar voor de sockets die voor "
                             "jou verborgen zijn.",
            .endAsAdministrator = "Beëindigen als beheerder",
            .closeAsAdministrator = "Sluiten als beheerder",
            .asking = "Beheerdersrechten aanvragen…",
            .ownersTitle = "Voor jou verborgen eigenaars",
            .noPolkit = "Velkin kan geen beheerdersrechten vragen: pkexec van polkit is niet "
                        "geïnstalleerd. Voer in plaats daarvan als root deze opdracht uit:",
            .noAgent =
                "Velkin kan geen beheerdersrechten vragen: in deze sessie draait geen "
                "authenticatieagent van polkit. Voer in plaats daarvan als root deze opdracht uit:",
            .notAuthorized = "De beheerdersrechten zijn niet verleend. Voer in plaats daarvan als "
                             "root deze opdracht uit:",
            .cancelled = "De authenticatie is geannuleerd. Er is niets gedaan.",
            .helperFailed = "De beheerdershulp is mislukt: ",
        },
    .traffic =
        {
            .units = {"B", "KB", "MB", "GB", "TB"},
            .decimalSeparator = ",",
            .perSecond = "/s",
            .field = {"Verkeer", "Verkeer kopiëren"},
            .totals = "Verzonden {sent} · Ontvangen {received}",
            .spoken = "verzonden {sent}, ontvangen {received}",
            .atRate = "{size} met {rate}",
            .noConnections = "Geen TCP-verbinding in de lijst: luisterende sockets en UDP-sockets "
                             "tellen geen bytes.",
            .udpNote = "UDP-sockets worden niet geteld: het systeem houdt voor hen geen bytes bij.",
            .needsAdministrator =
                "Windows telt de bytes van elke verbinding alleen voor een beheerder, en pas vanaf "
                "dat moment: ‘Opnieuw starten als beheerder’ toont ze.",
        },
};

}  // namespace velkin
