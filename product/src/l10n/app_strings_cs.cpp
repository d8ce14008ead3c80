#include "product/src/l10n/app_strings.h"

namespace velkin {

// The Czech texts of the port list screen.
constinit const AppStrings kAppStringsCs = {
    .locale = orvane::OrvaneLocale::cs,
    .loading = "Ptáme se Windows na otevřené porty…",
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
    .foundLineForms = {.one = {"", " spojení"}, .few = {"", " spojení"}, .other = {"", " spojení"}},
};

}  // namespace velkin
