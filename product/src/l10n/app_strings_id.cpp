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
    .ownerNotVisible = "Proses tidak terlihat oleh Anda",
    .ownerNone = "Tanpa proses",
    .ownerUser = "Pengguna: ",
    .details = "Detail…",
    .openFileLocation = "Buka lokasi file",
    .detailsTitle = "Detail proses",
    .fieldName = {"Nama", "Salin nama"},
    .fieldPid = {"PID", "Salin PID"},
    .fieldPath = {"Jalur", "Salin jalur"},
    .fieldCommandLine = {"Baris perintah", "Salin baris perintah"},
    .fieldUser = {"Pengguna", "Salin pengguna"},
    .fieldStarted = {"Waktu mulai", "Salin waktu mulai"},
    .fieldParentPid = {"PID induk", "Salin PID induk"},
    .fieldDescription = {"Deskripsi", "Salin deskripsi"},
    .fieldCompany = {"Perusahaan", "Salin perusahaan"},
    .fieldServices = {"Layanan", "Salin layanan"},
    .fieldUnit = {"Unit systemd", "Salin unit systemd"},
    .needsAdministrator = "memerlukan hak administrator",
    .notVisibleToYou = "tidak terlihat oleh Anda",
    .unknownValue = "tidak diketahui",
    .portsHeading = "Port proses ini",
    .copyPorts = "Salin port",
    .dateTimePattern = "dd/MM/yyyy HH.mm.ss",
    .foundLineForms = {.other = {"", " koneksi"}},
    .ending =
        {
            .entry = "Akhiri proses…",
            .title = "Akhiri proses ini?",
            .endProcess = "Akhiri proses",
            .cancel = "Batal",
            .alsoChildren = {.other = {"Akhiri juga ", " proses anaknya"}},
            .ended = "{name} ({pid}) telah diakhiri",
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
            .systemPortNote =
                "Port ini milik Windows sendiri (HTTP.sys untuk server web seperti IIS atau WinRM, "
                "SMB, …). Menghentikan layanan tersebut akan membebaskan port ini.",
        },
};

}  // namespace velkin
