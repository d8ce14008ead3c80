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
    .ownerNone = "Süreç yok",
    .ownerUser = "Kullanıcı: ",
    .details = "Ayrıntılar…",
    .openFileLocation = "Dosya konumunu aç",
    .detailsTitle = "Süreç ayrıntıları",
    .fieldName = {"Ad", "Adı kopyala"},
    .fieldPid = {"PID", "PID’yi kopyala"},
    .fieldPath = {"Yol", "Yolu kopyala"},
    .fieldCommandLine = {"Komut satırı", "Komut satırını kopyala"},
    .fieldUser = {"Kullanıcı", "Kullanıcıyı kopyala"},
    .fieldStarted = {"Başlangıç zamanı", "Başlangıç zamanını kopyala"},
    .fieldParentPid = {"Üst PID", "Üst PID’yi kopyala"},
    .fieldDescription = {"Açıklama", "Açıklamayı kopyala"},
    .fieldCompany = {"Şirket", "Şirketi kopyala"},
    .fieldServices = {"Hizmetler", "Hizmetleri kopyala"},
    .fieldUnit = {"systemd birimi", "systemd birimini kopyala"},
    .needsAdministrator = "yönetici hakları gerekir",
    .notVisibleToYou = "sizin için görünür değil",
    .unknownValue = "bilinmiyor",
    .portsHeading = "Bu sürecin portları",
    .copyPorts = "Portları kopyala",
    .valueShortened = {.other = {"Kısaltıldı: toplam ", " karakter, tamamı kopyalanır"}},
    .dateTimePattern = "dd.MM.yyyy HH:mm:ss",
    .foundLineForms = {.other = {"", " bağlantı"}},
    .ending =
        {
            .entry = "İşlemi sonlandır…",
            .title = "Bu işlem sonlandırılsın mı?",
            .endProcess = "İşlemi sonlandır",
            .cancel = "İptal",
            .alsoChildren = {.other = {"", " alt işlemini de sonlandır"}},
            .ended = "{name} ({pid}) sonlandırıldı",
            .childrenLeft = {.other = {". ", " alt işlem hâlâ çalışıyor."}},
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
            .systemPortNote =
                "Bu port Windows’un kendisine ait (IIS veya WinRM gibi web sunucuları için "
                "HTTP.sys, SMB, …). Bu hizmeti durdurmak portu serbest bırakır.",
        },
};

}  // namespace velkin
