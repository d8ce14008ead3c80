#include <string>

#include "product/src/l10n/app_strings.h"

namespace velkin {

namespace {

// The Polish texts of the port list screen.
class AppStringsPl final : public AppStrings {
 public:
  std::string_view loading() const override { return "Pytamy Windows o otwarte porty…"; }
  std::string_view failedTitle() const override { return "Nie udało się odczytać listy portów"; }
  std::string_view retry() const override { return "Spróbuj ponownie"; }
  std::string_view noPortsTitle() const override { return "Brak otwartych portów"; }
  std::string_view noPortsSubtitle() const override {
    return "Nikt teraz nie nasłuchuje — nietypowe, ale szczere.";
  }
  std::string_view showAll() const override { return "Wszystkie połączenia"; }
  std::string_view refresh() const override { return "Odśwież"; }
  std::string_view searchHint() const override { return "Szukaj po porcie, procesie lub PID"; }
  std::string_view noMatches() const override { return "Brak połączeń pasujących do wyszukiwania"; }
  std::string_view copied() const override { return "Skopiowano"; }

  std::string foundLine(std::size_t count) const override {
    // Only 1 itself takes the singular; 2–4, 22–24… take the few form, 12–14 excluded.
    const std::size_t lastDigit = count % 10;
    const std::size_t lastTwoDigits = count % 100;
    const char* word = "połączeń";
    if (count == 1) {
      word = "połączenie";
    } else if (lastDigit >= 2 && lastDigit <= 4 && (lastTwoDigits < 12 || lastTwoDigits > 14)) {
      word = "połączenia";
    }
    return std::to_string(count) + " " + word;
  }
};

}  // namespace

const AppStrings& appStringsPl() {
  static const AppStringsPl strings;
  return strings;
}

}  // namespace velkin
