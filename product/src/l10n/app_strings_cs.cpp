#include "product/src/l10n/app_strings.h"

namespace velkin {

// The Czech texts of the port list screen.
constinit const AppStrings kAppStringsCs = {
    .locale = orvane::OrvaneLocale::cs,
    .loading = forRowsSystem("Ptáme se Windows na otevřené porty…",
                             "Načítáme otevřené porty tohoto počítače…"),
    .failedTitle = "Seznam portů se nepodařilo načíst",
    .retry = "Zkusit znovu",
    .noPortsTitle = "Žádné otevřené porty",
    .noPortsSubtitle = "Právě teď nic nenaslouchá — neobvyklé, ale upřímné.",
    .showAll = "Všechna spojení",
    .refresh = "Obnovit",
    .searchHint = "Hledat podle portu, procesu nebo PID",
    .noMatches = "Hledání neodpovídá žádné spojení",
    .copied = "Zkopírováno",
    .live = "Živě",
    .liveHint = "Aktualizovat seznam každou sekundu",
    .liveUpdateFailed = "Živá aktualizace selhala: ",
    .copy = "Kopírovat",
    .rowActions = "Akce řádku",
    .rowAppeared = "nové",
    .rowDeparting = "ukončeno",
    .ownerNotVisible = "Proces pro vás není viditelný",
    .ownerOutsideView = "Proces mimo dohled tohoto systému",
    .ownerNone = "Žádný proces",
    .socketUser = "Soket otevřel uživatel {user}",
    .details = "Podrobnosti…",
    .openFileLocation = "Otevřít umístění souboru",
    .fileLocationNotOpened = "Umístění souboru nelze otevřít",
    .fileLocationNotOpenedHint =
        "Žádný správce souborů v tomto počítači soubor nezobrazil. Zkopírujte jeho cestu a najděte "
        "ho sami.",
    .detailsTitle = "Podrobnosti o procesu",
    .fieldName = {"Název", "Kopírovat název"},
    .fieldPid = {"PID", "Kopírovat PID"},
    .fieldPath = {"Cesta", "Kopírovat cestu"},
    .fieldCommandLine = {"Příkazový řádek", "Kopírovat příkazový řádek"},
    .fieldUser = {"Uživatel", "Kopírovat uživatele"},
    .fieldSocketUser = {"Soket otevřel", "Kopírovat uživatele soketu"},
    .fieldStarted = {"Čas spuštění", "Kopírovat čas spuštění"},
    .fieldParentPid = {"PID rodiče", "Kopírovat PID rodiče"},
    .fieldDescription = {"Popis", "Kopírovat popis"},
    .fieldCompany = {"Společnost", "Kopírovat společnost"},
    .fieldServices = {"Služby", "Kopírovat služby"},
    .fieldUnit = {"Jednotka systemd", "Kopírovat jednotku systemd"},
    .needsAdministrator = "vyžaduje oprávnění správce",
    .notVisibleToYou = "pro vás není viditelné",
    .outsideView = "v jiném jmenném prostoru PID, třeba v kontejneru",
    .unknownValue = "neznámé",
    .portsHeading = "Porty tohoto procesu",
    .copyPorts = "Kopírovat porty",
    .holdersHeading = "Další procesy, které drží tento soket",
    .ipv6Only = "jen IPv6",
    .ipv6AndIpv4 = "IPv6 i IPv4",
    .valueShortened = {.one = {"Zkráceno: celkem ", " znak, zkopíruje se vše"},
                       .few = {"Zkráceno: celkem ", " znaky, zkopíruje se vše"},
                       .other = {"Zkráceno: celkem ", " znaků, zkopíruje se vše"}},
    .dateTimePattern = "d. M. yyyy H:mm:ss",
    .foundLineForms = {.one = {"", " spojení"}, .few = {"", " spojení"}, .other = {"", " spojení"}},
    .sharedWith = {.one = {"Sdílí ho ", " další proces"},
                   .few = {"Sdílejí ho ", " další procesy"},
                   .other = {"Sdílí ho ", " dalších procesů"}},
    .moreItems = {.one = {"a ", " další"}, .few = {"a ", " další"}, .other = {"a ", " dalších"}},
    .ending =
        {
            .entry = "Ukončit proces…",
            .title = "Ukončit tento proces?",
            .titleMany = "Ukončit tyto procesy?",
            .titleNotEnded = "Proces nebyl ukončen",
            .titleNotEndedMany = "Procesy nebyly ukončeny",
            .endProcess = "Ukončit proces",
            .cancel = "Zrušit",
            .waiting = "Čeká se na ukončení {name} ({pid})…",
            .alsoChildren = {.one = {"Ukončit i jeho ", " podřízený proces"},
                             .few = {"Ukončit i jeho ", " podřízené procesy"},
                             .other = {"Ukončit i jeho ", " podřízených procesů"}},
            .alsoHolders = "Ukončí se i tyto, protože drží tytéž sokety",
            .keepsPort = "Proces {name} ({pid}) nelze ukončit a port zůstane otevřený.",
            .portsHeadingMany = "Porty těchto procesů",
            .childPortsHeading = {.one = {"Porty jeho ", " podřízeného procesu"},
                                  .few = {"Porty jeho ", " podřízených procesů"},
                                  .other = {"Porty jeho ", " podřízených procesů"}},
            .ended = "Proces {name} ({pid}) byl ukončen",
            .childrenLeft = {.one = {". ", " z jeho podřízených procesů stále běží."},
                             .few = {". ", " z jeho podřízených procesů stále běží."},
                             .other = {". ", " z jeho podřízených procesů stále běží."}},
            .othersEnded = {.one = {". Ukončen byl i ", " další proces"},
                            .few = {". Ukončeny byly i ", " další procesy"},
                            .other = {". Ukončeno bylo i ", " dalších procesů"}},
            .alreadyGone = "Proces {name} ({pid}) už skončil. Nic nebylo ukončeno.",
            .replaced = "PID {pid} teď patří jinému programu. Nic nebylo ukončeno.",
            .stillRunning = "Proces {name} ({pid}) stále běží.",
            .endNow = "Ukončit hned",
            .notAllowedUser = "Proces {name} běží pod uživatelem {user}. Ukončit ho může jen tento "
                              "uživatel nebo správce, a to příkazem:",
            .copyCommand = "Kopírovat příkaz",
            .needsAdministrator = "Velkin potřebuje k ukončení procesu {name} oprávnění správce",
            .restartAsAdministrator = "Restartovat jako správce",
            .failed = "Proces {name} se nepodařilo ukončit: ",
            .close = "Zavřít",
            .refusedNoProcess = "Tento soket nemá žádný známý proces, takže není co ukončit.",
            .refusedOwnProcess = "Velkin neukončuje sám sebe ani programy, pod kterými běží.",
            .refusedSystemProcess = "Toto je vlastní proces systému, který Velkin neukončuje.",
            .refusedCriticalProcess =
                "Systém bez tohoto procesu nemůže běžet, proto ho Velkin neukončuje.",
            .refusedRelayedContainer = "Port se předává do kontejneru; ukončení prostředníka by "
                                       "jen přerušilo předávání. Port uvolní zastavení kontejneru.",
            .systemPortNote = "Tento port patří samotným Windows (HTTP.sys pro webové servery jako "
                              "IIS nebo WinRM, SMB, …). Port uvolníte zastavením této služby.",
        },
    .portCheck =
        {
            .checking = "Kontrolujeme port {port}…",
            .notUsed = "Port {port} nepoužívá žádný program.",
            .usedBy = "Port {port} používá {name} ({pid}).",
            .usedByConnection = "Jde o spojení: zobrazí ho volba „Všechna spojení“.",
            .usedNotVisible = "Port {port} používá proces, který pro vás není viditelný; jeho "
                              "soket otevřel uživatel {user}.",
            .usedNotVisibleNoUser = "Port {port} používá proces, který pro vás není viditelný.",
            .usedOutsideView =
                "Port {port} používá proces, který běží mimo dohled tohoto systému, v jiném "
                "jmenném prostoru PID, třeba v kontejneru; jeho soket otevřel uživatel {user}.",
            .usedOutsideViewNoUser = "Port {port} používá proces, který běží mimo dohled tohoto "
                                     "systému, v jiném jmenném prostoru PID, třeba v kontejneru.",
            .usedWithoutProcess = "Port {port} drží uzavřené spojení, které ještě dobíhá. Systém "
                                  "ho uvolní během několika minut.",
            .heldWithoutProcess = "Port {port} nedrží žádný program: drží ho sám systém (služba "
                                  "jádra, například síťový souborový systém nebo tunel VPN), nebo "
                                  "ho právě jeden program předává jinému.",
            .usedUnlisted = "Port {port} se používá, ale seznam to zatím neukazuje. Obnovte ho a "
                            "uvidíte, co port drží.",
            .usedByHttpSys =
                "Port {port} používá Windows: HTTP.sys na něm obsluhuje adresy uvedené níže.",
            .reservedRange = "Windows si porty {first}–{last} nechávají pro sebe (vyloučený rozsah "
                             "portů, často ho rezervuje Hyper-V, WSL nebo Docker).",
            .reservedPort = "Windows si port {first} nechávají pro sebe (vyloučený rozsah portů, "
                            "často ho rezervuje Hyper-V, WSL nebo Docker).",
            .administeredRange =
                "Správce vyloučil porty {first}–{last} a Windows je neposkytnou žádnému programu.",
            .administeredPort =
                "Správce vyloučil port {first} a Windows ho neposkytnou žádnému programu.",
            .refused = "Systém ho programům odmítá a neříká proč.",
            .needsRoot = "Může ho použít jen root: v tomto systému porty pod {first} vyžadují "
                         "oprávnění roota.",
            .dynamicRange = {.one = {"Leží v dynamickém rozsahu {first}–{last} (",
                                     " port), ze kterého systém sám přiděluje porty programům, "
                                     "takže si ho kterýkoli program může kdykoli vzít."},
                             .few = {"Leží v dynamickém rozsahu {first}–{last} (",
                                     " porty), ze kterého systém sám přiděluje porty programům, "
                                     "takže si ho kterýkoli program může kdykoli vzít."},
                             .other = {"Leží v dynamickém rozsahu {first}–{last} (",
                                       " portů), ze kterého systém sám přiděluje porty programům, "
                                       "takže si ho kterýkoli program může kdykoli vzít."}},
            .keptFromAutomatic = "Je vyňatý z automatického přidělování: žádný program ho "
                                 "nedostane náhodou a program, který o něj požádá, ho smí použít.",
            .freeToUse = "Může ho použít kterýkoli program.",
            .notTried = "Nepodařilo se ho vyzkoušet: ",
            .appliesTo = "Platí pro: ",
            .remediesHeading = "Co můžete udělat",
            .restartNat = "Jako správce restartujte službu NAT. Hyper-V, WSL a Docker si pak své "
                          "rozsahy zarezervují znovu, obvykle jinde:",
            .reserveForProgram = "Chcete-li port ponechat pro svůj program, vylučte ho sami, dokud "
                                 "je služba NAT zastavená:",
            .removeExclusion = "Jako správce zrušte vyloučení:",
            .lowerUnprivilegedStart = "Jako root povolte všem programům porty od {first}:",
            .keepOutOfAutomatic =
                forRowsSystem("Jako správce ho vyjměte z dynamického rozsahu:",
                              "Jako root ho vyjměte z automatického přidělování:"),
            .showHiddenOwner = "Jako root zjistěte, který proces ho drží:",
            .httpSysServes = "HTTP.sys, webový server vestavěný ve Windows, obsluhuje na portu "
                             "{port} tyto adresy:",
            .httpSysQueue = "{url}: fronta požadavků {queue}, obsluhuje ji {process}",
            .httpSysQueueNoProcess =
                "{url}: fronta požadavků {queue}, není k ní připojen žádný proces",
            .httpSysReserved = "{url}: rezervováno pro {user}",
            .httpSysAdministrator = "Který proces obsluhuje kterou adresu, vidí jen správce.",
            .httpSysEnd = "Ukončením tohoto procesu nebo zastavením jeho služby se port uvolní.",
        },
    .table =
        {
            .layoutChoice = "Zobrazení seznamu",
            .cards = "Karty",
            .table = "Tabulka",
            .port = "Port",
            .protocol = "Protokol",
            .localAddress = "Místní adresa",
            .remoteAddress = "Vzdálená adresa",
            .state = "Stav",
            .process = "Proces",
            .pid = "PID",
            .user = "Uživatel",
            .portName = "Název portu",
            .sent = "Odesláno",
            .received = "Přijato",
            .columnsMenu = "Sloupce",
            .moveLeft = "Posunout doleva",
            .moveRight = "Posunout doprava",
            .resetColumns = "Obnovit sloupce",
            .sortedBy = "Seřazeno podle: {column}, {direction}",
            .thenBy = ", pak podle: {column}, {direction}",
            .ascending = "vzestupně",
            .descending = "sestupně",
            .defaultOrder = "Nejprve naslouchající sokety, pak podle portu",
            .keyNumber = "klíč řazení {n}",
            .headerHint = "Mezerník nebo Enter řadí podle tohoto sloupce, se Shiftem jako další "
                          "klíč; klávesa Menu ukáže sloupce",
            .filter = "Filtr",
            .loopback = "Adresy loopback",
            .showHostNames = "Zobrazit názvy hostitelů",
            .remoteNamed = "{address} (říká si {name})",
            .saveList = "Uložit seznam…",
            .saveTitle = "Uložit seznam",
            .csvFiles = "CSV pro tabulkové procesory",
            .jsonFiles = "JSON",
            .saved = {.one = {"Uložen ", " řádek do {file}"},
                      .few = {"Uloženy ", " řádky do {file}"},
                      .other = {"Uloženo ", " řádků do {file}"}},
            .saveFailed = "Seznam se nepodařilo uložit: {error}",
            .openInBrowser = "Otevřít v prohlížeči",
        },
    .relays =
        {
            .placeContainer = "Kontejner {container} ({runtime})",
            .placeNamespace = "Síťový jmenný prostor {namespace}",
            .placeNamespaceOfPid = "Síťový jmenný prostor procesu {pid}",
            .fieldContainer = {"Kontejner", "Kopírovat kontejner"},
            .fieldNamespace = {"Síťový jmenný prostor", "Kopírovat jmenný prostor"},
            .fieldDistribution = {"Distribuce WSL", "Kopírovat distribuci"},
            .glanceWsl = "Přeposílá pro {name} ({pid}) ve WSL ({distribution})",
            .glanceWslUnseen = "Přeposílá pro server ve WSL",
            .glanceContainer = "Přeposílá pro kontejner {container}",
            .glanceContainerProcess = "Přeposílá pro {name} ({pid}) v kontejneru {container}",
            .glanceUnknown = "Přeposílá; co stojí za ním, není známo",
            .noteWsl = "{relay} tento port jen přeposílá z WSL. Drží ho {name} ({pid}) v "
                       "distribuci {distribution}, na {address}.",
            .noteWslUnseen = "{relay} tento port jen přeposílá z WSL, kde na {address} naslouchá "
                             "proces, který WSL neuvádí.",
            .noteWslNotAnswering = "{relay} tento port jen přeposílá z WSL, kterého se nepodařilo "
                                   "zeptat, co ho drží: ",
            .noteWslNoListener = "{relay} tento port jen přeposílá z WSL, ale žádná spuštěná "
                                 "distribuce teď na portu {port} nenaslouchá.",
            .noteDesktop = "{relay} tento port jen přeposílá do kontejneru {container} v Docker "
                           "Desktop, na jeho port {port}.",
            .noteDesktopMissing =
                "{relay} tento port přeposílá do kontejneru Docker Desktop. Do kterého, není "
                "známo: engine Dockeru na \\\\.\\pipe\\docker_engine neodpovídá.",
            .noteDesktopRefused =
                "{relay} tento port přeposílá do kontejneru Docker Desktop. Do kterého, není "
                "známo: engine Dockeru se smějí ptát jen členové skupiny docker-users.",
            .noteDesktopNotAnswering = "{relay} tento port přeposílá do kontejneru Docker Desktop. "
                                       "Engine Dockeru se nepodařilo zeptat, do kterého: ",
            .noteDesktopNoListener = "{relay} tento port jen přeposílá do Docker Desktop, ale "
                                     "žádný spuštěný kontejner port {port} nezveřejňuje.",
            .noteProxy = "{relay} tento port jen přeposílá procesu {name} ({pid}) v kontejneru "
                         "{container}, na {address}.",
            .noteProxyUnseen = "{relay} tento port jen přeposílá do kontejneru {container}, na "
                               "{address}. Proces v něm pro vás není viditelný.",
            .noteProxyNoListener = "{relay} tento port jen přeposílá na {address}, kde nenaslouchá "
                                   "nic, co Velkin vidí.",
            .endBreaksRelay = "Jeho ukončení přeruší přeposílání a server za ním poběží dál.",
            .stopContainer = "Port uvolní zastavení kontejneru:",
        },
    .closing =
        {
            .entry = "Zavřít spojení…",
            .title = "Zavřít toto spojení?",
            .titleNotClosed = "Spojení nebylo zavřeno",
            .localLabel = "Místní adresa",
            .remoteLabel = "Vzdálená adresa",
            .processLabel = "Proces",
            .stateLabel = "Stav",
            .keepsRunning =
                "Spojení se okamžitě přeruší. Program poběží dál a může se znovu připojit.",
            .closeConnection = "Zavřít spojení",
            .closed = "Spojení {local} → {remote} bylo zavřeno",
            .stillThere =
                "Systém ohlásil, že spojení {local} → {remote} zavřel, ale spojení stále existuje.",
            .alreadyGone = "Spojení {local} → {remote} už bylo zavřené. Nic se nezavřelo.",
            .needsNetAdmin = "K zavření spojení je potřeba schopnost CAP_NET_ADMIN, kterou Velkin "
                             "nemá. Jako root ho zavřete tímto příkazem:",
            .kernelWithoutDestroy =
                "Jádro tohoto systému neumí zavírat spojení: bylo sestaveno bez "
                "CONFIG_INET_DIAG_DESTROY. Spojení zavře ukončení programu, který ho drží.",
            .needsAdministrator = "Velkin potřebuje k zavření tohoto spojení oprávnění správce.",
            .ipv6 = "Windows neumí samy zavřít spojení IPv6. Zavře ho ukončení programu, který ho "
                    "drží.",
            .failed = "Spojení se nepodařilo zavřít: ",
        },
    .administrator =
        {
            .showOwners = "Zobrazit vlastníky (správce)…",
            .ownersShown =
                {.one = {"Vlastník ", " skrytého soketu se zobrazuje až do zavření Velkinu."},
                 .few = {"Vlastníci ", " skrytých soketů se zobrazují až do zavření Velkinu."},
                 .other = {"Vlastníci ", " skrytých soketů se zobrazují až do zavření Velkinu."}},
            .noOwnersFound =
                "Kontrola pod správcem nenašla vlastníka žádného před vámi skrytého soketu.",
            .endAsAdministrator = "Ukončit jako správce",
            .closeAsAdministrator = "Zavřít jako správce",
            .asking = "Žádáme o oprávnění správce…",
            .ownersTitle = "Vlastníci skrytí před vámi",
            .noPolkit = "Velkin nemůže požádat o oprávnění správce: pkexec z polkitu není "
                        "nainstalován. Místo toho spusťte jako root tento příkaz:",
            .noAgent = "Velkin nemůže požádat o oprávnění správce: v této relaci neběží žádný "
                       "ověřovací agent polkitu. Místo toho spusťte jako root tento příkaz:",
            .notAuthorized =
                "Oprávnění správce nebylo uděleno. Místo toho spusťte jako root tento příkaz:",
            .cancelled = "Ověření bylo zrušeno. Nic se neprovedlo.",
            .helperFailed = "Pomocník správce selhal: ",
        },
    .traffic =
        {
            .units = {"B", "kB", "MB", "GB", "TB"},
            .decimalSeparator = ",",
            .perSecond = "/s",
            .field = {"Provoz", "Kopírovat provoz"},
            .totals = "Odesláno {sent} · Přijato {received}",
            .spoken = "odesláno {sent}, přijato {received}",
            .atRate = "{size} rychlostí {rate}",
            .noConnections = "V seznamu není žádné spojení TCP: naslouchající sokety a sokety UDP "
                             "bajty nepočítají.",
            .udpNote = "Sokety UDP se nepočítají: systém pro ně bajty neeviduje.",
            .needsAdministrator = "Windows počítají bajty každého spojení jen pro správce, a to až "
                                  "od té chvíle: zobrazí je „Restartovat jako správce“.",
        },
};

}  // namespace velkin
