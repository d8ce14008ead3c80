#include "product/src/l10n/app_strings.h"

namespace velkin {

// The Turkish texts of the port list screen.
constinit const AppStrings kAppStringsTr = {
    .locale = orvane::OrvaneLocale::tr,
    .loading = "Windows’a açık portları soruyoruz…",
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
    .foundLineForms = {.other = {"", " bağlantı"}},
};

}  // namespace velkin
