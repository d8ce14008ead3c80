#include <string>

#include "product/src/l10n/app_strings.h"

namespace velkin {

namespace {

// The Dutch texts of the port list screen.
class AppStringsNl final : public AppStrings {
 public:
  std::string_view loading() const override { return "We vragen Windows naar open poorten…"; }
  std::string_view failedTitle() const override { return "Kan de poortenlijst niet lezen"; }
  std::string_view retry() const override { return "Opnieuw proberen"; }
  std::string_view noPortsTitle() const override { return "Geen open poorten"; }
  std::string_view noPortsSubtitle() const override {
    return "Er luistert nu niemand — ongewoon, maar eerlijk.";
  }
  std::string_view showAll() const override { return "Alle verbindingen"; }
  std::string_view refresh() const override { return "Vernieuwen"; }
  std::string_view searchHint() const override { return "Zoek op poort, proces of PID"; }
  std::string_view noMatches() const override {
    return "Geen verbindingen die overeenkomen met de zoekopdracht";
  }
  std::string_view copied() const override { return "Gekopieerd"; }

  std::string foundLine(std::size_t count) const override {
    if (count == 1) return "1 verbinding";
    return std::to_string(count) + " verbindingen";
  }
};

}  // namespace

const AppStrings& appStringsNl() {
  static const AppStringsNl strings;
  return strings;
}

}  // namespace velkin
