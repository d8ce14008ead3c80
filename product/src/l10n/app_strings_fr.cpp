#include "product/src/l10n/app_strings.h"

namespace velkin {

// The French texts of the port list screen.
constinit const AppStrings kAppStringsFr = {
    .locale = orvane::OrvaneLocale::fr,
    .loading = "On interroge Windows sur les ports ouverts…",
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
    .foundLineForms = {.one = {"", " connexion"}, .other = {"", " connexions"}},
};

}  // namespace velkin
