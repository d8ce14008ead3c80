#include <string>

#include "product/src/l10n/app_strings.h"

namespace velkin {

namespace {

// The Italian texts of the port list screen.
class AppStringsIt final : public AppStrings {
 public:
  std::string_view loading() const override {
    return "Chiediamo a Windows quali porte sono aperte…";
  }
  std::string_view failedTitle() const override {
    return "Impossibile leggere l’elenco delle porte";
  }
  std::string_view retry() const override { return "Riprova"; }
  std::string_view noPortsTitle() const override { return "Nessuna porta aperta"; }
  std::string_view noPortsSubtitle() const override {
    return "In questo momento nessuno è in ascolto — insolito, ma onesto.";
  }
  std::string_view showAll() const override { return "Tutte le connessioni"; }
  std::string_view refresh() const override { return "Aggiorna"; }
  std::string_view searchHint() const override { return "Cerca per porta, processo o PID"; }
  std::string_view noMatches() const override {
    return "Nessuna connessione corrisponde alla ricerca";
  }
  std::string_view copied() const override { return "Copiato"; }

  std::string foundLine(std::size_t count) const override {
    if (count == 1) return "1 connessione";
    return std::to_string(count) + " connessioni";
  }
};

}  // namespace

const AppStrings& appStringsIt() {
  static const AppStringsIt strings;
  return strings;
}

}  // namespace velkin
