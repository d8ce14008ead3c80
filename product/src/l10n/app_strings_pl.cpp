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
    .ownerOutsideView = "Proces poza widokiem tego systemu",
    .ownerNone = "Brak procesu",
    .socketUser = "Gniazdo otworzył użytkownik {user}",
    .details = "Szczegóły…",
    .openFileLocation = "Otwórz lokalizację pliku",
    .fileLocationNotOpened = "Nie udało się otworzyć lokalizacji pliku",
    .fileLocationNotOpenedHint =
        "Żaden menedżer plików na tym komputerze nie pokazał pliku. Skopiuj jego ścieżkę, aby "
        "znaleźć go samodzielnie.",
    .detailsTitle = "Szczegóły procesu",
    .fieldName = {"Nazwa", "Kopiuj nazwę"},
    .fieldPid = {"PID", "Kopiuj PID"},
    .fieldPath = {"Ścieżka", "Kopiuj ścieżkę"},
    .fieldCommandLine = {"Wiersz polecenia", "Kopiuj wiersz polecenia"},
    .fieldUser = {"Użytkownik", "Kopiuj użytkownika"},
    .fieldSocketUser = {"Gniazdo otworzył", "Kopiuj użytkownika gniazda"},
    .fieldStarted = {"Czas uruchomienia", "Kopiuj czas uruchomienia"},
    .fieldParentPid = {"PID rodzica", "Kopiuj PID rodzica"},
    .fieldDescription = {"Opis", "Kopiuj opis"},
    .fieldCompany = {"Firma", "Kopiuj firmę"},
    .fieldServices = {"Usługi", "Kopiuj usługi"},
    .fieldUnit = {"Jednostka systemd", "Kopiuj jednostkę systemd"},
    .needsAdministrator = "wymaga uprawnień administratora",
    .notVisibleToYou = "niewidoczne dla Ciebie",
    .outsideView = "w innej przestrzeni nazw PID, np. w kontenerze",
    .unknownValue = "nieznane",
    .portsHeading = "Porty tego procesu",
    .copyPorts = "Kopiuj porty",
    .holdersHeading = "Inne procesy z tym gniazdem",
    .ipv6Only = "tylko IPv6",
    .ipv6AndIpv4 = "IPv6 i IPv4",
    .valueShortened = {.one = {"Skrócono: łącznie ", " znak, kopiowana jest całość"},
                       .few = {"Skrócono: łącznie ", " znaki, kopiowana jest całość"},
                       .many = {"Skrócono: łącznie ", " znaków, kopiowana jest całość"}},
    .dateTimePattern = "dd.MM.yyyy, HH:mm:ss",
    .foundLineForms = {.one = {"", " połączenie"},
                       .few = {"", " połączenia"},
                       .many = {"", " połączeń"}},
    .sharedWith = {.one = {"Współdzielony z ", " innym procesem"},
                   .few = {"Współdzielony z ", " innymi procesami"},
                   .many = {"Współdzielony z ", " innymi procesami"}},
    .moreItems = {.one = {"i jeszcze ", ""}, .few = {"i jeszcze ", ""}, .many = {"i jeszcze ", ""}},
    .ending =
        {
            .entry = "Zakończ proces…",
            .title = "Zakończyć ten proces?",
            .titleMany = "Zakończyć te procesy?",
            .titleNotEnded = "Proces nie został zakończony",
            .titleNotEndedMany = "Procesy nie zostały zakończone",
            .endProcess = "Zakończ proces",
            .cancel = "Anuluj",
            .waiting = "Oczekiwanie na zakończenie {name} ({pid})…",
            .alsoChildren = {.one = {"Zakończ też jego ", " proces potomny"},
                             .few = {"Zakończ też jego ", " procesy potomne"},
                             .many = {"Zakończ też jego ", " procesów potomnych"}},
            .alsoHolders = "Zostaną też zakończone, bo mają te same gniazda",
            .keepsPort = "Nie można zakończyć {name} ({pid}), więc port pozostanie otwarty.",
            .portsHeadingMany = "Porty tych procesów",
            .childPortsHeading = {.one = {"Porty jego ", " procesu potomnego"},
                                  .few = {"Porty jego ", " procesów potomnych"},
                                  .many = {"Porty jego ", " procesów potomnych"}},
            .ended = "Zakończono {name} ({pid})",
            .childrenLeft = {.one = {". ", " proces potomny nadal działa."},
                             .few = {". ", " procesy potomne nadal działają."},
                             .many = {". ", " procesów potomnych nadal działa."}},
            .othersEnded = {.one = {". Zakończono też ", " inny proces"},
                            .few = {". Zakończono też ", " inne procesy"},
                            .many = {". Zakończono też ", " innych procesów"}},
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
            .refusedNoProcess = "To gniazdo nie ma znanego procesu, więc nie ma czego zakończyć.",
            .refusedOwnProcess = "Velkin nie kończy samego siebie ani programów, w których działa.",
            .refusedSystemProcess = "To własny proces systemu, którego Velkin nie kończy.",
            .refusedCriticalProcess =
                "System nie może działać bez tego procesu, więc Velkin go nie kończy.",
            .refusedRelayedContainer =
                "Port jest przekazywany do kontenera; zakończenie pośrednika tylko przerwałoby "
                "przekazywanie. Zatrzymanie kontenera zwolni port.",
            .systemPortNote =
                "Ten port należy do samego Windows (HTTP.sys dla serwerów WWW, takich jak IIS czy "
                "WinRM, SMB, …). Zatrzymanie tej usługi zwalnia port.",
        },
    .portCheck =
        {
            .checking = "Sprawdzamy port {port}…",
            .notUsed = "Żaden program nie używa portu {port}.",
            .usedBy = "Port {port} jest używany przez {name} ({pid}).",
            .usedByConnection = "To połączenie: pokazuje je przełącznik „Wszystkie połączenia”.",
            .usedNotVisible = "Port {port} jest używany przez proces niewidoczny dla Ciebie; jego "
                              "gniazdo otworzył użytkownik {user}.",
            .usedNotVisibleNoUser = "Port {port} jest używany przez proces niewidoczny dla Ciebie.",
            .usedOutsideView = "Port {port} jest używany przez proces działający poza widokiem "
                               "tego systemu, w innej przestrzeni nazw PID, np. w kontenerze; jego "
                               "gniazdo otworzył użytkownik {user}.",
            .usedOutsideViewNoUser =
                "Port {port} jest używany przez proces działający poza widokiem tego systemu, w "
                "innej przestrzeni nazw PID, np. w kontenerze.",
            .usedWithoutProcess = "Port {port} trzyma zamknięte połączenie, które odczekuje swój "
                                  "czas. System zwolni go w ciągu kilku minut.",
            .heldWithoutProcess = "Portu {port} nie trzyma żaden program: trzyma go sam system "
                                  "(usługa jądra, na przykład sieciowy system plików lub tunel "
                                  "VPN) albo jeden program właśnie przekazuje go innemu.",
            .usedUnlisted = "Port {port} jest zajęty, ale lista jeszcze tego nie pokazuje. Odśwież "
                            "ją, aby zobaczyć, co go trzyma.",
            .usedByHttpSys = "Port {port} jest używany przez Windows: HTTP.sys obsługuje na nim "
                             "adresy podane niżej.",
            .reservedRange = "Windows zatrzymuje porty {first}–{last} dla siebie (wykluczony "
                             "zakres portów, często rezerwowany przez Hyper-V, WSL lub Docker).",
            .reservedPort = "Windows zatrzymuje port {first} dla siebie (wykluczony zakres portów, "
                            "często rezerwowany przez Hyper-V, WSL lub Docker).",
            .administeredRange = "Administrator wykluczył porty {first}–{last} i Windows odmawia "
                                 "ich każdemu programowi.",
            .administeredPort =
                "Administrator wykluczył port {first} i Windows odmawia go każdemu programowi.",
            .refused = "System odmawia go programom i nie podaje powodu.",
            .needsRoot = "Może go użyć tylko root: w tym systemie porty poniżej {first} wymagają "
                         "uprawnień roota.",
            .dynamicRange = {.one = {"Należy do zakresu dynamicznego {first}–{last} (",
                                     " port), z którego system sam przydziela porty, więc każdy "
                                     "program może go w każdej chwili zająć."},
                             .few = {"Należy do zakresu dynamicznego {first}–{last} (",
                                     " porty), z którego system sam przydziela porty, więc każdy "
                                     "program może go w każdej chwili zająć."},
                             .many = {"Należy do zakresu dynamicznego {first}–{last} (",
                                      " portów), z którego system sam przydziela porty, więc każdy "
                                      "program może go w każdej chwili zająć."}},
            .keptFromAutomatic =
                "Jest wyłączony z automatycznego przydziału: żaden program nie dostanie go "
                "przypadkiem, a program, który o niego poprosi, może go używać.",
            .freeToUse = "Może go używać każdy program.",
            .notTried = "Nie udało się go sprawdzić: ",
            .appliesTo = "Dotyczy: ",
            .remediesHeading = "Co możesz zrobić",
            .restartNat = "Jako administrator uruchom ponownie usługę NAT. Hyper-V, WSL i Docker "
                          "zarezerwują wtedy swoje zakresy od nowa, zwykle gdzie indziej:",
            .reserveForProgram = "Aby zachować port dla swojego programu, wyklucz go sam, póki "
                                 "usługa NAT jest zatrzymana:",
            .removeExclusion = "Jako administrator usuń wykluczenie:",
            .lowerUnprivilegedStart =
                "Jako root pozwól wszystkim programom używać portów od {first}:",
            .keepOutOfAutomatic =
                forRowsSystem("Jako administrator usuń go z zakresu dynamicznego:",
                              "Jako root wyłącz go z automatycznego przydziału:"),
            .showHiddenOwner = "Jako root sprawdź, który proces go trzyma:",
            .httpSysServes =
                "HTTP.sys, serwer WWW wbudowany w Windows, obsługuje na porcie {port} te adresy:",
            .httpSysQueue = "{url}: kolejka żądań {queue}, obsługuje ją {process}",
            .httpSysQueueNoProcess = "{url}: kolejka żądań {queue}, bez podłączonego procesu",
            .httpSysReserved = "{url}: zarezerwowany dla {user}",
            .httpSysAdministrator =
                "Który proces obsługuje który adres, widzi tylko administrator.",
            .httpSysEnd = "Zakończenie tego procesu lub zatrzymanie jego usługi zwolni port.",
        },
    .table =
        {
            .layoutChoice = "Widok listy",
            .cards = "Karty",
            .table = "Tabela",
            .port = "Port",
            .protocol = "Protokół",
            .localAddress = "Adres lokalny",
            .remoteAddress = "Adres zdalny",
            .state = "Stan",
            .process = "Proces",
            .pid = "PID",
            .user = "Użytkownik",
            .portName = "Nazwa portu",
            .sent = "Wysłano",
            .received = "Odebrano",
            .columnsMenu = "Kolumny",
            .moveLeft = "Przesuń w lewo",
            .moveRight = "Przesuń w prawo",
            .resetColumns = "Przywróć kolumny",
            .sortedBy = "Posortowano według: {column}, {direction}",
            .thenBy = ", następnie według: {column}, {direction}",
            .ascending = "rosnąco",
            .descending = "malejąco",
            .defaultOrder = "Najpierw gniazda nasłuchujące, potem według portu",
            .keyNumber = "klucz sortowania {n}",
            .headerHint = "Spacja lub Enter sortuje według tej kolumny, z Shiftem jako dodatkowy "
                          "klucz; klawisz Menu pokazuje kolumny",
            .filter = "Filtr",
            .loopback = "Adresy pętli zwrotnej",
            .showHostNames = "Pokaż nazwy hostów",
            .remoteNamed = "{address} (przedstawia się jako {name})",
            .saveList = "Zapisz listę…",
            .saveTitle = "Zapisz listę",
            .csvFiles = "CSV dla arkuszy kalkulacyjnych",
            .jsonFiles = "JSON",
            .saved = {.one = {"Zapisano ", " wiersz do pliku {file}"},
                      .few = {"Zapisano ", " wiersze do pliku {file}"},
                      .many = {"Zapisano ", " wierszy do pliku {file}"}},
            .saveFailed = "Nie udało się zapisać listy: {error}",
            .openInBrowser = "Otwórz w przeglądarce",
        },
    .relays =
        {
            .placeContainer = "Kontener {container} ({runtime})",
            .placeNamespace = "Sieciowa przestrzeń nazw {namespace}",
            .placeNamespaceOfPid = "Sieciowa przestrzeń nazw procesu {pid}",
            .fieldContainer = {"Kontener", "Kopiuj kontener"},
            .fieldNamespace = {"Sieciowa przestrzeń nazw", "Kopiuj przestrzeń nazw"},
            .fieldDistribution = {"Dystrybucja WSL", "Kopiuj dystrybucję"},
            .glanceWsl = "Przekaźnik dla {name} ({pid}) w WSL ({distribution})",
            .glanceWslUnseen = "Przekaźnik dla serwera w WSL",
            .glanceContainer = "Przekaźnik dla kontenera {container}",
            .glanceContainerProcess = "Przekaźnik dla {name} ({pid}) w kontenerze {container}",
            .glanceUnknown = "Przekaźnik; nie wiadomo, co za nim stoi",
            .noteWsl = "{relay} tylko przekazuje ten port z WSL. Zajmuje go {name} ({pid}) w "
                       "dystrybucji {distribution}, na {address}.",
            .noteWslUnseen = "{relay} tylko przekazuje ten port z WSL, gdzie na {address} "
                             "nasłuchuje proces, którego WSL nie podaje.",
            .noteWslNotAnswering = "{relay} tylko przekazuje ten port z WSL, którego nie udało się "
                                   "zapytać, co go zajmuje: ",
            .noteWslNoListener = "{relay} tylko przekazuje ten port z WSL, ale żadna uruchomiona "
                                 "dystrybucja nie nasłuchuje teraz na porcie {port}.",
            .noteDesktop = "{relay} tylko przekazuje ten port do kontenera {container} w Docker "
                           "Desktop, na jego port {port}.",
            .noteDesktopMissing =
                "{relay} przekazuje ten port do kontenera Docker Desktop. Do którego – nie "
                "wiadomo: silnik Dockera nie odpowiada na \\\\.\\pipe\\docker_engine.",
            .noteDesktopRefused =
                "{relay} przekazuje ten port do kontenera Docker Desktop. Do którego – nie "
                "wiadomo: pytać silnik Dockera mogą tylko członkowie grupy docker-users.",
            .noteDesktopNotAnswering = "{relay} przekazuje ten port do kontenera Docker Desktop. "
                                       "Nie udało się zapytać silnika Dockera, do którego: ",
            .noteDesktopNoListener = "{relay} tylko przekazuje ten port do Docker Desktop, ale "
                                     "żaden uruchomiony kontener nie publikuje portu {port}.",
            .noteProxy = "{relay} tylko przekazuje ten port do {name} ({pid}) w kontenerze "
                         "{container}, na {address}.",
            .noteProxyUnseen = "{relay} tylko przekazuje ten port do kontenera {container}, na "
                               "{address}. Proces w nim jest dla Ciebie niewidoczny.",
            .noteProxyNoListener = "{relay} tylko przekazuje ten port na {address}, gdzie nie "
                                   "nasłuchuje nic, co widzi Velkin.",
            .endBreaksRelay =
                "Zakończenie go przerwie przekazywanie, a serwer za nim będzie działał dalej.",
            .stopContainer = "Port zwolni się po zatrzymaniu kontenera:",
        },
    .closing =
        {
            .entry = "Zamknij połączenie…",
            .title = "Zamknąć to połączenie?",
            .titleNotClosed = "Połączenie nie zostało zamknięte",
            .localLabel = "Adres lokalny",
            .remoteLabel = "Adres zdalny",
            .processLabel = "Proces",
            .stateLabel = "Stan",
            .keepsRunning = "Połączenie zostanie natychmiast zerwane. Program działa dalej i może "
                            "połączyć się ponownie.",
            .closeConnection = "Zamknij połączenie",
            .closed = "Zamknięto połączenie {local} → {remote}",
            .stillThere =
                "System zgłosił zamknięcie połączenia {local} → {remote}, ale ono nadal istnieje.",
            .alreadyGone = "Połączenie {local} → {remote} było już zamknięte. Nic nie zamknięto.",
            .needsNetAdmin = "Zamknięcie połączenia wymaga uprawnienia CAP_NET_ADMIN, którego "
                             "Velkin nie ma. Jako root zamknij je tym poleceniem:",
            .kernelWithoutDestroy = "Jądro tego systemu nie potrafi zamykać połączeń: zbudowano je "
                                    "bez CONFIG_INET_DIAG_DESTROY. Zakończenie programu, który "
                                    "trzyma połączenie, zamknie je.",
            .needsAdministrator =
                "Velkin potrzebuje uprawnień administratora, aby zamknąć to połączenie.",
            .ipv6 = "Windows nie potrafi sam zamknąć połączenia IPv6. Zakończenie programu, który "
                    "je trzyma, zamknie je.",
            .failed = "Nie udało się zamknąć połączenia: ",
        },
    .administrator =
        {
            .showOwners = "Pokaż właścicieli (administrator)…",
            .ownersShown =
                {.one = {"Właściciel ", " ukrytego gniazda jest widoczny do zamknięcia Velkina."},
                 .few = {"Właściciele ", " ukrytych gniazd są widoczni do zamknięcia Velkina."},
                 .many = {"Właściciele ", " ukrytych gniazd są widoczni do zamknięcia Velkina."}},
            .noOwnersFound = "Skanowanie jako administrator nie znalazło właścicieli gniazd "
                             "ukrytych przed Tobą.",
            .endAsAdministrator = "Zakończ jako administrator",
            .closeAsAdministrator = "Zamknij jako administrator",
            .asking = "Prośba o uprawnienia administratora…",
            .ownersTitle = "Właściciele ukryci przed Tobą",
            .noPolkit = "Velkin nie może poprosić o uprawnienia administratora: pkexec z polkit "
                        "nie jest zainstalowany. Zamiast tego uruchom jako root to polecenie:",
            .noAgent =
                "Velkin nie może poprosić o uprawnienia administratora: w tej sesji nie działa "
                "żaden agent uwierzytelniania polkit. Zamiast tego uruchom jako root to polecenie:",
            .notAuthorized = "Nie przyznano uprawnień administratora. Zamiast tego uruchom jako "
                             "root to polecenie:",
            .cancelled = "Uwierzytelnianie anulowano. Nic nie zrobiono.",
            .helperFailed = "Pomocnik administratora zawiódł: ",
        },
    .traffic =
        {
            .units = {"B", "KB", "MB", "GB", "TB"},
            .decimalSeparator = ",",
            .perSecond = "/s",
            .field = {"Ruch", "Kopiuj ruch"},
            .totals = "Wysłano {sent} · Odebrano {received}",
            .spoken = "wysłano {sent}, odebrano {received}",
            .atRate = "{size} z szybkością {rate}",
            .noConnections =
                "Brak połączeń TCP na liście: gniazda nasłuchujące i gniazda UDP nie liczą bajtów.",
            .udpNote = "Gniazda UDP nie są liczone: system nie liczy dla nich bajtów.",
            .needsAdministrator =
                "Windows liczy bajty każdego połączenia tylko dla administratora i dopiero od tej "
                "chwili: pokaże je „Uruchom ponownie jako administrator”.",
        },
};

}  // namespace velkin
