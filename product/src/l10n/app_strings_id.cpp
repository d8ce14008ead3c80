#include "product/src/l10n/app_strings.h"

namespace velkin {

// The Indonesian texts of the port list screen.
constinit const AppStrings kAppStringsId = {
    .locale = orvane::OrvaneLocale::id,
    .loading = forRowsSystem("Bertanya ke Windows soal port yang terbuka…",
                             "Membaca port yang terbuka di komputer ini…"),
    .failedTitle = "Tidak dapat membaca daftar port",
    .retry = "Coba lagi",
    .noPortsTitle = "Tidak ada port terbuka",
    .noPortsSubtitle = "Saat ini tidak ada yang mendengarkan — tidak biasa, tapi jujur.",
    .showAll = "Semua koneksi",
    .refresh = "Muat ulang",
    .searchHint = "Cari berdasarkan port, proses, atau PID",
    .noMatches = "Tidak ada yang cocok dengan pencarian",
    .copied = "Disalin",
    .live = "Langsung",
    .liveHint = "Perbarui daftar setiap detik",
    .liveUpdateFailed = "Pembaruan langsung gagal: ",
    .copy = "Salin",
    .rowActions = "Tindakan baris",
    .rowAppeared = "baru",
    .rowDeparting = "ditutup",
    .ownerNotVisible = "Proses tidak terlihat oleh Anda",
    .ownerOutsideView = "Proses di luar jangkauan sistem ini",
    .ownerNone = "Tanpa proses",
    .socketUser = "Soket dibuka oleh {user}",
    .details = "Detail…",
    .openFileLocation = "Buka lokasi file",
    .fileLocationNotOpened = "Lokasi file tidak dapat dibuka",
    .fileLocationNotOpenedHint =
        "Tidak ada pengelola file di komputer ini yang menampilkan file tersebut. Salin jalurnya "
        "untuk mencarinya sendiri.",
    .detailsTitle = "Detail proses",
    .fieldName = {"Nama", "Salin nama"},
    .fieldPid = {"PID", "Salin PID"},
    .fieldPath = {"Jalur", "Salin jalur"},
    .fieldCommandLine = {"Baris perintah", "Salin baris perintah"},
    .fieldUser = {"Pengguna", "Salin pengguna"},
    .fieldSocketUser = {"Soket dibuka oleh", "Salin pengguna soket"},
    .fieldStarted = {"Waktu mulai", "Salin waktu mulai"},
    .fieldParentPid = {"PID induk", "Salin PID induk"},
    .fieldDescription = {"Deskripsi", "Salin deskripsi"},
    .fieldCompany = {"Perusahaan", "Salin perusahaan"},
    .fieldServices = {"Layanan", "Salin layanan"},
    .fieldUnit = {"Unit systemd", "Salin unit systemd"},
    .needsAdministrator = "memerlukan hak administrator",
    .notVisibleToYou = "tidak terlihat oleh Anda",
    .outsideView = "di namespace PID lain, misalnya milik kontainer",
    .unknownValue = "tidak diketahui",
    .portsHeading = "Port proses ini",
    .copyPorts = "Salin port",
    .holdersHeading = "Proses lain yang memegang soket ini",
    .ipv6Only = "hanya IPv6",
    .ipv6AndIpv4 = "IPv6 dan IPv4",
    .valueShortened = {.other = {"Dipersingkat: total ", " karakter, disalin utuh"}},
    .dateTimePattern = "dd/MM/yyyy HH.mm.ss",
    .foundLineForms = {.other = {"", " koneksi"}},
    .sharedWith = {.other = {"Dipakai bersama ", " proses lain"}},
    .moreItems = {.other = {"dan ", " lainnya"}},
    .ending =
        {
            .entry = "Akhiri proses…",
            .title = "Akhiri proses ini?",
            .titleMany = "Akhiri proses-proses ini?",
            .titleNotEnded = "Proses tidak diakhiri",
            .titleNotEndedMany = "Proses-proses tidak diakhiri",
            .endProcess = "Akhiri proses",
            .cancel = "Batal",
            .waiting = "Menunggu {name} ({pid}) berakhir…",
            .alsoChildren = {.other = {"Akhiri juga ", " proses anaknya"}},
            .alsoHolders = "Ikut diakhiri, karena memegang soket yang sama",
            .keepsPort = "{name} ({pid}) tidak dapat diakhiri dan port tetap terbuka.",
            .portsHeadingMany = "Port proses-proses ini",
            .childPortsHeading = {.other = {"Port dari ", " proses anaknya"}},
            .ended = "{name} ({pid}) telah diakhiri",
            .childrenLeft = {.other = {". ", " proses anaknya masih berjalan."}},
            .othersEnded = {.other = {". Ikut diakhiri: ", " proses lain"}},
            .alreadyGone = "{name} ({pid}) sudah berhenti sebelumnya. Tidak ada yang diakhiri.",
            .replaced = "PID {pid} kini milik program lain. Tidak ada yang diakhiri.",
            .stillRunning = "{name} ({pid}) masih berjalan.",
            .endNow = "Akhiri sekarang",
            .notAllowedUser = "{name} berjalan sebagai {user}. Hanya pengguna itu atau "
                              "administrator yang dapat mengakhirinya, dengan perintah ini:",
            .copyCommand = "Salin perintah",
            .needsAdministrator = "Velkin memerlukan hak administrator untuk mengakhiri {name}",
            .restartAsAdministrator = "Mulai ulang sebagai administrator",
            .failed = "Tidak dapat mengakhiri {name}: ",
            .close = "Tutup",
            .refusedNoProcess =
                "Soket ini tidak punya proses yang diketahui, jadi tidak ada yang bisa diakhiri.",
            .refusedOwnProcess =
                "Velkin tidak mengakhiri dirinya sendiri atau program tempat ia berjalan.",
            .refusedSystemProcess =
                "Ini proses milik sistem sendiri, dan Velkin tidak mengakhirinya.",
            .refusedCriticalProcess =
                "Sistem tidak dapat berjalan tanpa proses ini, jadi Velkin tidak mengakhirinya.",
            .refusedRelayedContainer =
                "Port ini diteruskan ke sebuah kontainer; mengakhiri perantaranya hanya memutus "
                "penerusan itu. Hentikan kontainer untuk membebaskan port.",
            .systemPortNote =
                "Port ini milik Windows sendiri (HTTP.sys untuk server web seperti IIS atau WinRM, "
                "SMB, …). Menghentikan layanan tersebut akan membebaskan port ini.",
        },
    .portCheck =
        {
            .checking = "Memeriksa port {port}…",
            .notUsed = "Port {port} tidak dipakai oleh program mana pun.",
            .usedBy = "Port {port} dipakai oleh {name} ({pid}).",
            .usedByConnection = "Ini sebuah koneksi: “Semua koneksi” menampilkannya.",
            .usedNotVisible = "Port {port} dipakai oleh proses yang tidak terlihat oleh Anda; "
                              "soketnya dibuka oleh {user}.",
            .usedNotVisibleNoUser =
                "Port {port} dipakai oleh proses yang tidak terlihat oleh Anda.",
            .usedOutsideView =
                "Port {port} dipakai oleh proses yang berjalan di luar jangkauan sistem ini, di "
                "namespace PID lain seperti milik kontainer; soketnya dibuka oleh {user}.",
            .usedOutsideViewNoUser =
                "Port {port} dipakai oleh proses yang berjalan di luar jangkauan sistem ini, di "
                "namespace PID lain seperti milik kontainer.",
            .usedWithoutProcess =
                "Port {port} ditahan oleh koneksi yang sudah ditutup dan sedang menunggu waktunya "
                "habis. Sistem akan melepaskannya dalam beberapa menit.",
            .heldWithoutProcess =
                "Port {port} tidak ditahan oleh program mana pun: sistem sendiri yang menahannya "
                "(layanan kernel, misalnya sistem file jaringan atau terowongan VPN), atau sebuah "
                "program sedang menyerahkannya ke program lain.",
            .usedUnlisted = "Port {port} sedang dipakai, tetapi daftar belum menampilkannya. Muat "
                            "ulang untuk melihat apa yang menahannya.",
            .usedByHttpSys =
                "Port {port} dipakai oleh Windows: HTTP.sys melayaninya untuk alamat di bawah ini.",
            .reservedRange =
                "Windows menyimpan port {first}–{last} untuk dirinya sendiri (rentang port yang "
                "dikecualikan, sering dicadangkan oleh Hyper-V, WSL, atau Docker).",
            .reservedPort =
                "Windows menyimpan port {first} untuk dirinya sendiri (rentang port yang "
                "dikecualikan, sering dicadangkan oleh Hyper-V, WSL, atau Docker).",
            .administeredRange = "Administrator telah mengecualikan port {first}–{last}, dan "
                                 "Windows menolaknya untuk semua program.",
            .administeredPort = "Administrator telah mengecualikan port {first}, dan Windows "
                                "menolaknya untuk semua program.",
            .refused = "Sistem menolaknya untuk program dan tidak menyebutkan alasannya.",
            .needsRoot = "Hanya root yang dapat memakainya: di sistem ini, port di bawah {first} "
                         "memerlukan hak root.",
            .dynamicRange = {.other = {"Port ini berada dalam rentang dinamis {first}–{last} (",
                                       " port), tempat sistem membagikan port dengan sendirinya, "
                                       "jadi program mana pun bisa mengambilnya kapan saja."}},
            .keptFromAutomatic =
                "Port ini dikecualikan dari penetapan otomatis: tidak ada program yang "
                "mendapatkannya secara kebetulan, dan program yang memintanya boleh memakainya.",
            .freeToUse = "Program mana pun boleh memakainya.",
            .notTried = "Port ini tidak dapat dicoba: ",
            .appliesTo = "Berlaku untuk: ",
            .remediesHeading = "Yang dapat Anda lakukan",
            .restartNat = "Sebagai administrator, mulai ulang layanan NAT. Hyper-V, WSL, dan "
                          "Docker lalu mencadangkan rentangnya lagi, biasanya di tempat lain:",
            .reserveForProgram = "Agar port tetap untuk program Anda, kecualikan sendiri selagi "
                                 "layanan NAT dihentikan:",
            .removeExclusion = "Sebagai administrator, hapus pengecualiannya:",
            .lowerUnprivilegedStart =
                "Sebagai root, izinkan semua program memakai port mulai dari {first}:",
            .keepOutOfAutomatic =
                forRowsSystem("Sebagai administrator, keluarkan port ini dari rentang dinamis:",
                              "Sebagai root, kecualikan port ini dari penetapan otomatis:"),
            .showHiddenOwner = "Sebagai root, lihat proses mana yang menahannya:",
            .httpSysServes =
                "HTTP.sys, server web bawaan Windows, melayani port {port} untuk alamat berikut:",
            .httpSysQueue = "{url}: antrean permintaan {queue}, dilayani oleh {process}",
            .httpSysQueueNoProcess =
                "{url}: antrean permintaan {queue}, tanpa proses yang terhubung",
            .httpSysReserved = "{url}: dicadangkan untuk {user}",
            .httpSysAdministrator =
                "Hanya administrator yang dapat melihat proses mana yang melayani setiap alamat.",
            .httpSysEnd =
                "Mengakhiri proses itu, atau menghentikan layanannya, akan melepaskan port.",
        },
    .table =
        {
            .layoutChoice = "Tata letak daftar",
            .cards = "Kartu",
            .table = "Tabel",
            .port = "Port",
            .protocol = "Protokol",
            .localAddress = "Alamat lokal",
            .remoteAddress = "Alamat jarak jauh",
            .state = "Status",
            .process = "Proses",
            .pid = "PID",
            .user = "Pengguna",
            .portName = "Nama port",
            .sent = "Terkirim",
            .received = "Diterima",
            .columnsMenu = "Kolom",
            .moveLeft = "Geser ke kiri",
            .moveRight = "Geser ke kanan",
            .resetColumns = "Atur ulang kolom",
            .sortedBy = "Diurutkan menurut {column}, {direction}",
            .thenBy = ", lalu menurut {column}, {direction}",
            .ascending = "naik",
            .descending = "turun",
            .defaultOrder = "Soket yang mendengarkan lebih dulu, lalu menurut port",
            .keyNumber = "kunci urutan {n}",
            .headerHint = "Spasi atau Enter mengurutkan menurut kolom ini, dengan Shift sebagai "
                          "kunci tambahan; tombol Menu menampilkan kolom",
            .filter = "Filter",
            .loopback = "Alamat loopback",
            .showHostNames = "Tampilkan nama host",
            .remoteNamed = "{address} (menyebut dirinya {name})",
            .saveList = "Simpan daftar…",
            .saveTitle = "Simpan daftar",
            .csvFiles = "CSV untuk spreadsheet",
            .jsonFiles = "JSON",
            .saved = {.other = {"Tersimpan ", " baris ke {file}"}},
            .saveFailed = "Tidak dapat menyimpan daftar: {error}",
            .openInBrowser = "Buka di browser",
        },
    .relays =
        {
            .placeContainer = "Kontainer {container} ({runtime})",
            .placeNamespace = "Namespace jaringan {namespace}",
            .placeNamespaceOfPid = "Namespace jaringan milik PID {pid}",
            .fieldContainer = {"Kontainer", "Salin kontainer"},
            .fieldNamespace = {"Namespace jaringan", "Salin namespace jaringan"},
            .fieldDistribution = {"Distribusi WSL", "Salin distribusi"},
            .glanceWsl = "Relai untuk {name} ({pid}) di WSL ({distribution})",
            .glanceWslUnseen = "Relai untuk server di WSL",
            .glanceContainer = "Relai untuk kontainer {container}",
            .glanceContainerProcess = "Relai untuk {name} ({pid}) di kontainer {container}",
            .glanceUnknown = "Relai; apa yang ada di baliknya tidak diketahui",
            .noteWsl = "{relay} hanya meneruskan port ini dari WSL. Port ini dipegang oleh {name} "
                       "({pid}) di distribusi {distribution}, pada {address}.",
            .noteWslUnseen = "{relay} hanya meneruskan port ini dari WSL, tempat sebuah proses "
                             "yang tidak disebutkan WSL mendengarkan pada {address}.",
            .noteWslNotAnswering = "{relay} hanya meneruskan port ini dari WSL, tetapi WSL tidak "
                                   "dapat ditanya apa yang memegangnya: ",
            .noteWslNoListener = "{relay} hanya meneruskan port ini dari WSL, tetapi saat ini "
                                 "tidak ada distribusi berjalan yang mendengarkan port {port}.",
            .noteDesktop = "{relay} hanya meneruskan port ini ke kontainer {container} di Docker "
                           "Desktop, ke port {port} miliknya.",
            .noteDesktopMissing =
                "{relay} meneruskan port ini ke sebuah kontainer Docker Desktop. Kontainer mana "
                "tidak diketahui: mesin Docker tidak menjawab di \\\\.\\pipe\\docker_engine.",
            .noteDesktopRefused = "{relay} meneruskan port ini ke sebuah kontainer Docker Desktop. "
                                  "Kontainer mana tidak diketahui: hanya anggota grup docker-users "
                                  "yang boleh bertanya ke mesin Docker.",
            .noteDesktopNotAnswering = "{relay} meneruskan port ini ke sebuah kontainer Docker "
                                       "Desktop. Mesin Docker tidak dapat ditanya kontainer mana: ",
            .noteDesktopNoListener = "{relay} hanya meneruskan port ini ke Docker Desktop, tetapi "
                                     "tidak ada kontainer berjalan yang menerbitkan port {port}.",
            .noteProxy = "{relay} hanya meneruskan port ini ke {name} ({pid}) di kontainer "
                         "{container}, pada {address}.",
            .noteProxyUnseen = "{relay} hanya meneruskan port ini ke kontainer {container}, pada "
                               "{address}. Proses di sana tidak terlihat oleh Anda.",
            .noteProxyNoListener = "{relay} hanya meneruskan port ini ke {address}, tempat tidak "
                                   "ada yang mendengarkan sejauh terlihat oleh Velkin.",
            .endBreaksRelay =
                "Mengakhirinya memutus penerusan dan membiarkan server di baliknya tetap berjalan.",
            .stopContainer = "Menghentikan kontainer akan membebaskan port:",
        },
    .closing =
        {
            .entry = "Tutup koneksi…",
            .title = "Tutup koneksi ini?",
            .titleNotClosed = "Koneksi tidak ditutup",
            .localLabel = "Alamat lokal",
            .remoteLabel = "Alamat jarak jauh",
            .processLabel = "Proses",
            .stateLabel = "Status",
            .keepsRunning =
                "Koneksi langsung diputus. Programnya tetap berjalan dan bisa terhubung lagi.",
            .closeConnection = "Tutup koneksi",
            .closed = "Koneksi {local} → {remote} ditutup",
            .stillThere = "Sistem menyatakan koneksi {local} → {remote} sudah ditutup, tetapi "
                          "koneksi itu masih ada.",
            .alreadyGone = "Koneksi {local} → {remote} sudah tertutup. Tidak ada yang ditutup.",
            .needsNetAdmin = "Menutup koneksi memerlukan kapabilitas CAP_NET_ADMIN, yang tidak "
                             "dimiliki Velkin. Sebagai root, tutup dengan perintah ini:",
            .kernelWithoutDestroy = "Kernel sistem ini tidak dapat menutup koneksi: kernel "
                                    "dibangun tanpa CONFIG_INET_DIAG_DESTROY. Mengakhiri program "
                                    "yang memegang koneksi akan menutupnya.",
            .needsAdministrator = "Velkin memerlukan hak administrator untuk menutup koneksi ini.",
            .ipv6 = "Windows tidak dapat menutup koneksi IPv6 sendiri. Mengakhiri program yang "
                    "memegangnya akan menutupnya.",
            .failed = "Tidak dapat menutup koneksi: ",
        },
    .administrator =
        {
            .showOwners = "Tampilkan pemilik (administrator)…",
            .ownersShown = {.other = {"Pemilik ",
                                      " soket tersembunyi ditampilkan sampai Velkin ditutup."}},
            .noOwnersFound = "Pemindaian administrator tidak menemukan pemilik soket yang "
                             "tersembunyi dari Anda.",
            .endAsAdministrator = "Akhiri sebagai administrator",
            .closeAsAdministrator = "Tutup sebagai administrator",
            .asking = "Meminta hak administrator…",
            .ownersTitle = "Pemilik yang tersembunyi dari Anda",
            .noPolkit = "Velkin tidak dapat meminta hak administrator: pkexec dari polkit tidak "
                        "terpasang. Sebagai root, jalankan perintah ini sebagai gantinya:",
            .noAgent =
                "Velkin tidak dapat meminta hak administrator: tidak ada agen autentikasi polkit "
                "yang berjalan di sesi ini. Sebagai root, jalankan perintah ini sebagai gantinya:",
            .notAuthorized = "Hak administrator tidak diberikan. Sebagai root, jalankan perintah "
                             "ini sebagai gantinya:",
            .cancelled = "Autentikasi dibatalkan. Tidak ada yang dilakukan.",
            .helperFailed = "Pembantu administrator gagal: ",
        },
    .traffic =
        {
            .units = {"B", "KB", "MB", "GB", "TB"},
            .decimalSeparator = ",",
            .perSecond = "/dtk",
            .field = {"Lalu lintas", "Salin lalu lintas"},
            .totals = "Terkirim {sent} · Diterima {received}",
            .spoken = "terkirim {sent}, diterima {received}",
            .atRate = "{size} dengan {rate}",
            .noConnections = "Tidak ada koneksi TCP dalam daftar: soket yang mendengarkan dan "
                             "soket UDP tidak menyimpan hitungan byte.",
            .udpNote = "Soket UDP tidak dihitung: sistem tidak menyimpan hitungan byte untuknya.",
            .needsAdministrator =
                "Windows menghitung byte setiap koneksi hanya untuk administrator, dan baru sejak "
                "saat itu: “Mulai ulang sebagai administrator” menampilkannya.",
        },
};

}  // namespace velkin
