#include <string>

#include "product/src/l10n/app_strings.h"

namespace velkin {

namespace {

// The Indonesian texts of the port list screen.
class AppStringsId final : public AppStrings {
 public:
  std::string_view loading() const override {
    return "Bertanya ke Windows soal port yang terbuka…";
  }
  std::string_view failedTitle() const override { return "Tidak dapat membaca daftar port"; }
  std::string_view retry() const override { return "Coba lagi"; }
  std::string_view noPortsTitle() const override { return "Tidak ada port terbuka"; }
  std::string_view noPortsSubtitle() const override {
    return "Saat ini tidak ada yang mendengarkan — tidak biasa, tapi jujur.";
  }
  std::string_view showAll() const override { return "Semua koneksi"; }
  std::string_view refresh() const override { return "Muat ulang"; }
  std::string_view searchHint() const override { return "Cari berdasarkan port, proses, atau PID"; }
  std::string_view noMatches() const override { return "Tidak ada yang cocok dengan pencarian"; }
  std::string_view copied() const override { return "Disalin"; }

  std::string foundLine(std::size_t count) const override {
    return std::to_string(count) + " koneksi";
  }
};

}  // namespace

const AppStrings& appStringsId() {
  static const AppStringsId strings;
  return strings;
}

}  // namespace velkin
