#include <string>

#include "product/src/l10n/app_strings.h"

namespace velkin {

namespace {

// The Czech texts of the port list screen.
class AppStringsCs final : public AppStrings {
 public:
  std::string_view loading() const override { return "Ptáme se Windows na otevřené porty…"; }
  std::string_view failedTitle() const override { return "Seznam portů se nepodařilo načíst"; }
  std::string_view retry() const override { return "Zkusit znovu"; }
  std::string_view noPortsTitle() const override { return "Žádné otevřené porty"; }
  std::string_view noPortsSubtitle() const override {
    return "Právě teď nic nenaslouchá — neobvyklé, ale upřímné.";
  }
  std::string_view showAll() const override { return "Všechna spojení"; }
  std::string_view refresh() const override { return "Obnovit"; }
  std::string_view searchHint() const override { return "Hledat podle portu, procesu nebo PID"; }
  std::string_view noMatches() const override { return "Hledání neodpovídá žádné spojení"; }
  std::string_view copied() const override { return "Zkopírováno"; }

  std::string foundLine(std::size_t count) const override {
    return std::to_string(count) + " spojení";
  }
};

}  // namespace

const AppStrings& appStringsCs() {
  static const AppStringsCs strings;
  return strings;
}

}  // namespace velkin
