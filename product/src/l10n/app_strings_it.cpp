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
    .ownerNone = "Nessun processo",
    .ownerUser = "Utente: ",
    .details = "Dettagli…",
    .openFileLocation = "Apri percorso file",
    .detailsTitle = "Dettagli del processo",
    .fieldName = {"Nome", "Copia nome"},
    .fieldPid = {"PID", "Copia PID"},
    .fieldPath = {"Percorso", "Copia percorso"},
    .fieldCommandLine = {"Riga di comando", "Copia riga di comando"},
    .fieldUser = {"Utente", "Copia utente"},
    .fieldStarted = {"Ora di avvio", "Copia ora di avvio"},
    .fieldParentPid = {"PID padre", "Copia PID padre"},
    .fieldDescription = {"Descrizione", "Copia descrizione"},
    .fieldCompany = {"Società", "Copia società"},
    .fieldServices = {"Servizi", "Copia servizi"},
    .fieldUnit = {"Unità systemd", "Copia unità systemd"},
    .needsAdministrator = "richiede i diritti di amministratore",
    .notVisibleToYou = "non visibile per te",
    .unknownValue = "sconosciuto",
    .portsHeading = "Porte di questo processo",
    .copyPorts = "Copia porte",
    .valueShortened = {.one = {"Abbreviato: ", " carattere in tutto, copiato per intero"},
                       .other = {"Abbreviato: ", " caratteri in tutto, copiati per intero"}},
    .dateTimePattern = "dd/MM/yyyy, HH:mm:ss",
    .foundLineForms = {.one = {"", " connessione"}, .other = {"", " connessioni"}},
    .ending =
        {
            .entry = "Termina processo…",
            .title = "Terminare questo processo?",
            .endProcess = "Termina processo",
            .cancel = "Annulla",
            .alsoChildren = {.one = {"Termina anche il suo ", " processo figlio"},
                             .other = {"Termina anche i suoi ", " processi figli"}},
            .ended = "{name} ({pid}) terminato",
            .childrenLeft = {.one = {". ", " processo figlio è ancora in esecuzione."},
                             .other = {". ", " processi figli sono ancora in esecuzione."}},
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
            .systemPortNote =
                "Questa porta appartiene a Windows stesso (HTTP.sys per server web come IIS o "
                "WinRM, SMB, …). Arrestando quel servizio la porta si libera.",
        },
};

}  // namespace velkin
