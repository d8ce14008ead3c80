#include <string>

#include "product/src/l10n/app_strings.h"

namespace velkin {

namespace {

// The Turkish texts of the port list screen.
class AppStringsTr final : public AppStrings {
 public:
  std::string_view loading() const override { return "Windows’a açık portları soruyoruz…"; }
  std::string_view failedTitle() const override { return "Port listesi okunamadı"; }
  std::string_view retry() const override { return "Yeniden dene"; }
  std::string_view noPortsTitle() const override { return "Açık port yok"; }
  std::string_view noPortsSubtitle() const override {
    return "Şu anda hiçbir şey dinlemiyor — alışılmadık, ama dürüst.";
  }
  std::string_view showAll() const override { return "Tüm bağlantılar"; }
  std::string_view refresh() const override { return "Yenile"; }
  std::string_view searchHint() const override { return "Port, süreç veya PID ile ara"; }
  std::string_view noMatches() const override { return "Aramayla eşleşen bağlantı yok"; }
  std::string_view copied() const override { return "Kopyalandı"; }

  std::string foundLine(std::size_t count) const override {
    return std::to_string(count) + " bağlantı";
  }
};

}  // namespace

const AppStrings& appStringsTr() {
  static const AppStringsTr strings;
  return strings;
}

}  // namespace velkin
