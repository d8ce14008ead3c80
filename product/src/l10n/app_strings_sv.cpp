#include "product/src/l10n/app_strings.h"

namespace velkin {

// The Swedish texts of the port list screen.
constinit const AppStrings kAppStringsSv = {
    .locale = orvane::OrvaneLocale::sv,
    .loading = forRowsSystem("Frågar Windows om öppna portar…", "Läser datorns öppna portar…"),
    .failedTitle = "Kunde inte läsa portlistan",
    .retry = "Försök igen",
    .noPortsTitle = "Inga öppna portar",
    .noPortsSubtitle = "Ingen lyssnar just nu — ovanligt, men ärligt.",
    .showAll = "Alla anslutningar",
    .refresh = "Uppdatera",
    .searchHint = "Sök på port, process eller PID",
    .noMatches = "Inga anslutningar matchar sökningen",
    .copied = "Kopierat",
    .live = "Live",
    .liveHint = "Uppdatera listan varje sekund",
    .liveUpdateFailed = "Liveuppdateringen misslyckades: ",
    .copy = "Kopiera",
    .rowActions = "Radåtgärder",
    .rowAppeared = "ny",
    .rowDeparting = "stängd",
    .ownerNotVisible = "Processen är inte synlig för dig",
    .ownerOutsideView = "Process utanför det här systemets vy",
    .ownerNone = "Ingen process",
    .socketUser = "Socketen öppnades av {user}",
    .details = "Detaljer…",
    .openFileLocation = "Öppna filplats",
    .fileLocationNotOpened = "Filplatsen kunde inte öppnas",
    .fileLocationNotOpenedHint =
        "Ingen filhanterare på den här datorn visade filen. Kopiera sökvägen för att hitta den "
        "själv.",
    .detailsTitle = "Processdetaljer",
    .fieldName = {"Namn", "Kopiera namn"},
    .fieldPid = {"PID", "Kopiera PID"},
    .fieldPath = {"Sökväg", "Kopiera sökväg"},
    .fieldCommandLine = {"Kommandorad", "Kopiera kommandorad"},
    .fieldUser = {"Användare", "Kopiera användare"},
    .fieldSocketUser = {"Socketen öppnades av", "Kopiera socketens användare"},
    .fieldStarted = {"Starttid", "Kopiera starttid"},
    .fieldParentPid = {"Överordnat PID", "Kopiera överordnat PID"},
    .fieldDescription = {"Beskrivning", "Kopiera beskrivning"},
    .fieldCompany = {"Företag", "Kopiera företag"},
    .fieldServices = {"Tjänster", "Kopiera tjänster"},
    .fieldUnit = {"systemd-enhet", "Kopiera systemd-enhet"},
    .needsAdministrator = "kräver administratörsbehörighet",
    .notVisibleToYou = "inte synlig för dig",
    .outsideView = "i en annan PID-namnrymd, till exempel en containers",
    .unknownValue = "okänt",
    .portsHeading = "Den här processens portar",
    .copyPorts = "Kopiera portar",
    .holdersHeading = "Andra processer som håller den här socketen",
    .ipv6Only = "endast IPv6",
    .ipv6AndIpv4 = "IPv6 och IPv4",
    .valueShortened = {.one = {"Förkortat: totalt ", " tecken, kopieras i sin helhet"},
                       .other = {"Förkortat: totalt ", " tecken, kopieras i sin helhet"}},
    .dateTimePattern = "yyyy-MM-dd HH:mm:ss",
    .foundLineForms = {.one = {"", " anslutning"}, .other = {"", " anslutningar"}},
    .sharedWith = {.one = {"Delas med ", " annan process"},
                   .other = {"Delas med ", " andra processer"}},
    .moreItems = {.one = {"och ", " till"}, .other = {"och ", " till"}},
    .ending =
        {
            .entry = "Avsluta process…",
            .title = "Avsluta den här processen?",
            .titleMany = "Avsluta de här processerna?",
            .titleNotEnded = "Processen avslutades inte",
            .titleNotEndedMany = "Processerna avslutades inte",
            .endProcess = "Avsluta process",
            .cancel = "Avbryt",
            .waiting = "Väntar på att {name} ({pid}) ska avslutas…",
            .alsoChildren = {.one = {"Avsluta även dess ", " underprocess"},
                             .other = {"Avsluta även dess ", " underprocesser"}},
            .alsoHolders = "Avslutas också, eftersom de håller samma socketar",
            .keepsPort = "{name} ({pid}) kan inte avslutas och håller porten öppen.",
            .portsHeadingMany = "De här processernas portar",
            .childPortsHeading = {.one = {"Portar för dess ", " underprocess"},
                                  .other = {"Portar för dess ", " underprocesser"}},
            .ended = "{name} ({pid}) avslutades",
            .childrenLeft = {.one = {". ", " underprocess körs fortfarande."},
                             .other = {". ", " underprocesser körs fortfarande."}},
            .othersEnded = {.one = {". Avslutade även ", " annan process"},
                            .other = {". Avslutade även ", " andra processer"}},
            .alreadyGone = "{name} ({pid}) hade redan avslutats. Ingenting avslutades.",
            .replaced = "PID {pid} tillhör nu ett annat program. Ingenting avslutades.",
            .stillRunning = "{name} ({pid}) körs fortfarande.",
            .endNow = "Avsluta nu",
            .notAllowedUser = "{name} körs som {user}. Bara den användaren eller en administratör "
                              "kan avsluta den, med det här kommandot:",
            .copyCommand = "Kopiera kommandot",
            .needsAdministrator = "Velkin behöver administratörsbehörighet för att avsluta {name}",
            .restartAsAdministrator = "Starta om som administratör",
            .failed = "Det gick inte att avsluta {name}: ",
            .close = "Stäng",
            .refusedNoProcess =
                "Den här socketen har ingen känd process, så det finns inget att avsluta.",
            .refusedOwnProcess = "Velkin avslutar inte sig självt eller de program det körs under.",
            .refusedSystemProcess = "Det här är systemets egen process, som Velkin inte avslutar.",
            .refusedCriticalProcess =
                "Systemet kan inte köras utan den här processen, så Velkin avslutar den inte.",
            .refusedRelayedContainer =
                "Porten vidarebefordras till en container; att avsluta förmedlaren skulle bara "
                "bryta vidarebefordringen. Porten blir fri när containern stoppas.",
            .systemPortNote = "Den här porten tillhör Windows självt (HTTP.sys för webbservrar som "
                              "IIS eller WinRM, SMB, …). Porten blir fri när den tjänsten stoppas.",
        },
    .portCheck =
        {
            .checking = "Kontrollerar port {port}…",
            .notUsed = "Port {port} används inte av något program.",
            .usedBy = "Port {port} används av {name} ({pid}).",
            .usedByConnection = "Det är en anslutning: ”Alla anslutningar” visar den.",
            .usedNotVisible = "Port {port} används av en process som inte är synlig för dig; dess "
                              "socket öppnades av {user}.",
            .usedNotVisibleNoUser = "Port {port} används av en process som inte är synlig för dig.",
            .usedOutsideView =
                "Port {port} används av en process som körs utanför det här systemets vy, i en "
                "annan PID-namnrymd, till exempel en containers; dess socket öppnades av {user}.",
            .usedOutsideViewNoUser =
                "Port {port} används av en process som körs utanför det här systemets vy, i en "
                "annan PID-namnrymd, till exempel en containers.",
            .usedWithoutProcess = "Port {port} hålls av en stängd anslutning som väntar ut sin "
                                  "tid. Systemet frigör den inom några minuter.",
            .heldWithoutProcess =
                "Port {port} hålls inte av något program: systemet håller den själv (en tjänst i "
                "kärnan, till exempel ett nätverksfilsystem eller en VPN-tunnel), eller så håller "
                "ett program på att lämna över den till ett annat.",
            .usedUnlisted = "Port {port} används, men listan visar det inte än. Uppdatera för att "
                            "se vad som håller den.",
            .usedByHttpSys =
                "Port {port} används av Windows: HTTP.sys betjänar adresserna nedan på den.",
            .reservedRange =
                "Windows behåller portarna {first}–{last} för sig själv (ett undantaget "
                "portintervall, ofta reserverat av Hyper-V, WSL eller Docker).",
            .reservedPort = "Windows behåller port {first} för sig själv (ett undantaget "
                            "portintervall, ofta reserverat av Hyper-V, WSL eller Docker).",
            .administeredRange = "En administratör har undantagit portarna {first}–{last}, och "
                                 "Windows nekar alla program dem.",
            .administeredPort =
                "En administratör har undantagit port {first}, och Windows nekar alla program den.",
            .refused = "Systemet nekar program den och säger inte varför.",
            .needsRoot = "Bara root kan använda den: på det här systemet kräver portar under "
                         "{first} root-behörighet.",
            .dynamicRange = {.one = {"Den ligger i det dynamiska intervallet {first}–{last} (",
                                     " port), som systemet delar ut portar från på egen hand, så "
                                     "vilket program som helst kan ta den när som helst."},
                             .other = {"Den ligger i det dynamiska intervallet {first}–{last} (",
                                       " portar), som systemet delar ut portar från på egen hand, "
                                       "så vilket program som helst kan ta den när som helst."}},
            .keptFromAutomatic = "Den är undantagen från automatisk tilldelning: inget program får "
                                 "den av en slump, och ett program som ber om den får använda den.",
            .freeToUse = "Vilket program som helst får använda den.",
            .notTried = "Den gick inte att prova: ",
            .appliesTo = "Gäller: ",
            .remediesHeading = "Det här kan du göra",
            .restartNat = "Starta om NAT-tjänsten som administratör. Hyper-V, WSL och Docker "
                          "reserverar då sina intervall på nytt, oftast någon annanstans:",
            .reserveForProgram = "Om du vill behålla porten för ditt program undantar du den själv "
                                 "medan NAT-tjänsten är stoppad:",
            .removeExclusion = "Ta bort undantaget som administratör:",
            .lowerUnprivilegedStart = "Låt som root alla program använda portarna från {first}:",
            .keepOutOfAutomatic =
                forRowsSystem("Ta som administratör bort den från det dynamiska intervallet:",
                              "Undanta den som root från automatisk tilldelning:"),
            .showHiddenOwner = "Se som root vilken process som håller den:",
            .httpSysServes = "HTTP.sys, webbservern som är inbyggd i Windows, betjänar de här "
                             "adresserna på port {port}:",
            .httpSysQueue = "{url}: begärandekö {queue}, betjänas av {process}",
            .httpSysQueueNoProcess = "{url}: begärandekö {queue}, utan ansluten process",
            .httpSysReserved = "{url}: reserverad för {user}",
            .httpSysAdministrator =
                "Bara en administratör kan se vilken process som betjänar varje adress.",
            .httpSysEnd = "Om du avslutar den processen eller stoppar dess tjänst blir porten fri.",
        },
    .table =
        {
            .layoutChoice = "Listvy",
            .cards = "Kort",
            .table = "Tabell",
            .port = "Port",
            .protocol = "Protokoll",
            .localAddress = "Lokal adress",
            .remoteAddress = "Fjärradress",
            .state = "Tillstånd",
            .process = "Process",
            .pid = "PID",
            .user = "Användare",
            .portName = "Portnamn",
            .sent = "Skickat",
            .received = "Mottaget",
            .columnsMenu = "Kolumner",
            .moveLeft = "Flytta åt vänster",
            .moveRight = "Flytta åt höger",
            .resetColumns = "Återställ kolumner",
            .sortedBy = "Sorterat efter {column}, {direction}",
            .thenBy = ", sedan efter {column}, {direction}",
            .ascending = "stigande",
            .descending = "fallande",
            .defaultOrder = "Lyssnande socketar först, sedan efter port",
            .keyNumber = "sorteringsnyckel {n}",
            .headerHint = "Blanksteg eller Retur sorterar efter kolumnen, med Skift som "
                          "ytterligare nyckel; Menytangenten visar kolumnerna",
            .filter = "Filtrera",
            .loopback = "Loopback-adresser",
            .showHostNames = "Visa värdnamn",
            .remoteNamed = "{address} (kallar sig {name})",
            .saveList = "Spara listan…",
            .saveTitle = "Spara listan",
            .csvFiles = "CSV för kalkylprogram",
            .jsonFiles = "JSON",
            .saved = {.one = {"Sparade ", " rad i {file}"},
                      .other = {"Sparade ", " rader i {file}"}},
            .saveFailed = "Det gick inte att spara listan: {error}",
            .openInBrowser = "Öppna i webbläsaren",
        },
    .relays =
        {
            .placeContainer = "Container {container} ({runtime})",
            .placeNamespace = "Nätverksnamnrymd {namespace}",
            .placeNamespaceOfPid = "Nätverksnamnrymd för PID {pid}",
            .fieldContainer = {"Container", "Kopiera container"},
            .fieldNamespace = {"Nätverksnamnrymd", "Kopiera nätverksnamnrymd"},
            .fieldDistribution = {"WSL-distribution", "Kopiera distribution"},
            .glanceWsl = "Vidarebefordrar till {name} ({pid}) i WSL ({distribution})",
            .glanceWslUnseen = "Vidarebefordrar till en server i WSL",
            .glanceContainer = "Vidarebefordrar till containern {container}",
            .glanceContainerProcess =
                "Vidarebefordrar till {name} ({pid}) i containern {container}",
            .glanceUnknown = "Vidarebefordrar; vad som finns bakom är okänt",
            .noteWsl = "{relay} vidarebefordrar bara den här porten från WSL. Den hålls av {name} "
                       "({pid}) i distributionen {distribution}, på {address}.",
            .noteWslUnseen = "{relay} vidarebefordrar bara den här porten från WSL, där en process "
                             "som WSL inte namnger lyssnar på {address}.",
            .noteWslNotAnswering = "{relay} vidarebefordrar bara den här porten från WSL, som inte "
                                   "gick att fråga om vad som håller den: ",
            .noteWslNoListener = "{relay} vidarebefordrar bara den här porten från WSL, men ingen "
                                 "distribution som körs lyssnar på port {port} just nu.",
            .noteDesktop = "{relay} vidarebefordrar bara den här porten till containern "
                           "{container} i Docker Desktop, till dess port {port}.",
            .noteDesktopMissing =
                "{relay} vidarebefordrar den här porten till en container i Docker Desktop. Vilken "
                "är okänt: Dockers motor svarar inte på \\\\.\\pipe\\docker_engine.",
            .noteDesktopRefused =
                "{relay} vidarebefordrar den här porten till en container i Docker Desktop. Vilken "
                "är okänt: bara medlemmar i gruppen docker-users får fråga Dockers motor.",
            .noteDesktopNotAnswering =
                "{relay} vidarebefordrar den här porten till en container i Docker Desktop. "
                "Dockers motor gick inte att fråga om vilken: ",
            .noteDesktopNoListener =
                "{relay} vidarebefordrar bara den här porten till Docker Desktop, men ingen "
                "container som körs publicerar port {port}.",
            .noteProxy = "{relay} vidarebefordrar bara den här porten till {name} ({pid}) i "
                         "containern {container}, på {address}.",
            .noteProxyUnseen = "{relay} vidarebefordrar bara den här porten till containern "
                               "{container}, på {address}. Processen där är inte synlig för dig.",
            .noteProxyNoListener = "{relay} vidarebefordrar bara den här porten till {address}, "
                                   "där inget som Velkin kan se lyssnar.",
            .endBreaksRelay = "Att avsluta den bryter vidarebefordringen och låter servern bakom "
                              "den fortsätta köras.",
            .stopContainer = "Porten blir ledig om containern stoppas:",
        },
    .closing =
        {
            .entry = "Stäng anslutning…",
            .title = "Stänga den här anslutningen?",
            .titleNotClosed = "Anslutningen stängdes inte",
            .localLabel = "Lokal adress",
            .remoteLabel = "Fjärradress",
            .processLabel = "Process",
            .stateLabel = "Tillstånd",
            .keepsRunning = "Anslutningen återställs direkt. Programmet fortsätter att köra och "
                            "kan ansluta igen.",
            .closeConnection = "Stäng anslutning",
            .closed = "Anslutningen {local} → {remote} stängdes",
            .stillThere = "Systemet säger att det stängde anslutningen {local} → {remote}, men den "
                          "finns kvar.",
            .alreadyGone = "Anslutningen {local} → {remote} var redan stängd. Inget stängdes.",
            .needsNetAdmin = "För att stänga en anslutning krävs förmågan CAP_NET_ADMIN, som "
                             "Velkin inte har. Stäng den som root med det här kommandot:",
            .kernelWithoutDestroy = "Kärnan i det här systemet kan inte stänga anslutningar: den "
                                    "byggdes utan CONFIG_INET_DIAG_DESTROY. Att avsluta programmet "
                                    "som håller anslutningen stänger den.",
            .needsAdministrator =
                "Velkin behöver administratörsbehörighet för att stänga den här anslutningen.",
            .ipv6 = "Windows kan inte själv stänga en IPv6-anslutning. Att avsluta programmet som "
                    "håller den stänger den.",
            .failed = "Det gick inte att stänga anslutningen: ",
        },
    .administrator =
        {
            .showOwners = "Visa ägare (administratör)…",
            .ownersShown = {.one = {"Ägaren till ", " dold socket visas tills Velkin stängs."},
                            .other = {"Ägarna till ",
                                      " dolda socketar visas tills Velkin stängs."}},
            .noOwnersFound = "Sökningen som administratör hittade ingen ägare till socketarna som "
                             "är dolda för dig.",
            .endAsAdministrator = "Avsluta som administratör",
            .closeAsAdministrator = "Stäng som administratör",
            .asking = "Begär administratörsbehörighet…",
            .ownersTitle = "Ägare som är dolda för dig",
            .noPolkit = "Velkin kan inte be om administratörsbehörighet: polkits pkexec är inte "
                        "installerat. Kör i stället det här kommandot som root:",
            .noAgent =
                "Velkin kan inte be om administratörsbehörighet: ingen autentiseringsagent för "
                "polkit körs i den här sessionen. Kör i stället det här kommandot som root:",
            .notAuthorized = "Administratörsbehörigheten beviljades inte. Kör i stället det här "
                             "kommandot som root:",
            .cancelled = "Autentiseringen avbröts. Inget gjordes.",
            .helperFailed = "Administratörshjälpen misslyckades: ",
        },
    .traffic =
        {
            .units = {"B", "kB", "MB", "GB", "TB"},
            .decimalSeparator = ",",
            .perSecond = "/s",
            .field = {"Trafik", "Kopiera trafik"},
            .totals = "Skickat {sent} · Mottaget {received}",
            .spoken = "skickat {sent}, mottaget {received}",
            .atRate = "{size} i {rate}",
            .noConnections = "Ingen TCP-anslutning i listan: lyssnande socketar och UDP-socketar "
                             "räknar inga byte.",
            .udpNote = "UDP-socketar räknas inte: systemet räknar inga byte för dem.",
            .needsAdministrator =
                "Windows räknar byten för varje anslutning bara åt en administratör, och först "
                "från den stunden: ”Starta om som administratör” visar dem.",
        },
};

}  // namespace velkin
