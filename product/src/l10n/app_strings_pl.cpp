#include "product/src/l10n/app_strings.h"

namespace velkin {

// The Polish texts of the port list screen.
constinit const AppStrings kAppStringsPl = {
    .locale = orvane::OrvaneLocale::pl,
    .loading = "Pytamy Windows o otwarte porty…",
    .failedTitle = "Nie udało się odczytać listy portów",
    .retry = "Spróbuj ponownie",
    .noPortsTitle = "Brak otwartych portów",
    .noPortsSubtitle = "Nikt teraz nie nasłuchuje — nietypowe, ale szczere.",
    .showAll = "Wszystkie połączenia",
    .refresh = "Odśwież",
    .searchHint = "Szukaj po porcie, procesie lub PID",
    .noMatches = "Brak połączeń pasujących do wyszukiwania",
    .copied = "Skopiowano",
    .live = "Na żywo",
    .liveHint = "Odświeżaj listę co sekundę",
    .liveUpdateFailed = "Odświeżanie na żywo nie powiodło się: ",
    .copy = "Kopiuj",
    .rowActions = "Akcje wiersza",
    .rowAppeared = "nowe",
    .rowDeparting = "zamknięte",
    .foundLineForms = {.one = {"", " połączenie"},
                       .few = {"", " połączenia"},
                       .many = {"", " połączeń"}},
};

}  // namespace velkin
