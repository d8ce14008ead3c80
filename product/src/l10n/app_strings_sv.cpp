#include <string>

#include "product/src/l10n/app_strings.h"

namespace velkin {

namespace {

// The Swedish texts of the port list screen.
class AppStringsSv final : public AppStrings {
 public:
  std::string_view loading() const override { return "Frågar Windows om öppna portar…"; }
  std::string_view failedTitle() const override { return "Kunde inte läsa portlistan"; }
  std::string_view retry() const override { return "Försök igen"; }
  std::string_view noPortsTitle() const override { return "Inga öppna portar"; }
  std::string_view noPortsSubtitle() const override {
    return "Ingen lyssnar just nu — ovanligt, men ärligt.";
  }
  std::string_view showAll() const override { return "Alla anslutningar"; }
  std::string_view refresh() const override { return "Uppdatera"; }
  std::string_view searchHint() const override { return "Sök på port, process eller PID"; }
  std::string_view noMatches() const override { return "Inga anslutningar matchar sökningen"; }
  std::string_view copied() const override { return "Kopierat"; }

  std::string foundLine(std::size_t count) const override {
    if (count == 1) return "1 anslutning";
    return std::to_string(count) + " anslutningar";
  }
};

}  // namespace

const AppStrings& appStringsSv() {
  static const AppStringsSv strings;
  return strings;
}

}  // namespace velkin
