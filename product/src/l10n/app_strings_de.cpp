#include <string>

#include "product/src/l10n/app_strings.h"

namespace velkin {

namespace {

// The German texts of the port list screen.
class AppStringsDe final : public AppStrings {
 public:
  std::string_view loading() const override { return "Wir fragen Windows nach offenen Ports…"; }
  std::string_view failedTitle() const override { return "Portliste konnte nicht gelesen werden"; }
  std::string_view retry() const override { return "Erneut versuchen"; }
  std::string_view noPortsTitle() const override { return "Keine offenen Ports"; }
  std::string_view noPortsSubtitle() const override {
    return "Gerade lauscht niemand – ungewöhnlich, aber ehrlich.";
  }
  std::string_view showAll() const override { return "Alle Verbindungen"; }
  std::string_view refresh() const override { return "Aktualisieren"; }
  std::string_view searchHint() const override { return "Nach Port, Prozess oder PID suchen"; }
  std::string_view noMatches() const override { return "Keine Verbindungen passen zur Suche"; }
  std::string_view copied() const override { return "Kopiert"; }

  std::string foundLine(std::size_t count) const override {
    if (count == 1) return "1 Verbindung";
    return std::to_string(count) + " Verbindungen";
  }
};

}  // namespace

const AppStrings& appStringsDe() {
  static const AppStringsDe strings;
  return strings;
}

}  // namespace velkin
