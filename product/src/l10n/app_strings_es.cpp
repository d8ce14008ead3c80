#include <string>

#include "product/src/l10n/app_strings.h"

namespace velkin {

namespace {

// The Spanish texts of the port list screen.
class AppStringsEs final : public AppStrings {
 public:
  std::string_view loading() const override {
    return "Preguntándole a Windows por los puertos abiertos…";
  }
  std::string_view failedTitle() const override { return "No se pudo leer la lista de puertos"; }
  std::string_view retry() const override { return "Reintentar"; }
  std::string_view noPortsTitle() const override { return "No hay puertos abiertos"; }
  std::string_view noPortsSubtitle() const override {
    return "Ahora mismo nadie está escuchando: inusual, pero sincero.";
  }
  std::string_view showAll() const override { return "Todas las conexiones"; }
  std::string_view refresh() const override { return "Actualizar"; }
  std::string_view searchHint() const override { return "Buscar por puerto, proceso o PID"; }
  std::string_view noMatches() const override {
    return "Ninguna conexión coincide con la búsqueda";
  }
  std::string_view copied() const override { return "Copiado"; }

  std::string foundLine(std::size_t count) const override {
    if (count == 1) return "1 conexión";
    return std::to_string(count) + " conexiones";
  }
};

}  // namespace

const AppStrings& appStringsEs() {
  static const AppStringsEs strings;
  return strings;
}

}  // namespace velkin
