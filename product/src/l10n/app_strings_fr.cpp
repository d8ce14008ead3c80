#include "product/src/l10n/app_strings.h"

namespace velkin {

// The French texts of the port list screen.
constinit const AppStrings kAppStringsFr = {
    .locale = orvane::OrvaneLocale::fr,
    .loading = forRowsSystem("On interroge Windows sur les ports ouverts…",
                             "Lecture des ports ouverts de cet ordinateur…"),
    .failedTitle = "Impossible de lire la liste des ports",
    .retry = "Réessayer",
    .noPortsTitle = "Aucun port ouvert",
    .noPortsSubtitle = "Personne n’écoute en ce moment — inhabituel, mais honnête.",
    .showAll = "Toutes les connexions",
    .refresh = "Actualiser",
    .searchHint = "Rechercher par port, processus ou PID",
    .noMatches = "Aucune connexion ne correspond à la recherche",
    .copied = "Copié",
    .live = "En direct",
    .liveHint = "Mettre à jour la liste chaque seconde",
    .liveUpdateFailed = "Échec de la mise à jour en direct : ",
    .copy = "Copier",
    .rowActions = "Actions de la ligne",
    .rowAppeared = "nouvelle",
    .rowDeparting = "fermée",
    .ownerNotVisible = "Processus invisible pour vous",
    .ownerOutsideView = "Processus hors de la vue de ce système",
    .ownerNone = "Aucun processus",
    .socketUser = "Socket ouvert par {user}",
    .details = "Détails…",
    .openFileLocation = "Ouvrir l’emplacement du fichier",
    .fileLocationNotOpened = "Impossible d’ouvrir l’emplacement du fichier",
    .fileLocationNotOpenedHint =
        "Aucun gestionnaire de fichiers de cet ordinateur n’a affiché le fichier. Copiez son "
        "chemin pour le trouver vous-même.",
    .detailsTitle = "Détails du processus",
    .fieldName = {"Nom", "Copier le nom"},
    .fieldPid = {"PID", "Copier le PID"},
    .fieldPath = {"Chemin", "Copier le chemin"},
    .fieldCommandLine = {"Ligne de commande", "Copier la ligne de commande"},
    .fieldUser = {"Utilisateur", "Copier l’utilisateur"},
    .fieldSocketUser = {"Socket ouvert par", "Copier l’utilisateur du socket"},
    .fieldStarted = {"Heure de démarrage", "Copier l’heure de démarrage"},
    .fieldParentPid = {"PID parent", "Copier le PID parent"},
    .fieldDescription = {"Description", "Copier la description"},
    .fieldCompany = {"Société", "Copier la société"},
    .fieldServices = {"Services", "Copier les services"},
    .fieldUnit = {"Unité systemd", "Copier l’unité systemd"},
    .needsAdministrator = "nécessite les droits d’administrateur",
    .notVisibleToYou = "invisible pour vous",
    .outsideView = "dans un autre espace de noms PID, comme celui d’un conteneur",
    .unknownValue = "inconnu",
    .portsHeading = "Ports de ce processus",
    .copyPorts = "Copier les ports",
    .holdersHeading = "Autres processus qui détiennent ce socket",
    .ipv6Only = "IPv6 uniquement",
    .ipv6AndIpv4 = "IPv6 et IPv4",
    .valueShortened = {.one = {"Raccourci\u00A0: ", " caractère au total, copié en entier"},
                       .other = {"Raccourci\u00A0: ", " caractères au total, copiés en entier"}},
    .dateTimePattern = "dd/MM/yyyy HH:mm:ss",
    .foundLineForms = {.one = {"", " connexion"}, .other = {"", " connexions"}},
    .sharedWith = {.one = {"Partagé avec ", " autre processus"},
                   .other = {"Partagé avec ", " autres processus"}},
    .moreItems = {.one = {"et ", " autre"}, .other = {"et ", " autres"}},
    .ending =
        {
            .entry = "Terminer le processus…",
            .title = "Terminer ce processus\u00A0?",
            .titleMany = "Terminer ces processus\u00A0?",
            .titleNotEnded = "Le processus n’a pas été terminé",
            .titleNotEndedMany = "Les processus n’ont pas été terminés",
            .endProcess = "Terminer le processus",
            .cancel = "Annuler",
            .waiting = "En attente de la fin de {name} ({pid})…",
            .alsoChildren = {.one = {"Terminer aussi son ", " processus enfant"},
                             .other = {"Terminer aussi ses ", " processus enfants"}},
            .alsoHolders = "Seront aussi terminés, car ils détiennent les mêmes sockets",
            .keepsPort = "{name} ({pid}) ne peut pas être terminé et garde le port ouvert.",
            .portsHeadingMany = "Ports de ces processus",
            .childPortsHeading = {.one = {"Ports de son ", " processus enfant"},
                                  .other = {"Ports de ses ", " processus enfants"}},
            .ended = "{name} ({pid}) a été terminé",
            .childrenLeft = {.one = {". ", " processus enfant est toujours en cours d’exécution."},
                             .other = {". ",
                                       " processus enfants sont toujours en cours d’exécution."}},
            .othersEnded = {.one = {". Également terminé\u00A0: ", " autre processus"},
                            .other = {". Également terminés\u00A0: ", " autres processus"}},
            .alreadyGone = "{name} ({pid}) s’était déjà arrêté. Rien n’a été terminé.",
            .replaced =
                "Le PID {pid} appartient maintenant à un autre programme. Rien n’a été terminé.",
            .stillRunning = "{name} ({pid}) est toujours en cours d’exécution.",
            .endNow = "Terminer maintenant",
            .notAllowedUser = "{name} s’exécute en tant que {user}. Seul cet utilisateur ou un "
                              "administrateur peut le terminer, avec cette commande\u00A0:",
            .copyCommand = "Copier la commande",
            .needsAdministrator =
                "Velkin a besoin des droits d’administrateur pour terminer {name}",
            .restartAsAdministrator = "Redémarrer en tant qu’administrateur",
            .failed = "Impossible de terminer {name}\u00A0: ",
            .close = "Fermer",
            .refusedNoProcess =
                "Aucun processus connu ne détient ce socket\u00A0: il n’y a rien à terminer.",
            .refusedOwnProcess =
                "Velkin ne se termine pas lui-même, ni les programmes sous lesquels il s’exécute.",
            .refusedSystemProcess =
                "C’est un processus du système lui-même, que Velkin ne termine pas.",
            .refusedCriticalProcess = "Le système ne peut pas fonctionner sans ce processus\u00A0; "
                                      "Velkin ne le termine donc pas.",
            .refusedRelayedContainer =
                "Le port est relayé vers un conteneur ; arrêter le relais ne ferait que couper ce "
                "relais. Arrêter le conteneur libère le port.",
            .systemPortNote = "Ce port appartient à Windows lui-même (HTTP.sys pour les serveurs "
                              "web comme IIS ou WinRM, SMB, …). Arrêter ce service libère le port.",
        },
    .portCheck =
        {
            .checking = "Vérification du port {port}…",
            .notUsed = "Aucun programme n’utilise le port {port}.",
            .usedBy = "Le port {port} est utilisé par {name} ({pid}).",
            .usedByConnection =
                "C’est une connexion\u00A0: «\u00A0Toutes les connexions\u00A0» l’affiche.",
            .usedNotVisible = "Le port {port} est utilisé par un processus qui vous est "
                              "invisible\u00A0; son socket a été ouvert par {user}.",
            .usedNotVisibleNoUser =
                "Le port {port} est utilisé par un processus qui vous est invisible.",
            .usedOutsideView = "Le port {port} est utilisé par un processus qui s’exécute hors de "
                               "la vue de ce système, dans un autre espace de noms PID, comme "
                               "celui d’un conteneur\u00A0; son socket a été ouvert par {user}.",
            .usedOutsideViewNoUser =
                "Le port {port} est utilisé par un processus qui s’exécute hors de la vue de ce "
                "système, dans un autre espace de noms PID, comme celui d’un conteneur.",
            .usedWithoutProcess =
                "Le port {port} est retenu par une connexion fermée qui attend la fin de son "
                "délai. Le système le libère d’ici quelques minutes.",
            .heldWithoutProcess =
                "Le port {port} n’est retenu par aucun programme\u00A0: le système le retient "
                "lui-même (un service du noyau, comme un système de fichiers réseau ou un tunnel "
                "VPN), ou un programme est en train de le passer à un autre.",
            .usedUnlisted = "Le port {port} est utilisé, mais la liste ne le montre pas encore. "
                            "Actualisez-la pour voir ce qui l’occupe.",
            .usedByHttpSys = "Le port {port} est utilisé par Windows\u00A0: HTTP.sys y sert les "
                             "adresses ci-dessous.",
            .reservedRange = "Windows garde les ports {first}–{last} pour lui (une plage de ports "
                             "exclue, souvent réservée par Hyper-V, WSL ou Docker).",
            .reservedPort = "Windows garde le port {first} pour lui (une plage de ports exclue, "
                            "souvent réservée par Hyper-V, WSL ou Docker).",
            .administeredRange = "Un administrateur a exclu les ports {first}–{last}, et Windows "
                                 "les refuse à tous les programmes.",
            .administeredPort = "Un administrateur a exclu le port {first}, et Windows le refuse à "
                                "tous les programmes.",
            .refused = "Le système le refuse aux programmes sans dire pourquoi.",
            .needsRoot = "Seul root peut l’utiliser\u00A0: sur ce système, les ports inférieurs à "
                         "{first} exigent les droits root.",
            .dynamicRange =
                {.one = {"Il se trouve dans la plage dynamique {first}–{last} (",
                         "\u00A0port), dans laquelle le système attribue lui-même des ports, si "
                         "bien que n’importe quel programme peut le prendre à tout moment."},
                 .other = {"Il se trouve dans la plage dynamique {first}–{last} (",
                           "\u00A0ports), dans laquelle le système attribue lui-même des ports, si "
                           "bien que n’importe quel programme peut le prendre à tout moment."}},
            .keptFromAutomatic =
                "Il est exclu de l’attribution automatique\u00A0: aucun programme ne l’obtient par "
                "hasard, et un programme qui le demande peut l’utiliser.",
            .freeToUse = "N’importe quel programme peut l’utiliser.",
            .notTried = "Impossible de l’essayer\u00A0: ",
            .appliesTo = "Concerne\u00A0: ",
            .remediesHeading = "Ce que vous pouvez faire",
            .restartNat =
                "En tant qu’administrateur, redémarrez le service NAT. Hyper-V, WSL et Docker "
                "réservent alors de nouveau leurs plages, le plus souvent ailleurs\u00A0:",
            .reserveForProgram = "Pour garder le port pour votre programme, excluez-le vous-même "
                                 "pendant que le service NAT est arrêté\u00A0:",
            .removeExclusion = "En tant qu’administrateur, supprimez l’exclusion\u00A0:",
            .lowerUnprivilegedStart = "En tant que root, autorisez tous les programmes à utiliser "
                                      "les ports à partir de {first}\u00A0:",
            .keepOutOfAutomatic =
                forRowsSystem("En tant qu’administrateur, retirez-le de la plage dynamique\u00A0:",
                              "En tant que root, excluez-le de l’attribution automatique\u00A0:"),
            .showHiddenOwner = "En tant que root, voyez quel processus l’occupe\u00A0:",
            .httpSysServes = "HTTP.sys, le serveur web intégré à Windows, sert sur le port {port} "
                             "ces adresses\u00A0:",
            .httpSysQueue = "{url}\u00A0: file de requêtes {queue}, servie par {process}",
            .httpSysQueueNoProcess =
                "{url}\u00A0: file de requêtes {queue}, sans processus attaché",
            .httpSysReserved = "{url}\u00A0: réservée pour {user}",
            .httpSysAdministrator =
                "Seul un administrateur peut voir quel processus sert chaque adresse.",
            .httpSysEnd = "Terminer ce processus, ou arrêter son service, libère le port.",
        },
    .table =
        {
            .layoutChoice = "Présentation de la liste",
            .cards = "Cartes",
            .table = "Tableau",
            .port = "Port",
            .protocol = "Protocole",
            .localAddress = "Adresse locale",
            .remoteAddress = "Adresse distante",
            .state = "État",
            .process = "Processus",
            .pid = "PID",
            .user = "Utilisateur",
            .portName = "Nom du port",
            .sent = "Envoyé",
            .received = "Reçu",
            .columnsMenu = "Colonnes",
            .moveLeft = "Déplacer à gauche",
            .moveRight = "Déplacer à droite",
            .resetColumns = "Réinitialiser les colonnes",
            .sortedBy = "Trié par {column}, {direction}",
            .thenBy = ", puis par {column}, {direction}",
            .ascending = "croissant",
            .descending = "décroissant",
            .defaultOrder = "Les sockets à l’écoute d’abord, puis par port",
            .keyNumber = "clé de tri {n}",
            .headerHint = "Espace ou Entrée trie selon cette colonne, avec Maj comme clé "
                          "supplémentaire\u00A0; la touche Menu affiche les colonnes",
            .filter = "Filtrer",
            .loopback = "Adresses de bouclage",
            .showHostNames = "Afficher les noms d’hôte",
            .remoteNamed = "{address} (se présente comme {name})",
            .saveList = "Enregistrer la liste…",
            .saveTitle = "Enregistrer la liste",
            .csvFiles = "CSV pour tableurs",
            .jsonFiles = "JSON",
            .saved = {.one = {"", " ligne enregistrée dans {file}"},
                      .other = {"", " lignes enregistrées dans {file}"}},
            .saveFailed = "Impossible d’enregistrer la liste\u00A0: {error}",
            .openInBrowser = "Ouvrir dans le navigateur",
        },
    .relays =
        {
            .placeContainer = "Conteneur {container} ({runtime})",
            .placeNamespace = "Espace de noms réseau {namespace}",
            .placeNamespaceOfPid = "Espace de noms réseau du PID {pid}",
            .fieldContainer = {"Conteneur", "Copier le conteneur"},
            .fieldNamespace = {"Espace de noms réseau", "Copier l’espace de noms réseau"},
            .fieldDistribution = {"Distribution WSL", "Copier la distribution"},
            .glanceWsl = "Relais pour {name} ({pid}) dans WSL ({distribution})",
            .glanceWslUnseen = "Relais pour un serveur dans WSL",
            .glanceContainer = "Relais pour le conteneur {container}",
            .glanceContainerProcess = "Relais pour {name} ({pid}) dans le conteneur {container}",
            .glanceUnknown = "Relais\u00A0; ce qui se trouve derrière est inconnu",
            .noteWsl = "{relay} ne fait que transmettre ce port depuis WSL. Il est tenu par {name} "
                       "({pid}) dans la distribution {distribution}, sur {address}.",
            .noteWslUnseen = "{relay} ne fait que transmettre ce port depuis WSL, où un processus "
                             "que WSL ne nomme pas écoute sur {address}.",
            .noteWslNotAnswering = "{relay} ne fait que transmettre ce port depuis WSL, qui n’a "
                                   "pas pu dire ce qui le tient\u00A0: ",
            .noteWslNoListener = "{relay} ne fait que transmettre ce port depuis WSL, mais aucune "
                                 "distribution en cours n’écoute actuellement sur le port {port}.",
            .noteDesktop = "{relay} ne fait que transmettre ce port au conteneur {container} de "
                           "Docker Desktop, sur son port {port}.",
            .noteDesktopMissing =
                "{relay} transmet ce port à un conteneur de Docker Desktop. Lequel, on ne le sait "
                "pas\u00A0: le moteur Docker ne répond pas sur \\\\.\\pipe\\docker_engine.",
            .noteDesktopRefused = "{relay} transmet ce port à un conteneur de Docker Desktop. "
                                  "Lequel, on ne le sait pas\u00A0: seuls les membres du groupe "
                                  "docker-users peuvent interroger le moteur Docker.",
            .noteDesktopNotAnswering = "{relay} transmet ce port à un conteneur de Docker Desktop. "
                                       "Le moteur Docker n’a pas pu dire lequel\u00A0: ",
            .noteDesktopNoListener = "{relay} ne fait que transmettre ce port à Docker Desktop, "
                                     "mais aucun conteneur en cours ne publie le port {port}.",
            .noteProxy = "{relay} ne fait que transmettre ce port à {name} ({pid}) dans le "
                         "conteneur {container}, sur {address}.",
            .noteProxyUnseen =
                "{relay} ne fait que transmettre ce port au conteneur {container}, sur {address}. "
                "Le processus qui s’y trouve est invisible pour vous.",
            .noteProxyNoListener = "{relay} ne fait que transmettre ce port à {address}, où rien "
                                   "de ce que Velkin peut voir n’écoute.",
            .endBreaksRelay = "Le terminer coupe la redirection et laisse tourner le serveur qui "
                              "se trouve derrière.",
            .stopContainer = "Arrêter le conteneur libère le port\u00A0:",
        },
    .closing =
        {
            .entry = "Fermer la connexion…",
            .title = "Fermer cette connexion\u00A0?",
            .titleNotClosed = "Connexion non fermée",
            .localLabel = "Adresse locale",
            .remoteLabel = "Adresse distante",
            .processLabel = "Processus",
            .stateLabel = "État",
            .keepsRunning = "La connexion est réinitialisée aussitôt. Le programme continue de "
                            "tourner et peut se reconnecter.",
            .closeConnection = "Fermer la connexion",
            .closed = "Connexion {local} → {remote} fermée",
            .stillThere = "Le système indique avoir fermé la connexion {local} → {remote}, mais "
                          "elle est toujours là.",
            .alreadyGone = "La connexion {local} → {remote} était déjà fermée. Rien n’a été fermé.",
            .needsNetAdmin = "Fermer une connexion nécessite la capacité CAP_NET_ADMIN, que Velkin "
                             "n’a pas. En tant que root, fermez-la avec cette commande\u00A0:",
            .kernelWithoutDestroy =
                "Le noyau de ce système ne sait pas fermer les connexions\u00A0: il a été compilé "
                "sans CONFIG_INET_DIAG_DESTROY. Terminer le programme qui détient la connexion la "
                "ferme.",
            .needsAdministrator =
                "Velkin a besoin des droits d’administrateur pour fermer cette connexion.",
            .ipv6 = "Windows ne sait pas fermer lui-même une connexion IPv6. Terminer le programme "
                    "qui la détient la ferme.",
            .failed = "Impossible de fermer la connexion\u00A0: ",
        },
    .administrator =
        {
            .showOwners = "Afficher les propriétaires (administrateur)…",
            .ownersShown = {.one = {"Propriétaire affiché pour ",
                                    " socket masqué jusqu’à la fermeture de Velkin."},
                            .other = {"Propriétaires affichés pour ",
                                      " sockets masqués jusqu’à la fermeture de Velkin."}},
            .noOwnersFound = "L’analyse en tant qu’administrateur n’a trouvé aucun propriétaire "
                             "pour les sockets qui vous sont invisibles.",
            .endAsAdministrator = "Terminer en tant qu’administrateur",
            .closeAsAdministrator = "Fermer en tant qu’administrateur",
            .asking = "Demande des droits d’administrateur…",
            .ownersTitle = "Propriétaires qui vous sont invisibles",
            .noPolkit =
                "Velkin ne peut pas demander les droits d’administrateur\u00A0: pkexec de polkit "
                "n’est pas installé. En tant que root, lancez plutôt cette commande\u00A0:",
            .noAgent = "Velkin ne peut pas demander les droits d’administrateur\u00A0: aucun agent "
                       "d’authentification polkit ne tourne dans cette session. En tant que root, "
                       "lancez plutôt cette commande\u00A0:",
            .notAuthorized = "Les droits d’administrateur n’ont pas été accordés. En tant que "
                             "root, lancez plutôt cette commande\u00A0:",
            .cancelled = "L’authentification a été annulée. Rien n’a été fait.",
            .helperFailed = "L’assistant administrateur a échoué\u00A0: ",
        },
    .traffic =
        {
            .units = {"o", "Ko", "Mo", "Go", "To"},
            .decimalSeparator = ",",
            .perSecond = "/s",
            .field = {"Trafic", "Copier le trafic"},
            .totals = "Envoyé {sent} · Reçu {received}",
            .spoken = "envoyé {sent}, reçu {received}",
            .atRate = "{size} à {rate}",
            .noConnections = "Aucune connexion TCP dans la liste\u00A0: les sockets en écoute et "
                             "les sockets UDP ne comptent pas les octets.",
            .udpNote =
                "Les sockets UDP ne sont pas comptés\u00A0: le système ne compte pas leurs octets.",
            .needsAdministrator = "Windows ne compte les octets de chaque connexion que pour un "
                                  "administrateur, et seulement à partir de ce moment\u00A0: "
                                  "«\u00A0Redémarrer en tant qu’administrateur\u00A0» les affiche.",
        },
};

}  // namespace velkin
