#include "product/src/l10n/app_strings.h"

namespace velkin {

// The German texts of the port list screen.
constinit const AppStrings kAppStringsDe = {
    .locale = orvane::OrvaneLocale::de,
    .loading = "Wir fragen Windows nach offenen Ports…",
    .failedTitle = "Portliste konnte nicht gelesen werden",
    .retry = "Erneut versuchen",
    .noPortsTitle = "Keine offenen Ports",
    .noPortsSubtitle = "Gerade lauscht niemand – ungewöhnlich, aber ehrlich.",
    .showAll = "Alle Verbindungen",
    .refresh = "Aktualisieren",
    .searchHint = "Nach Port, Prozess oder PID suchen",
    .noMatches = "Keine Verbindungen passen zur Suche",
    .copied = "Kopiert",
    .live = "Live",
    .liveHint = "Liste jede Sekunde aktualisieren",
    .liveUpdateFailed = "Live-Aktualisierung fehlgeschlagen: ",
    .copy = "Kopieren",
    .rowActions = "Zeilenaktionen",
    .rowAppeared = "neu",
    .rowDeparting = "geschlossen",
    .foundLineForms = {.one = {"", " Verbindung"}, .other = {"", " Verbindungen"}},
};

}  // namespace velkin
