#include "product/src/l10n/app_strings.h"

namespace velkin {

// The Spanish texts of the port list screen.
constinit const AppStrings kAppStringsEs = {
    .locale = orvane::OrvaneLocale::es,
    .loading = "Preguntándole a Windows por los puertos abiertos…",
    .failedTitle = "No se pudo leer la lista de puertos",
    .retry = "Reintentar",
    .noPortsTitle = "No hay puertos abiertos",
    .noPortsSubtitle = "Ahora mismo nadie está escuchando: inusual, pero sincero.",
    .showAll = "Todas las conexiones",
    .refresh = "Actualizar",
    .searchHint = "Buscar por puerto, proceso o PID",
    .noMatches = "Ninguna conexión coincide con la búsqueda",
    .copied = "Copiado",
    .live = "En vivo",
    .liveHint = "Actualizar la lista cada segundo",
    .liveUpdateFailed = "Falló la actualización en vivo: ",
    .copy = "Copiar",
    .rowActions = "Acciones de la fila",
    .rowAppeared = "nueva",
    .rowDeparting = "cerrada",
    .foundLineForms = {.one = {"", " conexión"}, .other = {"", " conexiones"}},
};

}  // namespace velkin
