#include "product/src/l10n/app_strings.h"

namespace velkin {

// The Indonesian texts of the port list screen.
constinit const AppStrings kAppStringsId = {
    .locale = orvane::OrvaneLocale::id,
    .loading = "Bertanya ke Windows soal port yang terbuka…",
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
    .foundLineForms = {.other = {"", " koneksi"}},
};

}  // namespace velkin
