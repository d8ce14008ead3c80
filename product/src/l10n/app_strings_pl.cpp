#include "product/src/l10n/app_strings.h"

namespace velkin {

// The Polish texts of the port list screen.
constinit const AppStrings kAppStringsPl = {
    .locale = orvane::OrvaneLocale::pl,
    .loading = forRowsSystem("Pytamy Windows o otwarte porty…",
                             "Odczytujemy otwarte porty tego komputera…"),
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
    .ownerNotVisible = "Proces niewidoczny dla Ciebie",
    .ownerNone = "Brak procesu",
    .ownerUser = "Użytkownik: ",
    .details = "Szczegóły…",
    .openFileLocation = "Otwórz lokalizację pliku",
    .detailsTitle = "Szczegóły procesu",
    .fieldName = {"Nazwa", "Kopiuj nazwę"},
    .fieldPid = {"PID", "Kopiuj PID"},
    .fieldPath = {"Ścieżka", "Kopiuj ścieżkę"},
    .fieldCommandLine = {"Wiersz polecenia", "Kopiuj wiersz polecenia"},
    .fieldUser = {"Użytkownik", "Kopiuj użytkownika"},
    .fieldStarted = {"Czas uruchomienia", "Kopiuj czas uruchomienia"},
    .fieldParentPid = {"PID rodzica", "Kopiuj PID rodzica"},
    .fieldDescription = {"Opis", "Kopiuj opis"},
    .fieldCompany = {"Firma", "Kopiuj firmę"},
    .fieldServices = {"Usługi", "Kopiuj usługi"},
    .fieldUnit = {"Jednostka systemd", "Kopiuj jednostkę systemd"},
    .needsAdministrator = "wymaga uprawnień administratora",
    .notVisibleToYou = "niewidoczne dla Ciebie",
    .unknownValue = "nieznane",
    .portsHeading = "Porty tego procesu",
    .copyPorts = "Kopiuj porty",
    .dateTimePattern = "dd.MM.yyyy, HH:mm:ss",
    .foundLineForms = {.one = {"", " połączenie"},
                       .few = {"", " połączenia"},
                       .many = {"", " połączeń"}},
    .ending =
        {
            .entry = "Zakończ proces…",
            .title = "Zakończyć ten proces?",
            .endProcess = "Zakończ proces",
            .cancel = "Anuluj",
            .alsoChildren = {.one = {"Zakończ też jego ", " proces potomny"},
                             .few = {"Zakończ też jego ", " procesy potomne"},
                             .many = {"Zakończ też jego ", " procesów potomnych"}},
            .ended = "Zakończono {name} ({pid})",
            .childrenLeft = {.one = {". ", " proces potomny nadal działa."},
                             .few = {". ", " procesy potomne nadal działają."},
                             .many = {". ", " procesów potomnych nadal działa."}},
            .alreadyGone =
                "{name} ({pid}) zakończył się już wcześniej. Nic nie zostało zakończone.",
            .replaced = "PID {pid} należy teraz do innego programu. Nic nie zostało zakończone.",
            .stillRunning = "{name} ({pid}) nadal działa.",
            .endNow = "Zakończ teraz",
            .notAllowedUser = "{name} działa jako {user}. Zakończyć go może tylko ten użytkownik "
                              "lub administrator, tym poleceniem:",
            .copyCommand = "Kopiuj polecenie",
            .needsAdministrator =
                "Velkin potrzebuje uprawnień administratora, aby zakończyć {name}",
            .restartAsAdministrator = "Uruchom ponownie jako administrator",
            .failed = "Nie udało się zakończyć {name}: ",
            .close = "Zamknij",
            .systemPortNote =
                "Ten port należy do samego Windows (HTTP.sys dla serwerów WWW, takich jak IIS czy "
                "WinRM, SMB, …). Zatrzymanie tej usługi zwalnia port.",
        },
};

}  // namespace velkin
