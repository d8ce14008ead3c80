#include "product/src/l10n/app_strings.h"

namespace velkin {

// The Italian texts of the port list screen.
constinit const AppStrings kAppStringsIt = {
    .locale = orvane::OrvaneLocale::it,
    .loading = forRowsSystem("Chiediamo a Windows quali porte sono aperte…",
                             "Leggiamo le porte aperte di questo computer…"),
    .failedTitle = "Impossibile leggere l’elenco delle porte",
    .retry = "Riprova",
    .noPortsTitle = "Nessuna porta aperta",
    .noPortsSubtitle = "In questo momento nessuno è in ascolto — insolito, ma onesto.",
    .showAll = "Tutte le connessioni",
    .refresh = "Aggiorna",
    .searchHint = "Cerca per porta, processo o PID",
    .noMatches = "Nessuna connessione corrisponde alla ricerca",
    .copied = "Copiato",
    .live = "Live",
    .liveHint = "Aggiorna l’elenco ogni secondo",
    .liveUpdateFailed = "Aggiornamento live non riuscito: ",
    .copy = "Copia",
    .rowActions = "Azioni della riga",
    .rowAppeared = "nuova",
    .rowDeparting = "chiusa",
    .ownerNotVisible = "Processo non visibile per te",
    .ownerOutsideView = "Processo fuori dalla vista di questo sistema",
    .ownerNone = "Nessun processo",
    .socketUser = "Socket aperto da {user}",
    .details = "Dettagli…",
    .openFileLocation = "Apri percorso file",
    .fileLocationNotOpened = "Impossibile aprire il percorso del file",
    .fileLocationNotOpenedHint =
        "Nessun file manager su questo computer ha mostrato il file. Copia il suo percorso per "
        "trovarlo da solo.",
    .detailsTitle = "Dettagli del processo",
    .fieldName = {"Nome", "Copia nome"},
    .fieldPid = {"PID", "Copia PID"},
    .fieldPath = {"Percorso", "Copia percorso"},
    .fieldCommandLine = {"Riga di comando", "Copia riga di comando"},
    .fieldUser = {"Utente", "Copia utente"},
    .fieldSocketUser = {"Socket aperto da", "Copia utente del socket"},
    .fieldStarted = {"Ora di avvio", "Copia ora di avvio"},
    .fieldParentPid = {"PID padre", "Copia PID padre"},
    .fieldDescription = {"Descrizione", "Copia descrizione"},
    .fieldCompany = {"Società", "Copia società"},
    .fieldServices = {"Servizi", "Copia servizi"},
    .fieldUnit = {"Unità systemd", "Copia unità systemd"},
    .needsAdministrator = "richiede i diritti di amministratore",
    .notVisibleToYou = "non visibile per te",
    .outsideView = "in un altro namespace PID, come quello di un container",
    .unknownValue = "sconosciuto",
    .portsHeading = "Porte di questo processo",
    .copyPorts = "Copia porte",
    .holdersHeading = "Altri processi che detengono questo socket",
    .ipv6Only = "solo IPv6",
    .ipv6AndIpv4 = "IPv6 e IPv4",
    .valueShortened = {.one = {"Abbreviato: ", " carattere in tutto, copiato per intero"},
                       .other = {"Abbreviato: ", " caratteri in tutto, copiati per intero"}},
    .dateTimePattern = "dd/MM/yyyy, HH:mm:ss",
    .foundLineForms = {.one = {"", " connessione"}, .other = {"", " connessioni"}},
    .sharedWith = {.one = {"Condiviso con ", " altro processo"},
                   .other = {"Condiviso con ", " altri processi"}},
    .moreItems = {.one = {"e ", " in più"}, .other = {"e ", " in più"}},
    .ending =
        {
            .entry = "Termina processo…",
            .title = "Terminare questo processo?",
            .titleMany = "Terminare questi processi?",
            .titleNotEnded = "Il processo non è stato terminato",
            .titleNotEndedMany = "I processi non sono stati terminati",
            .endProcess = "Termina processo",
            .cancel = "Annulla",
            .waiting = "In attesa che {name} ({pid}) termini…",
            .alsoChildren = {.one = {"Termina anche il suo ", " processo figlio"},
                             .other = {"Termina anche i suoi ", " processi figli"}},
            .alsoHolders = "Saranno terminati anche questi, perché detengono gli stessi socket",
            .keepsPort = "{name} ({pid}) non può essere terminato e tiene aperta la porta.",
            .portsHeadingMany = "Porte di questi processi",
            .childPortsHeading = {.one = {"Porte del suo ", " processo figlio"},
                                  .other = {"Porte dei suoi ", " processi figli"}},
            .ended = "{name} ({pid}) terminato",
            .childrenLeft = {.one = {". ", " processo figlio è ancora in esecuzione."},
                             .other = {". ", " processi figli sono ancora in esecuzione."}},
            .othersEnded = {.one = {". Terminato anche ", " altro processo"},
                            .other = {". Terminati anche ", " altri processi"}},
            .alreadyGone = "{name} ({pid}) era già terminato. Non è stato terminato nulla.",
            .replaced =
                "Il PID {pid} ora appartiene a un altro programma. Non è stato terminato nulla.",
            .stillRunning = "{name} ({pid}) è ancora in esecuzione.",
            .endNow = "Termina subito",
            .notAllowedUser = "{name} è in esecuzione come {user}. Solo quell’utente o un "
                              "amministratore può terminarlo, con questo comando:",
            .copyCommand = "Copia comando",
            .needsAdministrator =
                "Velkin ha bisogno dei diritti di amministratore per terminare {name}",
            .restartAsAdministrator = "Riavvia come amministratore",
            .failed = "Impossibile terminare {name}: ",
            .close = "Chiudi",
            .refusedNoProcess =
                "Questo socket non ha un processo noto, quindi non c’è nulla da terminare.",
            .refusedOwnProcess =
                "Velkin non termina sé stesso né i programmi da cui è stato avviato.",
            .refusedSystemProcess = "È un processo del sistema stesso, che Velkin non termina.",
            .refusedCriticalProcess = "Il sistema non può funzionare senza questo processo, quindi "
                                      "Velkin non lo termina.",
            .refusedRelayedContainer =
                "La porta viene inoltrata a un container; terminare l’intermediario "
                "interromperebbe solo l’inoltro. Arrestare il container libera la porta.",
            .systemPortNote =
                "Questa porta appartiene a Windows stesso (HTTP.sys per server web come IIS o "
                "WinRM, SMB, …). Arrestando quel servizio la porta si libera.",
        },
    .portCheck =
        {
            .checking = "Controllo della porta {port}…",
            .notUsed = "Nessun programma usa la porta {port}.",
            .usedBy = "La porta {port} è usata da {name} ({pid}).",
            .usedByConnection = "È una connessione: la mostra «Tutte le connessioni».",
            .usedNotVisible = "La porta {port} è usata da un processo che non è visibile per te; "
                              "il suo socket è stato aperto da {user}.",
            .usedNotVisibleNoUser =
                "La porta {port} è usata da un processo che non è visibile per te.",
            .usedOutsideView = "La porta {port} è usata da un processo che gira fuori dalla vista "
                               "di questo sistema, in un altro namespace PID, come quello di un "
                               "container; il suo socket è stato aperto da {user}.",
            .usedOutsideViewNoUser =
                "La porta {port} è usata da un processo che gira fuori dalla vista di questo "
                "sistema, in un altro namespace PID, come quello di un container.",
            .usedWithoutProcess =
                "La porta {port} è trattenuta da una connessione chiusa che sta esaurendo il suo "
                "tempo di attesa. Il sistema la libera entro pochi minuti.",
            .heldWithoutProcess =
                "La porta {port} non è trattenuta da alcun programma: la trattiene il sistema "
                "stesso (un servizio del kernel, come un file system di rete o un tunnel VPN), "
                "oppure un programma la sta passando a un altro.",
            .usedUnlisted = "La porta {port} è in uso, ma l’elenco non lo mostra ancora. "
                            "Aggiornalo per vedere cosa la occupa.",
            .usedByHttpSys =
                "La porta {port} è usata da Windows: HTTP.sys vi serve gli indirizzi qui sotto.",
            .reservedRange = "Windows tiene per sé le porte {first}–{last} (un intervallo di porte "
                             "escluso, spesso riservato da Hyper-V, WSL o Docker).",
            .reservedPort = "Windows tiene per sé la porta {first} (un intervallo di porte "
                            "escluso, spesso riservato da Hyper-V, WSL o Docker).",
            .administeredRange = "Un amministratore ha escluso le porte {first}–{last}, e Windows "
                                 "le nega a ogni programma.",
            .administeredPort = "Un amministratore ha escluso la porta {first}, e Windows la nega "
                                "a ogni programma.",
            .refused = "Il sistema la nega ai programmi e non dice perché.",
            .needsRoot = "Solo root può usarla: su questo sistema le porte sotto la {first} "
                         "richiedono i diritti di root.",
            .dynamicRange = {.one = {"Si trova nell’intervallo dinamico {first}–{last} (",
                                     " porta), da cui il sistema assegna porte da solo, quindi "
                                     "qualsiasi programma può prenderla in qualsiasi momento."},
                             .other = {"Si trova nell’intervallo dinamico {first}–{last} (",
                                       " porte), da cui il sistema assegna porte da solo, quindi "
                                       "qualsiasi programma può prenderla in qualsiasi momento."}},
            .keptFromAutomatic = "È esclusa dall’assegnazione automatica: nessun programma la "
                                 "ottiene per caso, e un programma che la chiede può usarla.",
            .freeToUse = "Qualsiasi programma può usarla.",
            .notTried = "Non è stato possibile provarla: ",
            .appliesTo = "Riguarda: ",
            .remediesHeading = "Cosa puoi fare",
            .restartNat = "Come amministratore, riavvia il servizio NAT. Hyper-V, WSL e Docker "
                          "riserveranno di nuovo i loro intervalli, di solito altrove:",
            .reserveForProgram = "Per tenere la porta per il tuo programma, escludila tu stesso "
                                 "mentre il servizio NAT è fermo:",
            .removeExclusion = "Come amministratore, rimuovi l’esclusione:",
            .lowerUnprivilegedStart =
                "Come root, consenti a ogni programma le porte dalla {first} in su:",
            .keepOutOfAutomatic =
                forRowsSystem("Come amministratore, toglila dall’intervallo dinamico:",
                              "Come root, escludila dall’assegnazione automatica:"),
            .showHiddenOwner = "Come root, guarda quale processo la occupa:",
            .httpSysServes = "HTTP.sys, il server web integrato in Windows, serve sulla porta "
                             "{port} questi indirizzi:",
            .httpSysQueue = "{url}: coda di richieste {queue}, servita da {process}",
            .httpSysQueueNoProcess = "{url}: coda di richieste {queue}, senza processi collegati",
            .httpSysReserved = "{url}: riservato a {user}",
            .httpSysAdministrator =
                "Solo un amministratore può vedere quale processo serve ciascun indirizzo.",
            .httpSysEnd =
                "Terminando quel processo, o fermando il suo servizio, la porta si libera.",
        },
    .table =
        {
            .layoutChoice = "Aspetto dell’elenco",
            .cards = "Schede",
            .table = "Tabella",
            .port = "Porta",
            .protocol = "Protocollo",
            .localAddress = "Indirizzo locale",
            .remoteAddress = "Indirizzo remoto",
            .state = "Stato",
            .process = "Processo",
            .pid = "PID",
            .user = "Utente",
            .portName = "Nome della porta",
            .sent = "Inviati",
            .received = "Ricevuti",
            .columnsMenu = "Colonne",
            .moveLeft = "Sposta a sinistra",
            .moveRight = "Sposta a destra",
            .resetColumns = "Ripristina le colonne",
            .sortedBy = "Ordinato per {column}, {direction}",
            .thenBy = ", poi per {column}, {direction}",
            .ascending = "crescente",
            .descending = "decrescente",
            .defaultOrder = "Prima i socket in ascolto, poi per porta",
            .keyNumber = "chiave di ordinamento {n}",
            .headerHint = "Spazio o Invio ordina per questa colonna, con Maiusc come chiave "
                          "aggiuntiva; il tasto Menu mostra le colonne",
            .filter = "Filtra",
            .loopback = "Indirizzi di loopback",
            .showHostNames = "Mostra i nomi host",
            .remoteNamed = "{address} (si fa chiamare {name})",
            .saveList = "Salva elenco…",
            .saveTitle = "Salva l’elenco",
            .csvFiles = "CSV per fogli di calcolo",
            .jsonFiles = "JSON",
            .saved = {.one = {"Salvata ", " riga in {file}"},
                      .other = {"Salvate ", " righe in {file}"}},
            .saveFailed = "Impossibile salvare l’elenco: {error}",
            .openInBrowser = "Apri nel browser",
        },
    .relays =
        {
            .placeContainer = "Container {container} ({runtime})",
            .placeNamespace = "Namespace di rete {namespace}",
            .placeNamespaceOfPid = "Namespace di rete del PID {pid}",
            .fieldContainer = {"Container", "Copia container"},
            .fieldNamespace = {"Namespace di rete", "Copia namespace di rete"},
            .fieldDistribution = {"Distribuzione WSL", "Copia distribuzione"},
            .glanceWsl = "Inoltro per {name} ({pid}) in WSL ({distribution})",
            .glanceWslUnseen = "Inoltro per un server in WSL",
            .glanceContainer = "Inoltro per il container {container}",
            .glanceContainerProcess = "Inoltro per {name} ({pid}) nel container {container}",
            .glanceUnknown = "Inoltro; non si sa che cosa ci sia dietro",
            .noteWsl = "{relay} inoltra soltanto questa porta da WSL. La occupa {name} ({pid}) "
                       "nella distribuzione {distribution}, su {address}.",
            .noteWslUnseen = "{relay} inoltra soltanto questa porta da WSL, dove su {address} è in "
                             "ascolto un processo che WSL non nomina.",
            .noteWslNotAnswering = "{relay} inoltra soltanto questa porta da WSL, a cui non è "
                                   "stato possibile chiedere chi la occupa: ",
            .noteWslNoListener = "{relay} inoltra soltanto questa porta da WSL, ma ora nessuna "
                                 "distribuzione in esecuzione è in ascolto sulla porta {port}.",
            .noteDesktop = "{relay} inoltra soltanto questa porta al container {container} di "
                           "Docker Desktop, sulla sua porta {port}.",
            .noteDesktopMissing =
                "{relay} inoltra questa porta a un container di Docker Desktop. Quale, non si sa: "
                "il motore di Docker non risponde su \\\\.\\pipe\\docker_engine.",
            .noteDesktopRefused =
                "{relay} inoltra questa porta a un container di Docker Desktop. Quale, non si sa: "
                "solo i membri del gruppo docker-users possono interrogare il motore di Docker.",
            .noteDesktopNotAnswering =
                "{relay} inoltra questa porta a un container di Docker Desktop. Non è stato "
                "possibile chiedere al motore di Docker quale: ",
            .noteDesktopNoListener = "{relay} inoltra soltanto questa porta a Docker Desktop, ma "
                                     "nessun container in esecuzione pubblica la porta {port}.",
            .noteProxy = "{relay} inoltra soltanto questa porta a {name} ({pid}) nel container "
                         "{container}, su {address}.",
            .noteProxyUnseen = "{relay} inoltra soltanto questa porta al container {container}, su "
                               "{address}. Il processo lì non è visibile per te.",
            .noteProxyNoListener = "{relay} inoltra soltanto questa porta a {address}, dove non è "
                                   "in ascolto nulla che Velkin possa vedere.",
            .endBreaksRelay =
                "Terminarlo interrompe l’inoltro e lascia in esecuzione il server che c’è dietro.",
            .stopContainer = "Fermare il container libera la porta:",
        },
    .closing =
        {
            .entry = "Chiudi connessione…",
            .title = "Chiudere questa connessione?",
            .titleNotClosed = "Connessione non chiusa",
            .localLabel = "Indirizzo locale",
            .remoteLabel = "Indirizzo remoto",
            .processLabel = "Processo",
            .stateLabel = "Stato",
            .keepsRunning = "La connessione viene interrotta subito. Il programma continua a "
                            "funzionare e può riconnettersi.",
            .closeConnection = "Chiudi connessione",
            .closed = "Connessione {local} → {remote} chiusa",
            .stillThere = "Il sistema ha detto di aver chiuso la connessione {local} → {remote}, "
                          "ma è ancora lì.",
            .alreadyGone =
                "La connessione {local} → {remote} era già chiusa. Non è stato chiuso nulla.",
            .needsNetAdmin = "Per chiudere una connessione serve la capability CAP_NET_ADMIN, che "
                             "Velkin non ha. Come root, chiudila con questo comando:",
            .kernelWithoutDestroy = "Il kernel di questo sistema non può chiudere le connessioni: "
                                    "è stato compilato senza CONFIG_INET_DIAG_DESTROY. Terminare "
                                    "il programma che detiene la connessione la chiude.",
            .needsAdministrator =
                "Velkin ha bisogno dei diritti di amministratore per chiudere questa connessione.",
            .ipv6 = "Windows non può chiudere da sé una connessione IPv6. Terminare il programma "
                    "che la detiene la chiude.",
            .failed = "Impossibile chiudere la connessione: ",
        },
    .administrator =
        {
            .showOwners = "Mostra proprietari (amministratore)…",
            .ownersShown =
                {.one = {"Il proprietario di ",
                         " socket nascosto resta visibile finché Velkin non viene chiuso."},
                 .other = {"I proprietari di ",
                           " socket nascosti restano visibili finché Velkin non viene chiuso."}},
            .noOwnersFound = "La scansione come amministratore non ha trovato proprietari per i "
                             "socket nascosti per te.",
            .endAsAdministrator = "Termina come amministratore",
            .closeAsAdministrator = "Chiudi come amministratore",
            .asking = "Richiesta dei diritti di amministratore…",
            .ownersTitle = "Proprietari nascosti per te",
            .noPolkit = "Velkin non può chiedere i diritti di amministratore: pkexec di polkit non "
                        "è installato. Come root, esegui invece questo comando:",
            .noAgent = "Velkin non può chiedere i diritti di amministratore: in questa sessione "
                       "non è attivo alcun agente di autenticazione di polkit. Come root, esegui "
                       "invece questo comando:",
            .notAuthorized = "I diritti di amministratore non sono stati concessi. Come root, "
                             "esegui invece questo comando:",
            .cancelled = "L’autenticazione è stata annullata. Non è stato fatto nulla.",
            .helperFailed = "L’assistente di amministrazione non è riuscito: ",
        },
    .traffic =
        {
            .units = {"B", "KB", "MB", "GB", "TB"},
            .decimalSeparator = ",",
            .perSecond = "/s",
            .field = {"Traffico", "Copia traffico"},
            .totals = "Inviati {sent} · Ricevuti {received}",
            .spoken = "inviati {sent}, ricevuti {received}",
            .atRate = "{size} a {rate}",
            .noConnections = "Nessuna connessione TCP nell’elenco: i socket in ascolto e quelli "
                             "UDP non contano i byte.",
            .udpNote = "I socket UDP non sono conteggiati: il sistema non ne conta i byte.",
            .needsAdministrator =
                "Windows conta i byte di ogni connessione solo per un amministratore, e solo da "
                "quel momento: «Riavvia come amministratore» li mostra.",
        },
};

}  // namespace velkin
