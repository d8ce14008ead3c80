#include <string>

#include "product/src/l10n/app_strings.h"

namespace velkin {

namespace {

// The French texts of the port list screen.
class AppStringsFr final : public AppStrings {
 public:
  std::string_view loading() const override {
    return "On interroge Windows sur les ports ouverts…";
  }
  std::string_view failedTitle() const override { return "Impossible de lire la liste des ports"; }
  std::string_view retry() const override { return "Réessayer"; }
  std::string_view noPortsTitle() const override { return "Aucun port ouvert"; }
  std::string_view noPortsSubtitle() const override {
    return "Personne n’écoute en ce moment — inhabituel, mais honnête.";
  }
  std::string_view showAll() const override { return "Toutes les connexions"; }
  std::string_view refresh() const override { return "Actualiser"; }
  std::string_view searchHint() const override { return "Rechercher par port, processus ou PID"; }
  std::string_view noMatches() const override {
    return "Aucune connexion ne correspond à la recherche";
  }
  std::string_view copied() const override { return "Copié"; }

  std::string foundLine(std::size_t count) const override {
    if (count == 1) return "1 connexion";
    return std::to_string(count) + " connexions";
  }
};

}  // namespace

const AppStrings& appStringsFr() {
  static const AppStringsFr strings;
  return strings;
}

}  // namespace velkin
