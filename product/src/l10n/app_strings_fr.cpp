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
    .ownerNone = "Aucun processus",
    .ownerUser = "Utilisateur\u00A0: ",
    .details = "Détails…",
    .openFileLocation = "Ouvrir l’emplacement du fichier",
    .detailsTitle = "Détails du processus",
    .fieldName = {"Nom", "Copier le nom"},
    .fieldPid = {"PID", "Copier le PID"},
    .fieldPath = {"Chemin", "Copier le chemin"},
    .fieldCommandLine = {"Ligne de commande", "Copier la ligne de commande"},
    .fieldUser = {"Utilisateur", "Copier l’utilisateur"},
    .fieldStarted = {"Heure de démarrage", "Copier l’heure de démarrage"},
    .fieldParentPid = {"PID parent", "Copier le PID parent"},
    .fieldDescription = {"Description", "Copier la description"},
    .fieldCompany = {"Société", "Copier la société"},
    .fieldServices = {"Services", "Copier les services"},
    .fieldUnit = {"Unité systemd", "Copier l’unité systemd"},
    .needsAdministrator = "nécessite les droits d’administrateur",
    .notVisibleToYou = "invisible pour vous",
    .unknownValue = "inconnu",
    .portsHeading = "Ports de ce processus",
    .copyPorts = "Copier les ports",
    .dateTimePattern = "dd/MM/yyyy HH:mm:ss",
    .foundLineForms = {.one = {"", " connexion"}, .other = {"", " connexions"}},
    .ending =
        {
            .entry = "Terminer le processus…",
            .title = "Terminer ce processus\u00A0?",
            .endProcess = "Terminer le processus",
            .cancel = "Annuler",
            .alsoChildren = {.one = {"Terminer aussi son ", " processus enfant"},
                             .other = {"Terminer aussi ses ", " processus enfants"}},
            .ended = "{name} ({pid}) a été terminé",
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
            .systemPortNote = "Ce port appartient à Windows lui-même (HTTP.sys pour les serveurs "
                              "web comme IIS ou WinRM, SMB, …). Arrêter ce service libère le port.",
        },
};

}  // namespace velkin
