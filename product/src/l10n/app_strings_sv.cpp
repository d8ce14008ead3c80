#include "product/src/l10n/app_strings.h"

namespace velkin {

// The Swedish texts of the port list screen.
constinit const AppStrings kAppStringsSv = {
    .locale = orvane::OrvaneLocale::sv,
    .loading = "Frågar Windows om öppna portar…",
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
    .foundLineForms = {.one = {"", " anslutning"}, .other = {"", " anslutningar"}},
};

}  // namespace velkin
