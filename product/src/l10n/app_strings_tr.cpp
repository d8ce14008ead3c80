#include "product/src/l10n/app_strings.h"

namespace velkin {

// The Turkish texts of the port list screen.
constinit const AppStrings kAppStringsTr = {
    .locale = orvane::OrvaneLocale::tr,
    .loading = forRowsSystem("Windows’a açık portları soruyoruz…",
                             "Bu bilgisayarın açık portları okunuyor…"),
    .failedTitle = "Port listesi okunamadı",
    .retry = "Yeniden dene",
    .noPortsTitle = "Açık port yok",
    .noPortsSubtitle = "Şu anda hiçbir şey dinlemiyor — alışılmadık, ama dürüst.",
    .showAll = "Tüm bağlantılar",
    .refresh = "Yenile",
    .searchHint = "Port, süreç veya PID ile ara",
    .noMatches = "Aramayla eşleşen bağlantı yok",
    .copied = "Kopyalandı",
    .live = "Canlı",
    .liveHint = "Listeyi her saniye güncelle",
    .liveUpdateFailed = "Canlı güncelleme başarısız oldu: ",
    .copy = "Kopyala",
    .rowActions = "Satır işlemleri",
    .rowAppeared = "yeni",
    .rowDeparting = "kapandı",
    .ownerNotVisible = "Süreç sizin için görünür değil",
    .ownerOutsideView = "Bu sistemin göremediği bir süreç",
    .ownerNone = "Süreç yok",
    .socketUser = "Soketi açan: {user}",
    .details = "Ayrıntılar…",
    .openFileLocation = "Dosya konumunu aç",
    .fileLocationNotOpened = "Dosya konumu açılamadı",
    .fileLocationNotOpenedHint =
        "Bu bilgisayardaki hiçbir dosya yöneticisi dosyayı göstermedi. Kendiniz bulmak için yolunu "
        "kopyalayın.",
    .detailsTitle = "Süreç ayrıntıları",
    .fieldName = {"Ad", "Adı kopyala"},
    .fieldPid = {"PID", "PID’yi kopyala"},
    .fieldPath = {"Yol", "Yolu kopyala"},
    .fieldCommandLine = {"Komut satırı", "Komut satırını kopyala"},
    .fieldUser = {"Kullanıcı", "Kullanıcıyı kopyala"},
    .fieldSocketUser = {"Soketi açan", "Soketin kullanıcısını kopyala"},
    .fieldStarted = {"Başlangıç zamanı", "Başlangıç zamanını kopyala"},
    .fieldParentPid = {"Üst PID", "Üst PID’yi kopyala"},
    .fieldDescription = {"Açıklama", "Açıklamayı kopyala"},
    .fieldCompany = {"Şirket", "Şirketi kopyala"},
    .fieldServices = {"Hizmetler", "Hizmetleri kopyala"},
    .fieldUnit = {"systemd birimi", "systemd birimini kopyala"},
    .needsAdministrator = "yönetici hakları gerekir",
    .notVisibleToYou = "sizin için görünür değil",
    .outsideView = "başka bir PID ad alanında (örneğin bir kapsayıcıda)",
    .unknownValue = "bilinmiyor",
    .portsHeading = "Bu sürecin portları",
    .copyPorts = "Portları kopyala",
    .holdersHeading = "Bu soketi tutan diğer işlemler",
    .ipv6Only = "yalnızca IPv6",
    .ipv6AndIpv4 = "IPv6 ve IPv4",
    .valueShortened = {.other = {"Kısaltıldı: toplam ", " karakter, tamamı kopyalanır"}},
    .dateTimePattern = "dd.MM.yyyy HH:mm:ss",
    .foundLineForms = {.other = {"", " bağlantı"}},
    .sharedWith = {.other = {"", " başka işlemle paylaşılıyor"}},
    .moreItems = {.other = {"ve ", " tane daha"}},
    .ending =
        {
            .entry = "İşlemi sonlandır…",
            .title = "Bu işlem sonlandırılsın mı?",
            .titleMany = "Bu işlemler sonlandırılsın mı?",
            .titleNotEnded = "İşlem sonlandırılmadı",
            .titleNotEndedMany = "İşlemler sonlandırılmadı",
            .endProcess = "İşlemi sonlandır",
            .cancel = "İptal",
            .waiting = "{name} ({pid}) işleminin sonlanması bekleniyor…",
            .alsoChildren = {.other = {"", " alt işlemini de sonlandır"}},
            .alsoHolders = "Aynı soketleri tuttukları için bunlar da sonlandırılacak",
            .keepsPort = "{name} ({pid}) sonlandırılamaz ve portu açık tutar.",
            .portsHeadingMany = "Bu işlemlerin portları",
            .childPortsHeading = {.other = {"", " alt işleminin portları"}},
            .ended = "{name} ({pid}) sonlandırıldı",
            .childrenLeft = {.other = {". ", " alt işlem hâlâ çalışıyor."}},
            .othersEnded = {.other = {". Ayrıca ", " başka işlem sonlandırıldı"}},
            .alreadyGone = "{name} ({pid}) zaten kapanmıştı. Hiçbir şey sonlandırılmadı.",
            .replaced = "PID {pid} artık başka bir programa ait. Hiçbir şey sonlandırılmadı.",
            .stillRunning = "{name} ({pid}) hâlâ çalışıyor.",
            .endNow = "Hemen sonlandır",
            .notAllowedUser = "{name}, {user} kullanıcısı olarak çalışıyor. Onu yalnızca bu "
                              "kullanıcı veya bir yönetici şu komutla sonlandırabilir:",
            .copyCommand = "Komutu kopyala",
            .needsAdministrator =
                "Velkin’in {name} işlemini sonlandırmak için yönetici haklarına ihtiyacı var",
            .restartAsAdministrator = "Yönetici olarak yeniden başlat",
            .failed = "{name} sonlandırılamadı: ",
            .close = "Kapat",
            .refusedNoProcess =
                "Bu soketin bilinen bir işlemi yok, bu yüzden sonlandırılacak bir şey yok.",
            .refusedOwnProcess = "Velkin kendisini ve altında çalıştığı programları sonlandırmaz.",
            .refusedSystemProcess = "Bu, sistemin kendi işlemidir; Velkin onu sonlandırmaz.",
            .refusedCriticalProcess =
                "Sistem bu işlem olmadan çalışamaz, bu yüzden Velkin onu sonlandırmaz.",
            .refusedRelayedContainer =
                "Bağlantı noktası bir kapsayıcıya aktarılıyor; aracıyı sonlandırmak yalnızca bu "
                "aktarımı bozar. Kapsayıcıyı durdurmak bağlantı noktasını serbest bırakır.",
            .systemPortNote =
                "Bu port Windows’un kendisine ait (IIS veya WinRM gibi web sunucuları için "
                "HTTP.sys, SMB, …). Bu hizmeti durdurmak portu serbest bırakır.",
        },
    .portCheck =
        {
            .checking = "{port} numaralı port denetleniyor…",
            .notUsed = "{port} numaralı portu hiçbir program kullanmıyor.",
            .usedBy = "{port} numaralı portu {name} ({pid}) kullanıyor.",
            .usedByConnection = "Bu bir bağlantı: “Tüm bağlantılar” onu gösterir.",
            .usedNotVisible = "{port} numaralı portu sizin için görünür olmayan bir süreç "
                              "kullanıyor; soketini {user} kullanıcısı açtı.",
            .usedNotVisibleNoUser =
                "{port} numaralı portu, sizin için görünür olmayan bir süreç kullanıyor.",
            .usedOutsideView =
                "{port} numaralı portu, bu sistemin göremediği başka bir PID ad alanında (örneğin "
                "bir kapsayıcıda) çalışan bir süreç kullanıyor; soketini {user} kullanıcısı açtı.",
            .usedOutsideViewNoUser =
                "{port} numaralı portu, bu sistemin göremediği başka bir PID ad alanında (örneğin "
                "bir kapsayıcıda) çalışan bir süreç kullanıyor.",
            .usedWithoutProcess =
                "{port} numaralı portu, kapanmış ve bekleme süresini dolduran bir bağlantı "
                "tutuyor. Sistem onu birkaç dakika içinde serbest bırakır.",
            .heldWithoutProcess =
                "{port} numaralı portu hiçbir program tutmuyor: onu sistemin kendisi tutuyor (ağ "
                "dosya sistemi ya da VPN tüneli gibi bir çekirdek hizmeti) ya da bir program onu "
                "başka bir programa aktarıyor.",
            .usedUnlisted = "{port} numaralı port kullanımda, ancak liste bunu henüz göstermiyor. "
                            "Onu neyin tuttuğunu görmek için listeyi yenileyin.",
            .usedByHttpSys = "{port} numaralı portu Windows kullanıyor: HTTP.sys bu portta "
                             "aşağıdaki adreslere hizmet veriyor.",
            .reservedRange = "Windows {first}–{last} portlarını kendine ayırıyor (hariç tutulan "
                             "bir port aralığı; bunu çoğu zaman Hyper-V, WSL veya Docker ayırır).",
            .reservedPort = "Windows {first} numaralı portu kendine ayırıyor (hariç tutulan bir "
                            "port aralığı; bunu çoğu zaman Hyper-V, WSL veya Docker ayırır).",
            .administeredRange = "Bir yönetici {first}–{last} portlarını hariç tuttu ve Windows "
                                 "bunları hiçbir programa vermiyor.",
            .administeredPort = "Bir yönetici {first} numaralı portu hariç tuttu ve Windows onu "
                                "hiçbir programa vermiyor.",
            .refused = "Sistem onu programlara vermiyor ve nedenini söylemiyor.",
            .needsRoot = "Onu yalnızca root kullanabilir: bu sistemde {first} altındaki portlar "
                         "root hakları gerektirir.",
            .dynamicRange =
                {.other = {"Port, sistemin portları kendiliğinden dağıttığı {first}–{last} dinamik "
                           "aralığında (",
                           " port), bu yüzden herhangi bir program onu her an alabilir."}},
            .keptFromAutomatic = "Port otomatik atamanın dışında tutuluyor: hiçbir program onu "
                                 "tesadüfen almaz, onu isteyen bir program ise kullanabilir.",
            .freeToUse = "Herhangi bir program onu kullanabilir.",
            .notTried = "Port denenemedi: ",
            .appliesTo = "Geçerli olduğu yer: ",
            .remediesHeading = "Yapabilecekleriniz",
            .restartNat = "Yönetici olarak NAT hizmetini yeniden başlatın. Hyper-V, WSL ve Docker "
                          "aralıklarını o zaman yeniden, genellikle başka bir yerde ayırır:",
            .reserveForProgram = "Portu kendi programınız için tutmak isterseniz NAT hizmeti "
                                 "durdurulmuşken onu kendiniz hariç tutun:",
            .removeExclusion = "Yönetici olarak hariç tutmayı kaldırın:",
            .lowerUnprivilegedStart = "Root olarak tüm programların {first} ve üstündeki portları "
                                      "kullanmasına izin verin:",
            .keepOutOfAutomatic = forRowsSystem("Yönetici olarak onu dinamik aralığın dışına alın:",
                                                "Root olarak onu otomatik atamanın dışında tutun:"),
            .showHiddenOwner = "Root olarak onu hangi sürecin tuttuğuna bakın:",
            .httpSysServes = "Windows’a yerleşik web sunucusu HTTP.sys, {port} numaralı portta şu "
                             "adreslere hizmet veriyor:",
            .httpSysQueue = "{url}: {queue} istek kuyruğu, hizmet veren: {process}",
            .httpSysQueueNoProcess = "{url}: {queue} istek kuyruğu, bağlı süreç yok",
            .httpSysReserved = "{url}: {user} için ayrılmış",
            .httpSysAdministrator =
                "Hangi adrese hangi sürecin hizmet verdiğini yalnızca bir yönetici görebilir.",
            .httpSysEnd = "O süreci sonlandırmak ya da hizmetini durdurmak portu serbest bırakır.",
        },
    .table =
        {
            .layoutChoice = "Liste düzeni",
            .cards = "Kartlar",
            .table = "Tablo",
            .port = "Port",
            .protocol = "Protokol",
            .localAddress = "Yerel adres",
            .remoteAddress = "Uzak adres",
            .state = "Durum",
            .process = "Süreç",
            .pid = "PID",
            .user = "Kullanıcı",
            .portName = "Port adı",
            .sent = "Gönderilen",
            .received = "Alınan",
            .columnsMenu = "Sütunlar",
            .moveLeft = "Sola taşı",
            .moveRight = "Sağa taşı",
            .resetColumns = "Sütunları sıfırla",
            .sortedBy = "Sıralama: {column}, {direction}",
            .thenBy = ", ardından {column}, {direction}",
            .ascending = "artan",
            .descending = "azalan",
            .defaultOrder = "Önce dinleyen soketler, sonra porta göre",
            .keyNumber = "{n}. sıralama anahtarı",
            .headerHint = "Boşluk veya Enter bu sütuna göre sıralar, Shift ile ek anahtar olarak; "
                          "Menü tuşu sütunları gösterir",
            .filter = "Filtrele",
            .loopback = "Geri döngü adresleri",
            .showHostNames = "Ana bilgisayar adlarını göster",
            .remoteNamed = "{address} (kendini {name} olarak tanıtıyor)",
            .saveList = "Listeyi kaydet…",
            .saveTitle = "Listeyi kaydet",
            .csvFiles = "Elektronik tablolar için CSV",
            .jsonFiles = "JSON",
            .saved = {.other = {"", " satır {file} dosyasına kaydedildi"}},
            .saveFailed = "Liste kaydedilemedi: {error}",
            .openInBrowser = "Tarayıcıda aç",
        },
    .relays =
        {
            .placeContainer = "{container} kapsayıcısı ({runtime})",
            .placeNamespace = "{namespace} ağ ad alanı",
            .placeNamespaceOfPid = "PID {pid} işleminin ağ ad alanı",
            .fieldContainer = {"Kapsayıcı", "Kapsayıcıyı kopyala"},
            .fieldNamespace = {"Ağ ad alanı", "Ağ ad alanını kopyala"},
            .fieldDistribution = {"WSL dağıtımı", "Dağıtımı kopyala"},
            .glanceWsl = "WSL’deki {name} ({pid}) için aktarıcı ({distribution})",
            .glanceWslUnseen = "WSL’deki bir sunucu için aktarıcı",
            .glanceContainer = "{container} kapsayıcısı için aktarıcı",
            .glanceContainerProcess = "{container} kapsayıcısındaki {name} ({pid}) için aktarıcı",
            .glanceUnknown = "Aktarıcı; arkasında ne olduğu bilinmiyor",
            .noteWsl = "{relay} bu portu yalnızca WSL’den aktarır. Portu {distribution} "
                       "dağıtımındaki {name} ({pid}) {address} üzerinde tutuyor.",
            .noteWslUnseen = "{relay} bu portu yalnızca WSL’den aktarır; orada WSL’nin adını "
                             "vermediği bir işlem {address} üzerinde dinliyor.",
            .noteWslNotAnswering = "{relay} bu portu yalnızca WSL’den aktarır, ancak portu neyin "
                                   "tuttuğu WSL’ye sorulamadı: ",
            .noteWslNoListener = "{relay} bu portu yalnızca WSL’den aktarır, ancak şu anda çalışan "
                                 "hiçbir dağıtım {port} portunu dinlemiyor.",
            .noteDesktop = "{relay} bu portu yalnızca Docker Desktop’taki {container} "
                           "kapsayıcısının {port} portuna aktarır.",
            .noteDesktopMissing =
                "{relay} bu portu Docker Desktop’taki bir kapsayıcıya aktarır. Hangisi olduğu "
                "bilinmiyor: Docker motoru \\\\.\\pipe\\docker_engine üzerinde yanıt vermiyor.",
            .noteDesktopRefused =
                "{relay} bu portu Docker Desktop’taki bir kapsayıcıya aktarır. Hangisi olduğu "
                "bilinmiyor: Docker motoruna yalnızca docker-users grubunun üyeleri sorabilir.",
            .noteDesktopNotAnswering = "{relay} bu portu Docker Desktop’taki bir kapsayıcıya "
                                       "aktarır. Hangisi olduğu Docker motoruna sorulamadı: ",
            .noteDesktopNoListener = "{relay} bu portu yalnızca Docker Desktop’a aktarır, ancak "
                                     "çalışan hiçbir kapsayıcı {port} portunu yayımlamıyor.",
            .noteProxy = "{relay} bu portu yalnızca {container} kapsayıcısındaki {name} ({pid}) "
                         "işlemine, {address} üzerinde aktarır.",
            .noteProxyUnseen = "{relay} bu portu yalnızca {container} kapsayıcısına, {address} "
                               "üzerinde aktarır. Oradaki işlem size görünmüyor.",
            .noteProxyNoListener = "{relay} bu portu yalnızca {address} adresine aktarır; orada "
                                   "Velkin’in görebildiği hiçbir şey dinlemiyor.",
            .endBreaksRelay =
                "Onu sonlandırmak aktarımı keser ve arkasındaki sunucuyu çalışır durumda bırakır.",
            .stopContainer = "Kapsayıcıyı durdurmak portu serbest bırakır:",
        },
    .closing =
        {
            .entry = "Bağlantıyı kapat…",
            .title = "Bu bağlantı kapatılsın mı?",
            .titleNotClosed = "Bağlantı kapatılmadı",
            .localLabel = "Yerel adres",
            .remoteLabel = "Uzak adres",
            .processLabel = "Süreç",
            .stateLabel = "Durum",
            .keepsRunning =
                "Bağlantı hemen sıfırlanır. Program çalışmaya devam eder ve yeniden bağlanabilir.",
            .closeConnection = "Bağlantıyı kapat",
            .closed = "{local} → {remote} bağlantısı kapatıldı",
            .stillThere = "Sistem {local} → {remote} bağlantısını kapattığını söyledi, ancak "
                          "bağlantı hâlâ duruyor.",
            .alreadyGone =
                "{local} → {remote} bağlantısı zaten kapanmıştı. Hiçbir şey kapatılmadı.",
            .needsNetAdmin = "Bir bağlantıyı kapatmak için Velkin’de olmayan CAP_NET_ADMIN yetkisi "
                             "gerekir. Root olarak şu komutla kapatın:",
            .kernelWithoutDestroy =
                "Bu sistemin çekirdeği bağlantı kapatamıyor: CONFIG_INET_DIAG_DESTROY olmadan "
                "derlenmiş. Bağlantıyı tutan programı sonlandırmak onu kapatır.",
            .needsAdministrator =
                "Velkin’in bu bağlantıyı kapatmak için yönetici haklarına ihtiyacı var.",
            .ipv6 = "Windows bir IPv6 bağlantısını kendisi kapatamaz. Onu tutan programı "
                    "sonlandırmak bağlantıyı kapatır.",
            .failed = "Bağlantı kapatılamadı: ",
        },
    .administrator =
        {
            .showOwners = "Sahipleri göster (yönetici)…",
            .ownersShown =
                {.other = {"", " gizli soketin sahipleri Velkin kapanana kadar gösteriliyor."}},
            .noOwnersFound =
                "Yönetici olarak yapılan tarama, sizden gizlenen soketler için sahip bulamadı.",
            .endAsAdministrator = "Yönetici olarak sonlandır",
            .closeAsAdministrator = "Yönetici olarak kapat",
            .asking = "Yönetici hakları isteniyor…",
            .ownersTitle = "Sizden gizlenen sahipler",
            .noPolkit = "Velkin yönetici hakları isteyemiyor: polkit’in pkexec aracı kurulu değil. "
                        "Bunun yerine root olarak şu komutu çalıştırın:",
            .noAgent = "Velkin yönetici hakları isteyemiyor: bu oturumda çalışan bir polkit kimlik "
                       "doğrulama aracısı yok. Bunun yerine root olarak şu komutu çalıştırın:",
            .notAuthorized =
                "Yönetici hakları verilmedi. Bunun yerine root olarak şu komutu çalıştırın:",
            .cancelled = "Kimlik doğrulama iptal edildi. Hiçbir şey yapılmadı.",
            .helperFailed = "Yönetici yardımcısı başarısız oldu: ",
        },
    .traffic =
        {
            .units = {"B", "KB", "MB", "GB", "TB"},
            .decimalSeparator = ",",
            .perSecond = "/sn",
            .field = {"Trafik", "Trafiği kopyala"},
            .totals = "Gönderilen {sent} · Alınan {received}",
            .spoken = "gönderilen {sent}, alınan {received}",
            .atRate = "{rate} hızla {size}",
            .noConnections =
                "Listede TCP bağlantısı yok: dinleyen soketler ve UDP soketleri bayt saymaz.",
            .udpNote = "UDP soketleri sayılmaz: sistem onlar için bayt sayısı tutmaz.",
            .needsAdministrator =
                "Windows her bağlantının baytlarını yalnızca bir yönetici için ve ancak o andan "
                "itibaren sayar: “Yönetici olarak yeniden başlat” bunları gösterir.",
        },
};

}  // namespace velkin
