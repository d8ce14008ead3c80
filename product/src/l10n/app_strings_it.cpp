#include "product/src/l10n/app_strings.h"

namespace velkin {

// The Italian texts of the port list screen.
constinit const AppStrings kAppStringsIt = {
    .locale = orvane::OrvaneLocale::it,
    .loading = "Chiediamo a Windows quali porte sono aperte…",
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
    .foundLineForms = {.one = {"", " connessione"}, .other = {"", " connessioni"}},
};

}  // namespace velkin
