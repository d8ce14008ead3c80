#include <string>

#include "product/src/l10n/app_strings.h"

namespace velkin {

namespace {

// The Portuguese texts of the port list screen.
class AppStringsPt final : public AppStrings {
 public:
  std::string_view loading() const override {
    return "Perguntando ao Windows sobre as portas abertas…";
  }
  std::string_view failedTitle() const override { return "Não foi possível ler a lista de portas"; }
  std::string_view retry() const override { return "Tentar novamente"; }
  std::string_view noPortsTitle() const override { return "Nenhuma porta aberta"; }
  std::string_view noPortsSubtitle() const override {
    return "Ninguém está escutando agora — incomum, mas honesto.";
  }
  std::string_view showAll() const override { return "Todas as conexões"; }
  std::string_view refresh() const override { return "Atualizar"; }
  std::string_view searchHint() const override { return "Pesquisar por porta, processo ou PID"; }
  std::string_view noMatches() const override { return "Nenhuma conexão corresponde à pesquisa"; }
  std::string_view copied() const override { return "Copiado"; }

  std::string foundLine(std::size_t count) const override {
    if (count == 1) return "1 conexão";
    return std::to_string(count) + " conexões";
  }
};

}  // namespace

const AppStrings& appStringsPt() {
  static const AppStringsPt strings;
  return strings;
}

}  // namespace velkin
