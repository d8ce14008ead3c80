#include "product/src/l10n/app_strings.h"

namespace velkin {

// The Dutch texts of the port list screen.
constinit const AppStrings kAppStringsNl = {
    .locale = orvane::OrvaneLocale::nl,
    .loading = "We vragen Windows naar open poorten…",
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
    .foundLineForms = {.one = {"", " verbinding"}, .other = {"", " verbindingen"}},
};

}  // namespace velkin
